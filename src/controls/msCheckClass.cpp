/*
 * A lamp switch: opening sizes it to 20 x 20, painting centres the lit or unlit lamp, and a left
 * press flips mValue, repaints and emits Clicked.
 */
#include "controls/msCheckClass.h"

#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

msCheckClass::msCheckClass(QWidget* parent)
    : CanvasControl(parent)
{
}

void msCheckClass::Event_Open()
{
    resize(20, 20);
}

void msCheckClass::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void msCheckClass::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    // Both states are placed by the lit lamp's size, centred (halves kept).
    const QSizeF lit = _x_LED_Ch1::LED_Ch1().deviceIndependentSize();
    // The unlit lamp is drawn at the lit lamp's point, so it is centred only when the two sizes
    // match.
    const QPointF at((width() - lit.width()) / 2.0, (height() - lit.height()) / 2.0);
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.drawPixmap(at, mValue ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0());
}

void msCheckClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are ignored so they pass on to the parent.
        event->ignore();
        return;
    }
    SetValue(!mValue);
    emit Clicked();
}
