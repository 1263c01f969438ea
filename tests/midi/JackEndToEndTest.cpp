#include "ProtocolFakes.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "Waits.h"
#include "model/EditSession.h"
#include "sim/jack/JackLink.h"
#include "protocol/SysexProtocol.h"
#include "midi/MidiSettingsFile.h"
#include "midi/MidiTraffic.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/RtMidiBackend.h"
#include "midi/MidiSession.h"
#include "protocol/SysexProtocol.h"
#include "sim/jack/JackLink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QThread>

using Port = PortChoice::Port;

namespace {

// The editor against the simulated instrument running as another process on a JACK server.
// Runs only under the JACK test script, which starts both and names the instrument's client.
class JackEndToEnd : public ProtocolTest {
protected:
    void SetUp() override
    {
        simClient = qEnvironmentVariable("VIR2_SIM_JACK_CLIENT");
        if (simClient.isEmpty())
            GTEST_SKIP() << "run by the JACK test script only";
        // Last run's choice, by display name: the start-up finds the instrument's ports.
        ASSERT_TRUE(startMidiOnJackWithInstrument(simClient));
    }
    void TearDown() override
    {
        stopMidiOnJack();
    }
    // Runs the event loop until the condition holds or the time is up.
    template <class Condition>
    static bool waitUntil(Condition done, int ms = GenerousWaitMs)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }
    // Asks until the answer has come, as a user would ask again: a JACK server without real-time
    // scheduling loses a message now and then when the machine is busy. Each answer is given
    // its time, generous on a busy machine.
    static constexpr int AnswerWithinMs = 10000;
    template <class Request, class Condition>
    static bool askUntil(Request ask, Condition done)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            ask();
            if (waitUntil(done, AnswerWithinMs))
                return true;
        }
        return false;
    }

    // A switch of the instrument process, or bytes for it to send (see SimJackMain.cpp).
    static void tellInstrument(int what, const QByteArray& body)
    {
        MidiTraffic::sendSysex(testCore().midi, QByteArray("\xF0\x7D", 2) + char(what) + body + char(0xF7));
    }
    static void instrumentSends(const char* hexBytes)
    {
        QByteArray halves;
        for (char c : QByteArray::fromHex(hexBytes))
            halves.append(char(uchar(c) >> 4)).append(char(uchar(c) & 0x0F));
        tellInstrument(2, halves);
    }
    // Records every message the dispatcher of the instrument port is handed.
    void recordHanded()
    {
        testCore().midi.client().backend().setReceiver(
            [this](platform::MidiInPort port, const QByteArray& message) {
                if (port == platform::MidiInPort::Instrument) {
                    handed << message;
                    MidiTraffic::handleInstrumentMessage(testRoad(), message);
                }
            });
    }

    QString simClient;
    QList<QByteArray> handed;
};

TEST_F(JackEndToEnd, TheEditorFindsTheInstrumentAndTalksToIt)
{
    ASSERT_TRUE(notice.notices.isEmpty()) << notice.notices.join(';').toStdString();
    ASSERT_EQ(testCore().midi.client().backend().apiName(), "JACK");
    ASSERT_GE(testCore().midi.ports().number(Port::Output), 0) << "output found by its saved name";
    ASSERT_GE(testCore().midi.ports().number(Port::Instrument), 0) << "input found by its saved name";

    const auto connected = [] { return testCore().editSession.flags().instrumentConnected(); };

    // Who is there?
    ASSERT_TRUE(askUntil([] { MidiTraffic::sendDeviceInquiry(testCore().midi, testCore().editSession); }, connected));
    EXPECT_TRUE(status.calls.contains("setStatusText: VUD - Vir 2 Module -  OS version: 1.7"));

    // The edit buffer, 1176 bytes from the other process.
    ASSERT_TRUE(askUntil([] { InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer); }, connected));
    EXPECT_EQ(view.name.trimmed(), "SIM EDIT BUFFER");

    // One program, selected on the instrument.
    ASSERT_TRUE(askUntil([] { ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 5, 20); },
                         [] { return testCore().editSession.bankImage().slot(5, 20) != nullptr; }));
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.buffer().nameBytes()).trimmed(), "SIM F2 P21");

    // An edit goes over and comes back in the instrument's edit buffer.
    const auto [nrpn, offset] = knownParameter();
    const int n = nrpn;
    ASSERT_TRUE(askUntil(
        [n] {
            MidiTraffic::sendNrpn(testCore().midi, n, 55);
            InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
        },
        connected));
    EXPECT_EQ(testCore().editSession.buffer().byteAt(offset), 55);
    EXPECT_FALSE(testCore().editSession.applying());
}

