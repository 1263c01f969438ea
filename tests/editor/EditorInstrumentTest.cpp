#include "FreshCore.h"
#include "sim/CoreRoad.h"
#include "Settle.h"
#include "Waits.h"
#include "EditorFixture.h"

#include "midi/MidiPorts.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "midisetup/ui/PianoStatusWindow.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "model/InitialProgram.h"
#include "sim/SimulatedInstrument.h"
#include "ui/DrawnTexts.h"
#include "ui/SlotChanges.h"
#include "ui/WindowActivation.h"

#include <QLabel>
#include <QWindow>

namespace {

// The editor window connected to a simulated instrument over the in-memory backend, as the MIDI
// start-up connects it to a real one.
class EditorWithInstrument : public EditorTest {
protected:
    EditorWithInstrument() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        midi.clear();
        sim.sysexPackets = 5; // the dump arrives in several packets
        sim.editBuffer[377] = char(3); // "Strings"
    }

    // Lets everything queued leave and every due reply arrive (the replies are handled on the
    // event loop, as received packets are).
    void settle()
    {
        if (!settleLink(midi, sim))
            FAIL() << "the link never went quiet";
        QCoreApplication::processEvents();
    }
    int requestsReceived() const { return int(sim.received.count(editBufferRequest())); }

    SimulatedInstrument sim;
};

TEST_F(EditorWithInstrument, DisplayIsOffLineUntilTheEditBufferArrives)
{
    EditorWindow* w = open(true);
    DeviceDisplay* lcd = w->header()->deviceDisplay();
    // Before the splash has ended nothing is asked, and nothing answers.
    settle();
    EXPECT_EQ(requestsReceived(), 0);
    EXPECT_FALSE(lcd->onlineShown());
    EXPECT_EQ(lcd->slotLine(), QStringLiteral("U1 P 01"));

    // The splash ends, the request leaves, the instrument answers with its edit buffer.
    ASSERT_TRUE(QTest::qWaitFor([&] { midi.flush(); return requestsReceived() == 1; }, GenerousWaitMs));
    EXPECT_FALSE(lcd->onlineShown());
    settle();
    EXPECT_EQ(testCore().editSession.buffer().record(), sim.editBuffer);
    EXPECT_EQ(lcd->nameLine(), QStringLiteral("SIM EDIT BUFFER"));
    EXPECT_EQ(lcd->categoryLine(), QStringLiteral("Strings"));
    EXPECT_EQ(lcd->slotLine(), QStringLiteral("U1 P 01"));
    EXPECT_TRUE(lcd->onlineShown());
    EXPECT_EQ(sim.received.size(), 1) << "nothing shown is sent back";
    grab(w, QStringLiteral("editor-window-online"));
}

TEST_F(EditorWithInstrument, EachActivationAsksAgainAndFollowsTheInstrument)
{
    EditorWindow* w = open();
    DeviceDisplay* lcd = w->header()->deviceDisplay();
    QWidget other;
    other.resize(200, 100);
    for (int round = 1; round <= 2; ++round) {
        sim.editBuffer.replace(378, 20, QByteArray("CHANGED ON PANEL ").append(char('0' + round)).leftJustified(20, ' '));
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, GenerousWaitMs));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { midi.flush(); return requestsReceived() == round; }, GenerousWaitMs));
        EXPECT_FALSE(lcd->onlineShown()); // the request marks the link not connected
        settle();
        EXPECT_TRUE(lcd->onlineShown());
        EXPECT_EQ(lcd->nameLine(), QStringLiteral("CHANGED ON PANEL %1").arg(round));
    }
}

