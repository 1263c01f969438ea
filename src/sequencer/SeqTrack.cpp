/*
 * Holds the shown state of one sequencer track and turns the user's step edits into edit-buffer
 * writes. Each per-step edit call first runs its show call, which clamps and stores the value in
 * the step arrays and may repaint, then sends a byte built from the stored value through the
 * session with Origin::User. A step's second value travels with its tie flag in bit 7, which the
 * show calls split off and sendSecondValue puts back. Loading goes through show calls and direct
 * stores only, so it writes nothing to the session.
 */
#include "sequencer/SeqTrack.h"

#include "model/EditSession.h"
#include "params/ParamDescription.h"
#include "params/ParameterEntry.h"
#include "params/ParameterEntries.h"
#include "sequencer/SeqLayout.h"

#include <algorithm>

SeqTrack::SeqTrack(int index, EditSession& session, const ParameterEntries& entries)
    : trackIndex_(index), session_(session), entries_(entries)
{
}

int SeqTrack::entryValue(int offset) const
{
    const ParameterEntry* e = entries_.entry(offset);
    return e ? e->shownValue() : 0;
}

int SeqTrack::lastStep() const { return session_.buffer().lastStep(); }

// Strict bounds leave each boundary pixel to no step: with a pitch of 29, x = 29 gives -1 and x =
// 30 gives step 1.
int SeqTrack::stepAt(int x) const
{
    const int len = lastStep();
    const double s = DisplayScale;
    for (int i = 0; i <= len; ++i)
        if (x > s * StepPitch * i && x < s * StepPitch * (i + 1))
            return i;
    return -1;
}

int SeqTrack::tieStepAt(int x) const
{
    const int len = lastStep();
    const double s = DisplayScale;
    // Goes one column past lastStep: with lastStep 15, x from 465 to 492 gives 16, where a tie
    // gesture can end.
    for (int i = 0; i <= len + 1; ++i)
        if (x > s * StepPitch * i && x < s * StepPitch * (i + 1))
            return i;
    return -1;
}

void SeqTrack::sendByte(int offset, int value) const
{
    session_.set(offset, value, Origin::User);
}

// --- step edits ---

void SeqTrack::sendSecondValue(int step) const
{
    // Example: a tied velocity of 100 is sent as 100 + 128 = 228.
    sendByte(SeqLayout::secondValueByte(trackIndex_, step), secondValue(step) + 128 * ties_[step]);
}

void SeqTrack::showNote(int step, int value)
{
    if (!validStep(step))
        return;
    notes_[step] = std::max(0, std::min(value, 120));
    if (drawMode_ == DrawMode::Note)
        paintTies(step);
}

void SeqTrack::editNote(int step, int value)
{
    if (!validStep(step))
        return;
    showNote(step, value);
    sendByte(SeqLayout::firstValueByte(0, step), notes_[step]);
}

void SeqTrack::showVelocity(int step, int value, bool paint)
{
    if (!validStep(step))
        return;
    // A byte of 128 or more carries the tie: 228 stores tie 1 and velocity 100.
    ties_[step] = value > 127 ? 1 : 0;
    if (value > 127)
        value -= 128;
    velocities_[step] = std::max(0, value);
    if (paint)
        paintTies(step);
}

void SeqTrack::editVelocity(int step, int value)
{
    if (!validStep(step))
        return;
    showVelocity(step, value, false);
    sendByte(SeqLayout::secondValueByte(0, step), velocities_[step] + 128 * ties_[step]);
}

void SeqTrack::showValue(int step, int value)
{
    if (!validStep(step))
        return;
    values_[step] = std::max(0, std::min(value, 254));
    if (drawMode_ == DrawMode::Value)
        paintTies(step);
}

void SeqTrack::editValue(int step, int value)
{
    if (!validStep(step))
        return;
    showValue(step, value);
    sendByte(SeqLayout::firstValueByte(trackIndex_, step), values_[step]);
}

void SeqTrack::showSlew(int step, int value, bool paint)
{
    if (!validStep(step))
        return;
    if (trackIndex_ == 0) {
        // The note track's own slew byte carries no tie, so its value is clamped; a value track's
        // slew byte carries the tie in bit 7.
        slews_[step] = std::max(0, std::min(value, 127));
    } else {
        ties_[step] = value > 127 ? 1 : 0;
        slews_[step] = value > 127 ? value - 128 : value;
    }
    if (paint)
        paintTies(step);
}

void SeqTrack::editSlew(int step, int value)
{
    if (!validStep(step))
        return;
    showSlew(step, value, false);
    if (trackIndex_ == 0)
        sendByte(SeqLayout::noteSlewByte(step), slews_[step]);
    else
        sendSecondValue(step);
}

// Unlike the other show calls, this one neither clamps nor repaints; it stores the value without
// bit 7 as velocity on track 0 or slew on the others.
void SeqTrack::showTie(int step, int value)
{
    if (!validStep(step))
        return;
    ties_[step] = 0;
    if (value > 127) {
        ties_[step] = 1;
        value -= 128;
    }
    (trackIndex_ == 0 ? velocities_ : slews_)[step] = value;
}

void SeqTrack::editTie(int step, int value)
{
    if (!validStep(step))
        return;
    showTie(step, value);
    sendSecondValue(step);
}

void SeqTrack::showResetStep(int value)
{
    resetStep_ = value;
    repaintTrack(true);
}

void SeqTrack::editResetStep(int value)
{
    showResetStep(value);
    sendByte(SeqLayout::resetByte(trackIndex_), value);
}

