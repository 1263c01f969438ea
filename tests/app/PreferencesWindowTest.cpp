/*
 * Drives the preferences window, reached through the test windows' preferences holder, against the
 * shared test core's settings. It checks the layout and texts, the fit of each choice, how stored
 * values are shown, how each choice takes effect at once on the wheel step, and what closing
 * writes to the preferences file. The file keeps the wheel line with the opposite sign to the
 * settings' preference(0): a stored 1 means a notch up lowers values. Each test starts from
 * default settings, and opening goes through showInstance and waits until the window is on screen.
 */
#include "AppFixture.h"
#include "ui/TestWindows.h"
#include "Waits.h"

#include "app/ui/AppShell.h"
#include "app/ui/ApplicationMenuBar.h"
#include "app/ui/PreferencesWindow.h"
#include "editor/EditorWindow.h"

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

class PreferencesWindowTest : public AppTest {
protected:
    // Default settings for each test, so that choices made by an earlier test are not shown here.
    PreferencesWindowTest() { settings = platform::Settings(); }

    platform::Settings& settings = testCore().settings;

    PreferencesWindow* open()
    {
        // showInstance makes the window if needed and shows it; the wait makes sure geometry and
        // clicks act on an exposed window.
        PreferencesWindow* w = &testWindows().preferences.showInstance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
};

TEST_F(PreferencesWindowTest, LayoutAndTexts)
{
    PreferencesWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "Preferences");
    EXPECT_EQ(w->width(), 492);
    EXPECT_EQ(w->tabs()->count(), 1);
    EXPECT_EQ(w->tabs()->tabText(0), "Editor Controls");
    EXPECT_EQ(w->wheelCaption()->text(), "Mouse wheel value adjustment:");
    EXPECT_EQ(w->knobCaption()->text(), "Knob value adjustments");
    ASSERT_EQ(w->choiceBoxes()[0]->count(), 2);
    EXPECT_EQ(w->choiceBoxes()[0]->itemText(1), "Scroll Up to Increase values");
    ASSERT_EQ(w->choiceBoxes()[1]->count(), 3);
    EXPECT_EQ(w->choiceBoxes()[1]->itemText(2), "Linear -vertical/horizontal");
    EXPECT_EQ(w->closeButton()->text(), "OK");
    // Where the window has its own menu bar, the bar adds its height above the 311 pixels of
    // content.
    const int top = w->appMenuBar() ? w->appMenuBar()->height() : 0;
    EXPECT_EQ(w->height(), 311 + top);
    EXPECT_EQ(w->choiceBoxes()[1]->geometry(), QRect(256, 111, 202, 20));
    EXPECT_EQ(w->closeButton()->geometry(), QRect(361, 284, 80, 22));
    w->grab().save(QCoreApplication::applicationDirPath() + "/PreferencesWindow.png");
}

TEST_F(PreferencesWindowTest, EveryChoiceFitsItsBox)
{
    PreferencesWindow* w = open();
    for (QComboBox* box : w->choiceBoxes()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = QRect(QPoint(0, 0), box->size());
        // The text field's width as the style lays out a box of this size, smaller than the box by
        // its frame and arrow; every item must fit within it in the box's font.
        const int room = box->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                             .width();
        EXPECT_EQ(box->size(), QSize(202, 20));
        for (int row = 0; row < box->count(); ++row)
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->itemText(row)), room)
                << box->itemText(row).toStdString();
    }
}

TEST_F(PreferencesWindowTest, ShowsTheStoredChoices)
{
    // The wheel step 1 (as at start-up) raises values with the wheel turned up.
    settings.setPreference(0, -1);
    settings.setPreference(1, 1);
    // Preference -1 is shown as the scroll-down choice, and knob value 1 as the second row.
    PreferencesWindow* w = open();
    EXPECT_EQ(w->choiceBoxes()[0]->currentText(), "Scroll Down to Increase values");
    EXPECT_EQ(w->choiceBoxes()[1]->currentIndex(), 1);
    // Showing them changes nothing.
    EXPECT_EQ(settings.preference(0), -1);

    settings.setPreference(0, 1);
    // activated() reloads the boxes from the settings, so a value changed behind an open window
    // appears once the window is activated.
    w->activated();
    EXPECT_EQ(w->choiceBoxes()[0]->currentText(), "Scroll Up to Increase values");
}

