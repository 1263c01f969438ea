/*
 * Drives the OS update sender and its chooser against the in-memory MIDI backend with the MIDI
 * clock frozen, so that each pause between messages passes only when a test advances the clock.
 * Each test builds an image from F0…F7 messages with `message`, opens a sender through `sender`,
 * clicks its buttons and then checks what left, the notices and questions raised, and whether the
 * window closed itself. The fixture's destructor deletes any sender still open, so a window left
 * by one test never receives events in the next.
 */
#include "TransferFixture.h"
#include "FreshCore.h"
#include "Waits.h"

#include "transfer/ui/OsUpdateWindow.h"
#include "midi/MidiSession.h"

#include <QSignalSpy>

namespace {

// The status text shown from Start until the last byte has left; tests compare against it to tell
// a running send from a refused one.
const QString Warning = QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! ");

class OsUpdate : public TransferTest {
protected:
    // Freezing the fixture's pump means the MIDI clock moves only through `midi.clock().advance`,
    // so a pause can be stepped over exactly.
    OsUpdate() { frozen = true; }
    // Senders are found among the application's top-level widgets and deleted, whether the test
    // kept a pointer to them or not.
    ~OsUpdate() override
    {
        for (OsUpdateWindow* w : findSenders())
            delete w;
    }
    // Collects every open OsUpdateWindow by down-casting each top-level widget; anything else is
    // skipped.
    static QList<OsUpdateWindow*> findSenders()
    {
        QList<OsUpdateWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<OsUpdateWindow*>(w))
                out << s;
        return out;
    }
    // A sender for an image, its waits shortened.
    QPointer<OsUpdateWindow> sender(const QByteArray& image, const QString& name = QStringLiteral("vir2os.syx"))
    {
        auto* w = new OsUpdateWindow(testCore().midi, testCore().notices, name, image);
        // The start delay is cut to 0 and the take-in and close waits to 20 ms so that a test
        // finishes within its wait limits; the QPointer returned goes null once the window deletes
        // itself.
        w->startDelayTimer()->setInterval(0);
        w->takeInTimer()->setInterval(20);
        w->closeTimer()->setInterval(20);
        w->show();
        return w;
    }
    // Builds one sysex message exactly `size` bytes long: F0, size − 2 fill bytes, then F7; for
    // example message(10, 3) is 10 bytes with eight 0x03 in the middle.
    static QByteArray message(int size, char fill)
    {
        return QByteArray(1, char(0xF0)) + QByteArray(size - 2, fill) + char(0xF7);
    }
};

TEST_F(OsUpdate, AFileOfSeveralMessagesLeavesMessageByMessageWithItsPauses)
{
    // 100 + 2000 + 10 bytes, which the file label shows as "2,110 bytes".
    const QByteArray image = message(100, 1) + message(2000, 2) + message(10, 3);
    QPointer<OsUpdateWindow> w = sender(image);
    EXPECT_EQ(w->windowTitle(), "Raw sysex dumping utility.");
    EXPECT_EQ(w->statusLabel()->text(), "---");
    EXPECT_EQ(w->fileLabel()->text(), "vir2os.syx, 2,110 bytes");
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    EXPECT_FALSE(w->startButton()->isEnabled());
    EXPECT_FALSE(w->closeButton()->isVisible());
    EXPECT_EQ(w->closeButton()->text(), "Exit");
    EXPECT_EQ(w->statusLabel()->text(), Warning);

    // The first message leaves without a clock advance because the start delay is 0; the second
    // waits for its pause.
    ASSERT_TRUE(waitFor([&] { return midi.sent().size() == 1; }));
    EXPECT_TRUE(w->sending());
    // A close asked for during the send is refused, so the window stays visible.
    w->close();
    EXPECT_TRUE(w->isVisible()) << "no closing while the image is on its way";
    // The test expects 34 ms after the 100-byte message; advancing exactly that releases the
    // 2000-byte one.
    midi.clock().advance(34); // the first message's pause
    ASSERT_EQ(midi.sent().size(), 2);
    QSignalSpy watched(w->sentWatchTimer(), &QTimer::timeout); // the window looks at the queue again
    ASSERT_TRUE(watched.wait(GenerousWaitMs));
    EXPECT_TRUE(w->sending());
    EXPECT_EQ(w->statusLabel()->text(), Warning) << "the warning stays until the last byte has left";
    // The longer message asks for a longer pause, 667 ms, before the last one may go.
    midi.clock().advance(667);
    ASSERT_EQ(midi.sent().size(), 3);
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{message(100, 1), message(2000, 2), message(10, 3)}));
    const auto& sent = midi.sentWithTimes();
    EXPECT_EQ(sent[1].atMs - sent[0].atMs, 34);
    EXPECT_EQ(sent[2].atMs - sent[1].atMs, 667);

    ASSERT_TRUE(waitFor([&] { return !w->sending(); }));
    // After sending ends the window runs its close wait and deletes itself, which the QPointer
    // sees as null.
    ASSERT_TRUE(waitFor([&] { return !w; })) << "the window closes after its waits";
    EXPECT_TRUE(notices.notices.isEmpty());
}

