// The set-up window while the MIDI service is still waited for, and once it answers late.
#include "MidiSetupFixture.h"
#include "Waits.h"
#include "platform/AtomicFile.h"
#include "protocol/SysexProtocol.h"
#include "sim/LateMidiService.h"
#include "sim/SimulatedInstrument.h"
#include "midi/MidiSession.h"

namespace {

TEST_F(MidiSetupTest, WhileTheServiceIsWaitedForTheWindowSaysSoAndItShowsThePortsOnceTheServiceAnswers)
{
    LateMidiService late;
    SimulatedInstrument sim(late.backend(), late.clock());
    ASSERT_TRUE(platform::writeFileAtomically(MidiSettingsFile::settingsPath(),
                                              QByteArray("0\n0\n0\nVir 2:MIDI Out\n\nVir 2:MIDI In\n")));
    MidiPorts::setClientOpener(testCore().midi, nullptr);
    MidiPorts::setClientService(testCore().midi, late.service());
    MidiPorts::startUp(testRoad());
    ASSERT_TRUE(testCore().commands.midiSetup());
    QLabel* status = window().statusLabel();
    // Opened (and activated) while it waits: it says so in red, and polls nobody.
    EXPECT_EQ(status->text(), "No MIDI client yet: waiting for the MIDI service to answer");
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(0xFF, 0x59, 0x59));
    EXPECT_TRUE(window().blinkTimer().isActive());
    EXPECT_EQ(window().inputList()->topLevelItemCount(), 0);
    EXPECT_TRUE(sim.received.isEmpty());

    late.answer();
    // The lists show the instrument's ports, chosen as last run, and the instrument answers the
    // poll and the edit-buffer request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().outputList()->topLevelItemCount() == 1; }, GenerousWaitMs));
    EXPECT_EQ(rowsOf(window().inputList()), QStringList{"1 Vir 2:MIDI Out"});
    EXPECT_EQ(rowsOf(window().outputList()), QStringList{"1 Vir 2:MIDI In"});
    EXPECT_EQ(MidiSetupWindow::selectedRow(window().inputList()), 0);
    EXPECT_EQ(MidiSetupWindow::selectedRow(window().outputList()), 0);
    EXPECT_TRUE(sim.received.contains(protocol::SysexProtocol::deviceInquiry()));
    EXPECT_TRUE(sim.received.contains(
        protocol::SysexProtocol::request(protocol::SysexProtocol::Command::EditBufferRequest)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            late.clock().advance(100);
            sim.deliverDue();
            return status->text() == " VUD - Vir 2 Module -  OS version: 1.7"
                && testCore().editSession.flags().instrumentConnected();
        },
        GenerousWaitMs))
        << status->text().toStdString();
}

} // namespace
