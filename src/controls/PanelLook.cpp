#include "controls/PanelLook.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace PanelLook {

namespace {

// A small deterministic hash: the brushing must look the same on every run and every panel.
quint32 rowNoise(int row)
{
    quint32 x = static_cast<quint32>(row) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return x;
}

int clampChannel(int v) { return std::clamp(v, 0, 255); }

TextProbe* textProbe = nullptr;

} // namespace

void fillBrushed(QPainter& p, const QRect& rect, const QColor& ground)
{
    drawBrushedPiece(p, rect.topLeft(), rect, rect, ground);
}

void drawBrushedPiece(QPainter& p, QPoint at, const QRect& source, const QRect& whole, const QColor& ground)
{
    const QRect piece = source.intersected(whole);
    if (piece.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(at - source.topLeft());
    p.fillRect(piece, ground);
    // Every row is a little lighter or darker than the ground (at most 3 steps), with longer
    // streaks on every few rows: the faint grain of brushed metal.
    for (int y = piece.top(); y <= piece.bottom(); ++y) {
        const quint32 n = rowNoise(y);
        const int shade = static_cast<int>(n % 7) - 3;
        if (shade == 0)
            continue;
        const QColor c(clampChannel(ground.red() + shade), clampChannel(ground.green() + shade),
                       clampChannel(ground.blue() + shade));
        p.fillRect(QRect(whole.left(), y, whole.width(), 1).intersected(piece), c);
        if ((n >> 8) % 5 == 0) {
            const int len = 20 + static_cast<int>((n >> 12) % 60);
            const int start = whole.left() + static_cast<int>((n >> 4) % std::max(1, whole.width()));
            const QRect streak(start, y, std::min(whole.right() + 1 - start, len), 1);
            if (!streak.isEmpty())
                p.fillRect(streak.intersected(piece), c.lighter(108));
        }
    }
    p.restore();
}

void pixelLine(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c)
{
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), c);
}

void pixelFrame(QPainter& p, int x, int y, int w, int h, const QColor& c)
{
    if (w <= 0 || h <= 0)
        return;
    pixelLine(p, x, y, x + w - 1, y, c);
    pixelLine(p, x, y + h - 1, x + w - 1, y + h - 1, c);
    pixelLine(p, x, y, x, y + h - 1, c);
    pixelLine(p, x + w - 1, y, x + w - 1, y + h - 1, c);
}

namespace {

// How far row k (0 at the top) of a rounded rectangle h rows high starts inside its left edge:
// in a corner, the first pixel whose centre lies within the corner's quarter ellipse.
int roundedRowInset(int k, int w, int h, int arc)
{
    const double rx = std::min(arc, w) / 2.0;
    const double ry = std::min(arc, h) / 2.0;
    const int fromEdge = std::min(k, h - 1 - k);
    if (rx <= 0 || ry <= 0 || fromEdge + 0.5 >= ry)
        return 0;
    const double dy = (fromEdge + 0.5 - ry) / ry;
    int inset = 0;
    while (inset + 0.5 < rx) {
        const double dx = (inset + 0.5 - rx) / rx;
        if (dx * dx + dy * dy <= 1.0)
            break;
        ++inset;
    }
    return inset;
}

} // namespace

void fillPixelRoundedRect(QPainter& p, int x, int y, int w, int h, int arc, const QColor& c)
{
    for (int k = 0; k < h && w > 0; ++k) {
        const int inset = roundedRowInset(k, w, h, arc);
        if (inset * 2 < w)
            pixelLine(p, x + inset, y + k, x + w - 1 - inset, y + k, c);
    }
}

void pixelRoundedFrame(QPainter& p, int x, int y, int w, int h, int arc, const QColor& c)
{
    if (w <= 0 || h <= 0)
        return;
    // A pixel of the shape is on its outline when the pixel above or below it lies outside the
    // shape; the two ends of each row are on it as well.
    const auto inset = [&](int k) { return k < 0 || k >= h ? w : roundedRowInset(k, w, h, arc); };
    for (int k = 0; k < h; ++k) {
        const int own = inset(k);
        if (own * 2 >= w)
            continue;
        const int inner = std::max({own, inset(k - 1), inset(k + 1)});
        const int end = std::min(std::max(inner, own + 1), w - own) - 1; // last outline pixel from the left
        pixelLine(p, x + own, y + k, x + end, y + k, c);
        pixelLine(p, x + w - 1 - end, y + k, x + w - 1 - own, y + k, c);
    }
}

