#include "ProtocolFakes.h"
#include "sim/jack/JackLink.h"
#include "midi/Declaration_Module_midi.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/RtMidiBackend.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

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
    static bool waitUntil(Condition done, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }
    // Asks until the answer has come, as a user would ask again: a JACK server without real-time
    // scheduling loses a message now and then when the machine is busy.
    template <class Request, class Condition>
    static bool askUntil(Request ask, Condition done)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            ask();
            if (waitUntil(done, 3000))
                return true;
        }
        return false;
    }

    QString simClient;
};

TEST_F(JackEndToEnd, TheEditorFindsTheInstrumentAndTalksToIt)
{
    ASSERT_TRUE(notice.notices.isEmpty()) << notice.notices.join(';').toStdString();
    ASSERT_EQ(platform::MidiClient::instance().backend().apiName(), "JACK");
    ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0) << "output found by its saved name";
    ASSERT_GE(MIDI_Module::MIDI_IN_NUMBER, 0) << "input found by its saved name";

    const auto connected = [] { return Declaration_Module::offline; };

    // Who is there?
    ASSERT_TRUE(askUntil([] { MIDI_Module::Poll(); }, connected));
    EXPECT_TRUE(status.calls.contains("StatC: VUD - Vir 2 Module -  OS version: 1.7"));

    // The edit buffer, 1176 bytes from the other process.
    ASSERT_TRUE(askUntil([] { VUD_MIDI_Module::Dump_Reqest(6, 0, 0); }, connected));
    EXPECT_EQ(view.name.trimmed(), "SIM EDIT BUFFER");

    // One program, selected on the instrument.
    ASSERT_TRUE(askUntil([] { Program_Module::SelectPrg(5, 20); },
                         [] { return Declaration_Module::P2_PROG(5, 20) != nullptr; }));
    EXPECT_EQ(QString::fromLatin1(Declaration_Module::EVL_EDIT().Name()).trimmed(), "SIM F2 P21");

    // An edit goes over and comes back in the instrument's edit buffer.
    const auto [nrpn, offset] = knownParameter();
    const int n = nrpn;
    ASSERT_TRUE(askUntil(
        [n] {
            MIDI_Module::Send_NRPN(n, 55);
            VUD_MIDI_Module::Dump_Reqest(6, 0, 0);
        },
        connected));
    EXPECT_EQ(Declaration_Module::EVL_EDIT().Byte(offset), 55);
    EXPECT_FALSE(Declarations::GONOT);
}

} // namespace
