#include "controls/ui/SetupLedSwitch.h"

#include "controls/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

SetupLedSwitch::SetupLedSwitch(QWidget* parent)
    : CanvasControl(parent)
{
}

void SetupLedSwitch::firstShown()
{
    resize(20, 20);
}

void SetupLedSwitch::setOn(bool value)
{
    on_ = value;
    redraw(false);
}

void SetupLedSwitch::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    // Both states are placed by the lit lamp's size, centred (halves kept).
    const QSizeF lit = Pictures::checkBoxLedLit().deviceIndependentSize();
    const QPointF at((width() - lit.width()) / 2.0, (height() - lit.height()) / 2.0);
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.drawPixmap(at, on_ ? Pictures::checkBoxLedLit() : Pictures::checkBoxLedOff());
}

void SetupLedSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setOn(!on_);
    emit clicked();
}
