/*
 * Drives the preferences window through PrefWin's static showWindow and existing() against the
 * shared test core's settings. It checks the window's layout and texts, whether each choice fits
 * its box, and how stored values are shown. It also checks that a choice is written straight into
 * the settings and that closing writes the preferences file or reports a failed write. Each test
 * starts from default settings and leaves no window behind, because the fixture deletes whatever
 * window existing() still returns.
 */
#include "AppFixture.h"
#include "Waits.h"

#include "app/ui/AppShell.h"
#include "app/ui/MenuBarApp.h"
#include "app/ui/PrefWin.h"
#include "editor/EditX.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class PrefWinTest : public AppTest {
protected:
    // Resets the shared settings so that no earlier test's choices carry over into what the window
    // shows.
    PrefWinTest() { settings = Settings(); }
    ~PrefWinTest() override
    {
        // A test that never closes the window would otherwise leave it for the next test, whose
        // open() would find it already there.
        if (PrefWin* w = PrefWin::existing())
            delete w;
    }

    Settings& settings = testCore().settings;

    PrefWin* open()
    {
        // showWindow makes or raises the single window, existing() then returns it, and the wait
        // makes sure it is on screen before geometry or clicks are checked.
        PrefWin::showWindow(settings, testCore().notices);
        PrefWin* w = PrefWin::existing();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
};

TEST_F(PrefWinTest, LayoutAndTexts)
{
    PrefWin* w = open();
    EXPECT_EQ(w->windowTitle(), "Preferences");
    EXPECT_EQ(w->width(), 492);
    EXPECT_EQ(w->TabPanel1->count(), 1);
    EXPECT_EQ(w->TabPanel1->tabText(0), "Editor Controls");
    EXPECT_EQ(w->ST[4]->text(), "Mouse wheel value adjustment:");
    EXPECT_EQ(w->ST[5]->text(), "Knob value adjustments");
    ASSERT_EQ(w->ECcom[0]->count(), 2);
    EXPECT_EQ(w->ECcom[0]->itemText(1), "Scroll Up to Increase values");
    ASSERT_EQ(w->ECcom[1]->count(), 3);
    EXPECT_EQ(w->ECcom[1]->itemText(2), "Linear -vertical/horizontal");
    EXPECT_EQ(w->PushButton1->text(), "OK");
    // Where the window carries its own menu bar, that bar sits above the content, so the expected
    // height grows by the bar's height.
    const int top = w->appMenuBar ? w->appMenuBar->height() : 0;
    EXPECT_EQ(w->height(), 311 + top);
    EXPECT_EQ(w->ECcom[1]->geometry(), QRect(256, 111, 202, 20));
    EXPECT_EQ(w->PushButton1->geometry(), QRect(361, 284, 80, 22));
    w->grab().save(QCoreApplication::applicationDirPath() + "/PrefWin.png");
}

TEST_F(PrefWinTest, EveryChoiceFitsItsBox)
{
    PrefWin* w = open();
    for (QComboBox* box : w->ECcom) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = QRect(QPoint(0, 0), box->size());
        // The room a choice gets is the width of the box's text field as the current style lays it
        // out, which is narrower than the box by its frame and arrow; each item's width in the
        // box's font must fit inside it.
        const int room = box->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                             .width();
        EXPECT_EQ(box->size(), QSize(202, 20));
        for (int row = 0; row < box->count(); ++row)
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->itemText(row)), room)
                << box->itemText(row).toStdString();
    }
}

TEST_F(PrefWinTest, ShowsTheStoredChoices)
{
    // The wheel step 1 (as at start-up) raises values with the wheel turned up.
    settings.Pref_Control[0] = -1;
    settings.Pref_Control[1] = 1;
    // With the wheel value -1 stored, the first box shows the scroll-down choice, and the knob
    // value 1 selects the second row of the second box.
    PrefWin* w = open();
    EXPECT_EQ(w->ECcom[0]->currentText(), "Scroll Down to Increase values");
    EXPECT_EQ(w->ECcom[1]->currentIndex(), 1);
    // Showing them changes nothing.
    EXPECT_EQ(settings.Pref_Control[0], -1);

    settings.Pref_Control[0] = 1;
    // Event_Activate reads the settings into the boxes again, so a value changed while the window
    // is open shows once the window is activated.
    w->Event_Activate();
    EXPECT_EQ(w->ECcom[0]->currentText(), "Scroll Up to Increase values");
}

TEST_F(PrefWinTest, ChoicesTakeEffectAtOnceAndClosingWritesTheFile)
{
    // Six text lines, then wheel 1 and knob 0; the write done on closing must keep the six text
    // lines as they were read.
    writeFile(Pref_Module::path(), joinLines({"a", "b", "c", "d", "e", "f", "1", "0"}));
    ASSERT_TRUE(Pref_Module::read(settings));
    PrefWin* w = open();
    w->ECcom[0]->setCurrentIndex(0); // "Scroll Down to Increase values"
    // Each choice goes into the settings as soon as it is made, with no click on OK needed.
    EXPECT_EQ(settings.Pref_Control[0], -1);
    w->ECcom[0]->setCurrentIndex(1); // "Scroll Up to Increase values"
    EXPECT_EQ(settings.Pref_Control[0], 1);
    w->ECcom[1]->setCurrentIndex(2);
    EXPECT_EQ(settings.Pref_Control[1], 2);
    // Row 0 is the last wheel choice before closing, so the file's wheel line should then read -1.
    w->ECcom[0]->setCurrentIndex(0);

    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    // The window removes itself with a deferred delete; running the posted deletions here lets
    // existing() report it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PrefWin::existing(), nullptr); // closing destroys it
    const QStringList lines = linesOf(readFile(Pref_Module::path()));
    // The written file has 27 lines even though only 8 were read.
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(lines[6], "-1");
    EXPECT_EQ(lines[7], "2");
}

TEST_F(PrefWinTest, AFailedWriteIsReported)
{
    PrefWin* w = open();
    {
        // A file size limit of zero makes the write that closing does fail; the limit's scope
        // covers only the close.
        FileSizeLimit limit(0);
        w->close();
    }
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("vir2rf.ini"));
}

TEST_F(PrefWinTest, ApplicationMenuBarBringsTheMainWindowBack)
{
    if (MenuBarApp::platformHasApplicationMenuBar())
        GTEST_SKIP() << "the application menu bar is the platform's own here";
    PrefWin* w = open();
    ASSERT_NE(w->appMenuBar, nullptr);
    auto* bar = qobject_cast<MenuBarApp*>(w->appMenuBar);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->EditMenu->title(), "Edit");
    ASSERT_EQ(bar->EditMenu->actions().size(), 1);
    EXPECT_EQ(bar->VoiceMenu->text(), "Voice");
    // The editor is made and then hidden, so that triggering the Voice item can be seen to bring
    // it back.
    EditX* editor = AppShell::editorWindow(testCore(), EditorPanes{});
    editor->hide();
    bar->VoiceMenu->trigger();
    EXPECT_TRUE(editor->isVisible());
    // Destroys the editor made here so that it does not outlive the test.
    EditX::destroyInstance();
}

} // namespace
