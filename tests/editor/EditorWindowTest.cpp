/*
 * Drives the editor window through the shared editor fixture. It covers opening and reopening the
 * window, its splash, and the edit-buffer request that follows the first showing and each later
 * activation. It also covers key routing to the computer-key piano, the close and full-screen
 * rules, and the bank pane. open() builds the window or returns the one already open, and
 * requestsSent() and sent() count and list what went to the instrument. Checks that depend on
 * timing wait with QTest::qWaitFor for up to GenerousWaitMs rather than sleeping a fixed time, so
 * they still pass on a slow machine.
 */
#include "FreshCore.h"
#include "EditorFixture.h"
#include "params/ParameterEntries.h"
#include "Waits.h"
#include "app/App.h"
#include "banks/ui/BankGridsPanel.h"
#include "banks/ui/ProgramBrowserStrip.h"
#include "controls/ui/PaneScroll.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "editor/PageBar.h"
#include "midi/ProgramDumps.h"

#include "model/Program.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

// The cases mark out the rule: exactly 1200 gives 1200, 1254 and anything wider gives 1254, and
// every other width, smaller ones such as 800 included, gives 1024. 1199, 1201 and 1253 probe each
// side of the two special values.
TEST(EditorWindowWidth, FollowsTheScreensAvailableWidth)
{
    const std::pair<int, int> cases[] = {{1200, 1200}, {1199, 1024}, {1201, 1024}, {1253, 1024},
                                         {1254, 1254}, {2560, 1254}, {800, 1024}};
    for (auto [available, width] : cases)
        EXPECT_EQ(EditorWindow::widthForScreen(available), width) << available;
}

TEST_F(EditorTest, OpensOnTheFirstEditorPageWithTheEditBufferShown)
{
    EditorWindow* w = open();
    EXPECT_EQ(open(), w); // one instance
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavrin"));
    EXPECT_EQ(w->bodyHeight(), EditorWindow::DesignHeight);
    EXPECT_EQ(displayType(), DisplayModes::EditorMode);
    EXPECT_EQ(testCore().parameters.shownPage(), 0);
    EXPECT_FALSE(w->editStrip()->isHidden());
    // The program browser, generator and morpher panes start hidden and parked at
    // DisplayModes::ParkedTop; the casts give the initializer list a single element type.
    for (QWidget* pane : {w->programBrowser(), static_cast<QWidget*>(w->generatorPane()), static_cast<QWidget*>(w->morpherPane())}) {
        EXPECT_TRUE(pane->isHidden());
        EXPECT_EQ(pane->y(), DisplayModes::ParkedTop);
    }
    // The device display shows the edit buffer with the current slot, and no answer yet.
    Program& edit = testCore().editSession.buffer();
    const DeviceDisplay* lcd = w->header()->deviceDisplay();
    // A fresh session sits on slot U1 P 01; the name line is the edit buffer's name bytes read as
    // Latin-1 with surrounding whitespace trimmed, so it matches whatever the buffer holds.
    EXPECT_EQ(lcd->slotLine(), QStringLiteral("U1 P 01"));
    EXPECT_EQ(lcd->nameLine(), QString::fromLatin1(edit.nameBytes()).trimmed());
    EXPECT_EQ(lcd->categoryLine(), edit.categoryName(testCore().editSession.categoryNames()));
    EXPECT_FALSE(lcd->onlineShown());
    EXPECT_EQ(lcd->geometry(), QRect(60, 10, 240, 62));
    grab(w, QStringLiteral("editor-window"));
}

TEST_F(EditorTest, DestroyedWindowIsCreatedAnew)
{
    EditorWindow* first = open();
    // Writes a marker name into the first window's display so that the check after reopening can
    // tell a rebuilt display from the old one.
    first->header()->deviceDisplay()->showProgram(QStringLiteral("X"), QString(), QString());
    testWindows().editor.destroy();
    EXPECT_EQ(window(), nullptr);
    EditorWindow* second = open();
    EXPECT_EQ(window(), second);
    EXPECT_NE(second->header()->deviceDisplay()->nameLine(), QStringLiteral("X"));
}

