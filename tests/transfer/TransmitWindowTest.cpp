#include "TransferFixture.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "Waits.h"
#include "ui/DrawnTexts.h"
#include "ui/WindowActivation.h"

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
    notices.answer = platform::UserNotice::Ok; // "Stop the transmit?"
    w->close();
    frozen = false;
    speed = 200;
    // The window gone and the queue empty, nothing more can leave.
    ASSERT_TRUE(waitFor([] { return !testWindows().bankTransmit.get() && testCore().midi.client().output().idle(); }));
    EXPECT_EQ(dumpsSent().size(), 2) << "nothing more leaves once the window has closed";
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
}

// Each return to the window, from another window of the editor as from another application,
// raises an interval of 0 to one step and puts it into the slider: the label reads "10 mS" again
// and the dumps keep a pause between them.
TEST_F(TransmitWindow, EachActivationRaisesAnIntervalOfNothingToOneStep)
{
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 0, true);
    BankTransmitWindow* w = open(TransferKind::UserBank1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    const auto drawn = [w] {
        QStringList texts;
        for (const DrawnText& t : textsDrawnBy(w->pacingLabel()))
            texts << t.text;
        return texts;
    };
    QWidget other;
    other.resize(200, 100);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        w->pacingSlider()->setFocus();
        QTest::keyClick(w->pacingSlider(), Qt::Key_Home);
        ASSERT_EQ(w->pacingSlider()->value(), 0);
        EXPECT_EQ(drawn(), QStringList{"0 mS"});
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, GenerousWaitMs));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
        EXPECT_EQ(w->pacingSlider()->value(), 1);
        EXPECT_EQ(drawn(), QStringList{"10 mS"});
        EXPECT_EQ(w->sendTimer()->interval(), 11);
        EXPECT_EQ(testCore().editSession.flags().bankSendInterval(), 1);
    }
}

// The window shows ready, and its showing and the activation the showing brings are one
// activation: the interval is raised once. A slider moved to 0 before that activation arrives
// keeps 0; the next return to the window raises it.
TEST_F(TransmitWindow, TheShowingAndItsActivationRaiseTheIntervalOnce)
{
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 0, true);
    BankTransmitWindow* w = open(TransferKind::UserBank1);
    EXPECT_EQ(w->kindLabel()->text(), "Transmit Program Bank U1");
    EXPECT_EQ(w->pacingSlider()->value(), 1);
    ASSERT_FALSE(w->isActiveWindow());
    w->pacingSlider()->setValue(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->pacingSlider()->value(), 0);
    EXPECT_EQ(w->pacingLabel()->text(), "0 mS");
    EXPECT_EQ(w->sendTimer()->interval(), 1);

    ASSERT_TRUE(comeBackFromAnotherWindow(w));
    EXPECT_EQ(w->pacingSlider()->value(), 1);
    EXPECT_EQ(w->pacingLabel()->text(), "10 mS");
    EXPECT_EQ(w->sendTimer()->interval(), 11);
}

// How the user closes the window.
enum class CloseBy { CloseButton, CloseBox, Escape };

void closeWindow(BankTransmitWindow* w, CloseBy by)
{
    switch (by) {
    case CloseBy::CloseButton:
        QTest::mouseClick(w->closeButton(), Qt::LeftButton);
        break;
    case CloseBy::CloseBox:
        w->close();
        break;
    case CloseBy::Escape:
        QTest::keyClick(w, Qt::Key_Escape);
        break;
    }
}

// One way through a transmit that the user closes midway: each close comes once so many dumps
// have left, by one of the ways to close, and the question gets that answer.
struct StopCase {
    struct Close {
        int afterDumps;
        CloseBy by;
        platform::UserNotice::Answer answer;
    };
    const char* name;
    std::vector<Close> closes;
    int sent; // the dumps that reach the instrument
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StoppedTransmit : public TransmitWindow, public ::testing::WithParamInterface<StopCase> {
protected:
    StoppedTransmit()
    {
        frozen = true; // each dump leaves when the test lets its pause pass
        testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 0, true);
        instrumentBefore = sim.banks[0];
        testCore().midi.transfer().choose(TransferKind::UserBank1);
        BankTransmitWindow::showWindow(testWindows().bankTransmit, [this](bool sent) { heard << sent; });
        window = testWindows().bankTransmit.get();
    }
    // Lets dumps leave one by one until n have left; the next one then waits for its pause.
    void sendUntil(qsizetype n)
    {
        while (dumpsSent().size() < n) {
            const qsizetype before = dumpsSent().size();
            midi.clock().advance(400); // the pause after the dump before passes
            ASSERT_TRUE(waitFor([&] { return dumpsSent().size() == before + 1; }));
        }
    }
    // While the question is open, time passes on the MIDI clock and the event loop runs for
    // several send periods: no dump may leave.
    void nothingLeavesWhileAsked()
    {
        notices.whileAsked = [this] {
            const qsizetype before = dumpsSent().size();
            midi.clock().advance(400);
            QSignalSpy pumped(&pump, &QTimer::timeout);
            ASSERT_TRUE(waitFor([&] { return pumped.count() >= 30; }));
            EXPECT_EQ(dumpsSent().size(), before) << "nothing leaves while the question is open";
        };
    }
    static QString question(int sent)
    {
        return QStringLiteral("Stop the transmit? %1 of 99 programs have been sent; the instrument's bank now holds "
                              "part old, part new programs.")
            .arg(sent);
    }

