// Drawings of the pictures the shared controls are made of: the key pieces of the picture
// buttons, the panel LED and the arrows.
#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"

#include <QPainter>
#include <QPainterPath>

namespace PictureFactory {

namespace {

// Left pieces are wider than any button; a button shows as much of it as it is wide and puts
// the 10-pixel right piece over its last ten columns.
constexpr int LeftPieceWidth = 640;
constexpr int RightPieceWidth = 10;

void registerKeyPieces(const char* left, const char* right, int height)
{
    registerPicture(QString::fromLatin1(left), QSize(LeftPieceWidth, height), [](QPainter& p, QSize s) {
        PanelLook::drawKey(p, QRectF(QPointF(0, 0), QSizeF(s)), false, true);
    });
    registerPicture(QString::fromLatin1(right), QSize(RightPieceWidth, height), [](QPainter& p, QSize s) {
        PanelLook::drawKey(p, QRectF(QPointF(0, 0), QSizeF(s)), true, false);
    });
}

// A solid arrow in the panel's light grey, 28 x 31, on a transparent ground.
void drawArrow(QPainter& p, QSize s, bool pointsLeft)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = s.width(), h = s.height();
    QPainterPath arrow;
    const qreal tip = 4, headEnd = 14, tail = w - 4;
    const qreal mid = h / 2, headHalf = 9.5, shaftHalf = 3.5;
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
    fill.setColorAt(0.0, QColor(0xe2, 0xe4, 0xe8));
    fill.setColorAt(1.0, QColor(0xa4, 0xa7, 0xad));
    p.setPen(QPen(QColor(0x16, 0x16, 0x18), 1.0));
    p.setBrush(fill);
    p.drawPath(arrow);
}

} // namespace

void registerControlPictures()
{
    registerKeyPieces("ButtSlvL.png", "ButtSlvR.png", 15);
    registerKeyPieces("ButtSlvL18.png", "ButtSlvR18.png", 18);
    registerKeyPieces("msButtSlvL.png", "msButtSlvR.png", 16);
    registerKeyPieces("msButtSlvL18.png", "msButtSlvR18.png", 18);

    // The LED of the check boxes: a 12-pixel lamp that fits left of their captions.
    registerPicture(QStringLiteral("LED_Ch0.bmp"), QSize(12, 12), [](QPainter& p, QSize s) {
        PanelLook::drawLed(p, QRectF(QPointF(0, 0), QSizeF(s)), false);
    });
    registerPicture(QStringLiteral("LED_Ch1.bmp"), QSize(12, 12), [](QPainter& p, QSize s) {
        PanelLook::drawLed(p, QRectF(QPointF(0, 0), QSizeF(s)), true);
    });

    registerPicture(QStringLiteral("Arrowleft.bmp"), QSize(28, 31),
                    [](QPainter& p, QSize s) { drawArrow(p, s, true); });
    registerPicture(QStringLiteral("Arrowright.bmp"), QSize(28, 31),
                    [](QPainter& p, QSize s) { drawArrow(p, s, false); });
}

} // namespace PictureFactory
