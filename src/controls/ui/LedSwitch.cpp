#include "controls/ui/LedSwitch.h"

#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

LedSwitch::LedSwitch(QWidget* parent)
    : CanvasControl(parent)
{
}

void LedSwitch::firstShown()
{
    resize(30, 12);
    emit opened(); // the host may size it again here
}

void LedSwitch::setOn(bool value)
{
    on_ = value;
    redraw(false);
}

void LedSwitch::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    g.drawPixmap(0, 0, on_ ? Pictures::checkBoxLedLit() : Pictures::checkBoxLedOff());
}

void LedSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The toggle happens on the press itself, wherever in the control it lands.
    setOn(!on_);
    emit clicked();
}
