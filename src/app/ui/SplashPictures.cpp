/*
 * Draws the splash's front-panel picture and its mask in code, registers both drawings with the
 * picture factory under their picture files, and composes credits displays. drawSplash builds the
 * panel from the helper drawers. drawMask paints black over the same rounded Body and white
 * everywhere else, and both pictures are Width x Height. creditsPicture crops the part `area` of a
 * background, at that background's pixel ratio, into a fresh transparent picture from newPicture
 * and draws the credit lines over it, so the credits scroll over the panel's own pixels.
 */
#include "app/ui/SplashPictures.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace SplashPictures {

namespace {

// The picture and the mask share this body, so the mask clears exactly what lies outside the drawn
// panel. The half-pixel corner puts its one-pixel outline on whole pixel rows and columns.
const QRectF Body(10.5, 12.5, 639, 279);
constexpr qreal Corner = 14;

void drawWood(QPainter& p, const QRectF& r)
{
    QLinearGradient wood(r.topLeft(), r.topRight());
    wood.setColorAt(0, QColor(0x5a, 0x34, 0x1c));
    wood.setColorAt(0.5, QColor(0x8a, 0x55, 0x2e));
    wood.setColorAt(1, QColor(0x4e, 0x2d, 0x18));
    p.fillRect(r, wood);
    p.setPen(QColor(0x3a, 0x20, 0x10, 120));
    // Grain lines are 9 pixels apart, each sloping down by 3 across the strip, drawn with a
    // translucent dark pen over the gradient.
    for (qreal y = r.top() + 6; y < r.bottom(); y += 9)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y + 3));
}

void drawKnob(QPainter& p, QPointF centre, qreal radius, qreal turn)
{
    p.setPen(Qt::NoPen);
    p.setBrush(PanelLook::PanelDeep);
    p.drawEllipse(centre, radius + 3, radius + 3);
    // The highlight sits up and left of centre, and its radius is 1.6 times the cap's so the
    // shading reaches past the rim.
    QRadialGradient cap(centre - QPointF(radius / 3, radius / 3), radius * 1.6);
    cap.setColorAt(0, QColor(0x6a, 0x6c, 0x72));
    cap.setColorAt(1, QColor(0x22, 0x23, 0x26));
    p.setBrush(cap);
    p.drawEllipse(centre, radius, radius);
    // A turn from 0 to 1 sweeps the pointer over 270 degrees, from 225 (lower left) to -45 (lower
    // right); turn 0.5 gives 90, straight up. The sine is negated because the painter's y grows
    // downward.
    const qreal a = (225 - turn * 270) * M_PI / 180;
    p.setPen(QPen(PanelLook::ValueWhite, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(std::cos(a) * radius * 0.3, -std::sin(a) * radius * 0.3),
               centre + QPointF(std::cos(a) * radius * 0.85, -std::sin(a) * radius * 0.85));
}

void drawKeyboard(QPainter& p, const QRectF& r)
{
    const int whites = 17;
    const qreal w = r.width() / whites;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    for (int i = 0; i < whites; ++i) {
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0, QColor(0xd8, 0xd8, 0xd4));
        g.setColorAt(1, QColor(0xf6, 0xf6, 0xf2));
        p.setBrush(g);
        p.drawRect(QRectF(r.left() + i * w, r.top(), w, r.height()));
    }
    // This black-key pattern repeats every seven white keys. Index i is the gap after white key i,
    // so the last white key has no black key to its right.
    static const bool hasBlack[7] = {true, true, false, true, true, true, false};
    p.setBrush(QColor(0x15, 0x15, 0x17));
    for (int i = 0; i < whites - 1; ++i) {
        if (hasBlack[i % 7])
            p.drawRect(QRectF(r.left() + (i + 1) * w - w * 0.3, r.top(), w * 0.6, r.height() * 0.6));
    }
}

void drawDisplay(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(PanelLook::PanelDeep);
    p.drawRoundedRect(r.adjusted(-5, -5, 5, 5), 4, 4);
    QLinearGradient lcd(r.topLeft(), r.bottomLeft());
    lcd.setColorAt(0, QColor(0x0c, 0x2a, 0x30));
    lcd.setColorAt(1, QColor(0x06, 0x1a, 0x1f));
    p.setBrush(lcd);
    p.drawRect(r);
}

