#include "TempHome.h"
#include "files/VUD_FileL_Module.h"
#include "midi/Declaration_Module_midi.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Program_Module_midi.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Program_Module.h"
#include "params/Vir2Module.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/RtMidiBackend.h"
#include "sim/SimulatedInstrument.h"
#include "sim/jack/JackLink.h"
#include "transfer/ui/M_REC.h"
#include "ui/ModalAnswerer.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A bank received from the simulated instrument running as another process on a JACK server.
// Runs only under the JACK test script, which starts both and names the instrument's client.
class JackTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        simClient = qEnvironmentVariable("VIR2_SIM_JACK_CLIENT");
        if (simClient.isEmpty())
            GTEST_SKIP() << "run by the JACK test script only";
        if (!Vir2Module::ParV(0))
            Vir2Module::Load_P2_Parameters();
        Declaration_Module::resetForTests();
        Program_Module::resetForTests();
        Program_Module::resetMidiForTests();
        VUD_MIDI_Module::resetForTests();
        ASSERT_TRUE(startMidiOnJackWithInstrument(simClient));
    }
    void TearDown() override
    {
        delete M_REC::existing();
        stopMidiOnJack();
        Declaration_Module::resetForTests();
    }

    QString simClient;
};

TEST_F(JackTransfer, AWholeBankArrivesByteForByte)
{
    ASSERT_EQ(platform::MidiClient::instance().backend().apiName(), "JACK");
    ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0);
    ASSERT_GE(MIDI_Module::MIDI_IN_NUMBER, 0);
    EXPECT_EQ(platform::MidiClient::instance().backend().largestMessage(), 16379);

    // A JACK server without real-time scheduling loses a message now and then on a busy
    // machine: the user answers the retry question with "&OK", as often as it comes.
    ModalAnswerer answers(20000);
    for (int i = 0; i < 20; ++i)
        answers.clickButton("&OK");

    M_REC::ShowMe(6);
    QPointer<M_REC> w = M_REC::existing();
    ASSERT_TRUE(w);
    answers.driveItself(w);
    QTest::mouseClick(w->StartCom(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w || !w->isVisible(); }, 60000));

    const SimulatedInstrument reference; // the other process's memory, built the same way
    for (int p = 0; p < 99; ++p) {
        const P2_programPtr slot = Declaration_Module::P2_PROG(5, p);
        ASSERT_TRUE(slot) << p;
        EXPECT_EQ(slot->Data(), reference.banks[5][size_t(p)]) << p;
    }
    EXPECT_FALSE(Program_Module::Receive_ON);
}

} // namespace