// A message longer than any of the server's cycles carries is dropped where it would leave: the
// user is told once, however often it happens, and what follows it still leaves.
TEST_F(JackEndToEnd, AMessageNoCycleCarriesIsToldOnceAndWhatFollowsLeaves)
{
    const auto connected = [] { return testCore().editSession.flags().instrumentConnected(); };
    ASSERT_TRUE(askUntil([] { MidiTraffic::sendDeviceInquiry(testCore().midi, testCore().editSession); }, connected)); // cycles have run
    platform::MidiBackend& backend = testCore().midi.client().backend();
    const qsizetype largest = backend.largestMessage();
    QByteArray tooLong(largest + 1, '\x10');
    tooLong[0] = char(0xF0);
    tooLong[tooLong.size() - 1] = char(0xF7);
    const QLocale english(QLocale::English);
    const QString told = QStringLiteral("A MIDI message of %1 bytes was not sent: the JACK server carries at "
                                        "most %2 bytes in one message.")
                             .arg(english.toString(largest + 1), english.toString(largest));

    backend.send(tooLong, 0);
    ASSERT_TRUE(waitUntil([&] { return !notice.notices.isEmpty(); }));
    EXPECT_EQ(notice.notices, QStringList{told});

    backend.send(tooLong, 0);
    testCore().editSession.flags().setInstrumentConnected(false);
    ASSERT_TRUE(askUntil([] { MidiTraffic::sendDeviceInquiry(testCore().midi, testCore().editSession); }, connected)) << "a request after it is answered";
    EXPECT_EQ(notice.notices, QStringList{told}) << "told once";
}

// The instrument sends its edit buffer in two pieces with F8 and FE between them. RtMidi's JACK
// input folded them into one 1178-byte message, taken as a program dump for the slot that
// packed bytes named.
TEST_F(JackEndToEnd, AnEditBufferDumpInPiecesWithRealTimeBytesBetweenStaysAnEditBufferDump)
{
    recordHanded();
    // Packed, these first bytes give bytes 4-5 of the dump 00 3C: U1 P61 if read as a slot.
    tellInstrument(3, QByteArray("\x3C\0\0\0\0\0\0", 7));
    tellInstrument(1, QByteArray(1, char(2)));
    auto slot = std::make_shared<Program>();
    slot->setRecord(record("U1 P61 OF MINE"));
    testCore().editSession.bankImage().setSlot(0, 60, slot);
    testCore().editSession.flags().setCurrentBank(2);
    testCore().editSession.flags().setCurrentProgram(9);

    ASSERT_TRUE(askUntil([] { InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer); },
                         [] { return testCore().editSession.flags().instrumentConnected(); }));
    tellInstrument(1, QByteArray(1, char(1))); // whole replies again
    EXPECT_EQ(testCore().editSession.buffer().byteAt(0), 0x3C);
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 60), slot);
    EXPECT_EQ(slot->record(), record("U1 P61 OF MINE")) << "the bank slot is untouched";
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 2);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 9);
    EXPECT_TRUE(handed.contains(QByteArray("\xF8", 1)));
    EXPECT_TRUE(handed.contains(QByteArray("\xFE", 1)));
    int dumps = 0;
    for (const QByteArray& m : std::as_const(handed))
        if (m.startsWith(QByteArray("\xF0\x01\x2C\x03", 4))) {
            ++dumps;
            EXPECT_EQ(m.size(), protocol::SysexProtocol::EditBufferDumpSize);
        }
    EXPECT_GE(dumps, 1);
}

// A SysEx message that never ends, then four controllers in running status in one event: RtMidi's
// JACK input held everything back until some event ended in F7.
TEST_F(JackEndToEnd, ACutSysexIsDroppedAndRunningStatusIsUnpacked)
{
    ASSERT_EQ(ParameterMap::offsetOfNrpn(2), 8) << "NRPN 2 is oscillator 1's level";
    tellInstrument(3, QByteArray("\x3C\0\0\0\0\0\0", 7)); // known in its edit buffer
    testCore().editSession.buffer().setByteAt(8, 0);
    ASSERT_TRUE(askUntil(
        [] {
            instrumentSends("F0012C06");
            instrumentSends("B06300620206002611");
        },
        [] { return testCore().editSession.buffer().byteAt(8) == 17; }));
    // A whole message after the cut one is taken.
    instrumentSends("F0012C06");
    ASSERT_TRUE(askUntil([] { InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer); },
                         [] { return testCore().editSession.flags().instrumentConnected(); }));
    EXPECT_EQ(testCore().editSession.buffer().byteAt(0), 0x3C) << "the instrument's edit buffer";
    EXPECT_FALSE(testCore().editSession.applying());
}

} // namespace
