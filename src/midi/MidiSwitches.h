#pragma once

// The MIDI switches of the set-up window. Clock thru, real-time control update, SysEx parameter
// messages and a further switch are saved in the MIDI settings file; the controller map is not.
class MidiSwitches {
public:
    // The controller keyboard's system messages other than SysEx (clock, start, stop...) reach
    // the instrument.
    bool clockThru() const { return clockThru_; }
    void setClockThru(bool on) { clockThru_ = on; }
    bool realTimeControlUpdate() const { return realTimeControlUpdate_; }
    void setRealTimeControlUpdate(bool on) { realTimeControlUpdate_ = on; }
    bool sysexParameterMessages() const { return sysexParameterMessages_; }
    void setSysexParameterMessages(bool on) { sysexParameterMessages_ = on; }
    // A switch the file keeps; nothing depends on it.
    bool furtherSwitch() const { return furtherSwitch_; }
    void setFurtherSwitch(bool on) { furtherSwitch_ = on; }
    bool controllerMapActive() const { return controllerMapActive_; }
    void setControllerMapActive(bool on) { controllerMapActive_ = on; }

private:
    bool clockThru_ = false;
    bool realTimeControlUpdate_ = false;
    bool sysexParameterMessages_ = false;
    bool furtherSwitch_ = false;
    bool controllerMapActive_ = false;
};
