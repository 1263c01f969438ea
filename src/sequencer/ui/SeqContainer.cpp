/*
 * Builds the sequencer editor's sixteen canvases, sixteen labels and scroll bar, and keeps them in
 * step with the edit buffer. Changes arrive one byte at a time through Sequencer_Set_Value, which
 * SeqLayout routes to a track, step and kind. Destination bytes arrive through Par_SetValue, and a
 * full reload through Sequencer_SetValue_All. The labels' five events return through the SeqL_
 * handlers wired in the constructor. ArrangeMe stacks the tracks from the scroll value and reruns
 * whenever visibility or layout can change.
 */
#include "sequencer/ui/SeqContainer.h"

#include "controls/LscrollClass.h"
#include "model/EditSession.h"
#include "platform/Settings.h"
#include "params/QrvVirCont.h"
#include "params/ParameterEntries.h"
#include "params/ui/ParamControl.h"
#include "sequencer/SeqLayout.h"
#include "sequencer/ui/SeqLabClass.h"
#include "sequencer/ui/Seq_Class.h"

#include <QPainter>

namespace {
const QColor Ground(0x0f, 0x0f, 0x0f);
constexpr int LabelHeight = 30;
constexpr int TrackGap = 10;
} // namespace

// The factory captures the three references, not copies, so session, entries and settings must
// outlive every editor it builds.
SequencerPanes::EditorFactory SeqContainer::factory(EditSession& session, ParameterEntries& entries,
                                                    const Settings& settings)
{
    return [&session, &entries, &settings](QWidget* parent) -> SequencerPane* {
        return new SeqContainer(session, entries, settings, parent);
    };
}

SeqContainer::SeqContainer(EditSession& session, ParameterEntries& entries, const Settings& settings,
                           QWidget* parent)
    : SequencerPane(parent), session_(session), entries_(entries), settings_(settings)
{
    setGeometry(32, 32, 582, 312);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int t = 0; t < Tracks; ++t)
        canvases_[static_cast<size_t>(t)] = new Seq_Class(t, session_, entries_, settings_, this);
    ls_ = new LscrollClass(this);
    ls_->Max = 14;
    ls_->Orient = 0;
    ls_->LargeChange = 10;
    ls_->setGeometry(560, 0, 16, 100);
    connect(ls_, &LscrollClass::Changed, this, [this] { ArrangeMe(); });
    for (int t = 0; t < Tracks; ++t) {
        auto* label = new SeqLabClass(t, session_, entries_, this);
        // Each label event goes to the matching SeqL_ handler together with the label itself, so
        // one handler serves all sixteen tracks by reading label.Index.
        label->Set_Destination_Down = [this](SeqLabClass& l, int x, int y) { return SeqL_Set_Destination_Down(l, x, y); };
        label->Set_Destination_Up = [this](SeqLabClass& l, int x, int y) { SeqL_Set_Destination_Up(l, x, y); };
        label->Set_Destination_Wheel = [this](SeqLabClass& l, int x, int y, int dx, int dy) {
            return SeqL_Set_Destination_Wheel(l, x, y, dx, dy);
        };
        label->Set_Mode = [this](SeqLabClass& l, int mode) { SeqL_Set_Mode(l, mode); };
        label->Set_Tie = [this](SeqLabClass& l, bool on) { SeqL_Set_Tie(l, on); };
        labels_[static_cast<size_t>(t)] = label;
    }

    // Opening: the note track shows notes, the others values; then the first arrangement.
    Set_SeqCnt(0, 0);
    for (int t = 1; t < Tracks; ++t)
        Set_SeqCnt(t, 3);
    for (SeqLabClass* label : labels_)
        label->move(10, label->y());
    // Runs last, with mSequen_Length still 0, so it takes the first-arrangement branch instead of
    // a reload.
    Set_Sequen_Length();
}

Seq_Class* SeqContainer::Seq_Cnt(int index) const
{
    return index >= 0 && index < Tracks ? canvases_[static_cast<size_t>(index)] : nullptr;
}