void drawKey(QPainter& p, const QRectF& rect, bool openLeft, bool openRight)
{
    // Edges are filled one-pixel bands, not stroked lines, so they stay on whole pixels at any
    // device pixel ratio.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    face.setColorAt(0.0, KeyTop);
    face.setColorAt(0.55, KeyBottom.lighter(112));
    face.setColorAt(1.0, KeyBottom);
    p.fillRect(rect, face);

    const qreal l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
    const qreal inL = openLeft ? 0 : 1, inR = openRight ? 0 : 1;
    // Lit upper edge with a softer second row, dark lower edge; the side edges only where the
    // piece ends the key.
    p.fillRect(QRectF(l + inL, t, w - inL - inR, 1), KeyHighlight);
    p.fillRect(QRectF(l + inL, t + 1, w - inL - inR, 1),
               QColor(KeyTop.red() + 8, KeyTop.green() + 8, KeyTop.blue() + 8));
    p.fillRect(QRectF(l, t + h - 1, w, 1), KeyShadow);
    if (!openLeft)
        p.fillRect(QRectF(l, t + 1, 1, h - 2), KeyHighlight.darker(115));
    if (!openRight)
        p.fillRect(QRectF(l + w - 1, t, 1, h), KeyShadow);
    p.restore();
}

void drawLed(QPainter& p, const QRectF& rect, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal d = std::min(rect.width(), rect.height());
    const QRectF bezel(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d);
    // Bezel: a dark ring with a light lower rim, as a lamp set into the panel.
    QLinearGradient ring(bezel.topLeft(), bezel.bottomLeft());
    ring.setColorAt(0.0, QColor(0x0e, 0x0e, 0x10));
    ring.setColorAt(1.0, QColor(0x5a, 0x5c, 0x61));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(bezel);

    const QRectF lamp = bezel.adjusted(d * 0.16, d * 0.16, -d * 0.16, -d * 0.16);
    QRadialGradient glow(lamp.center() - QPointF(lamp.width() * 0.15, lamp.height() * 0.2),
                         lamp.width() * 0.7);
    if (lit) {
        glow.setColorAt(0.0, QColor(0xff, 0xc4, 0xb0));
        glow.setColorAt(0.35, LedLit);
        glow.setColorAt(1.0, QColor(0xa0, 0x0c, 0x06));
    } else {
        glow.setColorAt(0.0, QColor(0x6e, 0x30, 0x2c));
        glow.setColorAt(0.5, LedDim);
        glow.setColorAt(1.0, QColor(0x24, 0x0c, 0x0b));
    }
    p.setBrush(glow);
    p.drawEllipse(lamp);
    p.restore();
}

QFont font(const QString& family, int pixelSize, bool bold)
{
    QFont f = family == QLatin1String("System") ? QGuiApplication::font() : QFont(family);
    // The layouts are measured in Liberation Sans, which keeps Arial's and Helvetica's metrics.
    // Asked for by name first, so that another font the system aliases to them (Nimbus Sans, say)
    // never takes their place; where it is not installed, the family named is used.
    if (family == QLatin1String("Helvetica") || family == QLatin1String("Arial"))
        f.setFamilies({QStringLiteral("Liberation Sans"), family});
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    return f;
}

QFont fittingFont(const QFont& font, const QString& text, int room, int smallest)
{
    QFont f = font;
    for (int size = QFontInfo(font).pixelSize(); size > smallest; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            return f;
    }
    f.setPixelSize(std::max(1, smallest));
    return f;
}

void useApplicationFont() { QGuiApplication::setFont(font(QStringLiteral("System"), SystemTextSize)); }

void drawText(QPainter& p, const QPointF& baseline, const QString& text)
{
    p.drawText(baseline, text);
    if (textProbe)
        textProbe->drawn(p, baseline, text);
}

void drawText(QPainter& p, const QRectF& box, int flags, const QString& text)
{
    p.drawText(box, flags, text);
    if (textProbe) {
        const QFontMetricsF m(p.font(), p.device());
        const QRectF line = m.boundingRect(box, flags, text);
        textProbe->drawn(p, QPointF(line.left(), line.top() + m.ascent()), text);
    }
}

void setTextProbe(TextProbe* probe) { textProbe = probe; }

namespace {

// A copy of the picture, 32 bits with transparency, with `change` applied to every colour
// channel of every pixel.
template <typename Change>
QImage withChannels(const QImage& image, Change change)
{
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(change(qRed(c)), change(qGreen(c)), change(qBlue(c)), qAlpha(c));
        }
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

} // namespace

QImage changeBrightness(const QImage& image, int amount)
{
    return withChannels(image, [amount](int channel) { return clampChannel(channel + amount); });
}

QImage dimmed(const QImage& image, int amount)
{
    const int keep = 255 - std::clamp(amount, 0, 255);
    return withChannels(image, [keep](int channel) { return (channel * keep + 127) / 255; });
}

QPixmap changeBrightness(const QPixmap& picture, int amount)
{
    if (picture.isNull())
        return picture;
    QPixmap out = QPixmap::fromImage(changeBrightness(picture.toImage(), amount));
    out.setDevicePixelRatio(picture.devicePixelRatio());
    return out;
}

QPixmap composeKeyFace(const QPixmap& left, const QPixmap& right, QSize size, bool down,
                       qreal devicePixelRatio)
{
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage face(pixels, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(devicePixelRatio);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        if (!left.isNull())
            p.drawPixmap(QPointF(0, 0), left);
        if (!right.isNull())
            p.drawPixmap(QPointF(size.width() - 10, 0), right);
    }
    if (down)
        face = changeBrightness(face, -30);
    return QPixmap::fromImage(face);
}

} // namespace PanelLook