TEST_F(OsUpdate, ALongFileIsQueuedAFewMessagesAtATimeAndLeavesWhole)
{
    QList<QByteArray> messages;
    QByteArray image;
    for (int i = 0; i < 300; ++i) {
        // 300 messages of 60 bytes each; the test steps the clock by 20 ms per pump so that each
        // pause passes in one step.
        messages << message(60, char(i % 100)); // 20 ms of pause after each
        image += messages.back();
    }
    QPointer<OsUpdateWindow> w = sender(image);
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return midi.sent().size() == 1; }));
    int mostQueued = 0;
    // Each round samples how many messages the output queue holds, then lets one pause pass; the
    // run ends when all 300 have left, within 30 s.
    ASSERT_TRUE(waitFor([&] {
        mostQueued = std::max(mostQueued, testCore().midi.client().output().pending());
        midi.clock().advance(20);
        return midi.sent().size() == messages.size();
    }, 30000));
    EXPECT_EQ(midi.sent(), messages);
    EXPECT_GT(mostQueued, 0);
    EXPECT_LE(mostQueued, 64) << "the image is not copied into the queue all at once";
    midi.clock().advance(20); // the last message's pause
    ASSERT_TRUE(waitFor([&] { return !w->sending(); }));
}

TEST_F(OsUpdate, AMessageTooLongForTheConnectionIsRefusedBeforeAnythingIsSent)
{
    // The connection is told it takes messages of at most 16,379 bytes, so the second message of
    // 16,380 bytes does not fit while the first one does.
    midi.backend().setLargestMessage(16379);
    QPointer<OsUpdateWindow> w = sender(message(100, 1) + message(16380, 2));
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    // Lets any timer the click might have started fire; the check below then shows that none was
    // started and that even the fitting first message stayed back.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->startDelayTimer()->isActive()) << "no sending on its way";
    EXPECT_TRUE(midi.sent().isEmpty());
    ASSERT_EQ(notices.notices.size(), 1);
    // The notice quotes the message's size with a thousands separator.
    EXPECT_TRUE(notices.notices[0].contains("16,380")) << notices.notices[0].toStdString();
    EXPECT_TRUE(notices.notices[0].contains("Nothing was sent"));
    EXPECT_TRUE(w->startButton()->isEnabled());
    EXPECT_TRUE(w->closeButton()->isVisible());
    EXPECT_NE(w->statusLabel()->text(), Warning);

    // One byte less fits.
    midi.backend().setLargestMessage(16380);
    // The same window can start again after a refusal; with the limit at 16,380 the whole image
    // goes.
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return midi.sent().size() == 1; }));
    // 100 ms is more than the first message's pause (34 ms for 100 bytes above), so the second
    // follows.
    midi.clock().advance(100);
    EXPECT_EQ(midi.sent().size(), 2);
}

