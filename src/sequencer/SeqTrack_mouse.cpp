// Mouse input of a track: which step and zone a press hits, the value a drag gives, the pen and
// tie modes, and the wheel.
#include "sequencer/SeqTrack.h"

#include "platform/Settings.h"

#include <algorithm>
#include <climits>

namespace {
// No drag computes this, so the first drag of every gesture counts.
constexpr int NoDragValue = INT_MIN;
} // namespace

int SeqTrack::pointerValue(int cntMode, int y)
{
    const int d = y - 10;
    switch (cntMode) {
    case ModeNote:
        return static_cast<int>(120.0 - d * 1.08); // truncated toward zero
    case ModeVelocity:
    case ModeSlew:
        return 127 - d;
    case ModeValue: {
        const int v = 254 - 2 * d;
        return v == 126 ? 127 : v; // the centre
    }
    default:
        return 0;
    }
}

int SeqTrack::pointerLimit(int cntMode)
{
    switch (cntMode) {
    case ModeNote: return 120;
    case ModeVelocity:
    case ModeSlew: return 127;
    case ModeValue: return 254;
    default: return 0;
    }
}

int SeqTrack::modeValue(int step) const
{
    switch (CntMode) {
    case ModeNote: return noteValue[step];
    case ModeVelocity: return veloValue[step];
    case ModeSlew: return slewValue[step];
    case ModeValue: return valValue[step];
    default: return 0;
    }
}

void SeqTrack::setStepValue(int step, int value)
{
    switch (CntMode) {
    case ModeNote:
        SetValue_note(step, value, true);
        break;
    case ModeVelocity:
        SetValue_velocity(step, value + 128 * TIE[step], false, true);
        break;
    case ModeSlew:
        SetValue_slew(step, Index == 0 ? value : value + 128 * TIE[step], false, true);
        break;
    case ModeValue:
        SetValue_val(step, value, true);
        break;
    default:
        break;
    }
}

bool SeqTrack::MouseDown(int x, int y)
{
    SlidDown = false;
    tieDown = false;
    bMV = NoDragValue;
    if (!IsVisible)
        return false;
    CurrentCnt = FindIndex(x);
    if (CurrentCnt == -1)
        return false;

    if (y >= ResetRowTop) {
        SetValue_reset(CurrentCnt + 1, true);
        return false;
    }
    if (y < SliderZoneEnd) {
        if (TIE_MODE) {
            firstTIE = CurrentCnt;
            ResetTie();
            tieDown = true;
        } else {
            SlidDown = true;
        }
        return true;
    }
    if (y >= RestRowTop && y <= RestRowBottom) {
        CurrentCnt = tieRunStart(CurrentCnt);
        rstValue[CurrentCnt] = rstValue[CurrentCnt] == 0 ? 1 : 0;
        if (CurrentCnt < 8)
            SetValue_rest_0(get_rest_1to8(), true);
        else if (CurrentCnt < 16)
            SetValue_rest_8(get_rest_9to16(), true);
        else if (CurrentCnt < 24)
            SetValue_rest_16(get_rest_17to24(), true);
        else
            SetValue_rest_24(get_rest_25to32(), true);
    }
    return false;
}

void SeqTrack::MouseDrag(int x, int y)
{
    const int under = FindIndex(x);
    if (under == -1)
        return;
    if (tieDown) {
        Drag_Ties(x);
        return;
    }
    if (!SlidDown)
        return;

    const int g = pointerValue(CntMode, y);
    // The pen reaches a new step even at the height of the last one.
    const bool penOnNewStep = DrawMode == PenFree && under != CurrentCnt;
    if (g == bMV && !penOnNewStep)
        return;
    bMV = g;
    const int value = std::max(0, std::min(g, pointerLimit(CntMode)));

    CurrentCnt = tieRunStart(CurrentCnt);
    if (DrawMode == PenSliders || DrawMode == PenFree) {
        if (DrawMode == PenFree)
            CurrentCnt = under;
        if (rstValue[CurrentCnt] == 1)
            return;
        if (CntMode >= ModeNote && CntMode <= ModeValue && modeValue(CurrentCnt) != value)
            setStepValue(CurrentCnt, value);
    }
    redrawCanvas();
}

void SeqTrack::MouseWheel(const Settings& settings, int notches)
{
    if (!IsVisible)
        return;
    CurrentCnt = FindIndex(msX);
    if (CurrentCnt == -1)
        return;
    if (rstValue[CurrentCnt] == 1 || TIE_MODE)
        return;
    CurrentCnt = tieRunStart(CurrentCnt);

    const int v = settings.wheelStepped(modeValue(CurrentCnt), notches);
    if (CntMode >= ModeNote && CntMode <= ModeValue)
        setStepValue(CurrentCnt, std::max(0, std::min(v, pointerLimit(CntMode))));
    redrawCanvas();
}
