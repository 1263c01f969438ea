/*
 * Builds the sequencer editor: sixteen track canvases, sixteen labels and a vertical scroll bar,
 * with the note track always on top and the later tracks stacked under it. The scroll bar's value
 * is how many tracks after track 0 are parked instead of stacked, and every change of it runs the
 * arrangement again. Edit-buffer changes arrive through showStepValue, showParameterValue and
 * showAllValues, which use SeqLayout to find the owning track and step and hand the value to that
 * canvas or label. Label events come back through the handlers set in the constructor and reach
 * the track's destination entry through ParamControl.
 */
#include "sequencer/ui/SequencerEditor.h"

#include "controls/ui/PictureScrollBar.h"
#include "model/EditSession.h"
#include "platform/Settings.h"
#include "params/ParameterEntry.h"
#include "params/ParameterEntries.h"
#include "params/ui/ParamControl.h"
#include "sequencer/SeqLayout.h"
#include "sequencer/ui/SequencerToolbar.h"
#include "sequencer/ui/SequencerTrackLabel.h"
#include "sequencer/ui/SequencerTrackCanvas.h"

#include <QPainter>

namespace {
const QColor Ground(0x0f, 0x0f, 0x0f);
constexpr int LabelHeight = 30;
constexpr int TrackGap = 10;
} // namespace

SequencerPanes SequencerEditor::panes(EditSession& session, ParameterEntries& entries,
                                     const platform::Settings& settings, CommandRegistry& commands)
{
    // The factory captures the session, entries, settings and commands by reference, so they must
    // outlive every call of it; each call builds an editor and then a toolbar bound to that
    // editor.
    return {[&session, &entries, &settings, &commands](QWidget* parent) -> SequencerPanes::Made {
        auto* editor = new SequencerEditor(session, entries, settings, parent);
        return {editor, new SequencerToolbar(session, commands, *editor, parent)};
    }};
}

SequencerEditor::SequencerEditor(EditSession& session, ParameterEntries& entries, const platform::Settings& settings,
                           QWidget* parent)
    : SequencerPane(parent), session_(session), entries_(entries), settings_(settings)
{
    setGeometry(32, 32, 582, 312);
    // paintEvent fills the whole rectangle itself, so Qt does not need to clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int t = 0; t < Tracks; ++t)
        canvases_[static_cast<size_t>(t)] = new SequencerTrackCanvas(t, session_, entries_, settings_, this);
    scrollBar_ = new PictureScrollBar(this);
    // With 16 tracks, the values 0-14 park at most tracks 1-14. For example, at 14 only track 15
    // stays stacked under the note track.
    scrollBar_->setMaximum(14);
    scrollBar_->setOrientation(Qt::Vertical);
    scrollBar_->setLargeStep(10);
    scrollBar_->setGeometry(560, 0, 16, 100);
    connect(scrollBar_, &PictureScrollBar::changed, this, [this] { arrangeTracks(); });
    for (int t = 0; t < Tracks; ++t) {
        auto* label = new SequencerTrackLabel(t, session_, entries_, this);
        // The handlers are given in the order press, release, wheel, draw-mode choice and tie
        // switch, and each one is bound to this editor.
        label->setHandlers({
            [this](SequencerTrackLabel& l, int x, int y) { return destinationPressed(l, x, y); },
            [this](SequencerTrackLabel& l, int x, int y) { destinationReleased(l, x, y); },
            [this](SequencerTrackLabel& l, int notches) { return destinationWheel(l, notches); },
            [this](SequencerTrackLabel& l, SeqTrack::DrawMode mode) { labelModeChosen(l, mode); },
            [this](SequencerTrackLabel& l, bool on) { labelTieSwitched(l, on); },
        });
        labels_[static_cast<size_t>(t)] = label;
    }

    // Opening: the note track shows notes, the others values; then the first arrangement.
    setTrackDrawMode(0, SeqTrack::DrawMode::Note);
    for (int t = 1; t < Tracks; ++t)
        setTrackDrawMode(t, SeqTrack::DrawMode::Value);
    // Only the x position is set here; arrangeTracks gives each label its vertical place.
    for (SequencerTrackLabel* label : labels_)
        label->move(10, label->y());
    setSequencerLayout();
}

