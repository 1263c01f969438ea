/*
 * Paints and drives a scroll bar whose Value stays within 0..Max. Arrow clicks move the value by
 * 1, track clicks by LargeChange, a thumb drag to the nearest value, and the wheel by one step per
 * event. Every change goes through SetPosition, which clamps the value, repaints and emits Changed
 * only when the value actually moves. Orient 1 lays the bar along its width, any other value along
 * its height. The fixed-length thumb sits between two 16-pixel arrow keys, at an offset
 * proportional to Value/Max.
 */
#include "editor/EditorScrollBar.h"

#include "controls/PanelLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr int Arrow = 16; // each end holds a square arrow button
}

EditorScrollBar::EditorScrollBar(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void EditorScrollBar::SetPosition(int value)
{
    // A negative Max counts as 0. For example, with Max 10, a value of 14 becomes 10 and -3
    // becomes 0.
    value = std::clamp(value, 0, std::max(0, Max));
    if (value == Value)
        return;
    Value = value;
    update();
    emit Changed();
}

void EditorScrollBar::SetMax(int max)
{
    Max = std::max(0, max);
    // Lowering Max below Value pulls Value down through SetPosition, which emits Changed.
    if (Value > Max)
        SetPosition(Max);
    update();
}

int EditorScrollBar::length() const { return Orient == 1 ? width() : height(); }
// The thumb length is fixed at 60 pixels when horizontal and 42 when vertical, not proportional to
// the range.
int EditorScrollBar::thumbLength() const { return Orient == 1 ? 60 : 42; }
int EditorScrollBar::travel() const { return std::max(0, length() - 2 * Arrow - thumbLength()); }
// For a horizontal bar 200 pixels wide, travel is 200 - 32 - 60 = 108. With Max 9 and Value 3, the
// thumb starts 36 pixels past the first arrow.
int EditorScrollBar::thumbOffset() const { return Max > 0 ? travel() * Value / Max : 0; }
int EditorScrollBar::along(const QPointF& p) const { return int(Orient == 1 ? p.x() : p.y()); }

void EditorScrollBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool hor = Orient == 1;
    auto span = [&](int from, int len) {
        return hor ? QRect(from, 0, len, height()) : QRect(0, from, width(), len);
    };
    // Track: a dark recess.
    const QRect track = span(Arrow, std::max(0, length() - 2 * Arrow));
    p.fillRect(rect(), PanelLook::PanelDeep);
    p.setPen(QColor(0x0e, 0x0e, 0x10));
    p.drawRect(track.adjusted(0, 0, -1, -1));
    // End arrows as small keys with a light triangle.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int end = 0; end < 2; ++end) {
        const QRect key = span(end == 0 ? 0 : length() - Arrow, Arrow);
        PanelLook::drawKey(p, key);
        const QPointF c = QRectF(key).center();
        QPainterPath tri;
        const qreal d = end == 0 ? -1 : 1;
        if (hor) {
            tri.moveTo(c.x() + 3 * d, c.y());
            tri.lineTo(c.x() - 2 * d, c.y() - 4);
            tri.lineTo(c.x() - 2 * d, c.y() + 4);
        } else {
            tri.moveTo(c.x(), c.y() + 3 * d);
            tri.lineTo(c.x() - 4, c.y() - 2 * d);
            tri.lineTo(c.x() + 4, c.y() - 2 * d);
        }
        tri.closeSubpath();
        p.fillPath(tri, PanelLook::CaptionGrey);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // Thumb: a plain raised key. The page bar's thumb carries no number: the bar does not
    // follow pages chosen by its buttons or the menu, so a number would name the wrong page.
    PanelLook::drawKey(p, span(Arrow + thumbOffset(), thumbLength()));
}

void EditorScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int a = along(event->position());
    const int thumbStart = Arrow + thumbOffset();
    if (a < Arrow)
        SetPosition(Value - 1);
    else if (a >= length() - Arrow)
        SetPosition(Value + 1);
    else if (a < thumbStart)
        SetPosition(Value - LargeChange);
    else if (a >= thumbStart + thumbLength())
        SetPosition(Value + LargeChange);
    else {
        dragging_ = true;
        // The grip keeps the cursor's distance from the thumb's start, so the thumb does not jump
        // to the cursor when a drag begins.
        dragGrip_ = a - thumbStart;
    }
}

void EditorScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || travel() <= 0)
        return;
    const int offset = along(event->position()) - Arrow - dragGrip_;
    // The nearest position to where the thumb is dragged.
    SetPosition((offset * Max * 2 + travel()) / (2 * travel()));
}

void EditorScrollBar::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void EditorScrollBar::wheelEvent(QWheelEvent* event)
{
    // The vertical delta is used when present, otherwise the horizontal one. Any nonzero delta
    // moves the value by exactly one step, and turning the wheel up lowers the value.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (delta != 0)
        SetPosition(Value + (delta > 0 ? -1 : 1));
    // The event is accepted even when the delta is zero, so the wheel event stops here.
    event->accept();
}
