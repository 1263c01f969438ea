#pragma once
#include "protocol/ChannelStatus.h"

class MidiSession;

// The instrument's two touch sliders. Each reports a position and a pressure as controllers
// (slider 1: 14 position, 16 pressure; slider 2: 15 position, 17 pressure), always sent on MIDI
// channel 1 (status B0). The editor mirrors them on the SLIDERS panel of its editor page: it
// keeps each slider's pair as last set and drawn, and as last received from the instrument.
// Owned by the MIDI session, through whose client it sends.
class TouchSliders {
public:
    // The SLIDERS panel as the slider operations see it. The editor window registers it
    // (setPanel) when its editor page exists; until then no panel is shown, so nothing is
    // stored or drawn.
    class SliderPanel {
    public:
        virtual ~SliderPanel() = default;
        virtual bool isVisible() const = 0;
        virtual void paintSlider1() = 0;
        virtual void paintSlider2() = 0;
        virtual void redraw(bool erase) = 0;
    };

    // Channel-1 controller status byte the sliders always use.
    static constexpr int SliderStatus = protocol::ChannelStatus::of(protocol::ChannelStatus::Kind::ControlChange, 0);

    explicit TouchSliders(MidiSession& midi) : midi_(midi) {}
    TouchSliders(const TouchSliders&) = delete;
    TouchSliders& operator=(const TouchSliders&) = delete;

    // The SLIDERS panel; none until the editor page exists.
    void setPanel(SliderPanel* panel) { panel_ = panel; }
    SliderPanel* panel() const { return panel_; }

    // The pairs as last set and drawn.
    int slider1Position() const { return shown_[0].position; }
    int slider1Pressure() const { return shown_[0].pressure; }
    int slider2Position() const { return shown_[1].position; }
    int slider2Pressure() const { return shown_[1].pressure; }

    // Sets touch slider 1 (2). Nothing happens when value and pressure equal the stored pair.
    // With send, the position controller goes out when the position differs from the stored
    // one, then the pressure controller when the pressure differs. The pair is stored and drawn
    // only while the SLIDERS panel is shown. The arguments are not clamped: callers pass 0-127.
    void setSlider1(int value, int pressure, bool send);
    void setSlider2(int value, int pressure, bool send);

    // A slider let go with its latch off returns to rest: the zero values are sent for whatever
    // was not zero (positions only for the pad), so the instrument rests where the screen does,
    // and drawn as above; the stored values are zero afterwards whether or not the panel is
    // shown. The panel calls these on release.
    void releaseSlider1();
    void releaseSlider2();
    // The pad let go: each slider whose latch is off returns its position to 0 (pressures stay).
    void releasePad(bool slider1LatchOff, bool slider2LatchOff);

    // A controller received from the instrument: a slider's position or pressure (14-17) is
    // kept as received. True when it changed what was kept; any other controller is false.
    bool takeReceived(int controller, int value);
    // The pairs as last received.
    int receivedSlider1Position() const { return received_[0].position; }
    int receivedSlider1Pressure() const { return received_[0].pressure; }
    int receivedSlider2Position() const { return received_[1].position; }
    int receivedSlider2Pressure() const { return received_[1].pressure; }

    // Brings the values last received onto the display: each position or pressure that differs
    // from the shown one is set without sending it back (where it came from), positions first.
    // Run by the MIDI set-up window's slider timer, never from the MIDI read event, so a burst of
    // slider messages is drawn once, with the latest values.
    void showReceived();

private:
    struct Pair {
        int position = 0;
        int pressure = 0;
    };
    struct Slider;
    void set(const Slider& slider, int value, int pressure, bool send);

    MidiSession& midi_;
    SliderPanel* panel_ = nullptr;
    Pair shown_[2];
    Pair received_[2];
};
