#include "app/App.h"
#include "TempHome.h"
#include "FreshCore.h"
#include "midi/Declaration_Module_midi.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Program_Module_midi.h"
#include "midi/VUD_Format.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Program_Module.h"
#include "params/ParameterEntries.h"
#include "params/Vir2Module.h"
#include "platform/MidiClient.h"
#include "protocol/VUD_Protocol.h"
#include "sim/SimulatedInstrument.h"
#include "sim/jack/JackLink.h"
#include "sim/jack/JackPeriod.h"
#include "transfer/ui/M_REC.h"
#include "transfer/ui/M_TRN.h"
#include "ui/ModalAnswerer.h"
#include "midi/MidiSession.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum class Way { Receive, Transmit };

struct PeriodCase {
    jack_nframes_t period;
    Way way;
};

void PrintTo(const PeriodCase& c, std::ostream* out)
{
    *out << (c.way == Way::Receive ? "receive" : "transmit") << " at period " << c.period;
}

// A bank received from, or transmitted to, the simulated instrument running as another process
// on a JACK server, at the server's period of the case. Runs only under the JACK test script,
// which starts both and names the instrument's client.
class JackTransfer : public ::testing::TestWithParam<PeriodCase> {
protected:
    static constexpr jack_nframes_t ScriptPeriod = 256; // what the script starts the server with

    void SetUp() override
    {
        simClient = qEnvironmentVariable("VIR2_SIM_JACK_CLIENT");
        if (simClient.isEmpty())
            GTEST_SKIP() << "run by the JACK test script only";
        ASSERT_TRUE(setJackPeriod(GetParam().period));
        if (!testCore().parameters.ParV(0))
            App::loadParameterMap(testCore());
        ASSERT_TRUE(startMidiOnJackWithInstrument(simClient));
        ASSERT_EQ(testCore().midi.client.backend().apiName(), "JACK");
        ASSERT_GE(testCore().midi.MIDI_OUT_NUMBER, 0);
        ASSERT_GE(testCore().midi.MIDI_IN_NUMBER, 0);
        // A JACK server without real-time scheduling loses a message now and then on a busy
        // machine: the user answers the retry question with "&OK", as often as it comes.
        for (int i = 0; i < 20; ++i)
            answers.clickButton("&OK");
    }
    void TearDown() override
    {
        delete M_REC::existing();
        delete M_TRN::existing();
        stopMidiOnJack();
        if (!simClient.isEmpty())
            setJackPeriod(ScriptPeriod);
    }

    // Receives bank `type` (1-4 user, 5-8 factory) through the receive window.
    void receive(int type)
    {
        M_REC::ShowMe(testCore().midi, testCore().editSession, type);
        QPointer<M_REC> w = M_REC::existing();
        ASSERT_TRUE(w);
        answers.driveItself(w);
        QTest::mouseClick(w->StartCom(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w || !w->isVisible(); }, 300000));
        EXPECT_FALSE(testCore().midi.Receive_ON);
    }

    QString simClient;
    ModalAnswerer answers{20000};
};

TEST_P(JackTransfer, AWholeBankGoesOverByteForByte)
{
    const PeriodCase c = GetParam();
    EXPECT_GE(testCore().midi.client.backend().largestMessage(), VUD_Protocol::ProgramDumpSize)
        << "a cycle carries a program dump whole";

    if (c.way == Way::Receive) {
        receive(6);
        const SimulatedInstrument reference; // the other process's memory, built the same way
        for (int p = 0; p < 99; ++p) {
            const P2_programPtr slot = testCore().editSession.bankImage().slot(5, p);
            ASSERT_TRUE(slot) << p;
            EXPECT_EQ(slot->Data(), reference.banks[5][size_t(p)]) << p;
        }
        return;
    }

    // Bank U2 of the editor, unlike anything the instrument holds, goes over; received back
    // afterwards, it is what was sent.
    std::vector<QByteArray> sent;
    for (int p = 0; p < 99; ++p) {
        auto program = std::make_shared<P2_program>();
        program->SetData(Declaration_Module::makeBasicProgram());
        program->SetNameA(QStringLiteral("SENT %1 AT %2").arg(p + 1).arg(c.period));
        testCore().editSession.bankImage().setSlot(1, p, program);
        sent.push_back(program->Data());
    }
    VUD_Format::Format_Program_Bank(testCore().midi, testCore().editSession, 1, true);
    testCore().midi.Receive_TYPE = 2;
    M_TRN::ShowMe(testCore().midi, testCore().editSession);
    QPointer<M_TRN> w = M_TRN::existing();
    ASSERT_TRUE(w);
    answers.driveItself(w);
    QTest::mouseClick(w->StartCom(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w || w->StartCom()->isEnabled(); }, 300000));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Stat()->text(), "Program Bank 2 Sent!");
    delete w;

    for (int p = 0; p < 99; ++p)
        testCore().editSession.bankImage().setSlot(1, p, nullptr);
    receive(2);
    for (int p = 0; p < 99; ++p) {
        const P2_programPtr slot = testCore().editSession.bankImage().slot(1, p);
        ASSERT_TRUE(slot) << p;
        EXPECT_EQ(slot->Data(), sent[size_t(p)]) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, JackTransfer,
                         ::testing::Values(PeriodCase{64, Way::Receive}, PeriodCase{64, Way::Transmit},
                                           PeriodCase{256, Way::Receive}, PeriodCase{256, Way::Transmit},
                                           PeriodCase{1024, Way::Receive}, PeriodCase{1024, Way::Transmit}),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) {
                             return (info.param.way == Way::Receive ? std::string("Receive") : std::string("Transmit"))
                                 + "At" + std::to_string(info.param.period);
                         });

} // namespace
