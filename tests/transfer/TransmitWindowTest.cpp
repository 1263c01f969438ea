#include "TransferFixture.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "Waits.h"

#include "transfer/ui/WriteProgressWindow.h"
#include "midi/MidiSession.h"

#include <QSignalSpy>
#include <QSlider>

namespace {

class TransmitWindow : public TransferTest {
protected:
    BankTransmitWindow* open(TransferKind kind)
    {
        testCore().midi.transfer().choose(kind);
        BankTransmitWindow::showWindow(testWindows().bankTransmit);
        return testWindows().bankTransmit.get();
    }
    // Dumps that left the editor, in order.
    QList<QByteArray> dumpsSent() const
    {
        QList<QByteArray> out;
        for (const QByteArray& m : midi.sent())
            if (m.size() == 1178)
                out << m;
        return out;
    }
    bool ended(BankTransmitWindow* w) const { return w->startButton()->isEnabled(); }
};

TEST_F(TransmitWindow, ABankGoesOverAndIsStoredOnTheInstrument)
{
    speed = 200; // the pauses after each dump pass quickly on the MIDI clock
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 1, true);
    BankTransmitWindow* w = open(TransferKind::UserBank2);
    EXPECT_EQ(w->windowTitle(), "Transmit");
    EXPECT_EQ(w->kindLabel()->text(), "Transmit Program Bank U2");
    EXPECT_EQ(w->pacingLabel()->text(), "10 mS");
    EXPECT_EQ(w->sendTimer()->interval(), 11);
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    EXPECT_TRUE(testCore().midi.transfer().running());
    EXPECT_FALSE(w->startButton()->isEnabled());
    EXPECT_EQ(w->progressBar()->maximum(), 100);

    ASSERT_TRUE(waitFor([&] { return ended(w); }, 20000)) << w->statusLabel()->text().toStdString();
    EXPECT_EQ(w->statusLabel()->text(), "Program Bank 2 Sent!");
    EXPECT_EQ(w->progressBar()->value(), 0);
    EXPECT_EQ(dumpsSent(), testCore().midi.transfer().sendQueue().dumps()) << "every dump, whole and in queue order";
    for (int p = 0; p < 99; ++p)
        EXPECT_EQ(sim.banks[1][size_t(p)], slot(1, p)) << p;
    EXPECT_EQ(testCore().midi.client().output().pending(), 0) << "Sent! only once the last has left";

    // Each dump waited for the one before it to be taken in.
    const auto& sent = midi.sentWithTimes();
    for (qsizetype i = 1; i < sent.size(); ++i)
        EXPECT_GE(sent[i].atMs - sent[i - 1].atMs, 393) << i;

    views.redrawnBanks.clear();
    QTest::mouseClick(w->closeButton(), Qt::LeftButton);
    EXPECT_EQ(views.redrawnBanks, (QList<int>{0, 1, 2, 3}));
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
    EXPECT_EQ(testCore().midi.transfer().sendQueue().dumps().size(), 99) << "the queue stays for the next caller to replace";
}

// The status line names each dump by the slot and the name it carries, not by its position or
// by the program it replaces (a phantom bank sends only its filled slots).
TEST_F(TransmitWindow, StatusNamesTheProgramBeingSent)
{
    struct Case {
        TransferKind kind;
        int bank;
        std::vector<int> positions;
        std::vector<const char*> texts;
        const char* end;
    };
    const Case cases[] = {
        {TransferKind::UserBank1, 0, {4, 7, 9},
         {"Transmiting Program: U1 :05 SENT 0/4", "Transmiting Program: U1 :08 SENT 0/7",
          "Transmiting Program: U1 :10 SENT 0/9"},
         "Program Bank 1 Sent!"},
        {TransferKind::FactoryBank3, 6, {0, 1},
         {"Transmiting Program: F3 :01 SENT 6/0", "Transmiting Program: F3 :02 SENT 6/1"},
         "Program Bank 7 Sent!"},
        {TransferKind::AllUserBanks, 0, {11, 98},
         {"Transmiting Program: F1 P 12 SENT 4/11", "Transmiting Program: U2 P 99 SENT 1/98"},
         "Program Banks Sent!"},
    };
    frozen = true; // the MIDI clock moves only when the test says
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        testCore().midi.transfer().sendQueue().clear();
        std::vector<std::pair<int, int>> queued;
        if (c.kind == TransferKind::AllUserBanks)
            queued = {{4, 11}, {1, 98}};
        else
            for (int s : c.positions)
                queued.push_back({c.bank, s});
        for (auto [b, s] : queued) {
            Program p;
            p.setRecord(named(QStringLiteral("SENT %1/%2").arg(b).arg(s)));
            testCore().midi.transfer().sendQueue().queueProgram(p, b, s);
        }
        midi.clear();
        BankTransmitWindow* w = open(c.kind);
        QTest::mouseClick(w->startButton(), Qt::LeftButton);
        EXPECT_EQ(w->statusLabel()->text(), "Check MIDI Communication");
        for (size_t i = 0; i < c.texts.size(); ++i) {
            // The dump leaves at the next tick; the one after waits for its pause.
            ASSERT_TRUE(waitFor([&] { return dumpsSent().size() == qsizetype(i + 1); }, GenerousWaitMs));
            // The name as the dump carries it (20 characters, blank-padded).
            const QString text = QString::fromLatin1(c.texts[i]);
            const QString padding(20 - int(text.size() - text.indexOf("SENT")), ' ');
            EXPECT_EQ(w->statusLabel()->text().toStdString(), (text + padding).toStdString());
            EXPECT_EQ(w->progressBar()->value(), int(i + 1));
            QSignalSpy ticks(w->sendTimer(), &QTimer::timeout);
            ASSERT_TRUE(ticks.wait(GenerousWaitMs));
            EXPECT_EQ(dumpsSent().size(), qsizetype(i + 1)) << "one dump on the wire at a time";
            midi.clock().advance(400);
        }
        ASSERT_TRUE(waitFor([&] { return ended(w); }, GenerousWaitMs));
        EXPECT_EQ(w->statusLabel()->text(), c.end);
        w->close();
        ASSERT_TRUE(waitFor([&] { return testWindows().bankTransmit.get() == nullptr; }));
    }
}

