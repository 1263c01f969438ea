#include "AppFixture.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "Waits.h"

#include "app/ui/AboutBox.h"
#include "app/ui/AppShell.h"
#include "app/ui/SplashScreen.h"
#include "app/ui/ApplicationMenuBar.h"
#include "model/EditSession.h"
#include "model/Snapshots.h"
#include "app/ui/PreferencesWindow.h"
#include "banks/ui/BankManagerWindow.h"
#include "editor/EditorWindow.h"
#include "editor/DeviceDisplay.h"
#include "editor/EditorHeader.h"
#include "ui/ModalAnswerer.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

#include <stdexcept>

namespace {

class AppShellTest : public AppTest {
protected:
    // Answers the boxes a test expects; any other box fails the test instead of waiting.
    ModalAnswerer answers;

    void start()
    {
        App::StartHooks hooks;
        hooks.midiStartUp = [this] { ++midiStartUps; };
        AppShell::startUp(testCore(), hooks);
        // The shell installs its own message box; tests keep recording instead.
        testCore().notices.setTarget(&notice);
        ASSERT_NE(AppShell::mainWindow(testCore()), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(AppShell::mainWindow(testCore()), GenerousWaitMs));
    }
};

TEST_F(AppShellTest, StartsWithAUsableEditorWindow)
{
    writeFile(SettingsFile::path(), QByteArray("garbage\n\x01\x02\n").repeated(200));
    answers.clickButton("&OK"); // the settings file could not be read: told in the message box
    start();
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].contains("vir2pro.ini"));
    ASSERT_NE(testWindows().editor.get(), nullptr);
    EXPECT_EQ(AppShell::mainWindow(testCore()), testWindows().editor.get());
    const DeviceDisplay* display = testWindows().editor.get()->header()->deviceDisplay();
    Program& edit = testCore().editSession.buffer();
    EXPECT_EQ(display->nameLine(), QString::fromLatin1(edit.nameBytes()).trimmed());
    EXPECT_FALSE(display->nameLine().isEmpty());
    EXPECT_EQ(display->categoryLine(), edit.categoryName(testCore().editSession.categoryNames()));
    EXPECT_EQ(midiStartUps, 1);
    // The bank files are read once the window is open.
    EXPECT_TRUE(testCore().app.bankFilesLoaded());
    ASSERT_TRUE(testCore().editSession.bankImage().slot(0, 0));
    EXPECT_TRUE(testCore().editSession.bankImage().slot(7, 98)->isUsable());
    testWindows().editor.get()->grab().save(QCoreApplication::applicationDirPath() + "/MainWindow.png");
}

// Counts the paint events of one window's widgets (a window's frame may paint only its children).
class WindowPaints final : public QObject {
public:
    int count = 0;
    QWidget* window = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && window
            && static_cast<QWidget*>(watched)->window() == window)
            ++count;
        return false;
    }
};

// The application's own start: the window first, then the MIDI client and the bank files, once
// the window has painted a frame; a window that paints nothing (hidden at once) gets them all the
// same. The MIDI start-up's failure is noted as the start-up before the window notes it.
// Returns how many paints of the window came before the MIDI start-up.
int paintsBeforeMidiOfWindowFirstStart(RecordingNotice& notice, bool hidden)
{
    WindowPaints paints;
    qApp->installEventFilter(&paints);
    int paintsAtMidi = -1;
    App::StartHooks hooks;
    hooks.midiStartUp = [&] {
        paintsAtMidi = paints.count;
        throw std::runtime_error("no service");
    };
    AppShell::startUp(testCore(), hooks, AppShell::StartOrder::WindowFirst);
    testCore().notices.setTarget(&notice);
    paints.window = AppShell::mainWindow(testCore());
    if (hidden)
        AppShell::mainWindow(testCore())->hide();
    EXPECT_EQ(paintsAtMidi, -1);
    EXPECT_FALSE(testCore().app.bankFilesLoaded());
    EXPECT_TRUE(testCore().app.startUpFailures().isEmpty());

    EXPECT_TRUE(QTest::qWaitFor([] { return testCore().app.bankFilesLoaded(); }, GenerousWaitMs));
    EXPECT_EQ(testCore().app.startUpFailures().size(), 1);
    EXPECT_TRUE(testCore().app.startUpFailures().value(0).startsWith("MIDI start-up"));
    EXPECT_TRUE(testCore().editSession.bankImage().slot(7, 98)->isUsable());
    qApp->removeEventFilter(&paints);
    return paintsAtMidi;
}

TEST_F(AppShellTest, WindowFirstStartOpensMidiAndReadsBanksAfterTheFirstFrame)
{
    EXPECT_GT(paintsBeforeMidiOfWindowFirstStart(notice, false), 0);
}

TEST_F(AppShellTest, WindowFirstStartOpensMidiAndReadsBanksOfAWindowThatNeverPaints)
{
    EXPECT_EQ(paintsBeforeMidiOfWindowFirstStart(notice, true), 0);
}

TEST_F(AppShellTest, SplashEndsWithTheFirstEditBufferRequest)
{
    start();
    const QByteArray request = bytesFromHex("F0012C06F7");
    auto requests = [this, &request] {
        midi.flush();
        return midi.sent().count(request);
    };
    EXPECT_TRUE(QTest::qWaitFor([] { return AppShell::splash(testCore())->isVisible(); }, GenerousWaitMs));
    EXPECT_EQ(requests(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&requests] { return requests() >= 1; }, GenerousWaitMs));
    EXPECT_FALSE(AppShell::splash(testCore())->isVisible());
}