SeqLabClass* SeqContainer::SeqL(int index) const
{
    return index >= 0 && index < Tracks ? labels_[static_cast<size_t>(index)] : nullptr;
}

// --- arrangement ---

void SeqContainer::Set_SeqCnt(int track, int mode)
{
    // Precondition: track in 0-15, since Seq_Cnt and SeqL give nullptr outside it.
    Seq_Cnt(track)->CntMode = mode;
    SeqL(track)->SetMode(mode);
}

void SeqContainer::Seq_SelectPenMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    for (Seq_Class* c : canvases_)
        c->DrawMode = mode;
}

void SeqContainer::ResizeMe()
{
    ls_->setGeometry(ls_->x(), 10, ls_->width(), std::max(0, height() - 10));
}

void SeqContainer::Set_Sequen_Length(int) { Set_Sequen_Length(); }

void SeqContainer::Set_Sequen_Length()
{
    const int last = session_.buffer().Sequen_Len();
    if (last == mSequen_Length)
        return;
    const bool first = mSequen_Length == 0;
    mSequen_Length = last;
    // The scroll bar sits right of the last step column: last 15 puts it at x 29*16+26 = 490, and
    // last 31 at 954.
    ls_->move(29 * (last + 1) + 26, ls_->y());
    // The same bytes mean other steps in the other layout: every track is read again, so
    // no track shows (and later sends back) what it held in the previous layout.
    if (first)
        ArrangeMe();
    else
        Sequencer_SetValue_All();
}

void SeqContainer::ArrangeMe()
{
    // The note track is always first, with its label at top 0 and its canvas under it at 30,
    // whatever the scroll value.
    SeqL(0)->setVisible(0, true);
    Seq_Cnt(0)->setVisible(LabelHeight, true);
    int y = Seq_Cnt(0)->y() + Seq_Cnt(0)->height() + TrackGap;
    // Scroll value v hides tracks 1..v and stacks v+1..15 from y. y always follows the canvas
    // bottom plus the gap, so a canvas that hid itself (height 1) still moves y on by 41.
    const int scrolled = ls_->Value;
    for (int t = 1; t <= scrolled && t < Tracks; ++t) {
        SeqL(t)->setVisible(y, false);
        Seq_Cnt(t)->setVisible(y, false);
    }
    for (int t = scrolled + 1; t < Tracks; ++t) {
        SeqL(t)->setVisible(y, true);
        Seq_Cnt(t)->setVisible(y + LabelHeight, true);
        y = Seq_Cnt(t)->y() + Seq_Cnt(t)->height() + TrackGap;
    }
    for (Seq_Class* c : canvases_)
        c->reDraw(false);
}

// --- following the edit buffer ---

void SeqContainer::ParamS_SetValueS()
{
    // Track 0 has no destination, so only tracks 1-15 reread theirs.
    for (int t = 1; t < Tracks; ++t)
        SeqL(t)->SetDestination();
}

void SeqContainer::Par_SetValue(int param, int, bool)
{
    // t = param - 398 maps 399 to track 1 and 413 to track 15, for example 405 to track 7; other
    // parameters are not destinations.
    if (param < 399 || param > 413)
        return;
    const int t = param - 398;
    SeqL(t)->SetDestination();
    const QrvVirCont* entry = destinationEntry(t);
    const int value = entry ? entry->xValue : 0;
    const bool shown = Seq_Cnt(t)->IsVisible;
    // ArrangeMe runs only when the canvas's visibility must flip: the track is hidden with a
    // destination now nonzero, or shown with it now 0. Otherwise only the label changed.
    if ((!shown && value > 0) || (shown && value == 0))
        ArrangeMe();
}