TEST_F(PreferencesWindowTest, ChoicesTakeEffectAtOnceAndClosingWritesTheFile)
{
    // The file keeps the wheel as it always has: 1 "Scroll Down to Increase values", -1 "Scroll Up".
    const struct {
        // row is the wheel box row chosen last before closing, and line is what the file's seventh
        // line must then read.
        int row;
        const char* line;
    } cases[] = {{0, "1"}, {1, "-1"}};
    for (const auto& c : cases) {
        // Each pass rewrites the file and reads it again, so the second pass does not start from
        // the file the first pass wrote.
        writeFile(PreferencesFile::path(), joinLines({"a", "b", "c", "d", "e", "f", "1", "0"}));
        ASSERT_TRUE(PreferencesFile::read(settings));
        PreferencesWindow* w = open();
        w->choiceBoxes()[0]->setCurrentIndex(0); // "Scroll Down to Increase values"
        // Row 0 sets preference -1 at once, and wheelStepped then takes one notch up from 10 down
        // to 9.
        EXPECT_EQ(settings.preference(0), -1);
        EXPECT_EQ(settings.wheelStepped(10, 1), 9) << "a notch up lowers";
        w->choiceBoxes()[0]->setCurrentIndex(1); // "Scroll Up to Increase values"
        EXPECT_EQ(settings.preference(0), 1);
        EXPECT_EQ(settings.wheelStepped(10, 1), 11) << "a notch up raises";
        w->choiceBoxes()[1]->setCurrentIndex(2);
        EXPECT_EQ(settings.preference(1), 2);
        // The choice in force at closing decides the wheel line written: row 0 writes 1 and row 1
        // writes -1, the reverse of the preference values.
        w->choiceBoxes()[0]->setCurrentIndex(c.row);

        QTest::mouseClick(w->closeButton(), Qt::LeftButton);
        // Closing deletes the window later; sending the deferred deletions lets the holder report
        // it gone before the next pass opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(testWindows().preferences.get(), nullptr); // closing destroys it
        const QStringList lines = linesOf(readFile(PreferencesFile::path()));
        // The file is written with 27 lines whatever its length was, keeping the six text lines as
        // they were read.
        ASSERT_EQ(lines.size(), 27);
        EXPECT_EQ(lines.mid(0, 6), (QStringList{"a", "b", "c", "d", "e", "f"}));
        EXPECT_EQ(lines[6], c.line) << w->choiceBoxes()[0]->itemText(c.row).toStdString();
        EXPECT_EQ(lines[7], "2");
    }
}

// A file written before keeps its choice: shown in the window, in force on the wheel, and written
// back as it was.
TEST_F(PreferencesWindowTest, AFileWrittenBeforeKeepsItsWheelChoice)
{
    const struct {
        const char* line;
        const char* shown;
        int notchUpGives; // from 10
    } cases[] = {{"1", "Scroll Down to Increase values", 9}, {"-1", "Scroll Up to Increase values", 11}};
    for (const auto& c : cases) {
        writeFile(PreferencesFile::path(), joinLines({"", "", "", "", "", "", c.line, "0"}));
        // Settings are reset between passes, so the second case reads the file into defaults and
        // not into the first case's values.
        settings = platform::Settings();
        ASSERT_TRUE(PreferencesFile::read(settings));
        // Line "1" gives 9 and line "-1" gives 11: the stored sign is in force on the wheel as
        // soon as the file is read.
        EXPECT_EQ(settings.wheelStepped(10, 1), c.notchUpGives) << c.line;
        PreferencesWindow* w = open();
        EXPECT_EQ(w->choiceBoxes()[0]->currentText(), c.shown) << c.line;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // value(6) yields an empty string if the file comes back shorter, so a short file fails
        // the comparison instead of reading past the end.
        EXPECT_EQ(linesOf(readFile(PreferencesFile::path())).value(6), c.line);
    }
}

TEST_F(PreferencesWindowTest, AFailedWriteIsReported)
{
    PreferencesWindow* w = open();
    {
        // A size limit of zero makes the write done on closing fail, and that failure should give
        // exactly one notice naming the file.
        FileSizeLimit limit(0);
        w->close();
    }
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("vir2rf.ini"));
}

TEST_F(PreferencesWindowTest, ApplicationMenuBarBringsTheMainWindowBack)
{
    // Where the platform supplies its own application menu bar, the window has no bar of its own
    // to test.
    if (ApplicationMenuBar::platformHasApplicationMenuBar())
        GTEST_SKIP() << "the application menu bar is the platform's own here";
    PreferencesWindow* w = open();
    ASSERT_NE(w->appMenuBar(), nullptr);
    auto* bar = qobject_cast<ApplicationMenuBar*>(w->appMenuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->editMenu()->title(), "Edit");
    ASSERT_EQ(bar->editMenu()->actions().size(), 1);
    EXPECT_EQ(bar->voiceItem()->text(), "Voice");
    // The editor window is made and then hidden, so that triggering the Voice item can be seen to
    // show it again.
    EditorWindow* editor = AppShell::editorWindow(testCore(), EditorPanes{});
    editor->hide();
    bar->voiceItem()->trigger();
    EXPECT_TRUE(editor->isVisible());
}

} // namespace