// The windows below the shell reach its boxes through the routes start-up installs: the main
// window's about box is modeless, the bank manager's modal.
TEST_F(AppShellTest, WindowsReachTheShellsBoxesThroughTheCommandTable)
{
    start();
    EXPECT_TRUE(qobject_cast<SplashScreen*>(testWindows().editor.get()->splash()));
    EXPECT_TRUE(testWindows().editor.get()->runMenuCommand("HelpAbout"));
    ASSERT_NE(testWindows().about.get(), nullptr);
    EXPECT_TRUE(testWindows().about.get()->isVisible());
    EXPECT_EQ(testWindows().about.get()->windowModality(), Qt::NonModal);
    testWindows().about.destroy();

    testWindows().bankManager.instance().runMenuCommand("HelpAbout");
    ASSERT_NE(testWindows().about.get(), nullptr);
    EXPECT_TRUE(testWindows().about.get()->isVisible());
    EXPECT_EQ(testWindows().about.get()->windowModality(), Qt::ApplicationModal);

    EXPECT_TRUE(testWindows().editor.get()->runMenuCommand("FilePreferences"));
    ASSERT_NE(testWindows().preferences.get(), nullptr);
    EXPECT_TRUE(testWindows().preferences.get()->isVisible());
}

TEST_F(AppShellTest, AnsweringNoKeepsRunningAndWritesNothing)
{
    start();
    answers.clickButton("&No");
    EXPECT_FALSE(AppShell::requestQuit(testCore()));
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].contains("Are you sure you want to exit?"));
    EXPECT_FALSE(testCore().run.quitting());
    EXPECT_TRUE(AppShell::mainWindow(testCore())->isVisible());
    for (const char* name : {"vir2k.dat", "vir2factory.dat", "vir2pro.ini"})
        EXPECT_FALSE(QFileInfo::exists(appPath(name))) << name;
}

TEST_F(AppShellTest, AnsweringYesSavesAndQuits)
{
    start();
    answers.clickButton("&Yes");
    EXPECT_TRUE(AppShell::requestQuit(testCore()));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(testCore().run.quitting());
    EXPECT_EQ(QFileInfo(appPath("vir2k.dat")).size(), DataFiles::AllBanksFileBytes);
    EXPECT_EQ(QFileInfo(appPath("vir2factory.dat")).size(), DataFiles::FactoryFileBytes);
    EXPECT_EQ(linesOf(readFile(appPath("vir2pro.ini"))).size(), 49);
}

TEST_F(AppShellTest, AFailedWriteAtQuitIsReportedAndTheUserMayStay)
{
    start();
    App::runQuitSaves(testCore()); // files of a first save
    const QByteArray oldSettings = readFile(appPath("vir2pro.ini"));
    const QByteArray oldBanks = readFile(appPath("vir2k.dat"));
    testCore().editSession.categoryNames()[1] = "Changed";

    answers.clickButton("&Yes"); // quit
    answers.clickButton("&No");  // ... but not with files unsaved
    {
        FileSizeLimit limit(0);
        EXPECT_FALSE(AppShell::requestQuit(testCore()));
    }
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_TRUE(answers.seen()[1].contains("vir2pro.ini"));
    EXPECT_TRUE(answers.seen()[1].contains("vir2k.dat"));
    EXPECT_FALSE(answers.seen()[1].contains("the file could not be written"))
        << "the summary gives each file's own reason";
    EXPECT_FALSE(testCore().run.quitting());
    EXPECT_EQ(readFile(appPath("vir2pro.ini")), oldSettings);
    EXPECT_EQ(readFile(appPath("vir2k.dat")), oldBanks);

    // Asked again with room to write, the quit goes through.
    answers.clickButton("&Yes");
    EXPECT_TRUE(AppShell::requestQuit(testCore()));
    EXPECT_TRUE(linesOf(readFile(appPath("vir2pro.ini"))).contains("Changed"));
}

TEST_F(AppShellTest, AddSnapshotStoresTheEditBufferFromMenuAndShortcut)
{
    const Snapshots& snapshots = testCore().snapshots;
    start();
    EditorWindow* w = testWindows().editor.get();
    QAction* add = w->menuAction(QStringLiteral("SnapShotAddSnapshot"));
    ASSERT_TRUE(add);
    ASSERT_TRUE(add->isEnabled());

    Program& edit = testCore().editSession.buffer();
    edit.setName(QStringLiteral("First"));
    add->trigger();
    ASSERT_EQ(snapshots.count(), 1);
    const QByteArray first = edit.record();
    EXPECT_EQ(snapshots.program(0)->record(), first);

    // The shortcut takes the same road; the snapshot is a copy the later edit does not reach.
    edit.setName(QStringLiteral("Second"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(snapshots.count(), 2);
    EXPECT_EQ(snapshots.program(0)->record(), first);
    EXPECT_EQ(snapshots.program(1)->record(), edit.record());
}

TEST_F(AppShellTest, VoiceBringsTheMainWindowBack)
{
    start();
    AppShell::mainWindow(testCore())->hide();
    // The "Voice" item of the application's menu bar.
    ApplicationMenuBar bar(testCore().commands);
    bar.voiceItem()->trigger();
    EXPECT_TRUE(AppShell::mainWindow(testCore())->isVisible());
}

} // namespace