TEST_F(OsUpdate, AFileThatIsNotSysexGoesOnlyWhenTheUserSaysSo)
{
    const QByteArray image("not an OS image");
    QPointer<OsUpdateWindow> w = sender(image, "notes.txt");
    // The first question is answered Cancel, the second below Ok.
    notices.answers = {platform::UserNotice::Cancel};
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    ASSERT_EQ(notices.questions.size(), 1);
    EXPECT_TRUE(notices.questions[0].contains("does not begin with F0 and end with F7"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->startDelayTimer()->isActive()) << "no sending on its way";
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_TRUE(w->startButton()->isEnabled());

    notices.answers = {platform::UserNotice::Ok};
    // Each Start asks again: the Cancel given before is not remembered.
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    EXPECT_EQ(notices.questions.size(), 2);
    ASSERT_TRUE(waitFor([&] { return midi.sent().size() == 1; }));
    // A file that is not sysex is sent as one message, byte for byte.
    EXPECT_EQ(midi.sent()[0], image) << "sent unchanged";
}

TEST_F(OsUpdate, CancelBeforeStartSendsNothing)
{
    QPointer<OsUpdateWindow> w = sender(message(10, 1));
    // Closing before Start deletes the window, and no start timer is left to fire.
    QTest::mouseClick(w->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !w; }));
    QCoreApplication::processEvents(); // the window gone, nothing can send
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(OsUpdate, NothingLoaded)
{
    // An empty image makes the window report "Nothing loaded..." and close itself without any
    // click.
    QPointer<OsUpdateWindow> w = sender({});
    ASSERT_TRUE(waitFor([&] { return !w; }));
    EXPECT_EQ(notices.notices, QStringList{"Nothing loaded..."});
}

TEST_F(OsUpdate, AFileFarLargerThanAnyOfTheInstrumentIsRefusedAndTheChooserStaysOpen)
{
    auto* chooser = new OsUpdateChooser(testCore().midi, testCore().notices, {});
    QPointer<OsUpdateChooser> guard(chooser);
    chooser->show();
    ModalAnswerer noSender; // a sender that opened would be closed by force, failing the test
    // One byte over DataFiles::MaxSysexFileBytes; the notice below quotes the size, 4,194,305
    // bytes.
    chooser->updateFromFile("huge.syx", message(int(DataFiles::MaxSysexFileBytes) + 1, 1));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(findSenders().isEmpty()) << "no sender opens";
    ASSERT_EQ(notices.notices.size(), 1);
    EXPECT_TRUE(notices.notices[0].startsWith("This file was not read: it is 4,194,305 bytes long"));
    QCoreApplication::processEvents(); // no sender: nothing is on its way
    EXPECT_TRUE(midi.sent().isEmpty());
    delete chooser;
}

TEST_F(OsUpdate, TheChooserRunsTheSenderAndClosesAfterIt)
{
    // Unfreezes the clock at 100 times real time, so the sender's pauses and waits pass with no
    // manual advance.
    frozen = false;
    speed = 100;
    auto* chooser = new OsUpdateChooser(testCore().midi, testCore().notices, {});
    QPointer<OsUpdateChooser> guard(chooser);
    chooser->show();
    EXPECT_EQ(chooser->windowTitle(), "Vir 2 OS Update");
    EXPECT_EQ(chooser->chooseButton()->text(), "OS Update From File...");

    // An empty file opens no sender and leaves the chooser open, unlike a sender given an empty
    // image, which closes itself.
    chooser->updateFromFile("empty.syx", {});
    EXPECT_TRUE(chooser->isVisible()) << "an empty file: the chooser stays open";
    EXPECT_TRUE(findSenders().isEmpty()) << "no sender opens";

    const QByteArray image = message(300, 5);
    // Handles each modal window that opens within 10 s.
    ModalAnswerer answers(10000);
    answers.handleModal([](QWidget* box) {
        auto* s = dynamic_cast<OsUpdateWindow*>(box);
        // Any modal box other than a sender, such as a notice, is simply closed.
        if (!s) {
            box->close();
            return;
        }
        s->startDelayTimer()->setInterval(0);
        s->takeInTimer()->setInterval(10);
        s->closeTimer()->setInterval(10);
        EXPECT_EQ(s->fileLabel()->text(), "update.syx, 300 bytes");
        // Start is clicked from inside the handler, after the waits have been shortened and the
        // label checked, while the sender is modal.
        s->startButton()->click();
    });
    // Returns only after the modal sender has finished, so the single message has already left
    // when the checks below run.
    chooser->updateFromFile("update.syx", image);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(midi.sent(), QList<QByteArray>{image});
    // Once its sender is done, the chooser deletes itself as well.
    ASSERT_TRUE(waitFor([&] { return !guard; }));
}

} // namespace