void drawSplash(QPainter& p, QSize size)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath body;
    body.addRoundedRect(Body, Corner, Corner);
    // Clipping to the rounded body makes the brushed fill and the wood strips keep its corners;
    // the clip is restored before the outline so the outline is drawn whole.
    p.save();
    p.setClipPath(body);
    PanelLook::fillBrushed(p, Body.toAlignedRect());
    drawWood(p, QRectF(Body.left(), Body.top(), 22, Body.height()));
    drawWood(p, QRectF(Body.right() - 22, Body.top(), 22, Body.height()));
    p.restore();
    p.setPen(QPen(QColor(0x55, 0x57, 0x5d), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // Name plate.
    p.setPen(PanelLook::CaptionGrey);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 52, true));
    PanelLook::drawText(p, QPointF(64, 96), QStringLiteral("VIR 2"));
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 11));
    PanelLook::drawText(p, QPointF(68, 108), QStringLiteral("S Y N T H E S I Z E R"));

    // Knobs and the main display.
    for (int i = 0; i < 6; ++i)
        drawKnob(p, QPointF(62 + i * 46, 158), 14, 0.15 + 0.14 * i);
    const QRectF lcd(350, 40, 262, 70);
    drawDisplay(p, lcd);
    p.setPen(QColor(0x9f, 0xf3, 0xff));
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 20, true));
    PanelLook::drawText(p, lcd, Qt::AlignCenter, QStringLiteral("EDITOR / LIBRARIAN"));

    // Keys, and the small display the credits scroll in.
    drawKeyboard(p, QRectF(40, 196, 280, 58));
    // DisplayArea is the dark display that creditsPicture later crops as the credits' background.
    drawDisplay(p, QRectF(DisplayArea));
    for (int i = 0; i < 4; ++i)
        PanelLook::drawLed(p, QRectF(540 + (i % 2) * 40, 206 + (i / 2) * 30, 12, 12), i == 0);
}

void drawMask(QPainter& p, QSize size)
{
    // Outside the body the mask is white and clears the splash there; inside, the black body keeps
    // it.
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(Body, Corner, Corner);
}

} // namespace

void registerDrawings()
{
    PictureFactory::registerPicture(PictureFile::instrumentFrontPanel(), QSize(Width, Height), &drawSplash);
    PictureFactory::registerPicture(PictureFile::splashMask(), QSize(Width, Height), &drawMask);
}

void ensureRegistered()
{
    PictureFactory::registerOnce([] { registerDrawings(); });
}

QImage newPicture(QSize size, qreal ratio)
{
    // The image holds size times ratio pixels and carries the ratio, so painting uses the logical
    // coordinates of `size`; it is filled because a new QImage's pixels are uninitialised.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage creditsPicture(const QRect& area, const QStringList& lines, int offset)
{
    // Registration has to come before fetching the front-panel picture, which is drawn from it.
    ensureRegistered();
    return creditsPicture(Pictures::instrumentFrontPanel().toImage(), area, lines, offset);
}

QImage creditsPicture(const QImage& background, const QRect& area, const QStringList& lines, int offset)
{
    // A null background gives ratio 1 and leaves the picture transparent under the text.
    const qreal ratio = background.isNull() ? 1.0 : background.devicePixelRatio();
    QImage picture = newPicture(area.size(), ratio);
    QPainter p(&picture);
    if (!background.isNull()) {
        // The source rectangle is in the background's device pixels: ratio 2 with area (350, 200,
        // 166, 60) reads (700, 400, 332, 120) into the logical target.
        const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(area.size())), background, source);
    }
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    QFont font = PanelLook::font(QStringLiteral("Arial"), 13);
    font.setItalic(true);
    // Line i sits on baseline 16 i - offset + 25. With offset 0 the first line is at 25, and every
    // 16 of offset moves the text up one line.
    p.setFont(font);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QPointF(10, 16 * i - offset + 25), lines[i]);
    return picture;
}

} // namespace SplashPictures
