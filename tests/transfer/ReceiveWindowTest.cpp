/*
 * Drives the bank receive window against the simulated instrument: each test opens the window for
 * a transfer kind, presses Start and lets the fixture's pump move the MIDI clock and deliver the
 * instrument's replies. The fixture's `open` hooks a status recorder into every pump tick and into
 * the window's Close event, so `statuses` holds each distinct status in order, the last one
 * included. Tests then compare the bank image with the instrument's banks, count the program
 * requests the instrument received and check the retry question, the pacing timer and how the
 * transfer state is left. Requests have the form F0 01 2C 05, then bank, then program, then F7, as
 * the fixture's `requestsFor` builds them.
 */
#include "TransferFixture.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "ui/DrawnTexts.h"

#include "commands/CommandTargets.h"
#include "model/EditSession.h"
#include "transfer/ui/TransferMenus.h"
#include "midi/MidiSession.h"

#include <QRegularExpression>
#include <QSlider>

namespace {

// The question raised when a requested dump does not arrive complete in time.
const QString RetryQuestion = QStringLiteral("Data not received or received incomplete - request again?");

// Keeps a QPointer to the open window plus the recorded statuses; `onPump` may be replaced by a
// test, but then it has to call `note` itself if it still wants statuses recorded.
class ReceiveWindow : public TransferTest {
protected:
    // Opens the window for a kind of transfer and notes every status text it shows; the last one is taken
    // as the window closes.
    BankReceiveWindow* open(TransferKind kind)
    {
        // showWindow creates or reuses the window held in testWindows().bankReceive; the window is
        // read back from that holder.
        BankReceiveWindow::showWindow(testWindows().bankReceive, testCore().midi, kind);
        BankReceiveWindow* w = testWindows().bankReceive.get();
        window = w;
        // Records the status on every pump tick, about once a millisecond, so short-lived statuses
        // are caught too.
        onPump = [this] { note(); };
        closeWatch = std::make_unique<CloseWatch>(this);
        w->installEventFilter(closeWatch.get());
        return w;
    }
    void start()
    {
        ASSERT_TRUE(window);
        QTest::mouseClick(window->startButton(), Qt::LeftButton);
    }
    void note()
    {
        // Appends only when the text differs from the last entry, so a status shown across many
        // ticks is listed once.
        if (window && (statuses.isEmpty() || statuses.back() != window->statusLabel()->text()))
            statuses << window->statusLabel()->text();
    }
    // True both when the window has been deleted and when it is only hidden.
    bool closed() const { return !window || !window->isVisible(); }
    // Compares all 99 program slots of a bank in the editor's image with the simulated
    // instrument's bank of the same index.
    bool bankIsTheInstruments(int bank) const
    {
        for (int p = 0; p < 99; ++p)
            if (slot(bank, p) != sim.banks[size_t(bank)][size_t(p)])
                return false;
        return true;
    }

    // Event filter that records the status at the moment the window is asked to close, before it
    // can be hidden or deleted.
    struct CloseWatch final : QObject {
        explicit CloseWatch(ReceiveWindow* t) : test(t) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close)
                test->note();
            // Returning false lets the Close event go on to the window unchanged.
            return false;
        }
        ReceiveWindow* test;
    };

    QPointer<BankReceiveWindow> window;
    QStringList statuses;
    std::unique_ptr<CloseWatch> closeWatch;
};

