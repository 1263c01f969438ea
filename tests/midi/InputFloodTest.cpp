// Floods of input from the instrument through the editor's input road (the in-memory backend's
// input queue, in batches per turn of the event loop) end as handling every message at once
// does: the same current slot, edit buffer, device display, byte changes and what goes back.
#include "ProtocolFakes.h"
#include "RandomBytes.h"
#include "Waits.h"
#include "platform/InputQueue.h"
#include "protocol/MidiMessageSplitter.h"
#include "protocol/NrpnEncoder.h"
#include "sim/SimulatedInstrument.h"

#include <QDeadlineTimer>

#include <functional>

namespace {

using Sim = SimulatedInstrument;
using platform::InputQueue;
using platform::MidiInPort;

struct Packet {
    MidiInPort port;
    QByteArray bytes;
};
using Flood = QList<Packet>;

// What a flood leaves behind.
struct EndState {
    int bank = 0;
    int program = 0;
    QByteArray buffer;
    QString name, category, slot; // the device display
    QStringList changes;          // every byte change the panels were told, in order
    QStringList keys;             // notes shown on the V-Piano
    QList<QByteArray> sent;       // what reached the instrument
    std::array<int, 4> sliders{};
};

// A whole record recognisable by its name.
QByteArray named(const QString& name)
{
    QByteArray r = InitialProgram::makeBasicProgram();
    r.replace(378, 20, name.toLatin1().leftJustified(20, ' ', true));
    return r;
}

QByteArray programChange(int program) { return QByteArray::fromHex("C0") + char(program); }
QByteArray bankSelect(int bank) { return QByteArray::fromHex("B020") + char(bank); }

void addInstrument(Flood& flood, const QByteArray& bytes) { flood.push_back({MidiInPort::Instrument, bytes}); }

// Bank 2 holds no program in every third slot from slot 1 on (1, 4, 7 ...).
constexpr int SparseBank = 2;
bool emptySlot(int bank, int program) { return bank == SparseBank && program % 3 == 1; }

class InputFlood : public ProtocolTest {
protected:
    InputFlood() : sim(midi.backend(), midi.clock())
    {
        Sim::connectEditor(midi.backend(), testRoad());
        for (int bank = 0; bank < 8; ++bank)
            for (int program = 0; program < 99; ++program) {
                ProgramPtr p;
                if (!emptySlot(bank, program)) {
                    p = std::make_shared<Program>();
                    p->setRecord(sim.banks[size_t(bank)][size_t(program)]);
                }
                testCore().editSession.bankImage().setSlot(bank, program, p);
            }
    }

    // The state every run starts from: slot U1 01 current, a program of its own in the edit
    // buffer, nothing half read.
    void startAfresh()
    {
        MidiSession& m = testCore().midi;
        EditSession& edit = testCore().editSession;
        edit.flags().setCurrentBank(0);
        edit.flags().setCurrentProgram(0);
        edit.replace(named(QStringLiteral("BEFORE THE FLOOD")), Origin::Stored);
        m.input().restart();
        for (int controller = 14; controller <= 17; ++controller)
            m.sliders().takeReceived(controller, 0);
        midi.backend().input().restart(MidiInPort::Instrument);
        midi.backend().input().restart(MidiInPort::Keyboard);
        midi.flush();
        sim.received.clear();
        view.changes.clear();
        view.shown = 0;
        piano.keys.clear();
    }

    EndState endState()
    {
        midi.flush();
        const MidiSession& m = testCore().midi;
        EditSession& edit = testCore().editSession;
        return {edit.flags().currentBank(), edit.flags().currentProgram(), edit.buffer().record(),
                view.name, view.category, view.slot, view.changes, piano.keys, sim.received,
                {m.sliders().receivedSlider1Position(), m.sliders().receivedSlider1Pressure(),
                 m.sliders().receivedSlider2Position(), m.sliders().receivedSlider2Pressure()}};
    }

    // Every message handled completely as it comes.
    EndState handledOneByOne(const Flood& flood)
    {
        startAfresh();
        protocol::MidiMessageSplitter splitters[2];
        for (const Packet& p : flood)
            for (const QByteArray& message : splitters[int(p.port)].split(p.bytes)) {
                if (p.port == MidiInPort::Instrument)
                    MidiTraffic::handleInstrumentMessage(testRoad(), message);
                else
                    MidiTraffic::passKeyboardThrough(testCore().midi, message);
            }
        return endState();
    }

