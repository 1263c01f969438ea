#pragma once
#include "midi/BankTransfer.h"
#include "midi/InstrumentInput.h"
#include "midi/KeyboardPiano.h"
#include "midi/MidiSettingsRecord.h"
#include "midi/MidiSwitches.h"
#include "midi/PianoMirror.h"
#include "midi/PortChoice.h"
#include "midi/ReceiveSink.h"
#include "midi/SetupStatus.h"
#include "midi/TouchSliders.h"
#include "platform/MidiClient.h"

#include <QObject>
#include <QString>

#include <array>

// The MIDI session: the MIDI client and the state the MIDI layer works on, one object for each
// part: the instrument's input (InstrumentInput), the ports chosen (PortChoice), the MIDI
// switches (MidiSwitches) and what the MIDI settings file last held (MidiSettingsRecord), the
// bank transfer (BankTransfer), the computer-keyboard piano (KeyboardPiano), the touch sliders
// (TouchSliders), the global channel, and the windows that follow the MIDI layer (the set-up
// window's status, the V-Piano's mirror of incoming notes, the bank receive window), each
// registered on the session with a default that does nothing.
//
// The Core (app/) owns the session: the application's for the run, a fresh one for each test.
class MidiSession {
public:
    MidiSession();
    ~MidiSession();
    MidiSession(const MidiSession&) = delete;
    MidiSession& operator=(const MidiSession&) = delete;

    // The MIDI client: the backend in use, the clock that paces output and the one ordered
    // output queue through which everything reaches the instrument.
    platform::MidiClient& client() { return client_; }
    const platform::MidiClient& client() const { return client_; }

    InstrumentInput& input() { return input_; }
    const InstrumentInput& input() const { return input_; }
    PortChoice& ports() { return ports_; }
    const PortChoice& ports() const { return ports_; }
    MidiSwitches& switches() { return switches_; }
    const MidiSwitches& switches() const { return switches_; }
    MidiSettingsRecord& settingsRecord() { return settingsRecord_; }
    BankTransfer& transfer() { return transfer_; }
    const BankTransfer& transfer() const { return transfer_; }
    KeyboardPiano& keyboardPiano() { return keyboardPiano_; }
    const KeyboardPiano& keyboardPiano() const { return keyboardPiano_; }
    TouchSliders& sliders() { return sliders_; }
    const TouchSliders& sliders() const { return sliders_; }

    // The global MIDI channel 0-15: every NRPN and note goes out on it.
    int channel() const { return channel_; }
    void setChannel(int channel) { channel_ = channel; }

    // Names of the 128 MIDI controller numbers (ControllerNames::load sets them at start-up).
    const std::array<QString, 128>& controllerNames() const { return controllerNames_; }
    void setControllerNames(const std::array<QString, 128>& names) { controllerNames_ = names; }

    int setupWindowOpen = 0;      // 1 while the MIDI set-up window is open
    bool onScreenPianoOpened = false; // true once the V-Piano window has opened

    // The context of what is done once the MIDI input has been handled (a message to the user):
    // what is still waiting when the session goes is dropped with it.
    QObject& afterInput() { return afterInput_; }

    // --- the windows that follow the MIDI layer (nullptr: the do-nothing default) ---
    void setSetupStatus(SetupStatus* status);
    SetupStatus& setupStatus() const;
    void setPianoMirror(PianoMirror* mirror);
    PianoMirror& pianoMirror() const;
    void setReceiveSink(ReceiveSink* sink);
    ReceiveSink& receiveSink() const;

private:
    platform::MidiClient client_;
    InstrumentInput input_;
    PortChoice ports_;
    MidiSwitches switches_;
    MidiSettingsRecord settingsRecord_;
    BankTransfer transfer_;
    KeyboardPiano keyboardPiano_;
    TouchSliders sliders_{*this};
    int channel_ = 0;
    std::array<QString, 128> controllerNames_;
    QObject afterInput_;

    // The do-nothing windows, answering until a window registers.
    SetupStatus noStatus_;
    PianoMirror noMirror_;
    ReceiveSink noSink_;

    SetupStatus* setupStatus_;
    PianoMirror* pianoMirror_;
    ReceiveSink* receiveSink_;
};