// The piano's status window takes the keyboard while it shows and gives it back as it goes: the
// keys coming back are no activation of the user's, so the instrument is asked nothing and the
// focus stays where it was. Coming back from another window still asks, also when the user went
// there while the status window showed.
TEST_F(EditorWithInstrument, TheKeysBackFromThePianosStatusWindowAskNothing)
{
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    EditorWindow* w = open();
    settle();
    sim.received.clear();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);

    // "i" typed in the editor: the status window shows the velocity and has the keyboard.
    QTest::keyClick(QGuiApplication::focusWindow(), 'i');
    PianoStatusWindow* status = testWindows().pianoStatus.get();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->statusLabel()->text(), "Note Velocity: 105");
    ASSERT_TRUE(statusWindowCameAndWent(w));
    EXPECT_FALSE(w->editBufferRequestTimer()->isActive()) << "no request on its way";
    settle();
    EXPECT_EQ(requestsReceived(), 0);
    EXPECT_EQ(QApplication::focusWidget(), focused);

    // Another window, then the editor again: the user's activation asks.
    ASSERT_TRUE(comeBackFromAnotherWindow(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { midi.flush(); return requestsReceived() == 1; }, GenerousWaitMs));

    // The user goes to another window while the status window shows: coming back asks.
    QTest::keyClick(QGuiApplication::focusWindow(), 'i');
    ASSERT_TRUE(QTest::qWaitFor([status] { return QApplication::activeWindow() == status; }, GenerousWaitMs));
    ASSERT_TRUE(comeBackFromAnotherWindow(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { midi.flush(); return requestsReceived() == 2; }, GenerousWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([status] { return !status->isVisible(); }, GenerousWaitMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->editBufferRequestTimer()->isActive());
    EXPECT_EQ(QApplication::activeWindow(), w);
    settle();
    EXPECT_EQ(requestsReceived(), 2);
}

// The user takes the keyboard to another application while the status window shows: it stays
// there when the status window goes, and the editor, not activated, asks the instrument nothing.
TEST_F(EditorWithInstrument, TheKeysTakenToAnotherApplicationStayThere)
{
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    EditorWindow* w = open();
    settle();
    sim.received.clear();

    QTest::keyClick(QGuiApplication::focusWindow(), 'o');
    PianoStatusWindow* status = testWindows().pianoStatus.get();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([status] { return QApplication::activeWindow() == status; }, GenerousWaitMs));
    // A window that is no widget of the editor's: to the editor, another application's.
    QWindow elsewhere;
    elsewhere.setGeometry(300, 300, 200, 100);
    elsewhere.show();
    elsewhere.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere, GenerousWaitMs));
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    ASSERT_TRUE(QTest::qWaitFor([status] { return !status->isVisible(); }, GenerousWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), &elsewhere);
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_FALSE(w->editBufferRequestTimer()->isActive()) << "no request on its way";
    settle();
    EXPECT_EQ(requestsReceived(), 0);
    EXPECT_EQ(QGuiApplication::focusWindow(), &elsewhere);

    // Back in the editor, the user's activation asks.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { midi.flush(); return requestsReceived() == 1; }, GenerousWaitMs));
}

TEST_F(EditorWithInstrument, SilentInstrumentLeavesTheDisplayOffLine)
{
    sim.replies = SimulatedInstrument::Replies::Missing;
    EditorWindow* w = open();
    const QString before = w->header()->deviceDisplay()->nameLine();
    w->runMenuCommand(QStringLiteral("MidiReceiveCurrentProgram"));
    settle();
    EXPECT_EQ(requestsReceived(), 1);
    EXPECT_FALSE(w->header()->deviceDisplay()->onlineShown());
    EXPECT_EQ(w->header()->deviceDisplay()->nameLine(), before);
}

// The display names the current slot and shows the program the editor has of it: when the
// instrument sends a program for that slot, the screen shows the slot with the program it sent.
TEST_F(EditorWithInstrument, DisplayShowsTheProgramTheInstrumentSendsForItsSlot)
{
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 99; ++p) {
            Program program;
            program.setRecord(InitialProgram::makeBasicProgram());
            program.setName(QStringLiteral("Sync %1-%2").arg(b + 1).arg(p + 1, 2, 10, QLatin1Char('0')));
            sim.banks[std::size_t(b)][std::size_t(p)] = program.recordCopy();
            auto stored = std::make_shared<Program>();
            stored->setRecord(program.recordCopy());
            testCore().editSession.bankImage().setSlot(b, p, stored);
        }
    EditorWindow* w = open();
    settle();
    DeviceDisplay* lcd = w->header()->deviceDisplay();
    const auto onScreen = [lcd] {
        EXPECT_TRUE(screenCaughtUp(lcd)) << "the display never repainted";
        QStringList lines;
        for (const DrawnText& t : textsDrawnBy(lcd))
            if (!t.text.endsWith(QStringLiteral("LINE")))
                lines << t.text;
        return lines.join(QStringLiteral(" | ")).toStdString();
    };
    const auto category = [](int c) { return testCore().editSession.categoryNames()[std::size_t(c)].toStdString(); };
    sim.selectProgram(0, 6); // chosen on the instrument's panel
    settle();
    EXPECT_EQ(onScreen(), category(0) + " | U1 P 07 | Sync 1-07");

    Program sent;
    sent.setRecord(InitialProgram::makeBasicProgram());
    sent.setName(QStringLiteral("FROM THE PANEL"));
    sent.setCategory(3);
    sendFromInstrument(midi, sim, 0, 6, sent.recordCopy());
    EXPECT_EQ(onScreen(), category(3) + " | U1 P 07 | FROM THE PANEL");
}

} // namespace

