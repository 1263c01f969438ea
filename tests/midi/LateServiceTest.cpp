// A MIDI service that answers after the start-up stopped waiting for it (a busy machine's
// sequencer or JACK server): the editor is told, and goes on line once it answers.
#include "ProtocolFakes.h"
#include "WaitUntil.h"
#include "midi/MidiPorts.h"
#include "midi/MidiSettingsFile.h"
#include "platform/AtomicFile.h"
#include "protocol/SysexProtocol.h"
#include "sim/LateMidiService.h"
#include "sim/SimulatedInstrument.h"

#include <QFile>

namespace {

using platform::MidiInPort;

// Members are built in declaration order, so the late service exists before the simulated
// instrument, whose constructor takes its backend and clock. The settings file names the
// instrument's output and input ports for the start-up to find by name.
class LateServiceTest : public ::testing::Test {
protected:
    LateServiceTest() : sim(late.backend(), late.clock())
    {
        // Last run's ports: the instrument's.
        EXPECT_TRUE(platform::writeFileAtomically(MidiSettingsFile::settingsPath(),
                                                  QByteArray("0\n0\n0\nVir 2:MIDI Out\n\nVir 2:MIDI In\n")));
        // The service must be set before any test runs the start-up, so the start-up asks this
        // late service for its client.
        MidiPorts::setClientService(testCore().midi, late.service());
    }
    // Removing the settings file keeps the next test from starting on these ports.
    ~LateServiceTest() override { QFile::remove(MidiSettingsFile::settingsPath()); }

    // Lets what the editor sent leave and the instrument's replies arrive, until the condition holds.
    template <class Condition>
    bool linkUntil(Condition done)
    {
        // The simulated instrument runs on the fake clock, so each poll moves it 100 ms forward
        // before delivering what fell due; without the advance no reply would ever arrive.
        return waitUntil([&] {
            late.clock().advance(100);
            sim.deliverDue();
            return done();
        });
    }

    LateMidiService late;
    SimulatedInstrument sim;
    CoreNotice notice;
    RecordingSetupStatus status;
    FakeEditorView view;
};

TEST_F(LateServiceTest, AServiceThatAnswersLateIsTakenAndTheEditorGoesOnLine)
{
    // The start-up gives up waiting after 800 ms and tells the user once, while the service still
    // owes its client.
    MidiPorts::startUp(testRoad());
    ASSERT_EQ(notice.notices.size(), 1) << "told within the start-up's wait";
    EXPECT_TRUE(notice.notices[0].startsWith("Couldn't create a MIDI Client...\n")) << notice.notices[0].toStdString();
    EXPECT_TRUE(notice.notices[0].contains("did not answer within 800 ms")) << notice.notices[0].toStdString();
    EXPECT_TRUE(notice.notices[0].contains("MIDI is not open yet")) << notice.notices[0].toStdString();
    // Only the port search and the waiting display are shown; nothing is sent until a client
    // exists.
    EXPECT_EQ(status.calls, (QStringList{"startPortSearch", "showServiceWaiting"}));
    EXPECT_TRUE(testCore().midi.client().waitingForService());
    EXPECT_TRUE(sim.received.isEmpty());

    // Once the service hands over its client, the event loop alone carries the first request out.
    late.answer();
    ASSERT_TRUE(waitUntil([&] { return !sim.received.isEmpty(); })) << "nothing reached the instrument";
    EXPECT_FALSE(testCore().midi.client().waitingForService());
    EXPECT_EQ(late.backend().connectedOutput(), 0) << "last run's output port";
    EXPECT_EQ(late.backend().connectedInput(MidiInPort::Instrument), 0) << "last run's input port";
    EXPECT_EQ(sim.received,
              QList<QByteArray>{protocol::SysexProtocol::request(protocol::SysexProtocol::Command::EditBufferRequest)})
        << "the edit buffer is asked for";
    // The first two calls came from the start-up, so only what followed the answer is compared.
    EXPECT_EQ(status.calls.mid(2), (QStringList{"showServiceOpen"})) << "the set-up window lists the ports and polls";

    // The instrument's edit buffer arrives: the device display is on line.
    ASSERT_TRUE(linkUntil([] { return testCore().editSession.flags().instrumentConnected(); }));
    EXPECT_EQ(view.onlineMarks.last(), "ON-LINE");
    EXPECT_EQ(view.name.trimmed(), "SIM EDIT BUFFER");
    EXPECT_EQ(notice.notices.size(), 1) << "nothing more is told";
}

TEST_F(LateServiceTest, AServiceThatAnswersLateWithoutAClientIsToldWithoutWaiting)
{
    MidiPorts::startUp(testRoad());
    ASSERT_EQ(notice.notices.size(), 1);
    // A refusal after the start-up's notice brings a second notice, with no more waiting.
    late.refuse(QStringLiteral("The test's MIDI service has no client to give."));
    ASSERT_TRUE(waitUntil([&] { return notice.notices.size() == 2; }));
    const QString told = notice.notices[1];
    EXPECT_TRUE(told.startsWith("Couldn't create a MIDI Client...\nThe test's MIDI service has no client to give.\n"))
        << told.toStdString();
    EXPECT_FALSE(told.contains("MIDI is not open yet")) << "no more waiting";
    EXPECT_FALSE(testCore().midi.client().waitingForService());
    EXPECT_EQ(status.calls.last(), "showOffLine");
    EXPECT_TRUE(sim.received.isEmpty());
}

} // namespace