void SeqContainer::Sequencer_Set_Value(int param, int value, bool send)
{
    // placeOf needs the layout because the same byte maps to different tracks and steps in the
    // 16-step and 32-step layouts.
    const bool sixteen = session_.buffer().Sequen_16();
    const SeqLayout::Place place = SeqLayout::placeOf(param, sixteen);
    Seq_Class* c = Seq_Cnt(place.track);
    if (!c)
        return;
    const int s = place.step;
    switch (place.kind) {
    case SeqLayout::Note: c->SetValue_note(s, value, send); break;
    case SeqLayout::Velocity: c->SetValue_velocity(s, value, true, send); break;
    case SeqLayout::Slew: c->SetValue_slew(s, value, true, send); break;
    case SeqLayout::Value: c->SetValue_val(s, value, send); break;
    case SeqLayout::Rest: {
        // Every rest byte of the track is read again, whichever of them changed.
        const int t = place.track;
        c->SetValue_rest_0(entryValue(SeqLayout::restByte(t, 0)), send);
        c->SetValue_rest_8(entryValue(SeqLayout::restByte(t, 1)), send);
        // The 16-step layout has two rest bytes per track; the other layout reads all four
        // (restByte 0-3).
        if (!sixteen) {
            c->SetValue_rest_16(entryValue(SeqLayout::restByte(t, 2)), send);
            c->SetValue_rest_24(entryValue(SeqLayout::restByte(t, 3)), send);
        }
        break;
    }
    case SeqLayout::Reset: c->SetValue_reset(entryValue(SeqLayout::resetByte(place.track)), send); break;
    default: break;
    }
}

QrvVirCont* SeqContainer::destinationEntry(int track) const
{
    return entries_.ParV(SeqLayout::destinationByte(track));
}

int SeqContainer::entryValue(int offset) const
{
    const QrvVirCont* e = entries_.ParV(offset);
    return e ? e->xValue : 0;
}

void SeqContainer::Sequencer_SetValue_All()
{
    // Tracks 8-15 do not exist in the 32-step layout, so only tracks 0-7 reload there; ArrangeMe
    // then places and hides the tracks by the new values.
    const int last = session_.buffer().Sequen_16() ? 15 : 7;
    for (int t = 0; t <= last; ++t)
        Seq_Cnt(t)->Set_All();
    ArrangeMe();
}

// --- label events ---

bool SeqContainer::SeqL_Set_Destination_Down(SeqLabClass& label, int x, int y)
{
    QrvVirCont* entry = destinationEntry(label.Index);
    // The label's position is subtracted before ParamControl gets the point; without an entry the
    // press is not taken.
    return entry ? ParamControl::MouseDown(*entry, x - label.x(), y - label.y()) : false;
}

void SeqContainer::SeqL_Set_Destination_Up(SeqLabClass& label, int x, int y)
{
    if (QrvVirCont* entry = destinationEntry(label.Index))
        ParamControl::MouseUp(*entry, x - label.x(), y - label.y());
}

bool SeqContainer::SeqL_Set_Destination_Wheel(SeqLabClass& label, int, int, int, int deltaY)
{
    QrvVirCont* entry = destinationEntry(label.Index);
    return entry ? ParamControl::MouseWheel(settings_, *entry, deltaY) : false;
}

void SeqContainer::SeqL_Set_Mode(SeqLabClass& label, int mode)
{
    const int t = label.Index;
    // Track 0 takes modes 0-2 (Note, Velocity, Slew), the others 3 (Value) or 2 (Slew). Any other
    // mode leaves CntMode alone, but the canvas still repaints.
    if (t == 0 ? (mode >= 0 && mode <= 2) : (mode == 3 || mode == 2))
        Set_SeqCnt(t, mode);
    Seq_Cnt(t)->RePaint(true);
}

void SeqContainer::SeqL_Set_Tie(SeqLabClass& label, bool on) { Seq_Cnt(label.Index)->TIE_MODEOFF(on); }

// --- the frame ---

void SeqContainer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Ground);
}

void SeqContainer::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first. ArrangeMe comes before ResizeMe, which only
    // stretches the scroll bar to the new height.
    SequencerPane::resizeEvent(event);
    ArrangeMe();
    ResizeMe();
}