TEST_F(ReceiveWindow, ReceivesAWholeBankByteForByteAndCloses)
{
    const QByteArray editBefore = testCore().editSession.buffer().record();
    // UserBank3 is bank index 2: the request below carries 02 and the check after the run looks at
    // bank 2.
    BankReceiveWindow* w = open(TransferKind::UserBank3);
    EXPECT_EQ(w->kindLabel()->text(), "Receive Program Bank U3");
    EXPECT_EQ(w->windowTitle(), "Receive");
    EXPECT_TRUE(w->isModal());
    EXPECT_FALSE(w->receiving());
    EXPECT_FALSE(testCore().midi.transfer().running());

    start();
    EXPECT_TRUE(w->receiving());
    EXPECT_TRUE(testCore().midi.transfer().running());
    // The bar's maximum is 101 for a bank of 99 programs.
    EXPECT_EQ(w->progressBar()->maximum(), 101);
    // Requests program 0 of bank 2.
    EXPECT_EQ(hex(midi.sent().value(0)), "F0 01 2C 05 02 00 F7");
    EXPECT_EQ(w->statusLabel()->text(), "Requesting Program Bank U3");

    ASSERT_TRUE(waitFor([&] { return closed(); })) << statuses.join(" | ").toStdString();
    EXPECT_TRUE(bankIsTheInstruments(2));
    // Slot 5 of banks 0, 1, 3 and 4 still holds the name the fixture gave it.
    for (int b : {0, 1, 3, 4})
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(b, 5)->nameBytes()).trimmed(),
                  QStringLiteral("OLD %1/5").arg(b))
            << "other banks untouched";
    EXPECT_EQ(statuses.back(), "Bank U3 Received.");
    EXPECT_FALSE(statuses.filter(QRegularExpression("^Receiving Programs U3 : [0-9]+$")).isEmpty());
    // 99 programs, each asked for exactly once.
    EXPECT_EQ(programRequests(), 99) << "one request per program, none repeated";
    EXPECT_EQ(views.redrawnSlots.size(), 99);
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
    EXPECT_EQ(testCore().editSession.buffer().record(), editBefore) << "the edit buffer is left alone";
}

TEST_F(ReceiveWindow, TitlesAndFirstRequestsOfEachType)
{
    struct Case {
        TransferKind kind;
        const char* active; // the title line once shown
        const char* status;
        const char* request;
    };
    const Case cases[] = {
        {TransferKind::UserBank1, "Receive Program Bank U1", "Requesting Program Bank U1", "F0 01 2C 05 00 00 F7"},
        {TransferKind::FactoryBank1, "Receive Program Factory F1", "Requesting Program Bank F1", "F0 01 2C 05 04 00 F7"},
        {TransferKind::FactoryBank4, "Receive Program Factory F4", "Requesting Program Bank F4", "F0 01 2C 05 07 00 F7"},
        {TransferKind::AllUserBanks, "Receive Program Banks", "Requesting All Program Banks ", "F0 01 2C 05 00 00 F7"},
    };
    // With no replies the run never completes, so each case is closed by hand once its first
    // request has been checked.
    sim.replies = SimulatedInstrument::Replies::Missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        midi.clear();
        BankReceiveWindow* w = open(c.kind);
        EXPECT_EQ(w->kindLabel()->text(), c.active);
        start();
        EXPECT_EQ(w->statusLabel()->text(), c.status);
        EXPECT_EQ(hex(midi.sent().value(0)), hex(bytesFromHex(c.request)));
        w->close();
        // The close deletes the window, and the transfer is no longer running, so the next case
        // starts fresh.
        ASSERT_TRUE(waitFor([&] { return !window; }));
        EXPECT_FALSE(testCore().midi.transfer().running());
    }
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
}

TEST_F(ReceiveWindow, AllUserBanksInARow)
{
    BankReceiveWindow* w = open(TransferKind::AllUserBanks);
    // The pacing slider is set to 1 step before Start.
    w->pacingSlider()->setValue(1);
    start();
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    for (int b = 0; b < 4; ++b)
        EXPECT_TRUE(bankIsTheInstruments(b)) << b;
    // 4 banks × 99 programs = 396 requests.
    EXPECT_EQ(programRequests(), 396);
    EXPECT_TRUE(statuses.contains("Receiving Bank U1 Program: 99"));
    EXPECT_EQ(statuses.back(), " Bank Received.");
    // Bank index 4 is F1 (its request byte is 04 above); an all-user-banks run stops at bank 3 and
    // leaves it alone.
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(4, 0)->nameBytes()).trimmed(), "OLD 4/0");
}

