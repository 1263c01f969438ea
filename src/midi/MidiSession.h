#pragma once
#include "midi/TouchSliders.h"
#include "midi/ReceivedNrpnQueue.h"
#include "midi/ComputerKeyPiano_midi.h"
#include "midi/PianoMirror.h"
#include "midi/ReceiveSink.h"
#include "midi/SetupStatus.h"
#include "platform/MidiBackend.h"
#include "platform/MidiClient.h"
#include "protocol/NrpnAssembler.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>

// The MIDI session: the state of the MIDI input and ports that the MIDI layer works on, as
// members of one object. Its parts: the input dispatch (the SysEx message being gathered, the
// NRPN bytes and the queue of received pairs, the pending work), the MIDI switches, the ports
// chosen, the pending program request, the bank transfer flag,
// the touch sliders, and the windows that follow the MIDI layer (the set-up window's status, the
// V-Piano's mirror of incoming notes, the bank receive window, the SLIDERS panel), each
// registered on the session with a default that does nothing.
//
// The Core (app/) owns the session: the application's for the run, a fresh one for each test.
// The names of the members are those the MIDI layer has always used.
class MidiSession {
public:
    MidiSession();
    ~MidiSession();
    MidiSession(const MidiSession&) = delete;
    MidiSession& operator=(const MidiSession&) = delete;

    // The MIDI client: the backend in use, the clock that paces output and the one ordered
    // output queue through which everything reaches the instrument.
    platform::MidiClient client;

    // --- input dispatch ---
    std::optional<QByteArray> gatheredSysex; // SysEx message being gathered, none when idle
    NrpnAssembler nrpnInput; // the received NRPN controllers (CC 99, 98, 6, 38)
    int pendingWork = 0;  // pending work of the received input: 1 apply queue, 2 copy slot (left until a batch ends)
    ReceivedNrpnQueue receivedNrpns;   // received NRPN pairs, applied as soon as each pair is complete

    // --- switches and transfers ---
    bool clockThru = false;     // clock thru of the controller keyboard
    int transferKind = 0;     // kind of bank transfer in progress (-1 none after start-up)
    QByteArray osUpdateImage;      // loaded operating-system update file
    bool realTimeControlUpdate = false;
    bool sysexParameterMessages = false;
    bool ccMapActive = false;
    bool transferRunning = false;  // a bank transfer (receive or transmit) runs
    // The slot of the last program request that no dump has answered yet.
    std::optional<std::pair<int, int>> pendingRequest;

    // --- ports (rows of the set-up window's lists; name lists start at entry 1) ---
    static constexpr int PortNameBound = 128;
    int outputCount = 0;
    int inputCount = 0;
    QStringList outputNames; // 129 entries, 0..128
    QStringList inputNames;  // 129 entries, 0..128
    int outputNumber = 0;
    int inputNumber = 0;
    int keyboardNumber = 0;
    QString outputName;
    QString inputName;
    QString keyboardName;

    // --- the MIDI service's endpoints (MidiPorts) ---
    // Endpoints of the last listing, index 0 first (at most 128 of each).
    QList<platform::MidiEndpoint> destinations;
    QList<platform::MidiEndpoint> sources;
    // The endpoint each port is connected to, none when it is not.
    std::optional<platform::MidiEndpoint> destination;
    std::optional<platform::MidiEndpoint> source;
    std::optional<platform::MidiEndpoint> keyboardSource;
    // Opens the MIDI service into the client; none: the system's opener.
    std::function<bool()> opener;
    bool startingUp = false; // the MIDI start-up runs: port choices are not saved
    // Why the last opening of the MIDI service failed, for the user; empty when it did not fail.
    QString openFailure;

    // --- the MIDI settings file ---
    QByteArray lastKnownText;   // what the file held at the last read or write
    bool damagedOnDisk = false; // the file read at start-up was damaged and has not been replaced
    bool furtherSwitch = false;         // a MIDI option read from the file; nothing depends on it

    // Names of the 128 MIDI controller numbers (ControllerNames::load fills them at start-up).
    std::array<QString, 128> controllerNames;

    // --- the bank send queue (BankSendQueue): program dumps in slot order ---
    QList<QByteArray> bankSendQueue;

    // --- the pianos ---
    int channel = 0;         // global MIDI channel 0-15: every NRPN and note goes out on it
    int velocity = 100;    // velocity of the notes the pianos play, 0-127
    int octave = 36;         // first note of the computer-keyboard piano
    // 1 while the note of the key with that character code sounds, else 0.
    std::array<int, ComputerKeyPiano::NoteCodes> notes{};
    // The note each key started and its channel, so its note-off ends that note whatever the
    // octave or the channel is by then; NoNote while the key has no note sounding.
    std::array<int, ComputerKeyPiano::NoteCodes> startedNote;
    std::array<int, ComputerKeyPiano::NoteCodes> startedChannel{};

    // --- touch sliders: as last set and drawn, and as last received from the instrument ---
    int slider1Position = 0;
    int slider1Pressure = 0;
    int slider2Position = 0;
    int slider2Pressure = 0;
    int receivedSlider1Position = 0;
    int receivedSlider1Pressure = 0;
    int receivedSlider2Position = 0;
    int receivedSlider2Pressure = 0;

    // The context of what is done once the MIDI input has been handled (a message to the user):
    // what is still waiting when the session goes is dropped with it.
    QObject afterInput;

    // --- the windows that follow the MIDI layer (nullptr: the do-nothing default) ---
    void setSetupStatus(SetupStatus* status);
    SetupStatus& setupStatus() const;
    void setPianoMirror(PianoMirror* mirror);
    PianoMirror& pianoMirror() const;
    void setReceiveSink(ReceiveSink* sink);
    ReceiveSink& receiveSink() const;
    // The windows around the computer-keyboard piano (its release watch and status window).
    void setPianoHost(ComputerKeyPiano::Host* host);
    ComputerKeyPiano::Host& pianoHost() const;
    // The SLIDERS panel; none until the editor page exists.
    void setSliderPanel(TouchSliders::SliderPanel* panel) { sliderPanel_ = panel; }
    TouchSliders::SliderPanel* sliderPanel() const { return sliderPanel_; }

private:
    // The do-nothing windows, answering until a window registers.
    SetupStatus noStatus_;
    PianoMirror noMirror_;
    ReceiveSink noSink_;
    ComputerKeyPiano::Host noHost_;

    SetupStatus* setupStatus_;
    PianoMirror* pianoMirror_;
    ReceiveSink* receiveSink_;
    ComputerKeyPiano::Host* pianoHost_;
    TouchSliders::SliderPanel* sliderPanel_ = nullptr;
};
