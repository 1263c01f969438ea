/*
 * Keeps the two sliders' position and pressure and sends their changes as control changes, on
 * controllers 14 and 16 for slider 1 and 15 and 17 for slider 2. Each setter goes through
 * setSlider, which does nothing when both values are unchanged and otherwise sends only the
 * changed parts. The values are stored and repainted only while a panel is set and visible. The
 * m-prefixed values are received ones, which ShowReceived puts on the sliders without sending.
 */
#include "editor/CC_Slider_Module.h"

#include "midi/MIDI_Module.h"

namespace CC_Slider_Module {

int Slider_1_Value = 0;
int Slider_1_Pressure = 0;
int Slider_2_Value = 0;
int Slider_2_Pressure = 0;
int mSlider_1_Value = 0;
int mSlider_1_Pressure = 0;
int mSlider_2_Value = 0;
int mSlider_2_Pressure = 0;

namespace {

SliderPanel* panel_ = nullptr;

struct Slider {
    int positionController;
    int pressureController;
    int& value;
    int& pressure;
    void (SliderPanel::*paint)();
};

void setSlider(const Slider& s, int value, int pressure, bool send)
{
    // Identical values send nothing and repaint nothing.
    if (value == s.value && pressure == s.pressure)
        return;
    if (send) {
        if (value != s.value)
            MIDI_Module::Send_CC(SliderStatus, s.positionController, value);
        if (pressure != s.pressure)
            MIDI_Module::Send_CC(SliderStatus, s.pressureController, pressure);
    }
    // Sending happens even without a visible panel; the stored values and the picture change only
    // with one.
    if (!panel_ || !panel_->isVisible())
        return;
    s.value = value;
    s.pressure = pressure;
    (panel_->*s.paint)();
    panel_->reDraw(false);
}

Slider slider1() { return {14, 16, Slider_1_Value, Slider_1_Pressure, &SliderPanel::Paint_Slider_1}; }
Slider slider2() { return {15, 17, Slider_2_Value, Slider_2_Pressure, &SliderPanel::Paint_Slider_2}; }

} // namespace

void setSliderPanel(SliderPanel* panel) { panel_ = panel; }
SliderPanel* sliderPanel() { return panel_; }

void Set_Slider_1(int value, int pressure, bool send) { setSlider(slider1(), value, pressure, send); }
void Set_Slider_2(int value, int pressure, bool send) { setSlider(slider2(), value, pressure, send); }

void ReleaseSlider_1() { Set_Slider_1(0, 0, true); }
void ReleaseSlider_2() { Set_Slider_2(0, 0, true); }

void ReleasePad(bool slider1LatchOff, bool slider2LatchOff)
{
    // A latched-off slider goes back to position 0 but keeps its pressure.
    if (slider1LatchOff)
        Set_Slider_1(0, Slider_1_Pressure, true);
    if (slider2LatchOff)
        Set_Slider_2(0, Slider_2_Pressure, true);
}

void ShowReceived()
{
    // Each difference is applied on its own and with send false, so showing received values sends
    // no MIDI back.
    if (mSlider_1_Value != Slider_1_Value)
        Set_Slider_1(mSlider_1_Value, Slider_1_Pressure, false);
    if (mSlider_2_Value != Slider_2_Value)
        Set_Slider_2(mSlider_2_Value, Slider_2_Pressure, false);
    if (mSlider_1_Pressure != Slider_1_Pressure)
        Set_Slider_1(Slider_1_Value, mSlider_1_Pressure, false);
    if (mSlider_2_Pressure != Slider_2_Pressure)
        Set_Slider_2(Slider_2_Value, mSlider_2_Pressure, false);
}

void resetForTests()
{
    Slider_1_Value = Slider_1_Pressure = Slider_2_Value = Slider_2_Pressure = 0;
    mSlider_1_Value = mSlider_1_Pressure = mSlider_2_Value = mSlider_2_Pressure = 0;
    panel_ = nullptr;
}

} // namespace CC_Slider_Module
