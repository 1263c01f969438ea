/*
 * Sets the two controller sliders from the UI or from received MIDI. Each slider is a Slider view:
 * two controller numbers and references to its position and pressure in MidiSession. setSlider
 * sends only the parts that changed (when asked to), then stores and paints the new values on the
 * slider panel.
 */
#include "midi/CC_Slider_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiSession.h"

namespace CC_Slider_Module {


namespace {

struct Slider {
    int positionController;
    int pressureController;
    // References into MidiSession, so setSlider's writes change the session's own values.
    int& value;
    int& pressure;
    void (SliderPanel::*paint)();
};

void setSlider(MidiSession& midi, const Slider& s, int value, int pressure, bool send)
{
    // No change: nothing is sent or painted.
    if (value == s.value && pressure == s.pressure)
        return;
    if (send) {
        if (value != s.value)
            MIDI_Module::Send_CC(midi, SliderStatus, s.positionController, value);
        if (pressure != s.pressure)
            MIDI_Module::Send_CC(midi, SliderStatus, s.pressureController, pressure);
    }
    SliderPanel* panel = midi.sliderPanel();
    // With no panel, or a hidden one, the values are sent but not stored, so the session keeps the
    // old values.
    if (!panel || !panel->isVisible())
        return;
    s.value = value;
    s.pressure = pressure;
    (panel->*s.paint)();
    panel->reDraw(false);
}

Slider slider1(MidiSession& midi)
{
    // Slider 1 sends its position on controller 14 and its pressure on 16; slider 2 uses 15 and
    // 17.
    return {14, 16, midi.Slider_1_Value, midi.Slider_1_Pressure, &SliderPanel::Paint_Slider_1};
}

Slider slider2(MidiSession& midi)
{
    return {15, 17, midi.Slider_2_Value, midi.Slider_2_Pressure, &SliderPanel::Paint_Slider_2};
}

} // namespace

void Set_Slider_1(MidiSession& midi, int value, int pressure, bool send)
{
    setSlider(midi, slider1(midi), value, pressure, send);
}
void Set_Slider_2(MidiSession& midi, int value, int pressure, bool send)
{
    setSlider(midi, slider2(midi), value, pressure, send);
}

void ReleaseSlider_1(MidiSession& midi) { Set_Slider_1(midi, 0, 0, true); }
void ReleaseSlider_2(MidiSession& midi) { Set_Slider_2(midi, 0, 0, true); }

void ReleasePad(MidiSession& midi, bool slider1LatchOff, bool slider2LatchOff)
{
    // Returns the latched slider to position 0 and leaves its pressure as it is.
    if (slider1LatchOff)
        Set_Slider_1(midi, 0, midi.Slider_1_Pressure, true);
    if (slider2LatchOff)
        Set_Slider_2(midi, 0, midi.Slider_2_Pressure, true);
}

void ShowReceived(MidiSession& midi)
{
    // Shows the received values without sending them back. Position and pressure are set in
    // separate calls, so when both changed the position is shown first with the old pressure.
    if (midi.mSlider_1_Value != midi.Slider_1_Value)
        Set_Slider_1(midi, midi.mSlider_1_Value, midi.Slider_1_Pressure, false);
    if (midi.mSlider_2_Value != midi.Slider_2_Value)
        Set_Slider_2(midi, midi.mSlider_2_Value, midi.Slider_2_Pressure, false);
    if (midi.mSlider_1_Pressure != midi.Slider_1_Pressure)
        Set_Slider_1(midi, midi.Slider_1_Value, midi.mSlider_1_Pressure, false);
    if (midi.mSlider_2_Pressure != midi.Slider_2_Pressure)
        Set_Slider_2(midi, midi.Slider_2_Value, midi.mSlider_2_Pressure, false);
}

} // namespace CC_Slider_Module
