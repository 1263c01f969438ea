// Drawings of the pictures the shared controls are made of: the key pieces of the picture
// buttons, the panel LEDs, the arrows and markers, and the send key of the program lists.
#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace PictureFactory {

namespace {

// Left pieces are wider than any button; a button shows as much of it as it is wide and puts
// the 10-pixel right piece over its last ten columns.
constexpr int LeftPieceWidth = 640;
constexpr int RightPieceWidth = 10;

void registerKeyPieces(const QString& left, const QString& right, int height)
{
    registerPicture(left, QSize(LeftPieceWidth, height), [](QPainter& p, QSize s) {
        PanelLook::drawKey(p, QRectF(QPointF(0, 0), QSizeF(s)), false, true);
    });
    registerPicture(right, QSize(RightPieceWidth, height), [](QPainter& p, QSize s) {
        PanelLook::drawKey(p, QRectF(QPointF(0, 0), QSizeF(s)), true, false);
    });
}

// A solid arrow filling `s` (proportions of the 28 x 31 arrow buttons), shaded from `top` to
// `bottom`, with a dark outline.
void drawArrow(QPainter& p, QSize s, bool pointsLeft, const QColor& top, const QColor& bottom)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = s.width(), h = s.height();
    QPainterPath arrow;
    const qreal tip = w * 4 / 28, headEnd = w * 14 / 28, tail = w - tip;
    const qreal mid = h / 2, headHalf = h * 9.5 / 31, shaftHalf = h * 3.5 / 31;
    arrow.moveTo(tip, mid);
    arrow.lineTo(headEnd, mid - headHalf);
    arrow.lineTo(headEnd, mid - shaftHalf);
    arrow.lineTo(tail, mid - shaftHalf);
    arrow.lineTo(tail, mid + shaftHalf);
    arrow.lineTo(headEnd, mid + shaftHalf);
    arrow.lineTo(headEnd, mid + headHalf);
    arrow.closeSubpath();
    if (!pointsLeft) {
        QTransform mirror;
        mirror.translate(w, 0);
        mirror.scale(-1, 1);
        arrow = mirror.map(arrow);
    }
    QLinearGradient fill(0, mid - headHalf, 0, mid + headHalf);
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.setPen(QPen(QColor(0x16, 0x16, 0x18), 1.0));
    p.setBrush(fill);
    p.drawPath(arrow);
}

// A lamp-red triangle pointing right over the middle of `r`.
void drawPointer(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath tri;
    tri.moveTo(r.right(), r.center().y());
    tri.lineTo(r.left(), r.top());
    tri.lineTo(r.left(), r.bottom());
    tri.closeSubpath();
    p.fillPath(tri, colour);
}

} // namespace

void registerControlPictures()
{
    registerKeyPieces(PictureFile::keyLeft(), PictureFile::keyRight(), 15);
    registerKeyPieces(PictureFile::tallKeyLeft(), PictureFile::tallKeyRight(), 18);
    registerKeyPieces(PictureFile::setupKeyLeft(), PictureFile::setupKeyRight(), 16);
    registerKeyPieces(PictureFile::tallSetupKeyLeft(), PictureFile::tallSetupKeyRight(), 18);

    // The LED of the check boxes: a 12-pixel lamp that fits left of their captions.
    registerPicture(PictureFile::checkBoxLedOff(), QSize(12, 12), [](QPainter& p, QSize s) {
        PanelLook::drawLed(p, QRectF(QPointF(0, 0), QSizeF(s)), false);
    });
    registerPicture(PictureFile::checkBoxLedLit(), QSize(12, 12), [](QPainter& p, QSize s) {
        PanelLook::drawLed(p, QRectF(QPointF(0, 0), QSizeF(s)), true);
    });

    // The round LEDs of the value controls, dark, lit and lit while held, and the larger one of
    // the global switches.
    const auto led = [](const QString& name, int w, int h, bool lit, bool held) {
        registerPicture(name, QSize(w, h), [lit, held](QPainter& p, QSize s) {
            const qreal d = std::min(s.width(), s.height());
            const QRectF lamp((s.width() - d) / 2, (s.height() - d) / 2, d, d);
            PanelLook::drawLed(p, lamp, lit);
            if (held) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 90));
                p.drawEllipse(lamp);
            }
        });
    };
    led(PictureFile::roundLedOff(), 14, 14, false, false);
    led(PictureFile::roundLedLit(), 14, 14, true, false);
    led(PictureFile::roundLedHeld(), 14, 14, true, true);
    led(PictureFile::globalSwitchLedOff(), 21, 19, false, false);
    led(PictureFile::globalSwitchLedLit(), 21, 19, true, false);

    const QColor light(0xe2, 0xe4, 0xe8), grey(0xa4, 0xa7, 0xad);
    registerPicture(PictureFile::arrowButtonLeft(), QSize(28, 31),
                    [=](QPainter& p, QSize s) { drawArrow(p, s, true, light, grey); });
    registerPicture(PictureFile::arrowButtonRight(), QSize(28, 31),
                    [=](QPainter& p, QSize s) { drawArrow(p, s, false, light, grey); });
    // The bank manager's move-target arrow and current-category marker.
    registerPicture(PictureFile::moveTargetArrow(), QSize(20, 12), [](QPainter& p, QSize s) {
        drawArrow(p, s, true, QColor(0xff, 0x8a, 0x78), QColor(0xb0, 0x14, 0x0a));
    });
    registerPicture(PictureFile::categoryMarker(), QSize(12, 12), [](QPainter& p, QSize) {
        drawPointer(p, QRectF(2.5, 1.5, 8, 9), PanelLook::LedLit);
    });
    // The send key of the program lists: a raised key with a light "play" triangle.
    registerPicture(PictureFile::sendKey(), QSize(50, 18), [](QPainter& p, QSize s) {
        PanelLook::drawKey(p, QRectF(QPointF(0, 0), QSizeF(s)));
        const qreal cx = s.width() / 2.0, cy = s.height() / 2.0;
        drawPointer(p, QRectF(cx - 3, cy - 4.5, 7, 9), PanelLook::KeyLegend);
    });
}

} // namespace PictureFactory
