/*
 * Mirrors the instrument's two touch sliders through one shared set routine. It sends only the
 * controllers that changed and, only while the panel is visible, stores and repaints the shown
 * pair. The release calls send zeros through that routine, then clear the stored values whether or
 * not the panel is shown. Received controllers are kept in a separate pair and copied onto the
 * display later by showReceived, which never sends them back.
 */
#include "midi/TouchSliders.h"

#include "midi/MidiTraffic.h"

// One slider: its controllers, its pairs and how the panel draws it.
struct TouchSliders::Slider {
    int positionController;
    int pressureController;
    Pair& shown;
    void (SliderPanel::*paint)();
};

void TouchSliders::set(const Slider& s, int value, int pressure, bool send)
{
    // An unchanged pair returns before anything is sent, so repeating the same values produces no
    // MIDI traffic.
    if (value == s.shown.position && pressure == s.shown.pressure)
        return;
    if (send) {
        if (value != s.shown.position)
            MidiTraffic::sendChannelMessage(midi_, SliderStatus, s.positionController, value);
        if (pressure != s.shown.pressure)
            MidiTraffic::sendChannelMessage(midi_, SliderStatus, s.pressureController, pressure);
    }
    // With no visible panel the sent values are not stored, so a later call still compares against
    // the old pair and may send them again.
    if (!panel_ || !panel_->isVisible())
        return;
    s.shown.position = value;
    s.shown.pressure = pressure;
    (panel_->*s.paint)();
    panel_->redraw(false);
}

void TouchSliders::setSlider1(int value, int pressure, bool send)
{
    set({14, 16, shown_[0], &SliderPanel::paintSlider1}, value, pressure, send);
}

void TouchSliders::setSlider2(int value, int pressure, bool send)
{
    set({15, 17, shown_[1], &SliderPanel::paintSlider2}, value, pressure, send);
}

void TouchSliders::releaseSlider1()
{
    setSlider1(0, 0, true);
    // Cleared here because set stores nothing while the panel is hidden.
    shown_[0] = {};
}

void TouchSliders::releaseSlider2()
{
    setSlider2(0, 0, true);
    shown_[1] = {};
}

void TouchSliders::releasePad(bool slider1LatchOff, bool slider2LatchOff)
{
    if (slider1LatchOff) {
        // The current pressure is passed through unchanged, so only a position controller can go
        // out.
        setSlider1(0, shown_[0].pressure, true);
        shown_[0].position = 0;
    }
    if (slider2LatchOff) {
        setSlider2(0, shown_[1].pressure, true);
        shown_[1].position = 0;
    }
}

bool TouchSliders::takeReceived(int controller, int value)
{
    if (controller < 14 || controller > 17)
        return false;
    // 14 and 15 the positions of sliders 1 and 2, 16 and 17 their pressures.
    Pair& pair = received_[(controller - 14) % 2];
    int& stored = controller >= 16 ? pair.pressure : pair.position;
    if (stored == value)
        return false;
    stored = value;
    return true;
}

void TouchSliders::showReceived()
{
    // Each call passes the other field as currently shown, so each call changes one value,
    // positions before pressures.
    if (received_[0].position != shown_[0].position)
        setSlider1(received_[0].position, shown_[0].pressure, false);
    if (received_[1].position != shown_[1].position)
        setSlider2(received_[1].position, shown_[1].pressure, false);
    if (received_[0].pressure != shown_[0].pressure)
        setSlider1(shown_[0].position, received_[0].pressure, false);
    if (received_[1].pressure != shown_[1].pressure)
        setSlider2(shown_[1].position, received_[1].pressure, false);
}
