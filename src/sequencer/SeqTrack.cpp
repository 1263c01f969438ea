#include "sequencer/SeqTrack.h"

#include "model/EditSession.h"
#include "params/ParamDescription.h"
#include "params/QrvVirCont.h"
#include "params/ParameterEntries.h"
#include "sequencer/SeqLayout.h"

#include <algorithm>

SeqTrack::SeqTrack(int index, EditSession& session, const ParameterEntries& entries)
    : Index(index), session_(session), entries_(entries)
{
}

int SeqTrack::entryValue(int offset) const
{
    const QrvVirCont* e = entries_.ParV(offset);
    return e ? e->xValue : 0;
}

int SeqTrack::lastStep() const { return session_.buffer().Sequen_Len(); }

int SeqTrack::FindIndex(int x) const
{
    const int len = lastStep();
    const double s = ScaleWN;
    for (int i = 0; i <= len; ++i)
        if (x > s * StepPitch * i && x < s * StepPitch * (i + 1))
            return i;
    return -1;
}

int SeqTrack::FindIndex_Tie(int x) const
{
    const int len = lastStep();
    const double s = ScaleWN;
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

void SeqTrack::SetValue_note(int step, int value, bool send)
{
    if (!validStep(step))
        return;
    noteValue[step] = std::max(0, std::min(value, 120));
    if (CntMode == ModeNote)
        PaintTies(step);
    if (send)
        sendByte(SeqLayout::firstValueByte(0, step), noteValue[step]);
}

void SeqTrack::SetValue_velocity(int step, int value, bool paint, bool send)
{
    if (!validStep(step))
        return;
    TIE[step] = value > 127 ? 1 : 0;
    if (value > 127)
        value -= 128;
    veloValue[step] = std::max(0, value);
    if (paint)
        PaintTies(step);
    if (send)
        sendByte(SeqLayout::secondValueByte(0, step), veloValue[step] + 128 * TIE[step]);
}

void SeqTrack::SetValue_val(int step, int value, bool send)
{
    if (!validStep(step))
        return;
    valValue[step] = std::max(0, std::min(value, 254));
    if (CntMode == ModeValue)
        PaintTies(step);
    if (send)
        sendByte(SeqLayout::firstValueByte(Index, step), valValue[step]);
}

void SeqTrack::SetValue_slew(int step, int value, bool paint, bool send)
{
    if (!validStep(step))
        return;
    if (Index == 0) {
        slewValue[step] = std::max(0, std::min(value, 127));
    } else {
        TIE[step] = value > 127 ? 1 : 0;
        slewValue[step] = value > 127 ? value - 128 : value;
    }
    if (paint)
        PaintTies(step);
    if (!send)
        return;
    if (Index == 0)
        sendByte(SeqLayout::noteSlewByte(step), slewValue[step]);
    else
        sendByte(SeqLayout::secondValueByte(Index, step), slewValue[step] + 128 * TIE[step]);
}

void SeqTrack::SetValue_tie(int step, int value, bool send)
{
    if (!validStep(step))
        return;
    TIE[step] = 0;
    if (value > 127) {
        TIE[step] = 1;
        value -= 128;
    }
    (Index == 0 ? veloValue : slewValue)[step] = value;
    if (send)
        sendByte(SeqLayout::secondValueByte(Index, step), value + 128 * TIE[step]);
}

void SeqTrack::SetValue_reset(int value, bool send)
{
    RESET = value;
    RePaint(true);
    if (send)
        sendByte(SeqLayout::resetByte(Index), value);
}

// --- rests ---

int SeqTrack::restByteOf(int first) const
{
    int byte = 0;
    for (int k = 0; k < 8; ++k)
        byte += rstValue[first + k] << k;
    return byte;
}

void SeqTrack::unpackRests(int first, int byte)
{
    for (int k = 0; k < 8; ++k)
        rstValue[first + k] = (byte >> k) & 1;
}

void SeqTrack::setRests(int group, int byte, bool send)
{
    unpackRests(8 * group, byte);
    RePaint(true);
    if (send) {
        const int offset = SeqLayout::restByte(Index, group);
        sendByte(offset, byte);
    }
}

// --- ties ---

void SeqTrack::getTies()
{
    const int len = lastStep();
    TIE_on = false;
    TIE_start = -1;
    TIE_end = -1;
    for (int i = 0; i <= len; ++i)
        if (TIE[i] == 1) {
            TIE_start = i;
            TIE_on = true;
            break;
        }
    if (TIE_on)
        for (int j = 0; j <= len; ++j)
            if (TIE[j] == 1)
                TIE_end = j + 1;
    if (TIE_end > len)
        TIE_end = len;
}

int SeqTrack::tieRunStart(int step) const
{
    if (!validStep(step))
        return step;
    int k = step;
    while (k > 0 && TIE[k - 1] == 1)
        --k;
    return k;
}

void SeqTrack::PaintTies(int step)
{
    getTies();
    const int len = lastStep();
    const int b = std::min(TIE_end + 1, len);
    if (TIE_on)
        for (int i = 0; i <= b; ++i)
            PaintME(i);
    PaintME(step);
}

void SeqTrack::ResetTie()
{
    const int len = lastStep();
    for (int i = 0; i <= len; ++i)
        if (TIE[i] > 0) {
            SetValue_tie(i, secondValue(i), true);
            TIE[i] = 0;
        }
    RePaint(true);
}

void SeqTrack::Drag_Ties(int x)
{
    const int len = lastStep();
    const int b = FindIndex_Tie(x);
    getTies();
    if (b < firstTIE)
        return;
    // The second value the changed steps take: that of the step left of the pointer. With the
    // pointer back on step 0 there is none, and each step keeps its own.
    auto source = [&](int step) { return secondValue(b >= 1 ? b - 1 : step); };

    LastTie = b;
    for (int i = firstTIE; i <= LastTie - 1 && i < StepCount; ++i)
        if (TIE[i] == 0)
            SetValue_tie(i, source(i) + 128, true);
    getTies();
    for (int j = 0; j <= firstTIE - 1; ++j)
        if (TIE[j] != 0)
            SetValue_tie(j, source(j), true);
    LastTie = FindIndex_Tie(x);
    for (int k = std::max(LastTie, 0); k <= len; ++k)
        if (TIE[k] != 0)
            SetValue_tie(k, source(k), true);
    if (firstTIE == LastTie)
        for (int m = 0; m <= len; ++m)
            if (TIE[m] != 0)
                SetValue_tie(m, source(m), true);
    for (int step : {b + 1, b, b - 1})
        if (step >= 0 && step <= len)
            PaintME(step);
}

// --- loading ---

void SeqTrack::Set_All()
{
    load(!session_.buffer().Sequen_16());
}

void SeqTrack::load(bool thirtyTwo)
{
    const int T = Index;
    const int steps = thirtyTwo ? 32 : 16;
    Set_rests_0(entryValue(SeqLayout::restByte(T, 0)));
    Set_rests_8(entryValue(SeqLayout::restByte(T, 1)));
    if (thirtyTwo) {
        Set_rests_16(entryValue(SeqLayout::restByte(T, 2)));
        Set_rests_24(entryValue(SeqLayout::restByte(T, 3)));
    }
    RESET = entryValue(SeqLayout::resetByte(T));
    if (T == 0) {
        for (int s = 0; s < steps; ++s) {
            const int note = entryValue(SeqLayout::firstValueByte(0, s));
            noteValue[s] = note > 127 ? note % 128 : note;
        }
        for (int s = 0; s < steps; ++s)
            SetValue_tie(s, entryValue(SeqLayout::secondValueByte(0, s)), false);
        for (int s = 0; s < steps; ++s)
            slewValue[s] = entryValue(SeqLayout::noteSlewByte(s));
    } else {
        for (int s = 0; s < steps; ++s)
            valValue[s] = entryValue(SeqLayout::firstValueByte(T, s));
        for (int s = 0; s < steps; ++s)
            SetValue_tie(s, entryValue(SeqLayout::secondValueByte(T, s)), false);
    }
    RePaint(true);
}
