/*
 * A fixed-size widget that shows one parameter entry and passes it the mouse and wheel through
 * ParamControl. Its size is the entry's rect, so widget coordinates are entry coordinates. The
 * painted image is the one ParamControl::picture keeps in the entry; showValue and each input call
 * update() to repaint. tracking_ is set by the press's result and gates the moves and release that
 * follow.
 */
#include "params/ui/ParamEntryHost.h"

#include "controls/PanelLook.h"
#include "controls/ui/WheelNotches.h"
#include "params/ParameterEntry.h"
#include "params/ui/ParamControl.h"
#include "params/ui/QtValueMenuPresenter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

ParamEntryHost::ParamEntryHost(ParameterEntry* entry, const platform::Settings& settings, QWidget* parent)
    : QWidget(parent), entry_(entry), settings_(settings)
{
    setFixedSize(sizeHint());
    if (entry_ && entry_->isVisible() && entry_->picture().isNull())
        entry_->show(entry_->shownValue()); // the knob position and text of its value
}

QSize ParamEntryHost::sizeHint() const
{
    if (!entry_)
        return QSize(0, 0);
    // Negative rect sizes clamp to zero; a null entry also gives 0 x 0.
    return QSize(std::max(0, entry_->rectWidth()), std::max(0, entry_->rectHeight()));
}

void ParamEntryHost::showValue(int value)
{
    if (!entry_)
        return;
    entry_->show(value);
    update();
}

void ParamEntryHost::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage none;
    // A hidden or null entry binds to the local null image, so the brushed ground is drawn
    // instead.
    const QImage& picture = entry_ && entry_->isVisible() ? ParamControl::picture(*entry_) : none;
    if (picture.isNull()) {
        PanelLook::fillBrushed(p, rect());
        return;
    }
    p.drawImage(QPointF(0, 0), picture);
}

void ParamEntryHost::press(QMouseEvent* event)
{
    if (!entry_ || !entry_->isVisible() || event->button() != Qt::LeftButton)
        return; // the contextual click belongs to whatever holds the control
    const QPoint at = event->position().toPoint();
    // While this scope lives, a menu the press opens appears at the click's global position.
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    // Only a true result lets later moves and the release through.
    tracking_ = ParamControl::pressAt(*entry_, at.x(), at.y());
    update();
}

void ParamEntryHost::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

// A double click reaches the entry as the second press it is.
void ParamEntryHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event);
}

void ParamEntryHost::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_ || !entry_)
        return;
    const QPoint at = event->position().toPoint();
    ParamControl::dragTo(settings_, *entry_, at.x(), at.y());
    update();
}

void ParamEntryHost::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of another button leaves the drag going.
    if (!tracking_ || !entry_ || event->button() != Qt::LeftButton)
        return;
    // Cleared before releaseAt, so moves after this release no longer reach dragTo.
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    ParamControl::releaseAt(*entry_, at.x(), at.y());
    update();
}

void ParamEntryHost::wheelEvent(QWheelEvent* event)
{
    if (!entry_ || !entry_->isVisible())
        return;
    // turnWheel's result is always false, so it is ignored and the event is accepted here.
    ParamControl::turnWheel(settings_, *entry_, WheelNotches::take(*event, this));
    event->accept();
    update();
}