SequencerTrackCanvas* SequencerEditor::trackCanvas(int index) const
{
    // setTrackDrawMode, arrangeTracks and the label handlers dereference the result without a
    // check, so they must pass an index from 0 to 15.
    return index >= 0 && index < Tracks ? canvases_[static_cast<size_t>(index)] : nullptr;
}

SequencerTrackLabel* SequencerEditor::trackLabel(int index) const
{
    return index >= 0 && index < Tracks ? labels_[static_cast<size_t>(index)] : nullptr;
}

// --- arrangement ---

void SequencerEditor::setTrackDrawMode(int track, SeqTrack::DrawMode mode)
{
    trackCanvas(track)->setDrawMode(mode);
    trackLabel(track)->lightMode(mode);
}

void SequencerEditor::selectPenMode(SeqTrack::PenMode mode)
{
    for (SequencerTrackCanvas* c : canvases_)
        c->setPenMode(mode);
}

void SequencerEditor::placeScroller()
{
    scrollBar_->setGeometry(scrollBar_->x(), 10, scrollBar_->width(), std::max(0, height() - 10));
}

void SequencerEditor::setSequencerLayout()
{
    const int last = session_.buffer().lastStep();
    // If the layout has not changed, nothing is reloaded or moved.
    if (last == shownLastStep_)
        return;
    // shownLastStep_ is 0 only before the first call, and that call just arranges the tracks
    // because nothing was loaded in an earlier layout.
    const bool first = shownLastStep_ == 0;
    shownLastStep_ = last;
    // Places the scroll bar just right of the last step column. For example, last step 15 gives x
    // = 29 * 16 + 26 = 490, and last step 31 gives 954.
    scrollBar_->move(29 * (last + 1) + 26, scrollBar_->y());
    // The same bytes mean other steps in the other layout: every track is read again, so
    // no track shows (and later sends back) what it held in the previous layout.
    if (first)
        arrangeTracks();
    else
        reloadAllSteps();
}

void SequencerEditor::arrangeTracks()
{
    // Track 0 is always shown: its label at the top and its canvas LabelHeight below it, whatever
    // the scroll value.
    trackLabel(0)->showOrHideAt(0, true);
    trackCanvas(0)->showOrHideAt(LabelHeight, true);
    int y = trackCanvas(0)->y() + trackCanvas(0)->height() + TrackGap;
    const int scrolled = scrollBar_->value();
    // Parked tracks all get the same y and do not move it forward, so the first stacked track
    // starts right under the note track.
    for (int t = 1; t <= scrolled && t < Tracks; ++t) {
        trackLabel(t)->showOrHideAt(y, false);
        trackCanvas(t)->showOrHideAt(y, false);
    }
    for (int t = scrolled + 1; t < Tracks; ++t) {
        trackLabel(t)->showOrHideAt(y, true);
        trackCanvas(t)->showOrHideAt(y + LabelHeight, true);
        // y moves forward from the canvas's actual geometry after showOrHideAt, so it follows
        // whatever height that call gave the canvas.
        y = trackCanvas(t)->y() + trackCanvas(t)->height() + TrackGap;
    }
    for (SequencerTrackCanvas* c : canvases_)
        c->redraw(false);
}

// --- following the edit buffer ---

void SequencerEditor::showAllValues()
{
    // Starts at track 1, like showParameterValue, which ignores any destination track below 1.
    for (int t = 1; t < Tracks; ++t)
        trackLabel(t)->showDestination();
}

void SequencerEditor::showParameterValue(int param)
{
    const int t = SeqLayout::destinationTrack(param);
    if (t < 1)
        return;
    trackLabel(t)->showDestination();
    const ParameterEntry* entry = destinationEntry(t);
    const int value = entry ? entry->shownValue() : 0;
    const bool shown = trackCanvas(t)->shown();
    // Re-arranges only when the track's visibility has to flip: a hidden track whose destination
    // became non-zero, or a shown one whose destination became 0.
    if ((!shown && value > 0) || (shown && value == 0))
        arrangeTracks();
}

