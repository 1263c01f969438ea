#pragma once
#include <QString>

// What the MIDI layer asks of the MIDI set-up window: its connection status text and blink, its
// one-shot port search at start-up and its touch-slider timer. The window registers itself on
// the MIDI session (MidiSession::setSetupStatus) when it is created; until then a default that
// does nothing answers.
class SetupStatus {
public:
    virtual ~SetupStatus() = default;
    // "Not Connected" in red, blinking.
    virtual void showOffLine() {}
    // The window's on-line text in white; the blink stops.
    virtual void showOnLine() {}
    // Replaces the status text (a text that does not begin with "N" stops the blink).
    virtual void setStatusText(const QString& text) { (void)text; }
    // The MIDI service has not answered yet: says that MIDI is not open yet, in the not-connected
    // look, until the service answers.
    virtual void showServiceWaiting() {}
    // The MIDI service answered late and its ports are connected: lists them again and polls.
    virtual void showServiceOpen() {}
    // Starts the one-second port search once.
    virtual void startPortSearch() {}
    // Sets the 10 ms touch-slider timer to fire once: the editor's slider display then follows
    // the last received slider values.
    virtual void fireSliderTimer() {}
    // Whether the window is open: from its opening (when it is made, and when it is shown again
    // after a close) until it is closed.
    virtual bool windowOpen() const { return false; }
    // While the window is open, its channel selector shows channel menu entry `entry`
    // (GlobalSettings::channelEntry).
    virtual void showChannel(int entry) { (void)entry; }

};