    // Each packet handed to the backend as a service that reads on a thread of its own hands it
    // over, then the event loop runs until the input queue is empty.
    EndState handledThroughTheQueue(const Flood& flood)
    {
        startAfresh();
        for (const Packet& p : flood)
            midi.backend().injectFromThread(p.port, p.bytes);
        QDeadlineTimer deadline(GenerousWaitMs);
        while (!midi.backend().input().idle() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(midi.backend().input().idle());
        return endState();
    }

    Sim sim;
};

struct FloodCase {
    const char* name;
    std::function<Flood()> flood;
    const char* shownName; // the device display's name at the end
    int showsAtMost;       // programs shown through the queue at most (0: not checked)
};

Flood programChanges()
{
    Flood flood;
    for (int n = 0; n < 10'000; ++n)
        addInstrument(flood, programChange((n * 37 + 5) % 99));
    return flood;
}

Flood endingOnSlotsWithoutProgram()
{
    Flood flood;
    addInstrument(flood, bankSelect(SparseBank));
    for (int n = 0; n < 3000; ++n)
        for (int program : {7, 10})
            addInstrument(flood, programChange(program));
    for (int program : {5, 7, 10})
        addInstrument(flood, programChange(program));
    return flood;
}

Flood bankSelectsBetweenProgramChanges()
{
    Flood flood;
    for (int n = 0; n < 5000; ++n) {
        addInstrument(flood, bankSelect(n % 8));
        addInstrument(flood, programChange((n * 7) % 99));
    }
    return flood;
}

Flood knobTurnedAfterEachProgramChange(int nrpn)
{
    Flood flood;
    for (int n = 0; n < 2000; ++n) {
        addInstrument(flood, programChange(n % 99));
        for (const QByteArray& message : protocol::NrpnEncoder::messages(0, nrpn, n % 100))
            addInstrument(flood, message);
    }
    return flood;
}

Flood dumpsAmongProgramChanges(bool endOnDump)
{
    Flood flood;
    for (int n = 0; n < 600; ++n) {
        addInstrument(flood, programChange(n % 99));
        if (n % 3 == 0)
            addInstrument(flood, Sim::editBufferDump(named(QStringLiteral("DUMP %1").arg(n))));
        if (n % 5 == 0)
            addInstrument(flood, Sim::programDump(1, n % 99, named(QStringLiteral("PROGRAM DUMP"))));
    }
    if (endOnDump)
        addInstrument(flood, Sim::editBufferDump(named(QStringLiteral("LAST DUMP"))));
    return flood;
}

Flood keyboardPlayedAmongProgramChanges()
{
    Flood flood;
    for (int n = 0; n < 3000; ++n) {
        addInstrument(flood, programChange(n % 99));
        flood.push_back({MidiInPort::Keyboard, QByteArray::fromHex("90") + char(n % 128) + char(100)});
        flood.push_back({MidiInPort::Keyboard, programChange(n % 128)});
        addInstrument(flood, QByteArray::fromHex("80") + char(n % 128) + char(0)); // a note on the instrument
    }
    return flood;
}

Flood randomBytes()
{
    Flood flood;
    for (const QByteArray& packet : randomPackets(256, 256, 56))
        addInstrument(flood, packet);
    return flood;
}

TEST_F(InputFlood, EndsAsHandlingEveryMessageDoesWithTheOrderKept)
{
    const int nrpn = knownParameter().first;
    ASSERT_GE(nrpn, 0);
    const FloodCase cases[] = {
        {"10,000 program changes", programChanges, "SIM U1 P06", 10'000 / InputQueue::MessagesPerTurn + 1},
        {"program changes ending on slots without a program", endingOnSlotsWithoutProgram, "SIM U3 P06", 0},
        {"bank selects between program changes", bankSelectsBetweenProgramChanges, "SIM F4 P47", 0},
        {"a knob turned after each program change", [nrpn] { return knobTurnedAfterEachProgramChange(nrpn); },
         "SIM U1 P20", 0},
        {"dumps among program changes", [] { return dumpsAmongProgramChanges(false); }, "PROGRAM DUMP", 0},
        {"dumps among program changes, a dump last", [] { return dumpsAmongProgramChanges(true); }, "LAST DUMP", 0},
        {"the keyboard played among program changes", keyboardPlayedAmongProgramChanges, "SIM U1 P30", 0},
        {"random bytes", randomBytes, nullptr, 0},
    };
    for (const FloodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Flood flood = c.flood();
        const EndState expected = handledOneByOne(flood);
        const EndState got = handledThroughTheQueue(flood);
        const int shown = view.shown;
        EXPECT_EQ(got.bank, expected.bank);
        EXPECT_EQ(got.program, expected.program);
        EXPECT_TRUE(got.buffer == expected.buffer) << "the edit buffers differ";
        EXPECT_EQ(got.name, expected.name);
        EXPECT_EQ(got.category, expected.category);
        EXPECT_EQ(got.slot, expected.slot);
        EXPECT_EQ(got.changes, expected.changes);
        EXPECT_EQ(got.keys, expected.keys);
        EXPECT_EQ(got.sent, expected.sent);
        EXPECT_EQ(got.sliders, expected.sliders);
        if (c.shownName) {
            EXPECT_EQ(got.name.trimmed(), c.shownName);
        }
        if (c.showsAtMost > 0) {
            EXPECT_LE(shown, c.showsAtMost) << "a run of program changes shows only its last";
        }
    }
}

} // namespace
