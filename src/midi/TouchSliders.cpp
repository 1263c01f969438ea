#include "midi/TouchSliders.h"

#include "midi/MidiTraffic.h"
#include "midi/MidiSession.h"

namespace TouchSliders {


namespace {

struct Slider {
    int positionController;
    int pressureController;
    int& value;
    int& pressure;
    void (SliderPanel::*paint)();
};

void setSlider(MidiSession& midi, const Slider& s, int value, int pressure, bool send)
{
    if (value == s.value && pressure == s.pressure)
        return;
    if (send) {
        if (value != s.value)
            MidiTraffic::sendControlChange(midi, SliderStatus, s.positionController, value);
        if (pressure != s.pressure)
            MidiTraffic::sendControlChange(midi, SliderStatus, s.pressureController, pressure);
    }
    SliderPanel* panel = midi.sliderPanel();
    if (!panel || !panel->isVisible())
        return;
    s.value = value;
    s.pressure = pressure;
    (panel->*s.paint)();
    panel->redraw(false);
}

Slider slider1(MidiSession& midi)
{
    return {14, 16, midi.slider1Position, midi.slider1Pressure, &SliderPanel::paintSlider1};
}

Slider slider2(MidiSession& midi)
{
    return {15, 17, midi.slider2Position, midi.slider2Pressure, &SliderPanel::paintSlider2};
}

} // namespace

void setSlider1(MidiSession& midi, int value, int pressure, bool send)
{
    setSlider(midi, slider1(midi), value, pressure, send);
}
void setSlider2(MidiSession& midi, int value, int pressure, bool send)
{
    setSlider(midi, slider2(midi), value, pressure, send);
}

void releaseSlider1(MidiSession& midi) { setSlider1(midi, 0, 0, true); }
void releaseSlider2(MidiSession& midi) { setSlider2(midi, 0, 0, true); }

void releasePad(MidiSession& midi, bool slider1LatchOff, bool slider2LatchOff)
{
    if (slider1LatchOff)
        setSlider1(midi, 0, midi.slider1Pressure, true);
    if (slider2LatchOff)
        setSlider2(midi, 0, midi.slider2Pressure, true);
}

void showReceived(MidiSession& midi)
{
    if (midi.receivedSlider1Position != midi.slider1Position)
        setSlider1(midi, midi.receivedSlider1Position, midi.slider1Pressure, false);
    if (midi.receivedSlider2Position != midi.slider2Position)
        setSlider2(midi, midi.receivedSlider2Position, midi.slider2Pressure, false);
    if (midi.receivedSlider1Pressure != midi.slider1Pressure)
        setSlider1(midi, midi.slider1Position, midi.receivedSlider1Pressure, false);
    if (midi.receivedSlider2Pressure != midi.slider2Pressure)
        setSlider2(midi, midi.slider2Position, midi.receivedSlider2Pressure, false);
}

} // namespace TouchSliders
