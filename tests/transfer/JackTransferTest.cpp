#include "app/App.h"
#include "ui/TestWindows.h"
#include "TempHome.h"
#include "FreshCore.h"
#include "midi/MidiSettingsFile.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "midi/ProgramDumps.h"
#include "midi/BankSendQueue.h"
#include "midi/InstrumentSysex.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "model/DragList.h"
#include "params/ParameterEntries.h"
#include "params/ParameterMap.h"
#include "platform/MidiClient.h"
#include "protocol/SysexProtocol.h"
#include "sim/SimulatedInstrument.h"
#include "sim/jack/JackLink.h"
#include "sim/jack/JackPeriod.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "ui/ModalAnswerer.h"
#include "midi/MidiSession.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Port = PortChoice::Port;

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
        if (!testCore().parameters.entry(0))
            App::loadParameterMap(testCore());
        ASSERT_TRUE(startMidiOnJackWithInstrument(simClient));
        ASSERT_EQ(testCore().midi.client().backend().apiName(), "JACK");
        ASSERT_GE(testCore().midi.ports().number(Port::Output), 0);
        ASSERT_GE(testCore().midi.ports().number(Port::Instrument), 0);
        // A JACK server without real-time scheduling loses a message now and then on a busy
        // machine: the user answers the retry question with "&OK", as often as it comes.
        for (int i = 0; i < 20; ++i)
            answers.clickButton("&OK");
    }
    void TearDown() override
    {
        stopMidiOnJack();
        if (!simClient.isEmpty())
            setJackPeriod(ScriptPeriod);
    }

    // Receives one bank through the receive window.
    void receive(TransferKind kind)
    {
        BankReceiveWindow::showWindow(testWindows().bankReceive, testCore().midi, kind);
        QPointer<BankReceiveWindow> w = testWindows().bankReceive.get();
        ASSERT_TRUE(w);
        answers.driveItself(w);
        QTest::mouseClick(w->startButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w || !w->isVisible(); }, 300000));
        EXPECT_FALSE(testCore().midi.transfer().running());
    }

    QString simClient;
    ModalAnswerer answers{20000};
};

TEST_P(JackTransfer, AWholeBankGoesOverByteForByte)
{
    const PeriodCase c = GetParam();
    EXPECT_GE(testCore().midi.client().backend().largestMessage(), protocol::SysexProtocol::ProgramDumpSize)
        << "a cycle carries a program dump whole";

    if (c.way == Way::Receive) {
        receive(TransferKind::FactoryBank2);
        const SimulatedInstrument reference; // the other process's memory, built the same way
        for (int p = 0; p < 99; ++p) {
            const ConstProgramPtr slot = testCore().editSession.bankImage().slot(5, p);
            ASSERT_TRUE(slot) << p;
            EXPECT_EQ(slot->record(), reference.banks[5][size_t(p)]) << p;
        }
        return;
    }

    // Bank U2 of the editor, unlike anything the instrument holds, goes over; received back
    // afterwards, it is what was sent.
    std::vector<QByteArray> sent;
    for (int p = 0; p < 99; ++p) {
        auto program = std::make_shared<Program>();
        program->setRecord(InitialProgram::makeBasicProgram());
        program->setName(QStringLiteral("SENT %1 AT %2").arg(p + 1).arg(c.period));
        testCore().editSession.bankImage().setSlot(1, p, program);
        sent.push_back(program->record());
    }
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 1, true);
    testCore().midi.transfer().choose(TransferKind::UserBank2);
    BankTransmitWindow::showWindow(testWindows().bankTransmit);
    QPointer<BankTransmitWindow> w = testWindows().bankTransmit.get();
    ASSERT_TRUE(w);
    answers.driveItself(w);
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w || w->startButton()->isEnabled(); }, 300000));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->statusLabel()->text(), "Program Bank 2 Sent!");
    delete w;

    for (int p = 0; p < 99; ++p)
        testCore().editSession.bankImage().setSlot(1, p, nullptr);
    receive(TransferKind::UserBank2);
    for (int p = 0; p < 99; ++p) {
        const ConstProgramPtr slot = testCore().editSession.bankImage().slot(1, p);
        ASSERT_TRUE(slot) << p;
        EXPECT_EQ(slot->record(), sent[size_t(p)]) << p;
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
