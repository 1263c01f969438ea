#include "patchmaker/LockToggle.h"

#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// One padlock in a 12 x 12 frame at x: a body and a shackle, the shackle lifted off its right
// post when open; the closed lock is lit.
void drawLock(QPainter& p, int x, bool closed)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor metal = closed ? QColor(0xF0, 0xC0, 0x40) : QColor(0xA0, 0xA0, 0xA0);
    QPainterPath shackle;
    const double lift = closed ? 0.0 : 2.0;
    shackle.moveTo(x + 3.5, 6.0 - lift);
    shackle.lineTo(x + 3.5, 3.5 - lift);
    shackle.arcTo(QRectF(x + 3.5, 1.0 - lift, 5.0, 5.0), 180.0, -180.0);
    shackle.lineTo(x + 8.5, closed ? 6.0 : 3.5 - lift);
    p.setPen(QPen(metal, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(x + 2.0, 6.0, 8.0, 5.5), 1.0, 1.0);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(QRectF(x + 5.2, 7.6, 1.6, 1.6));
}

} // namespace

void LockToggle::registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::lockToggle(), QSize(24, 12), [](QPainter& p, QSize) {
            drawLock(p, 0, false);
            drawLock(p, 12, true);
        });
    });
}

LockToggle::LockToggle(QWidget* parent) : CanvasControl(parent)
{
    registerPictures();
    setAttribute(Qt::WA_TranslucentBackground);
    resize(12, 12);
}

void LockToggle::setLocked(bool on)
{
    locked_ = on;
    redraw(false);
}

void LockToggle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The strip holds the open lock at x 0 and the closed one at x 12.
    p.drawPixmap(QRect(0, 0, 12, 12), Pictures::lockToggle(), QRect(locked_ ? 12 : 0, 0, 12, 12));
}

void LockToggle::mousePressEvent(QMouseEvent* event)
{
    locked_ = !locked_;
    redraw(false);
    event->accept();
}