    std::array<QByteArray, 99> instrumentBefore;
    QPointer<BankTransmitWindow> window;
    QList<bool> heard;
};

// Closing the window while a transmit is part done asks whether to stop it, naming the counts;
// nothing leaves while the question is open. "&Cancel" goes on to the end, "&OK" stops at once and
// tells how many programs went; the instrument then holds exactly those, and the opener hears
// that the bank was not sent.
TEST_P(StoppedTransmit, ClosingMidwayAsksAndStopsOnlyOnOk)
{
    const StopCase& c = GetParam();
    ASSERT_TRUE(window);
    QTest::mouseClick(window->startButton(), Qt::LeftButton);
    nothingLeavesWhileAsked();
    QStringList questions;
    for (const StopCase::Close& close : c.closes) {
        ASSERT_NO_FATAL_FAILURE(sendUntil(close.afterDumps));
        notices.answers = {close.answer};
        closeWindow(window, close.by);
        questions << question(close.afterDumps);
        ASSERT_EQ(notices.questions, questions);
        EXPECT_EQ(notices.buttons.last(), platform::UserNotice::OkCancel);
        if (close.answer == platform::UserNotice::Cancel) {
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible()) << "Cancel keeps the window open";
            EXPECT_TRUE(testCore().midi.transfer().running());
        }
    }

    // From here the pauses pass on their own, quickly.
    notices.whileAsked = nullptr;
    frozen = false;
    speed = 200;
    if (c.sent == 99) {
        ASSERT_TRUE(waitFor([&] { return window && ended(window); }, 20000));
        EXPECT_EQ(window->statusLabel()->text(), "Program Bank 1 Sent!");
        EXPECT_EQ(heard, QList<bool>{true});
        // Once the transmit has ended, closing asks nothing.
        QTest::mouseClick(window->closeButton(), Qt::LeftButton);
        EXPECT_EQ(notices.questions, questions);
    } else {
        EXPECT_EQ(notices.notices, QStringList{QStringLiteral("Transmit stopped: %1 of 99 programs were sent.").arg(c.sent)});
        EXPECT_EQ(heard, QList<bool>{false});
    }
    ASSERT_TRUE(waitFor([&] { return !window && testCore().midi.client().output().idle(); }));
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_EQ(dumpsSent().size(), c.sent) << "exactly the programs told, and nothing after";
    EXPECT_EQ(dumpsSent(), testCore().midi.transfer().sendQueue().dumps().mid(0, c.sent));
    for (int p = 0; p < 99; ++p)
        EXPECT_EQ(sim.banks[0][size_t(p)], p < c.sent ? slot(0, p) : instrumentBefore[size_t(p)]) << p;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StoppedTransmit,
    ::testing::Values(StopCase{"CancelGoesOnToTheEnd", {{3, CloseBy::CloseButton, platform::UserNotice::Cancel}}, 99},
                      StopCase{"CancelThenOkStops",
                               {{2, CloseBy::Escape, platform::UserNotice::Cancel},
                                {5, CloseBy::CloseBox, platform::UserNotice::Ok}},
                               5},
                      StopCase{"OkStops", {{22, CloseBy::CloseButton, platform::UserNotice::Ok}}, 22}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Before "Start" and after "Sent!" no transmit runs: closing asks nothing.
TEST_F(StoppedTransmit, ClosingWhenNoTransmitRunsAsksNothing)
{
    ASSERT_TRUE(window);
    window->close();
    ASSERT_TRUE(waitFor([&] { return !window; }));
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_TRUE(dumpsSent().isEmpty());
}

// The window destroyed while the question is open (the editor quitting): the answer that comes
// afterwards touches nothing, tells nothing, and nothing more leaves.
TEST_F(StoppedTransmit, AWindowGoneWhileAskedTakesTheAnswerHarmlessly)
{
    QTest::mouseClick(window->startButton(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(sendUntil(4));
    notices.answers = {platform::UserNotice::Ok};
    notices.whileAsked = [] { testWindows().bankTransmit.destroy(); };
    window->close();
    EXPECT_EQ(notices.questions, QStringList{question(4)});
    EXPECT_FALSE(window);
    EXPECT_TRUE(notices.notices.isEmpty());
    EXPECT_EQ(heard, QList<bool>{false});
    frozen = false;
    speed = 200;
    ASSERT_TRUE(waitFor([] { return testCore().midi.client().output().idle(); }));
    EXPECT_EQ(dumpsSent().size(), 4);
    EXPECT_FALSE(testCore().midi.transfer().running());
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
