#include "midi/CC_Slider_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiSession.h"

namespace CC_Slider_Module {


namespace {

struct Slider {
    int positionController;
    int pressureController;
    int& value;
    int& pressure;
    void (SliderPanel::*paint)();
};

void setSlider(const Slider& s, int value, int pressure, bool send)
{
    if (value == s.value && pressure == s.pressure)
        return;
    if (send) {
        if (value != s.value)
            MIDI_Module::Send_CC(SliderStatus, s.positionController, value);
        if (pressure != s.pressure)
            MIDI_Module::Send_CC(SliderStatus, s.pressureController, pressure);
    }
    SliderPanel* panel = MidiSession::current().sliderPanel();
    if (!panel || !panel->isVisible())
        return;
    s.value = value;
    s.pressure = pressure;
    (panel->*s.paint)();
    panel->reDraw(false);
}

Slider slider1()
{
    MidiSession& midi = MidiSession::current();
    return {14, 16, midi.Slider_1_Value, midi.Slider_1_Pressure, &SliderPanel::Paint_Slider_1};
}

Slider slider2()
{
    MidiSession& midi = MidiSession::current();
    return {15, 17, midi.Slider_2_Value, midi.Slider_2_Pressure, &SliderPanel::Paint_Slider_2};
}

} // namespace

void Set_Slider_1(int value, int pressure, bool send) { setSlider(slider1(), value, pressure, send); }
void Set_Slider_2(int value, int pressure, bool send) { setSlider(slider2(), value, pressure, send); }

void ReleaseSlider_1() { Set_Slider_1(0, 0, true); }
void ReleaseSlider_2() { Set_Slider_2(0, 0, true); }

void ReleasePad(bool slider1LatchOff, bool slider2LatchOff)
{
    const MidiSession& midi = MidiSession::current();
    if (slider1LatchOff)
        Set_Slider_1(0, midi.Slider_1_Pressure, true);
    if (slider2LatchOff)
        Set_Slider_2(0, midi.Slider_2_Pressure, true);
}

void ShowReceived()
{
    const MidiSession& midi = MidiSession::current();
    if (midi.mSlider_1_Value != midi.Slider_1_Value)
        Set_Slider_1(midi.mSlider_1_Value, midi.Slider_1_Pressure, false);
    if (midi.mSlider_2_Value != midi.Slider_2_Value)
        Set_Slider_2(midi.mSlider_2_Value, midi.Slider_2_Pressure, false);
    if (midi.mSlider_1_Pressure != midi.Slider_1_Pressure)
        Set_Slider_1(midi.Slider_1_Value, midi.mSlider_1_Pressure, false);
    if (midi.mSlider_2_Pressure != midi.Slider_2_Pressure)
        Set_Slider_2(midi.Slider_2_Value, midi.mSlider_2_Pressure, false);
}

} // namespace CC_Slider_Module
