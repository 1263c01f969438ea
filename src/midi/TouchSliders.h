#pragma once

// The instrument's two touch sliders. Each reports a position and a pressure as controllers
// (slider 1: 14 position, 16 pressure; slider 2: 15 position, 17 pressure), always sent on MIDI
// channel 1 (status B0). The editor mirrors them on the SLIDERS panel of its editor page.
class MidiSession;

namespace TouchSliders {

// The stored pairs (as last set and drawn, and as last received from the instrument) and the
// SLIDERS panel belong to the MIDI session (MidiSession).

// The SLIDERS panel as the slider operations see it. The editor window registers it on the MIDI
// session (MidiSession::setSliderPanel) when its editor page exists; until then no panel is
// shown, so nothing is stored or drawn.
class SliderPanel {
public:
    virtual ~SliderPanel() = default;
    virtual bool isVisible() const = 0;
    virtual void paintSlider1() = 0;
    virtual void paintSlider2() = 0;
    virtual void redraw(bool erase) = 0;
};

// Sets touch slider 1 (2). Nothing happens when value and pressure equal the stored pair. With
// send, the position controller goes out when the position differs from the stored one, then the
// pressure controller when the pressure differs. The pair is stored and drawn only while the
// SLIDERS panel is shown. The arguments are not clamped: callers pass 0-127.
void setSlider1(MidiSession& midi, int value, int pressure, bool send);
void setSlider2(MidiSession& midi, int value, int pressure, bool send);

// A slider let go with its latch off returns to rest: the zero values are sent for whatever was
// not zero (positions only for the pad), so the instrument rests where the screen does. The
// panel calls these on release; they send and then store and draw the zeros as above.
void releaseSlider1(MidiSession& midi);
void releaseSlider2(MidiSession& midi);
// The pad let go: each slider whose latch is off returns its position to 0 (pressures stay).
void releasePad(MidiSession& midi, bool slider1LatchOff, bool slider2LatchOff);

// Brings the values last received from the instrument onto the display: each position or
// pressure that differs from the shown one is set without sending it back (where it came from),
// positions first. Run by the MIDI set-up window's slider timer, never from the MIDI read event,
// so a burst of slider messages is drawn once, with the latest values.
void showReceived(MidiSession& midi);

// Channel-1 controller status byte the sliders always use.
constexpr int SliderStatus = 0xB0;


} // namespace TouchSliders
