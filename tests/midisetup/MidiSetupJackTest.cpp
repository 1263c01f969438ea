#include "MidiSetupFixture.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "model/EditSession.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/RtMidiBackend.h"
#include "midi/MidiSession.h"

using Port = PortChoice::Port;

namespace {

// The set-up window against the simulated instrument running as another process on a JACK
// server: the user finds its ports in the lists, picks them, and "Poll" shows its identity. Runs
// only under the JACK test script, which starts both and names the instrument's client.
class MidiSetupJack : public MidiSetupTest {
protected:
    void SetUp() override
    {
        simClient = qEnvironmentVariable("VIR2_SIM_JACK_CLIENT");
        if (simClient.isEmpty())
            GTEST_SKIP() << "run by the JACK test script only";
        MidiPorts::setClientOpener(testCore().midi, [] {
            auto backend = platform::RtMidiBackend::openApi(platform::RtMidiBackend::Api::Jack,
                                                            MidiPorts::clientName());
            if (!backend)
                return false;
            testCore().midi.client().install(std::move(backend), platform::makeSystemClock());
            return true;
        });
        MidiPorts::startUp(testRoad()); // no settings file: nothing is connected
    }
    void TearDown() override { testCore().midi.client().useInMemoryBackend(); }

    static int rowNaming(const QTreeWidget* list, const QString& part)
    {
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (list->topLevelItem(r)->text(1).contains(part))
                return r;
        return -1;
    }

    QString simClient;
};

TEST_F(MidiSetupJack, TheUserConnectsTheInstrumentFromTheWindowAndPollShowsIt)
{
    ASSERT_EQ(testCore().midi.client().backend().apiName(), "JACK");
    MidiSetupWindow& w = window();
    w.showWindow();
    w.showPorts();
    const int in = rowNaming(w.inputList(), simClient + QStringLiteral("-out"));
    const int out = rowNaming(w.outputList(), simClient + QStringLiteral(":"));
    ASSERT_GE(in, 0) << rowsOf(w.inputList()).join(" | ").toStdString();
    ASSERT_GE(out, 0) << rowsOf(w.outputList()).join(" | ").toStdString();
    w.inputList()->setCurrentItem(w.inputList()->topLevelItem(in));
    w.outputList()->setCurrentItem(w.outputList()->topLevelItem(out));
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), w.inputList()->topLevelItem(in)->text(1));
    EXPECT_EQ(testCore().midi.ports().name(Port::Output), w.outputList()->topLevelItem(out)->text(1));

    // A JACK server without real-time scheduling may lose a message now and then: poll again,
    // as a user would, until the identity shows.
    const QString identity = QStringLiteral(" VUD - Vir 2 Module -  OS version: 1.7");
    bool shown = false;
    for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
        QTest::mouseClick(w.searchButton(), Qt::LeftButton);
        shown = QTest::qWaitFor([&] { return w.statusLabel()->text() == identity; }, 10000);
    }
    EXPECT_TRUE(shown) << w.statusLabel()->text().toStdString();
    EXPECT_TRUE(testCore().editSession.flags().instrumentConnected()) << "the link counts as connected";
}

} // namespace
