/*
 * One parameter control outside a panel: describe creates the ParameterEntry it shows, and edits
 * to that entry go to the program edits. Mouse presses, drags, releases and wheel turns go to
 * ParamControl with coordinates taken relative to the entry's rectangle. After each of them,
 * readBack takes the value the shared entries show for the same offset, and changed is emitted.
 * Until describe has run, every call does nothing.
 */
#include "patchmaker/SingleParameterControl.h"
#include "platform/Settings.h"

#include "controls/ui/WheelNotches.h"
#include "params/ParameterEntry.h"
#include "params/ParameterEntries.h"
#include "params/ui/ParamControl.h"
#include "params/ui/QtValueMenuPresenter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

SingleParameterControl::SingleParameterControl(ProgramEdits& edits, const ParameterEntries& entries, const platform::Settings& settings,
                           QWidget* parent)
    : CanvasControl(parent), edits_(edits), entries_(entries), settings_(settings)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

SingleParameterControl::~SingleParameterControl() = default;

void SingleParameterControl::describe(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top,
                                      int width, int height, int min, int max, ParameterMap::ControlKind kind,
                                      ParameterMap::DisplayStyle display, int nrpn)
{
    // A second describe replaces the entry.
    entry_ = std::make_unique<ParameterEntry>();
    entry_->describeShown(index, group, caption, left, top, width, height, min, max, kind, display, nrpn);
    entry_->sendEditsTo(edits_);
    entry_->showThrough(entries_);
    // The offset is taken from the widget's position when describe runs, so the widget must
    // already be placed; PatchMaker sets the geometry in its constructor and describes the
    // controls later in openOnce.
    entry_->setParentOffset(x(), y());
}

void SingleParameterControl::showValue(int value)
{
    if (!entry_)
        return;
    entry_->show(value);
    redraw(false);
}

void SingleParameterControl::editValue(int value)
{
    if (!entry_)
        return;
    entry_->show(value);
    // Unlike showValue, this also sends the value as an edit.
    entry_->edit(value);
    redraw(false);
}


bool SingleParameterControl::readBack()
{
    // Needs entry_; every caller tests for it first. With no stored entry for the offset the
    // result is false, and callers then emit nothing.
    const ParameterEntry* stored = entries_.entry(entry_->description().offset);
    if (!stored)
        return false;
    showValue(stored->shownValue());
    return true;
}

bool SingleParameterControl::pressAt(int x, int y)
{
    if (!entry_)
        return false;
    // The result tells whether the press keeps tracking the mouse for a drag and a release.
    const bool keep = ParamControl::pressAt(*entry_, x - entry_->rectLeft(), y - entry_->rectTop());
    if (readBack())
        emit changed();
    return keep;
}

void SingleParameterControl::dragTo(int x, int y)
{
    if (!entry_)
        return;
    ParamControl::dragTo(settings_, *entry_, x - entry_->rectLeft(), y - entry_->rectTop());
    if (readBack())
        emit changed();
}

void SingleParameterControl::releaseAt(int x, int y)
{
    if (!entry_)
        return;
    ParamControl::releaseAt(*entry_, x - entry_->rectLeft(), y - entry_->rectTop());
    if (readBack())
        emit changed();
}

bool SingleParameterControl::turnWheel(int deltaY)
{
    if (!entry_)
        return false;
    const bool r = ParamControl::turnWheel(settings_, *entry_, deltaY);
    if (!readBack())
        return r;
    // changed follows only a wheel step that the entry took. wheelStepped follows every step once
    // the value was read back, even when the step was refused.
    if (r)
        emit changed();
    // The parameter path may have switched another parameter too: the host can show it.
    emit wheelStepped();
    return r;
}

void SingleParameterControl::paintEvent(QPaintEvent*)
{
    if (!entry_)
        return;
    QPainter p(this);
    ParamControl::drawEntry(p, *entry_);
}

void SingleParameterControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    // A menu that the press opens appears at the press's screen position; the position is cleared
    // when the scope ends.
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    tracking_ = pressAt(at.x(), at.y());
}

void SingleParameterControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    const QPoint at = pixelPosition(event->position());
    dragTo(at.x(), at.y());
}

void SingleParameterControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    // Tracking ends before releaseAt, so a further move does not drag.
    tracking_ = false;
    const QPoint at = pixelPosition(event->position());
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    releaseAt(at.x(), at.y());
}

void SingleParameterControl::wheelEvent(QWheelEvent* event)
{
    const int notches = WheelNotches::take(*event, this);
    // A turn without a whole notch, or one the entry refused, is marked ignored so Qt may pass it
    // to the parent widget.
    if (notches == 0 || !turnWheel(notches))
        event->ignore();
    else
        event->accept();
}
