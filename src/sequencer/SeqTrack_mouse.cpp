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

int SeqTrack::pointerValue(DrawMode mode, int y)
{
    // Measures down from y = 10: for notes, y = 120 gives 120 - 110 x 1.08 = 1.2, truncated to 1;
    // velocity and slew reach 0 at y = 137; value falls by 2 per pixel. Results can leave the
    // range, so callers clamp with pointerLimit.
    const int d = y - 10;
    switch (mode) {
    case DrawMode::Note:
        return static_cast<int>(120.0 - d * 1.08); // truncated toward zero
    case DrawMode::Velocity:
    case DrawMode::Slew:
        return 127 - d;
    case DrawMode::Value: {
        const int v = 254 - 2 * d;
        return v == 126 ? 127 : v; // the centre
    }
    default:
        return 0;
    }
}

int SeqTrack::pointerLimit(DrawMode mode)
{
    switch (mode) {
    case DrawMode::Note: return 120;
    case DrawMode::Velocity:
    case DrawMode::Slew: return 127;
    case DrawMode::Value: return 254;
    default: return 0;
    }
}

int SeqTrack::modeValue(int step) const
{
    switch (drawMode_) {
    case DrawMode::Note: return notes_[step];
    case DrawMode::Velocity: return velocities_[step];
    case DrawMode::Slew: return slews_[step];
    case DrawMode::Value: return values_[step];
    default: return 0;
    }
}

// Velocity and value-track slew edits add the step's tie back as 128, so changing the value leaves
// the tie in place.
void SeqTrack::editStepValue(int step, int value)
{
    switch (drawMode_) {
    case DrawMode::Note:
        editNote(step, value);
        break;
    case DrawMode::Velocity:
        editVelocity(step, value + 128 * ties_[step]);
        break;
    case DrawMode::Slew:
        editSlew(step, trackIndex_ == 0 ? value : value + 128 * ties_[step]);
        break;
    case DrawMode::Value:
        editValue(step, value);
        break;
    default:
        break;
    }
}

bool SeqTrack::pressAt(int x, int y)
{
    // Gesture state is reset first, so a press that hits nothing leaves no drag active.
    sliderHeld_ = false;
    tieHeld_ = false;
    dragStartValue_ = NoDragValue;
    if (!shown_)
        return false;
    currentStep_ = stepAt(x);
    if (currentStep_ == -1)
        return false;

    if (y >= ResetRowTop) {
        // Reset steps are 1-based: a press on step 0 stores 1.
        editResetStep(currentStep_ + 1);
        return false;
    }
    if (y < SliderZoneEnd) {
        if (tieMode_) {
            firstTiedStep_ = currentStep_;
            // A tie gesture begins by untying every step, sending each change.
            clearTies();
            tieHeld_ = true;
        } else {
            sliderHeld_ = true;
        }
        return true;
    }
    if (y >= RestRowTop && y <= RestRowBottom) {
        // The press toggles the rest of the first step of its tie run; the group is step / 8
        // capped at 3, so step 12 sends the byte of steps 8-15.
        currentStep_ = tieRunStart(currentStep_);
        rests_[currentStep_] = rests_[currentStep_] == 0 ? 1 : 0;
        const int group = std::min(currentStep_ / 8, 3);
        editRests(group, restByteOf(8 * group));
    }
    return false;
}

void SeqTrack::dragTo(int x, int y)
{
    const int under = stepAt(x);
    if (under == -1)
        return;
    if (tieHeld_) {
        dragTies(x);
        return;
    }
    if (!sliderHeld_)
        return;

    const int g = pointerValue(drawMode_, y);
    // The pen reaches a new step even at the height of the last one.
    const bool penOnNewStep = penMode_ == PenMode::Pen && under != currentStep_;
    // A repeat of the last computed value is skipped unless the pen has reached another step.
    if (g == dragStartValue_ && !penOnNewStep)
        return;
    dragStartValue_ = g;
    const int value = std::max(0, std::min(g, pointerLimit(drawMode_)));

    // In slider mode the edit lands on the first step of the pressed step's tie run; the pen edits
    // the step under the pointer instead.
    currentStep_ = tieRunStart(currentStep_);
    if (penMode_ == PenMode::Pen)
        currentStep_ = under;
    // Resting steps keep their value.
    if (rests_[currentStep_] == 1)
        return;
    if (modeValue(currentStep_) != value)
        editStepValue(currentStep_, value);
    redrawCanvas();
}

void SeqTrack::turnWheel(const platform::Settings& settings, int notches)
{
    if (!shown_)
        return;
    // The wheel comes without a press, so it uses the last hover position kept by pointerMovedTo.
    currentStep_ = stepAt(pointerX_);
    if (currentStep_ == -1)
        return;
    if (rests_[currentStep_] == 1 || tieMode_)
        return;
    currentStep_ = tieRunStart(currentStep_);

    const int v = settings.wheelStepped(modeValue(currentStep_), notches);
    editStepValue(currentStep_, std::max(0, std::min(v, pointerLimit(drawMode_))));
    redrawCanvas();
}