// A reply that does not come, or comes broken or for another slot: after 1200 ms the user is
// asked; "&OK" asks for the same program again and the bank completes byte for byte. Faults
// from the start hit the first request, which is timed like every other.
TEST_F(ReceiveWindow, FaultyRepliesLeadToTheQuestionAndARetry)
{
    using R = SimulatedInstrument::Replies;
    struct Case {
        const char* name;
        std::function<void(SimulatedInstrument&)> fault;
        // Counted from 0: the fault meets the request sent once this many program requests have
        // reached the instrument.
        int firstFaulty; // program whose request meets the fault
        bool asks;
    };
    const Case cases[] = {
        {"dropped first reply", [](SimulatedInstrument& s) { s.dropReplies = 1; }, 0, true},
        {"dropped later reply", [](SimulatedInstrument& s) { s.dropReplies = 1; }, 40, true},
        {"short reply", [](SimulatedInstrument& s) { s.replies = R::Short; }, 7, true},
        {"foreign reply", [](SimulatedInstrument& s) { s.replies = R::Foreign; }, 0, true},
        {"stray slot", [](SimulatedInstrument& s) { s.replies = R::Stray; }, 12, true},
        {"slow reply", [](SimulatedInstrument& s) { s.replyDelayMs = 900; }, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every fault setting of the instrument is cleared, along with the recorded statuses and
        // questions, so each case starts from a healthy instrument.
        sim.replies = R::Normal;
        sim.replyDelayMs = 0;
        sim.dropReplies = 0;
        sim.received.clear();
        views.redrawnSlots.clear();
        statuses.clear();
        notices.questions.clear();
        notices.buttons.clear();
        notices.answers = {platform::UserNotice::Ok};
        // Set back to normal replies while the question is open, so the repeated request is
        // answered correctly.
        notices.whileAsked = [this] { sim.replies = R::Normal; }; // the instrument behaves again
        // A fault on program 0 must be set before Start, since the first request leaves on the
        // click itself.
        bool faultSet = c.firstFaulty == 0;
        if (faultSet)
            c.fault(sim);
        open(TransferKind::UserBank1);
        // The fault meets the request for program firstFaulty: set before that request leaves.
        onPump = [&] {
            note();
            // `faultSet` makes the fault be applied once only, even though the count stays at
            // firstFaulty for several ticks.
            if (!faultSet && programRequests() == c.firstFaulty) {
                faultSet = true;
                c.fault(sim);
            }
            // Once the faulty request has been received, the delay goes back to 0, so the later
            // requests meet no delay.
            if (programRequests() > c.firstFaulty)
                sim.replyDelayMs = 0; // one slow answer
        };
        start();
        ASSERT_TRUE(waitFor([&] { return closed(); })) << statuses.join(" | ").toStdString();
        EXPECT_TRUE(bankIsTheInstruments(0));
        // 900 ms stays under the 1200 ms limit, so the slow case asks nothing; every other case
        // asks once.
        EXPECT_EQ(notices.questions, c.asks ? QStringList{RetryQuestion} : QStringList{});
        if (c.asks) {
            EXPECT_EQ(notices.buttons, QList<platform::UserNotice::Buttons>{platform::UserNotice::OkCancel});
            // Ok repeats the request for the same program, making 100 requests in all instead of
            // 99.
            EXPECT_EQ(requestsFor(0, c.firstFaulty), 2) << "the same request once more";
            EXPECT_EQ(programRequests(), 100);
        } else {
            EXPECT_EQ(programRequests(), 99);
        }
        EXPECT_EQ(statuses.back(), "Bank U1 Received.");
        EXPECT_EQ(views.redrawnSlots.size(), 99) << "a stray or broken dump is never stored";
        // Bank 1 lies outside the bank asked for; its slot 12 keeps the fixture's old program.
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(1, 12)->nameBytes()).trimmed(), "OLD 1/12");
        // Only the first bank was asked for.
        for (int p = 0; p < 99; ++p)
            putOldProgram(0, p);
    }
}

