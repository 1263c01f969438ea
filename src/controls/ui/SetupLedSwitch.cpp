/*
 * Draws the switch's lamp, lit or off by its state, centred in the control, and sizes the control
 * to 20 x 20 when it is first shown.
 */
#include "controls/ui/SetupLedSwitch.h"

#include "controls/Pictures.h"

#include <QPainter>

SetupLedSwitch::SetupLedSwitch(QWidget* parent)
    : LedSwitch(parent)
{
}

void SetupLedSwitch::firstShown()
{
    resize(20, 20);
}

void SetupLedSwitch::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    // Both states are placed by the lit lamp's size, centred (halves kept).
    const QSizeF lit = Pictures::checkBoxLedLit().deviceIndependentSize();
    // A lamp 13 wide in 20 pixels starts at 3.5; the half pixel is kept and smooth transforms draw
    // it.
    const QPointF at((width() - lit.width()) / 2.0, (height() - lit.height()) / 2.0);
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.drawPixmap(at, isOn() ? Pictures::checkBoxLedLit() : Pictures::checkBoxLedOff());
}