// --- rests ---

int SeqTrack::restByteOf(int first) const
{
    // Bit k holds step first + k: rests on steps 0 and 3 give 1 + 8 = 9.
    int byte = 0;
    for (int k = 0; k < 8; ++k)
        byte += rests_[first + k] << k;
    return byte;
}

void SeqTrack::unpackRests(int first, int byte)
{
    for (int k = 0; k < 8; ++k)
        rests_[first + k] = (byte >> k) & 1;
}

void SeqTrack::showRests(int group, int byte)
{
    unpackRests(8 * group, byte);
    repaintTrack(true);
}

void SeqTrack::editRests(int group, int byte)
{
    showRests(group, byte);
    sendByte(SeqLayout::restByte(trackIndex_, group), byte);
}

// --- ties ---

SeqTrack::TieSpan SeqTrack::tieSpan() const
{
    const int len = lastStep();
    TieSpan span;
    for (int i = 0; i <= len; ++i)
        if (ties_[i] == 1) {
            span.start = i;
            span.any = true;
            break;
        }
    if (span.any)
        for (int j = 0; j <= len; ++j)
            if (ties_[j] == 1)
                span.end = j + 1;
    // Ties on steps 3 and 15 with lastStep 15 give start 3 and end 16, capped to 15; without ties
    // start and end stay -1.
    if (span.end > len)
        span.end = len;
    return span;
}

int SeqTrack::tieRunStart(int step) const
{
    if (!validStep(step))
        return step;
    int k = step;
    // Walks back while the step before is tied: with ties on 4 and 5, step 6 gives 4.
    while (k > 0 && ties_[k - 1] == 1)
        --k;
    return k;
}

void SeqTrack::paintTies(int step)
{
    const TieSpan span = tieSpan();
    const int len = lastStep();
    // Repaints steps 0 to min(end + 1, lastStep) when a tie exists: end 7 with lastStep 15
    // repaints steps 0-8.
    const int b = std::min(span.end + 1, len);
    if (span.any)
        for (int i = 0; i <= b; ++i)
            paintStep(i);
    paintStep(step);
}

void SeqTrack::clearTies()
{
    const int len = lastStep();
    for (int i = 0; i <= len; ++i)
        if (ties_[i] > 0) {
            // A value below 128 makes editTie clear the tie and send the second value with bit 7
            // off.
            editTie(i, secondValue(i));
            ties_[i] = 0;
        }
    repaintTrack(true);
}

void SeqTrack::dragTies(int x)
{
    const int len = lastStep();
    const int b = tieStepAt(x);
    // b is -1 off every column, so that pointer, like one left of where the gesture began, changes
    // nothing.
    if (b < firstTiedStep_)
        return;
    // The second value the changed steps take: that of the step left of the pointer. With the
    // pointer back on step 0 there is none, and each step keeps its own.
    auto source = [&](int step) { return secondValue(b >= 1 ? b - 1 : step); };

    // Example: begun at step 2 with the pointer in column 5, steps 2-4 become tied, while steps
    // 0-1 and 5 to lastStep are untied by the loops below.
    for (int i = firstTiedStep_; i <= b - 1 && i < StepCount; ++i)
        if (ties_[i] == 0)
            editTie(i, source(i) + 128);
    for (int j = 0; j <= firstTiedStep_ - 1; ++j)
        if (ties_[j] != 0)
            editTie(j, source(j));
    for (int k = std::max(b, 0); k <= len; ++k)
        if (ties_[k] != 0)
            editTie(k, source(k));
    if (firstTiedStep_ == b)
        for (int m = 0; m <= len; ++m)
            if (ties_[m] != 0)
                editTie(m, source(m));
    for (int step : {b + 1, b, b - 1})
        if (step >= 0 && step <= len)
            paintStep(step);
}

// --- loading ---

void SeqTrack::reloadSteps()
{
    // The buffer's layout flag decides whether 16 or 32 steps and two or four rest groups load.
    load(!session_.buffer().sixteenStepLayout());
}

void SeqTrack::load(bool thirtyTwo)
{
    const int T = trackIndex_;
    const int steps = thirtyTwo ? 32 : 16;
    unpackRests(0, entryValue(SeqLayout::restByte(T, 0)));
    unpackRests(8, entryValue(SeqLayout::restByte(T, 1)));
    // Rest groups 2 and 3 are read only in the 32-step layout.
    if (thirtyTwo) {
        unpackRests(16, entryValue(SeqLayout::restByte(T, 2)));
        unpackRests(24, entryValue(SeqLayout::restByte(T, 3)));
    }
    resetStep_ = entryValue(SeqLayout::resetByte(T));
    if (T == 0) {
        for (int s = 0; s < steps; ++s) {
            const int note = entryValue(SeqLayout::firstValueByte(0, s));
            // Note values of 128 or more are reduced modulo 128 here, not clamped as showNote
            // would.
            notes_[s] = note > 127 ? note % 128 : note;
        }
        for (int s = 0; s < steps; ++s)
            showTie(s, entryValue(SeqLayout::secondValueByte(0, s)));
        for (int s = 0; s < steps; ++s)
            slews_[s] = entryValue(SeqLayout::noteSlewByte(s));
    } else {
        for (int s = 0; s < steps; ++s)
            values_[s] = entryValue(SeqLayout::firstValueByte(T, s));
        for (int s = 0; s < steps; ++s)
            showTie(s, entryValue(SeqLayout::secondValueByte(T, s)));
    }
    repaintTrack(true);
}