TEST_F(EditorTest, FirstRequestLeavesOnlyWhenTheSplashHasEnded)
{
    EditorWindow* w = open(true);
    auto* splash = qobject_cast<SplashScreen*>(w->splash());
    ASSERT_TRUE(splash);
    EXPECT_EQ(requestsSent(), 0); // the activation after opening asks for nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash->isHidden(); }, GenerousWaitMs));
    // The splash covers the whole window body, from the origin to the body's width and height.
    EXPECT_EQ(splash->geometry(), QRect(0, 0, w->bodyWidth(), w->bodyHeight()));
    grab(w, QStringLiteral("editor-window-splash"));
    // Shown from 0.2 s to 2.75 s after the opening; the request 100 ms after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash->isHidden(); }, GenerousWaitMs));
    // Hiding the splash does not itself send; the request waits on the edit-buffer request timer.
    EXPECT_EQ(requestsSent(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestsSent() == 1; }, GenerousWaitMs));
    EXPECT_EQ(sent().last(), editBufferRequest());
    // Pending events are processed so that a second, stray start of the timer would show before
    // the timer and the count are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->editBufferRequestTimer()->isActive()) << "no further request on its way";
    EXPECT_EQ(requestsSent(), 1);
}

TEST_F(EditorTest, ResizeDuringTheSplashHidesItButTheRequestStillFollows)
{
    EditorWindow* w = open(true);
    auto* splash = qobject_cast<SplashScreen*>(w->splash());
    ASSERT_TRUE(splash);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash->isHidden(); }, GenerousWaitMs));
    // Shrinking the window by 50 pixels while the splash shows hides it early; the wait that
    // follows proves the request is still sent, once.
    w->resize(w->width() - 50, w->height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash->isHidden(); }, GenerousWaitMs));
    EXPECT_EQ(requestsSent(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestsSent() == 1; }, GenerousWaitMs));
}

TEST_F(EditorTest, WithoutTheShellsSplashTheWindowOpensAndAsksNothing)
{
    // Clearing the fixture's splash pane before opening leaves the window with no splash at all,
    // the case under test.
    panes.splash = nullptr;
    EditorWindow* w = open(true);
    EXPECT_EQ(w->splash(), nullptr);
    // Past the splash timer, which finds nothing to show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->splashTimer()->isActive(); }, GenerousWaitMs));
    w->resize(w->width() - 50, w->height()); // the layout's splash hiding finds none either
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->editBufferRequestTimer()->isActive()) << "no request on its way";
    EXPECT_EQ(requestsSent(), 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(EditorTest, EveryLaterActivationAsksOnce)
{
    EditorWindow* w = open();
    QWidget other;
    other.resize(200, 100);

    // Shows and activates x, then waits until it is the active window; a false result within
    // GenerousWaitMs stops the test through the ASSERTs.
    auto activate = [](QWidget* x) {
        x->show();
        x->activateWindow();
        return QTest::qWaitForWindowActive(x, GenerousWaitMs);
    };
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(activate(&other));
        ASSERT_TRUE(activate(w));
        EXPECT_EQ(requestsSent(), round - 1); // not at once: 100 ms later
        EXPECT_TRUE(QTest::qWaitFor([&] { return requestsSent() == round; }, GenerousWaitMs)) << round;
    }
    // Two activations less than 100 ms apart give one request: the second one starts the wait
    // anew. (On a busy machine they may come further apart; each wait that ran out asks once.)
    QSignalSpy waitsRunOut(w->editBufferRequestTimer(), &QTimer::timeout);
    QElapsedTimer apart;
    ASSERT_TRUE(activate(&other));
    apart.start();
    ASSERT_TRUE(activate(w));
    ASSERT_TRUE(activate(&other));
    ASSERT_TRUE(activate(w));
    // Measured from just before the first activation of w to after the last; under 100 ms means
    // each activation restarted the wait before it could run out.
    const bool closeTogether = apart.elapsed() < 100;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->editBufferRequestTimer()->isActive(); }, GenerousWaitMs));
    QCoreApplication::processEvents();
    // Two requests come from the loop's rounds, plus one for each wait in this block that ran out.
    EXPECT_EQ(requestsSent(), 2 + waitsRunOut.count());
    if (closeTogether) {
        EXPECT_EQ(requestsSent(), 3);
    }
}