TEST_F(ReceiveWindow, CancelAtTheQuestionLeavesTheRunStandingUntilClosed)
{
    notices.answers = {platform::UserNotice::Cancel};
    BankReceiveWindow* w = open(TransferKind::UserBank2);
    // From the moment 10 requests have reached the instrument, the replies stop, so program 10 of
    // bank U2 goes unanswered.
    onPump = [this] {
        note();
        if (programRequests() == 10)
            sim.replies = SimulatedInstrument::Replies::Missing;
    };
    start();
    ASSERT_TRUE(waitFor([&] { return !notices.questions.isEmpty(); }));
    // Waits until the output queue is empty, so the request count read next is final.
    ASSERT_TRUE(waitFor([] { return testCore().midi.client().output().idle(); }));
    const int asked = programRequests();
    QCoreApplication::processEvents();
    // After a Cancel the window neither schedules more requests nor runs its timeout, yet stays
    // open with the transfer still running.
    EXPECT_FALSE(w->requestTimer()->isActive()) << "a stalled run asks nothing more";
    EXPECT_FALSE(w->timeoutTimer()->isActive()) << "and asks no question again";
    EXPECT_EQ(notices.questions, QStringList{RetryQuestion});
    EXPECT_EQ(programRequests(), asked);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(testCore().midi.transfer().running());
    // The status still names program 10, the one that went unanswered.
    EXPECT_EQ(w->statusLabel()->text(), "Receiving Programs U2 : 10");

    // The answer to the request that went unanswered still comes: the run goes on from there.
    sim.replies = SimulatedInstrument::Replies::Normal;
    // A dump for bank index 1, program 10, sent unasked: the stalled run accepts it as the missing
    // reply and goes on.
    sim.sendRaw(SimulatedInstrument::programDump(1, 10, sim.banks[1][10]));
    ASSERT_TRUE(waitFor([&] { return w->statusLabel()->text() == "Receiving Programs U2 : 12"; }));

    // Closing by the button ends the stalled run and clears the transfer kind.
    QTest::mouseClick(w->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !window; }));
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
    EXPECT_EQ(notices.questions.size(), 1) << "the run went on without another question";
}

TEST_F(ReceiveWindow, ClosingMidwayStopsAtOnceAndKeepsWhatArrived)
{
    BankReceiveWindow* w = open(TransferKind::UserBank4);
    start();
    // Waits until at least 20 programs have been stored, so the close lands in the middle of the
    // run.
    ASSERT_TRUE(waitFor([&] { return views.redrawnSlots.size() >= 20; }));
    // The close stops the transfer at once; the request count and the number of stored slots are
    // read right after it.
    w->close();
    const int asked = programRequests();
    const int stored = int(views.redrawnSlots.size());
    EXPECT_FALSE(testCore().midi.transfer().running());
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::None);
    // The window gone, and whatever was on its way has arrived.
    ASSERT_TRUE(waitFor([this] {
        return !window && sim.pendingReplies() == 0 && testCore().midi.client().output().idle();
    }));
    EXPECT_EQ(programRequests(), asked) << "no request after the close";
    EXPECT_EQ(views.redrawnSlots.size(), stored) << "a dump still on its way is not taken";
    // Slots are filled in order, so exactly the first `stored` programs hold the instrument's data
    // and the rest keep their old names.
    for (int p = 0; p < 99; ++p) {
        if (p < stored)
            EXPECT_EQ(slot(3, p), sim.banks[3][size_t(p)]) << p;
        else
            EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(3, p)->nameBytes()).trimmed(),
                      QStringLiteral("OLD 3/%1").arg(p));
    }

    // Opened again, the window starts from its design.
    BankReceiveWindow* again = open(TransferKind::UserBank4);
    // Opening again after the close gives a window with its initial status, bar and idle timers,
    // not one left over from the stopped run.
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->statusLabel()->text(), ":");
    EXPECT_EQ(again->progressBar()->value(), 0);
    EXPECT_FALSE(again->requestTimer()->isActive());
    EXPECT_FALSE(again->timeoutTimer()->isActive());
}

