/*
 * Paints a dark framed face, lighter while held, with a left or right arrow picture for facing 0
 * or 1. setHeld and countsAsClick override PressButton's press hooks; click emits clicked.
 */
#include "controls/ui/ArrowButton.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QPainter>

ArrowButton::ArrowButton(QWidget* parent)
    : PressButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ArrowButton::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    const int W = width();
    const int H = height();
    g.fillRect(0, 0, W, H, heldLook_ ? QColor(0x49, 0x49, 0x49) : QColor(0x38, 0x38, 0x38));
    PanelLook::pixelFrame(g, 0, 0, W, H, heldLook_ ? QColor(0x88, 0x88, 0x88) : QColor(0x6A, 0x6A, 0x6A));
    if (facing_ != 0 && facing_ != 1)
        return;
    // Centred for a 28 x 31 arrow; an odd difference gives a half-pixel position.
    const QPixmap& arrow = facing_ == 0 ? Pictures::arrowButtonLeft() : Pictures::arrowButtonRight();
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Example: a 40 x 40 button places the arrow at (6, 4.5).
    g.drawPixmap(QPointF((W - 28) / 2.0, (H - 31) / 2.0), arrow);
}

void ArrowButton::setHeld(bool held)
{
    heldLook_ = held;
    redraw(false); // a deferred repaint: it comes after the host's Action handler
}

bool ArrowButton::countsAsClick(QPoint at) const
{
    // For width 30, only x from 1 to 29 counts; the edge pixels at 0 and 30 do not.
    return at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height();
}

void ArrowButton::click()
{
    emit clicked();
}
