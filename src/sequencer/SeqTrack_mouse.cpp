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
    switch (drawRow) {
    case ModeNote: return notes[step];
    case ModeVelocity: return velocities[step];
    case ModeSlew: return slews[step];
    case ModeValue: return values[step];
    default: return 0;
    }
}

void SeqTrack::setStepValue(int step, int value)
{
    switch (drawRow) {
    case ModeNote:
        setNote(step, value, true);
        break;
    case ModeVelocity:
        setVelocity(step, value + 128 * ties[step], false, true);
        break;
    case ModeSlew:
        setSlew(step, trackIndex == 0 ? value : value + 128 * ties[step], false, true);
        break;
    case ModeValue:
        setValue(step, value, true);
        break;
    default:
        break;
    }
}

bool SeqTrack::pressAt(int x, int y)
{
    sliderHeld = false;
    tieHeld = false;
    dragStartValue = NoDragValue;
    if (!shown)
        return false;
    currentStep = stepAt(x);
    if (currentStep == -1)
        return false;

    if (y >= ResetRowTop) {
        setResetStep(currentStep + 1, true);
        return false;
    }
    if (y < SliderZoneEnd) {
        if (tieMode) {
            firstTiedStep = currentStep;
            clearTies();
            tieHeld = true;
        } else {
            sliderHeld = true;
        }
        return true;
    }
    if (y >= RestRowTop && y <= RestRowBottom) {
        currentStep = tieRunStart(currentStep);
        rests[currentStep] = rests[currentStep] == 0 ? 1 : 0;
        if (currentStep < 8)
            setRests1to8(restByte1to8(), true);
        else if (currentStep < 16)
            setRests9to16(restByte9to16(), true);
        else if (currentStep < 24)
            setRests17to24(restByte17to24(), true);
        else
            setRests25to32(restByte25to32(), true);
    }
    return false;
}

void SeqTrack::dragTo(int x, int y)
{
    const int under = stepAt(x);
    if (under == -1)
        return;
    if (tieHeld) {
        dragTies(x);
        return;
    }
    if (!sliderHeld)
        return;

    const int g = pointerValue(drawRow, y);
    // The pen reaches a new step even at the height of the last one.
    const bool penOnNewStep = penMode == PenFree && under != currentStep;
    if (g == dragStartValue && !penOnNewStep)
        return;
    dragStartValue = g;
    const int value = std::max(0, std::min(g, pointerLimit(drawRow)));

    currentStep = tieRunStart(currentStep);
    if (penMode == PenSliders || penMode == PenFree) {
        if (penMode == PenFree)
            currentStep = under;
        if (rests[currentStep] == 1)
            return;
        if (drawRow >= ModeNote && drawRow <= ModeValue && modeValue(currentStep) != value)
            setStepValue(currentStep, value);
    }
    redrawCanvas();
}

void SeqTrack::turnWheel(const Settings& settings, int notches)
{
    if (!shown)
        return;
    currentStep = stepAt(pointerX);
    if (currentStep == -1)
        return;
    if (rests[currentStep] == 1 || tieMode)
        return;
    currentStep = tieRunStart(currentStep);

    const int v = settings.wheelStepped(modeValue(currentStep), notches);
    if (drawRow >= ModeNote && drawRow <= ModeValue)
        setStepValue(currentStep, std::max(0, std::min(v, pointerLimit(drawRow))));
    redrawCanvas();
}
