#include "TestPhantoms.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "../transfer/TransferFixture.h"
#include "PhantomTestData.h"

#include "banks/ui/PhantomBankWindow.h"
#include "banks/PhantomBanks.h"
#include "commands/CommandTargets.h"
#include "transfer/ui/TransferMenus.h"

#include <QAction>

namespace {

using phantom_test::record;

// A phantom bank dumped into user bank U3 of the simulated instrument through the phantom
// window's MIDI menu and the transmit window.
class PhantomDump : public TransferTest {
protected:
    PhantomDump()
    {
        TransferMenus::install(testCore().commands, testCore().midi, testCore().notices,
                               testCore().files,
                               {testWindows().bankReceive, testWindows().bankTransmit, testWindows().bankLoader});
        PhantomBankWindow::registerCommand(testWindows().phantomBanks, testPhantoms(), testCore().commands);
        testWindows().phantomBanks.showInstance();
        // Row 0 is shown; slots 10 and 20 hold nothing usable and are not sent.
        for (int i = 0; i < 99; ++i) {
            auto p = std::make_shared<Program>();
            if (i != 10)
                p->setRecord(record(700 + i, "Phantom"));
            if (i != 20)
                testPhantoms().setProgram(0, i, p);
        }
        for (int i = 0; i < 99; ++i)
            imageBefore << slot(2, i);
        instrumentBefore = sim.banks[2];
    }

    // The MIDI menu's "Dump Bank to Bank U3": the transmit window opens for the queued dumps.
    BankTransmitWindow* dump()
    {
        testWindows().phantomBanks.get()->menuItem(QStringLiteral("MidiDumpToBankU3"))->trigger();
        BankTransmitWindow* w = testWindows().bankTransmit.get();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_EQ(w->kindLabel()->text(), QStringLiteral("Transmit Program Bank U3"));
        }
        return w;
    }
    int dumpsSent() const
    {
        int n = 0;
        for (const QByteArray& m : midi.sent())
            n += m.size() == 1178;
        return n;
    }
    QList<QByteArray> image() const
    {
        QList<QByteArray> records;
        for (int i = 0; i < 99; ++i)
            records << slot(2, i);
        return records;
    }

    QList<QByteArray> imageBefore;
    std::array<QByteArray, 99> instrumentBefore;
};

TEST_F(PhantomDump, TheBankImageTakesTheSentProgramsOnceTheBankIsSent)
{
    speed = 200; // the pauses after each dump pass quickly on the MIDI clock
    BankTransmitWindow* w = dump();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(testCore().midi.transfer().sendQueue().dumps().size(), 97);
    EXPECT_EQ(image(), imageBefore) << "nothing changes before the transmit runs";

    // While the transmit runs, the image keeps the programs the instrument had.
    bool changedEarly = false;
    onPump = [&] { changedEarly |= !w->startButton()->isEnabled() && image() != imageBefore; };
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return w->startButton()->isEnabled(); }, 30000)) << w->statusLabel()->text().toStdString();
    onPump = nullptr;
    EXPECT_EQ(w->statusLabel()->text(), QStringLiteral("Program Bank 3 Sent!"));
    EXPECT_FALSE(changedEarly);
    EXPECT_EQ(dumpsSent(), 97);

    // The instrument's U3 holds the phantom programs byte for byte; the slots not sent keep theirs.
    sim.deliverDue();
    for (int i = 0; i < 99; ++i) {
        const bool sent = i != 10 && i != 20;
        EXPECT_EQ(sim.banks[2][std::size_t(i)], sent ? record(700 + i, "Phantom") : instrumentBefore[std::size_t(i)])
            << i;
        // The system's copy of U3 agrees with the instrument for every slot sent.
        EXPECT_EQ(slot(2, i), sent ? record(700 + i, "Phantom") : imageBefore[i]) << i;
    }
    EXPECT_TRUE(views.redrawnBanks.contains(2));
    EXPECT_FALSE(testPhantoms().dumpPending());

    // Closing the window after the end takes nothing back.
    w->close();
    EXPECT_EQ(slot(2, 0), record(700, "Phantom"));
}

TEST_F(PhantomDump, ATransmitClosedBeforeItsEndLeavesTheImageAsItWas)
{
    for (const int sentBeforeClose : {0, 3}) {
        SCOPED_TRACE(sentBeforeClose);
        midi.clear();
        BankTransmitWindow* w = dump();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(testPhantoms().dumpPending());
        if (sentBeforeClose > 0) {
            QTest::mouseClick(w->startButton(), Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return dumpsSent() >= sentBeforeClose; }));
        }
        notices.answer = platform::UserNotice::Ok; // stop the transmit when asked
        QTest::mouseClick(w->closeButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([] { return testWindows().bankTransmit.get() == nullptr; }));
        EXPECT_EQ(image(), imageBefore);
        EXPECT_FALSE(testPhantoms().dumpPending()) << "the dump waits no more";
        EXPECT_EQ(testPhantoms().bankTransmitted(), 0);
        EXPECT_EQ(image(), imageBefore);
    }
}

// "Dump Bank to Bank U3" of a bank without programs: Start sends nothing and says so, and the
// instrument and the system's copy of U3 keep what they held.
TEST_F(PhantomDump, AnEmptyBankSendsNothingAndSaysSo)
{
    testPhantoms().clearRow(0);
    BankTransmitWindow* w = dump();
    ASSERT_NE(w, nullptr);
    const QList<QByteArray> receivedBefore = sim.received;
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return w->startButton()->isEnabled(); }));
    EXPECT_EQ(w->statusLabel()->text(), QStringLiteral("Nothing sent: there are no programs to send."));
    EXPECT_FALSE(testPhantoms().dumpPending());
    sim.deliverDue();
    EXPECT_EQ(dumpsSent(), 0);
    EXPECT_EQ(sim.received, receivedBefore);
    EXPECT_EQ(sim.banks[2], instrumentBefore);
    EXPECT_EQ(image(), imageBefore);
}

} // namespace
