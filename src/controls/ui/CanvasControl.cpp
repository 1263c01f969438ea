#include "controls/ui/CanvasControl.h"

#include <cmath>

CanvasControl::CanvasControl(QWidget* parent)
    : QWidget(parent)
{
    // Painted over the host: the control has no background of its own.
    setAutoFillBackground(false);
}

void CanvasControl::redraw(bool eraseBackground)
{
    (void)eraseBackground;
    update();
}

void CanvasControl::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        firstShown();
    }
    QWidget::showEvent(event);
}

QPoint CanvasControl::pixelPosition(const QPointF& position)
{
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}
