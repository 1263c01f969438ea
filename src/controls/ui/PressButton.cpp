/*
 * Turns left presses and releases into hold, let-go and click calls; pressed_ ties a press the
 * button took to its release, so any other release is ignored.
 */
#include "controls/ui/PressButton.h"

#include <QMouseEvent>

void PressButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore(); // other buttons are the host's
        return;
    }
    pressed_ = false;
    if (!startPress(pixelPosition(event->position())))
        return;
    pressed_ = true;
    setHeld(true);
}

void PressButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    setHeld(false);
    if (countsAsClick(pixelPosition(event->position())))
        click();
}
