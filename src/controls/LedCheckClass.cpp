#include "controls/LedCheckClass.h"

#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

LedCheckClass::LedCheckClass(QWidget* parent)
    : CanvasControl(parent)
{
}

void LedCheckClass::Event_Open()
{
    resize(30, 12);
    emit OpenMe(); // the host may size it again here
}

void LedCheckClass::SetValue(bool value)
{
    Value = value;
    reDraw(false);
}

void LedCheckClass::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    g.drawPixmap(0, 0, Value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0());
}

void LedCheckClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The toggle happens on the press itself, wherever in the control it lands.
    SetValue(!Value);
    emit Clicked();
}
