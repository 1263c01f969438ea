#include "patchmaker/PM_lock_Class.h"

#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

PM_lock_Class::PM_lock_Class(QWidget* parent) : CanvasControl(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(12, 12);
}

void PM_lock_Class::setON(bool on)
{
    mON = on;
    reDraw(false);
}

void PM_lock_Class::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The strip holds the open lock at x 0 and the closed one at x 12.
    p.drawPixmap(QRect(0, 0, 12, 12), _x_lockBut::lockBut(), QRect(mON ? 12 : 0, 0, 12, 12));
}

void PM_lock_Class::mousePressEvent(QMouseEvent* event)
{
    mON = !mON;
    reDraw(false);
    event->accept();
}
