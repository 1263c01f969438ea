/*
 * Turns the widget's mouse, wheel and key events into the list's own calls in control pixels,
 * recording in pressHeld_ whether the press was taken so that later moves become drags.
 */
#include "controls/ui/ListCanvas.h"

#include "controls/ui/ContextualClickFilter.h"
#include "controls/Pictures.h"
#include "controls/ProgramGridModel.h"
#include "controls/ui/WheelNotches.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

void ListCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        event->ignore();
        // Ignored so the press goes on to the parent widget.
        return;
    }
    pressHeld_ = pressAt(pixelPosition(event->position()), ContextualClickFilter::isContextual(*event), event->modifiers());
}

void ListCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    // Every move updates pointerX, whether a press is held or not.
    pointerMovedTo(at.x(), at.y());
    if (pressHeld_ && (event->buttons() & Qt::LeftButton))
        dragTo(at.x(), at.y());
}

void ListCanvas::wheelEvent(QWheelEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    wheelTurned(at.x(), at.y(), 0, WheelNotches::take(*event, this));
    // Accepted whatever wheelTurned returns, so the wheel never scrolls an enclosing widget.
    event->accept();
}

void ListCanvas::keyPressEvent(QKeyEvent* event)
{
    const std::optional<ProgramGridModel::ArrowKey> key = ProgramGridModel::arrowKeyOf(event->key());
    if (!key || !arrowKey(*key))
        event->ignore(); // other keys go on to the window (the keyboard piano)
}

void ListCanvas::paintRowGround(QPainter& g, int y, int width, int height, bool selected, QRgb selectedColour)
{
    if (selected) {
        g.fillRect(QRect(0, y, width, height), QColor(selectedColour));
        return;
    }
    const QPixmap& ground = Pictures::listRowGround();
    const qreal dpr = ground.devicePixelRatio();
    // The source is the picture's 208 x 45 logical area scaled by its pixel ratio, stretched over
    // the whole row whatever its height.
    g.drawPixmap(QRectF(0, y, width, height), ground, QRectF(0, 0, 208 * dpr, 45 * dpr));
}
