#pragma once
#include "midi/MidiRoad.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <functional>

namespace platform {
class Clock;
class InMemoryMidiBackend;
} // namespace platform

// The instrument's side of the MIDI link, for tests: it answers the device inquiry and the dump
// requests from its own memory (edit buffer, 8 banks of 99 programs, global data, play lists),
// takes the dumps, NRPNs, bank selects and program changes the editor sends, and can be played
// (knobs turned, programs chosen, notes) so that the editor receives what a real instrument
// sends. Switches make its replies slow, missing, short or foreign.
class SimulatedInstrument {
public:
    enum class Model { Keyboard = 0x2C, Module = 0x2D, Other = 0x2E };
    enum class Replies {
        Normal,
        Missing, // requests go unanswered
        Short,   // replies are cut short (still ending in F7)
        Foreign, // replies carry another maker's header
        Stray,   // a program request is answered with the dump of another slot (next bank)
    };
    using Output = std::function<void(const QByteArray& packet)>;

    SimulatedInstrument();
    // Speaks over an in-memory backend: listens to everything sent and answers by injecting
    // into the instrument input port, when deliverDue() finds the reply due on the clock.
    SimulatedInstrument(platform::InMemoryMidiBackend& backend, const platform::Clock& clock);
    ~SimulatedInstrument();

    // Lists the instrument's two ports ("Vir 2:MIDI In", "Vir 2:MIDI Out") on the backend (the
    // one installed in the road's MIDI session) and connects the editor's output and instrument
    // input to them, as the MIDI start-up does; what comes in reaches the road's sessions.
    static void connectEditor(platform::InMemoryMidiBackend& backend, const MidiRoad& road);
    // Lists the instrument's two ports on the backend, and nothing else.
    static void offerPorts(platform::InMemoryMidiBackend& backend);

    // Where the instrument's messages go, one packet each (set by the in-memory constructor).
    void setOutput(Output output) { output_ = std::move(output); }

    // One whole message from the editor.
    void receive(const QByteArray& message);

    // In-memory link: injects every reply whose time has come; returns how many.
    int deliverDue();
    int pendingReplies() const { return int(pending_.size()); }

    // --- the player's hands ---
    // A knob on the panel: its own edit buffer changes and the NRPN goes out (CC 99, 98, 6,
    // 38), as four packets or, with onePacket, as one.
    void turnKnob(int nrpn, int value, bool onePacket = false);
    // A program chosen on the panel: bank select (CC 32) and program change go out and its
    // edit buffer becomes that program.
    void selectProgram(int bank, int program);
    void playNote(int note, int velocity);
    void releaseNote(int note);
    // Anything else on its MIDI out.
    void sendRaw(const QByteArray& packet);

    // --- memory ---
    QByteArray editBuffer;                              // 1024 bytes
    std::array<std::array<QByteArray, 99>, 8> banks;    // 1024 bytes each
    QByteArray globalData;                              // payload of the 0F reply
    // Its global parameters as set by NRPN 4096-4140 (element n - 4096).
    static constexpr int FirstGlobalNrpn = 4096;
    std::array<int, 45> globals{};
    QByteArray playLists;                               // 320 bytes: 4 lists x 40 (bank, program)
    int channel = 0;                                    // its MIDI channel
    bool allChannels = false;                           // it listens on every channel
    int currentBank = 0;
    int currentProgram = 0;
    Model model = Model::Module;
    int osMajor = 1;
    int osMinor = 7;
    // Maps an NRPN number to the program byte it changes (-1: none). By default the parameter
    // map's numbers (ParameterMap::offsetOfNrpn) once the map is built.
    std::function<int(int)> nrpnOffset;

    // --- switches ---
    Replies replies = Replies::Normal;
    qint64 replyDelayMs = 0; // a slow instrument answers after this long
    int sysexPackets = 1;    // SysEx replies arrive split into this many packets
    QByteArray betweenPieces; // real-time bytes sent between those pieces, each a packet of its own
    int dropReplies = 0;      // the next this many replies are lost on the way, then all arrive
    bool dinSpeed = false;    // a reply takes its time on a 31,250-baud cable (10 bits a byte)

    // Milliseconds a message of this many bytes takes on a MIDI cable.
    static double wireMs(qsizetype bytes) { return double(bytes) * 10.0 / 31.25; }

    // Every message it received, oldest first.
    QList<QByteArray> received;

    // Dumps as the instrument builds them.
    static QByteArray programDump(int bank, int program, const QByteArray& record);
    static QByteArray editBufferDump(const QByteArray& record);
    static QByteArray identityReply(Model model, int major, int minor);

private:
    struct Pending {
        qint64 dueMs;
        QByteArray packet;
    };

    void reply(QByteArray message);
    void emitPacket(const QByteArray& packet, qint64 delayMs);
    void controller(int number, int value);

    Output output_;
    platform::InMemoryMidiBackend* backend_ = nullptr;
    const platform::Clock* clock_ = nullptr;
    QList<Pending> pending_;
    int nrpnMsb_ = 127, nrpnLsb_ = 127, dataMsb_ = 0;
};