TEST_F(TransmitWindow, ClosingMidwaySendsNothingMoreAndStartSendsTheQueueAgain)
{
    frozen = true;
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 0, true);
    BankTransmitWindow* w = open(TransferKind::UserBank1);
    w->pacingSlider()->setValue(0);
    EXPECT_EQ(w->pacingLabel()->text(), "0 mS");
    EXPECT_EQ(w->sendTimer()->interval(), 1);
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return dumpsSent().size() == 1; }));
    midi.clock().advance(400);
    ASSERT_TRUE(waitFor([&] { return dumpsSent().size() == 2; }));
    w->close();
    frozen = false;
    speed = 200;
    // The window gone and the queue empty, nothing more can leave.
    ASSERT_TRUE(waitFor([] { return !testWindows().bankTransmit.get() && testCore().midi.client().output().idle(); }));
    EXPECT_EQ(dumpsSent().size(), 2) << "nothing more leaves once the window has closed";
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
}

TEST_F(TransmitWindow, AnEmptyQueueSendsNothingAndSaysSo)
{
    testCore().midi.transfer().sendQueue().clear();
    BankTransmitWindow* w = open(TransferKind::UserBank3);
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ended(w); }));
    EXPECT_EQ(w->statusLabel()->text(), "Nothing sent: there are no programs to send.");
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_TRUE(dumpsSent().isEmpty());
    // "Start" again runs the same queue again.
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 2, true);
    speed = 200;
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ended(w); }, 20000));
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ended(w) && dumpsSent().size() == 198; }, 20000));
    EXPECT_EQ(dumpsSent().mid(99), dumpsSent().mid(0, 99));
}

// The opener hears once how its transmit ended: true at "Sent!", false for a close before it or
// when another opener takes the window over.
TEST_F(TransmitWindow, TheOpenerHearsOnceHowTheTransmitEnded)
{
    QList<bool> heard;
    const auto listen = [&heard](bool sent) { heard << sent; };
    testCore().midi.transfer().sendQueue().clear();
    Program program;
    program.setRecord(named(QStringLiteral("ONE")));
    testCore().midi.transfer().sendQueue().queueProgram(program, 0, 0);
    testCore().midi.transfer().choose(TransferKind::UserBank1);
    BankTransmitWindow::showWindow(testWindows().bankTransmit, listen);
    BankTransmitWindow* w = testWindows().bankTransmit.get();
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ended(w); }));
    EXPECT_EQ(heard, QList<bool>{true});
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return ended(w); }));
    w->close();
    EXPECT_EQ(heard, QList<bool>{true}) << "told once";

    ASSERT_TRUE(waitFor([] { return testWindows().bankTransmit.get() == nullptr; }));
    testCore().midi.transfer().choose(TransferKind::UserBank1);
    BankTransmitWindow::showWindow(testWindows().bankTransmit, listen);
    BankTransmitWindow::showWindow(testWindows().bankTransmit, listen);
    EXPECT_EQ(heard, (QList<bool>{true, false}));
    testWindows().bankTransmit.get()->close();
    EXPECT_EQ(heard, (QList<bool>{true, false, false}));

    // An empty queue: nothing was sent, and the opener hears so.
    ASSERT_TRUE(waitFor([] { return testWindows().bankTransmit.get() == nullptr; }));
    testCore().midi.transfer().sendQueue().clear();
    testCore().midi.transfer().choose(TransferKind::UserBank1);
    BankTransmitWindow::showWindow(testWindows().bankTransmit, listen);
    QTest::mouseClick(testWindows().bankTransmit.get()->startButton(), Qt::LeftButton);
    EXPECT_EQ(heard, (QList<bool>{true, false, false, false}));
    testWindows().bankTransmit.get()->close();
    EXPECT_EQ(heard, (QList<bool>{true, false, false, false})) << "told once";
}

TEST(TransferStatusWindow, OneLineThatItsCallerSets)
{
    QWidget parent;
    parent.resize(600, 400);
    WriteProgressWindow* w = WriteProgressWindow::open(testWindows().writeProgress, &parent);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "-");
    EXPECT_EQ(w->textLabel()->text(), "-");
    EXPECT_EQ(WriteProgressWindow::open(testWindows().writeProgress), w) << "one instance";
    w->textLabel()->setText("Transmitting... U1 P 01  SOME NAME");
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return testWindows().writeProgress.get() == nullptr; }, GenerousWaitMs));
    EXPECT_EQ(WriteProgressWindow::open(testWindows().writeProgress, &parent)->textLabel()->text(), "-")
        << "a new window after a close";
}

} // namespace