void SequencerEditor::showStepValue(int param, int value)
{
    // The same parameter maps to another track and step in the other layout, so the current layout
    // is read on every call.
    const bool sixteen = session_.buffer().sixteenStepLayout();
    const SeqLayout::Place place = SeqLayout::placeOf(param, sixteen);
    SequencerTrackCanvas* c = trackCanvas(place.track);
    if (!c)
        return;
    const int s = place.step;
    switch (place.kind) {
    case SeqLayout::Note: c->showNote(s, value); break;
    case SeqLayout::Velocity: c->showVelocity(s, value, true); break;
    case SeqLayout::Slew: c->showSlew(s, value, true); break;
    case SeqLayout::Value: c->showValue(s, value); break;
    case SeqLayout::Rest: {
        // Every rest byte of the track is read again, whichever of them changed.
        const int t = place.track;
        // The other layout gives a track 4 rest groups and sixteenStepLayout gives it 2; all of
        // them are loaded again.
        for (int group = 0; group < (sixteen ? 2 : 4); ++group)
            c->showRests(group, entryValue(SeqLayout::restByte(t, group)));
        break;
    }
    case SeqLayout::Reset: c->showResetStep(entryValue(SeqLayout::resetByte(place.track))); break;
    default: break;
    }
}

ParameterEntry* SequencerEditor::destinationEntry(int track) const
{
    return entries_.entry(SeqLayout::destinationByte(track));
}

int SequencerEditor::entryValue(int offset) const
{
    const ParameterEntry* e = entries_.entry(offset);
    return e ? e->shownValue() : 0;
}

void SequencerEditor::reloadAllSteps()
{
    // Outside sixteenStepLayout only tracks 0-7 are reloaded; showOrHideAt hides tracks 8 and
    // above in that layout.
    const int last = session_.buffer().sixteenStepLayout() ? 15 : 7;
    for (int t = 0; t <= last; ++t)
        trackCanvas(t)->reloadSteps();
    arrangeTracks();
}

// --- label events ---

bool SequencerEditor::destinationPressed(SequencerTrackLabel& label, int x, int y)
{
    ParameterEntry* entry = destinationEntry(label.trackIndex());
    // The point is shifted by the label's position so ParamControl gets it in the label's own
    // frame. Without an entry the press is refused.
    return entry ? ParamControl::pressAt(*entry, x - label.x(), y - label.y()) : false;
}

void SequencerEditor::destinationReleased(SequencerTrackLabel& label, int x, int y)
{
    if (ParameterEntry* entry = destinationEntry(label.trackIndex()))
        ParamControl::releaseAt(*entry, x - label.x(), y - label.y());
}

bool SequencerEditor::destinationWheel(SequencerTrackLabel& label, int notches)
{
    ParameterEntry* entry = destinationEntry(label.trackIndex());
    return entry ? ParamControl::turnWheel(settings_, *entry, notches) : false;
}

void SequencerEditor::labelModeChosen(SequencerTrackLabel& label, SeqTrack::DrawMode mode)
{
    using Mode = SeqTrack::DrawMode;
    const int t = label.trackIndex();
    // The note track shows notes, velocities or slews; a value track values or slews.
    if (t == 0 ? mode != Mode::Value : (mode == Mode::Value || mode == Mode::Slew))
        setTrackDrawMode(t, mode);
    trackCanvas(t)->repaintTrack(true);
}

void SequencerEditor::labelTieSwitched(SequencerTrackLabel& label, bool on) { trackCanvas(label.trackIndex())->setTieMode(on); }

// --- the frame ---

void SequencerEditor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only the dark ground is drawn here; the tracks, labels and scroll bar are child widgets
    // painted over it.
    p.fillRect(rect(), Ground);
}

void SequencerEditor::resizeEvent(QResizeEvent* event)
{
    SequencerPane::resizeEvent(event);
    // The tracks are arranged first, then the scroll bar is stretched from y = 10 to the bottom.
    // For example, a height of 312 gives a bar 302 high.
    arrangeTracks();
    placeScroller();
}
