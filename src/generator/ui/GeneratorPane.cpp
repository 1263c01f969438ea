/*
 * A base pane that paints a brushed background and, through a PaneScroll, shifts its direct child
 * controls sideways when they reach past its width; shifted_ records the current offset so the
 * unscrolled right edge can still be measured.
 */
#include "generator/ui/GeneratorPane.h"

#include "controls/ui/PictureScrollBar.h"
#include "controls/ui/PaneScroll.h"
#include "controls/PanelLook.h"

#include <QPainter>

#include <algorithm>

GeneratorPane::GeneratorPane(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The pane's controls may reach beyond the window: a bar then moves them across.
    scroll_ = new PaneScroll(this, [this] { return contentRight(); }, [this](int offset) { shiftTo(offset); });
}

QList<QWidget*> GeneratorPane::controls() const
{
    QList<QWidget*> out = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The scroll bar is itself a child, so it is removed to keep it from moving with the content.
    out.removeAll(static_cast<QWidget*>(scroll_->bar()));
    return out;
}

int GeneratorPane::contentRight() const
{
    int right = 0;
    for (const QWidget* c : controls())
        if (!c->isHidden())
            right = std::max(right, c->x() + c->width() + shifted_);
    return right;
}

void GeneratorPane::shiftTo(int offset)
{
    // E.g. moving from 0 to offset 40 gives dx = -40, so every control moves 40 pixels left;
    // returning to 0 moves them back.
    const int dx = shifted_ - offset;
    for (QWidget* c : controls())
        c->move(c->x() + dx, c->y());
    shifted_ = offset;
    update();
}

void GeneratorPane::fitHeight(int height)
{
    if (height < 10)
        return;
    resize(width(), height);
}

void GeneratorPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PanelLook::fillBrushed(p, rect());
}
