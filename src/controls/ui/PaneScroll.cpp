/*
 * Keeps a horizontal picture scroll bar across the bottom of a pane's visible part and maps the
 * bar's positions, Step pixels each, to a pixel offset handed to scrollTo. Pane resize, show and
 * move events and refresh calls re-measure through fitBar, and setOffset clamps the offset and
 * moves the bar without raising its changed.
 */
#include "controls/ui/PaneScroll.h"

#include "controls/ui/PictureScrollBar.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

PaneScroll::PaneScroll(QWidget* pane, std::function<int()> contentWidth, std::function<void(int)> scrollTo)
    : QObject(pane), pane_(pane), contentWidth_(std::move(contentWidth)), scrollTo_(std::move(scrollTo))
{
    bar_ = new PictureScrollBar(pane);
    bar_->setOrientation(Qt::Horizontal);
    bar_->setMaximum(0);
    bar_->hide();
    connect(bar_, &PictureScrollBar::changed, this, [this] {
        // The last position may overshoot: 95 pixels over gives maximum 10, and position 10's 100
        // pixels are cut back to 95.
        offset_ = std::min(bar_->value() * Step, excess());
        scrollTo_(offset_);
    });
    pane->installEventFilter(this);
}

int PaneScroll::shownWidth() const
{
    const QWidget* parent = pane_->parentWidget();
    // The pane's width cut at its parent's right edge, never below 0.
    return parent ? std::max(0, std::min(pane_->width(), parent->width() - pane_->x())) : pane_->width();
}

int PaneScroll::shownHeight() const
{
    const QWidget* parent = pane_->parentWidget();
    return parent ? std::max(0, std::min(pane_->height(), parent->height() - pane_->y())) : pane_->height();
}

int PaneScroll::excess() const { return std::max(0, contentWidth_() - shownWidth()); }

void PaneScroll::fitBar()
{
    const bool wasShown = !bar_->isHidden();
    const int over = excess();
    if (over > 0) {
        bar_->setMaximum((over + Step - 1) / Step);
        bar_->setLargeStep(std::max(1, shownWidth() / Step / 2));
        bar_->setGeometry(0, shownHeight() - BarHeight, shownWidth(), BarHeight);
        bar_->show();
        bar_->raise();
    } else {
        bar_->hide();
    }
    // Equal only when the bar's visibility flipped, in either direction.
    if (wasShown == bar_->isHidden())
        emit barShownChanged();
}

void PaneScroll::refresh()
{
    fitBar();
    if (offset_ > excess())
        setOffset(excess());
    else
        bar_->redraw(false);
}

void PaneScroll::setOffset(int pixels, bool apply)
{
    fitBar();
    offset_ = std::clamp(pixels, 0, excess());
    // Set quietly, so the bar raises no changed and scrollTo does not run a second time; rounded
    // up, capped at the bar's maximum.
    bar_->setValueQuietly(std::min(bar_->maximum(), (offset_ + Step - 1) / Step));
    bar_->redraw(false);
    if (apply)
        scrollTo_(offset_);
}

bool PaneScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pane_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                             || event->type() == QEvent::Move))
        refresh();
    return QObject::eventFilter(watched, event);
}