// The pacing label shows ":" and the requests follow their dumps by the design period of 10 ms
// until the slider first changes: an activation changes it only when it puts a value other than
// the slider's into it (one kept from an earlier window).
TEST_F(ReceiveWindow, ThePacingLabelShowsAColonUntilTheSliderFirstChanges)
{
    struct Case {
        const char* what;
        int kept; // the pacing value of the run so far (0 at start-up)
        QString label;
        int periodMs;
    } const cases[] = {
        {"first opening", 0, ":", 10},
        {"a value of 1 kept", 1, ":", 10},
        {"a value of 50 kept", 50, "500 mS", 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stores the pacing value before the window opens, standing in for one kept from an
        // earlier window.
        testCore().editSession.flags().setBankReceivePacing(c.kept);
        BankReceiveWindow* w = open(TransferKind::UserBank1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Collects the texts actually painted by the pacing label, not its text property, so what
        // the screen shows is what is checked.
        const auto drawn = [w] {
            QStringList texts;
            for (const DrawnText& t : textsDrawnBy(w->pacingLabel()))
                texts << t.text;
            return texts;
        };
        EXPECT_EQ(drawn(), QStringList{c.label});
        // For a kept value of 50 the label reads "500 mS" and the period is 50 × 10 + 1 = 501 ms;
        // 0 and 1 both keep the 10 ms design period and ":".
        EXPECT_EQ(w->requestTimer()->interval(), c.periodMs);
        w->pacingSlider()->setValue(2);
        EXPECT_EQ(drawn(), QStringList{"20 mS"});
        // Two steps make 2 × 10 + 1 = 21 ms.
        EXPECT_EQ(w->requestTimer()->interval(), 21);
        w->close();
        ASSERT_TRUE(waitFor([&] { return !window; }));
    }
}

TEST_F(ReceiveWindow, PacingSliderSetsTheDelayBeforeEachLaterRequest)
{
    BankReceiveWindow* w = open(TransferKind::UserBank1);
    // 50 steps: "500 mS", a 501 ms timer, and the value stored in the session flags for the next
    // window.
    w->pacingSlider()->setValue(50);
    EXPECT_EQ(w->pacingLabel()->text(), "500 mS");
    EXPECT_EQ(w->requestTimer()->interval(), 501);
    EXPECT_EQ(testCore().editSession.flags().bankReceivePacing(), 50);
    start();
    ASSERT_TRUE(waitFor([&] { return programRequests() == 2; }));
    const auto& sent = midi.sentWithTimes();
    ASSERT_EQ(sent.size(), 2);
    // Both clocks run on timers of their own: allow them a few milliseconds apart.
    EXPECT_GE(sent[1].atMs - sent[0].atMs, 490);
}

TEST_F(ReceiveWindow, ADumpDuringATransmitIsNoReceiveStep)
{
    // Starts a transmit of bank U1 so that the transfer is running as the dump arrives.
    testCore().midi.transfer().choose(TransferKind::UserBank1);
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 0, true);
    BankTransmitWindow::showWindow(testWindows().bankTransmit);
    QTest::mouseClick(testWindows().bankTransmit.get()->startButton(), Qt::LeftButton);
    ASSERT_TRUE(testCore().midi.transfer().running());
    // A dump that arrives unasked while a transmit is running.
    sim.sendRaw(SimulatedInstrument::programDump(2, 3, sim.banks[2][3])); // an echo through a MIDI loop
    ASSERT_TRUE(waitFor([this] { return sim.pendingReplies() == 0; }));
    // The stray dump opens no receive window, is not stored in slot 2/3, and makes no request.
    EXPECT_EQ(testWindows().bankReceive.get(), nullptr);
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(2, 3)->nameBytes()).trimmed(), "OLD 2/3");
    EXPECT_EQ(programRequests(), 0);
}

TEST_F(ReceiveWindow, TheMenuCommandsOpenTheTransferWindows)
{
    TransferMenus::install(testCore().commands, testCore().midi, testCore().notices,
                           testCore().files, {testWindows().bankReceive, testWindows().bankTransmit, testWindows().bankLoader});
    // The receive command opens the window for the kind given.
    testCore().commands.receiveWindow(TransferKind::FactoryBank2);
    ASSERT_NE(testWindows().bankReceive.get(), nullptr);
    EXPECT_EQ(testWindows().bankReceive.get()->kindLabel()->text(), "Receive Program Factory F2");
    testWindows().bankReceive.destroy(); // the one modal transfer window at a time
    testCore().midi.transfer().choose(TransferKind::UserBank2);
    // The transmit command takes the kind chosen just before it.
    testCore().commands.transmitWindow(nullptr);
    ASSERT_NE(testWindows().bankTransmit.get(), nullptr);
    EXPECT_EQ(testWindows().bankTransmit.get()->kindLabel()->text(), "Transmit Program Bank U2");
}

} // namespace