TEST_F(EditorTest, KeysGoToThePianoExceptHomeAndEsc)
{
    QStringList played;
    testCore().commands.playComputerKey.setHandler([&played](const QString& key) { played << key; });
    EditorWindow* w = open();

    QTest::keyClick(w, Qt::Key_Z);
    QTest::keyClick(w, Qt::Key_Q); // a key the piano ignores still goes there
    QTest::keyClick(w, Qt::Key_Home);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(played, (QStringList{QStringLiteral("z"), QStringLiteral("q")}));

    // Esc also makes a hidden menu bar visible again.
    w->menuBar()->setVisible(false);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->menuBar()->isVisible());
}

TEST_F(EditorTest, NoKeyCountsAsHandled)
{
    EditorWindow* w = open();
    for (int key : {int(Qt::Key_A), int(Qt::Key_Home), int(Qt::Key_Escape)}) {
        // Only A carries text; Home and Esc carry none. Each event is built by hand and sent
        // straight to the window, so isAccepted reports what the window itself did with it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? QStringLiteral("a") : QString());
        QApplication::sendEvent(w, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
}

TEST_F(EditorTest, CloseButtonLeavesTheWindowOpenUntilTheApplicationQuits)
{
    EditorWindow* w = open();
    // close() returns false and the window stays visible; after setApplicationQuitting(true) the
    // same call succeeds.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    w->setApplicationQuitting(true);
    EXPECT_TRUE(w->close());
}

TEST_F(EditorTest, FullScreenTwiceComesBackWithTheMenuBar)
{
    EditorWindow* w = open();
    // The same menu command toggles, so running it twice returns to a normal window with its menu
    // bar.
    EXPECT_TRUE(w->runMenuCommand(QStringLiteral("OptionsFullScreen")));
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_FALSE(w->menuBar()->isVisible());
    EXPECT_TRUE(w->runMenuCommand(QStringLiteral("OptionsFullScreen")));
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_TRUE(w->menuBar()->isVisible());

    // Esc leaves full screen and brings the menu bar back.
    w->runMenuCommand(QStringLiteral("OptionsFullScreen"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_TRUE(w->menuBar()->isVisible());
}

} // namespace

TEST_F(EditorTest, BankPaneIsTheProgramBrowser)
{
    EditorWindow* w = open();
    auto* strip = qobject_cast<ProgramBrowserStrip*>(w->programBrowser());
    ASSERT_NE(strip, nullptr);
    // Clicking the page bar's banks button switches the display to bank mode.
    w->header()->pageBar()->banksButton()->click();
    ASSERT_EQ(displayType(), DisplayModes::BankMode);
    EXPECT_FALSE(strip->isHidden());
    // The bank grids reach beyond the window: the strip's scroll bar takes its lowest pixels.
    EXPECT_EQ(strip->bankGrids()->height(), strip->height() - 28 - PaneScroll::BarHeight);
    EXPECT_EQ(strip->bankGrids()->pos(), QPoint(0, 26));
    // The bank grids answer for the selection made anywhere.
    ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 3, 12);
    ProgramGrid* grid = strip->bankGrids()->bankGrid(3);
    EXPECT_EQ(grid->selectedRow(), 12);
    grab(w, QStringLiteral("editor-window-banks"));

    // A typed key goes on from the grid to the keyboard piano.
    QStringList played;
    testCore().commands.playComputerKey.setHandler([&played](const QString& key) { played << key; });
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(played, QStringList{QStringLiteral("z")});

    // A double click on a row opens the parameter editor at its first page.
    qint64 ticks = 1000;
    // Replaces the double-click clock with a counter stepped by hand, so the two presses are 5
    // ticks apart however fast the machine runs.
    testCore().doubleClick.setTickSource([&ticks] { return ticks; });
    grid->press(30, 60, false, false);
    ticks += 5;
    grid->press(30, 60, false, false);
    EXPECT_EQ(displayType(), DisplayModes::EditorMode);
    EXPECT_EQ(testCore().parameters.shownPage(), 0);
    EXPECT_TRUE(strip->isHidden());
}
