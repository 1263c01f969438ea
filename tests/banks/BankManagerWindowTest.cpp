#include "TestLibrary.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "BankManagerFixture.h"
#include "app/App.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "banks/ui/BankManagerCategoryLabel.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "banks/LibraryFileLoading.h"
#include "banks/ui/BankManagerMenus.h"
#include "controls/ui/ArrowButton.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/ui/PictureButton.h"
#include "files/DataFiles.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "ui/DesktopDrop.h"
#include "ui/DrawnTexts.h"
#include "ui/RightClick.h"
#include "ui/SavedPictures.h"
#include "ui/WindowActivation.h"
#include "ScriptedMenus.h"
#include "Waits.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelection>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace ProgramCategories;

namespace {

class BankManagerWindowTest : public BankManagerTest {
protected:
    static void writeLibrary(const QByteArray& bytes)
    {
        QDir().mkpath(platform::appFolder());
        QFile f(platform::appFile(QStringLiteral("Vir2lib.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readLibrary()
    {
        QFile f(platform::appFile(QStringLiteral("Vir2lib.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The window open and active, that many programs of category 5 in the library grid, and rows
    // 1 and 2 of both grids chosen by the user's clicks.
    static BankManagerWindow* openWithRowsOneAndTwoChosen(int libraryPrograms);
};

TEST_F(BankManagerWindowTest, ControlsStandWhereTheDesignPutsThem)
{
    BankManagerWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Vir 2 Bank Manager");
    EXPECT_EQ(w->surface()->size(), QSize(1020, 606));
    EXPECT_TRUE(w->isOpen());

    struct Place {
        QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {w->bankPane().grid(), QRect(6, 67, 398, 606 - 67 - 20)},
        {w->arrowButton(0), QRect(423, 91, 34, 141)},
        {w->arrowButton(1), QRect(423, 247, 34, 141)},
        {w->libraryPane().categoryMarker(), QRect(465, 69, 12, 12)},
        {w->libraryPane().moveTargetButton(), QRect(706, 69, 30, 14)},
        {w->bankPane().caption(), QRect(6, 25, 69, 15)},
        {w->bankPane().useLoadedData(), QRect(126, 26, 130, 14)},
        {w->libraryPane().autoAudition(), QRect(762, 26, 116, 16)},
        {w->bankPane().bankButton(0), QRect(6, 46, 46, 18)},
        {w->bankPane().bankButton(7), QRect(342, 46, 46, 18)},
        {commandButton(w, 0), QRect(530, 3, 149, 18)},
        {commandButton(w, 1), QRect(6, 3, 56, 18)},
        {commandButton(w, 4), QRect(186, 3, 56, 18)},
        {commandButton(w, 5), QRect(762, 2, 56, 18)},
        {commandButton(w, 7), QRect(702, 2, 56, 18)},
        {commandButton(w, 8), QRect(882, 2, 56, 18)},
        {w->bankPane().editButton(), QRect(335, 3, 56, 18)},
        {w->libraryPane().editButton(), QRect(942, 2, 56, 18)},
        {w->libraryPane().categoryLabel(0), QRect(488, 65, 170, 18)},
        {w->libraryPane().categoryLabel(25), QRect(488, 565, 170, 18)},
        {w->libraryPane().categoryCount(2), QRect(667, 107, 34, 13)},
        {w->libraryPane().categoryCount(3), QRect(667, 125, 34, 13)},
        {w->libraryPane().categoryCount(25), QRect(667, 565, 34, 13)},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.rect);
    }
    // The library grid: left, top and width as laid out, empty: its header alone.
    EXPECT_EQ(w->libraryPane().grid()->geometry(), QRect(748, 67, 263, 18));
    EXPECT_EQ(w->libraryPane().grid()->columnCount(), 3);
    EXPECT_EQ(w->libraryPane().grid()->header()->sectionSize(0), 60);
    EXPECT_TRUE(w->libraryPane().grid()->isColumnHidden(2));
    EXPECT_EQ(w->bankPane().grid()->columnCount(), 4);
    EXPECT_TRUE(w->bankPane().grid()->isColumnHidden(3));
    EXPECT_EQ(w->bankPane().grid()->headerItem()->text(2), "Category");
    for (const BankManagerGrid* grid : {w->bankPane().grid(), w->libraryPane().grid()}) {
        EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_FALSE(grid->showDropIndicator());
        EXPECT_FALSE(grid->isSortingEnabled());
        EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Captions given when the controls open.
    const char* bankCaptions[] = {"U - 1", "U - 2", "U - 3", "U - 4", "F - 1", "F - 2", "F - 3", "F - 4"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w->bankPane().bankButton(i)->caption(), bankCaptions[i]);
        EXPECT_FALSE(w->bankPane().bankButton(i)->hasCommand());
    }
    const char* pushCaptions[] = {"Add Current Program", "Load", "Save", "Receive", "Transmit", "Load", "Save", "New", "Import"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(commandButton(w, i)->caption(), pushCaptions[i]);
    EXPECT_EQ(w->bankPane().editButton()->caption(), "Edit");
    EXPECT_EQ(w->libraryPane().editButton()->toolTip(), "Edit Program from Library");
    EXPECT_EQ(w->bankPane().useLoadedData()->caption(), "Use Loaded Data");
    EXPECT_EQ(w->libraryPane().autoAudition()->caption(), "Auto Audition");
    EXPECT_FALSE(w->bankPane().useLoadedData()->isOn());
    EXPECT_FALSE(w->libraryPane().autoAudition()->isOn());
    EXPECT_EQ(w->arrowButton(0)->facing(), 1);
    EXPECT_EQ(w->arrowButton(1)->facing(), 0);

    // Category labels: category 0 by its fixed text, the others by their names, as they stand.
    EXPECT_EQ(w->libraryPane().categoryLabel(0)->text(), "Library (Not Assigned)");
    for (int i = 1; i < 26; ++i)
        EXPECT_EQ(w->libraryPane().categoryLabel(i)->text(), testCore().editSession.categoryNames()[std::size_t(i)]);
    EXPECT_TRUE(w->libraryPane().categoryLabel(0)->font().bold());
    for (int i = 0; i < LibraryPane::Categories; ++i)
        EXPECT_EQ(w->libraryPane().categoryCount(i)->text(), "-");
}

TEST_F(BankManagerWindowTest, ResizingChangesOnlyTheGridHeights)
{
    BankManagerWindow* w = open();
    const int bar = w->menuBar()->sizeHint().height();
    EXPECT_EQ(w->minimumSize(), QSize(400, 200 + bar));
    for (int i = 0; i < 23; ++i)
        testLibrary().addQuietly(*programOf(record(i, 0)), 0);
    w->libraryPane().showCategoryFromTop(0);
    const QRect label = w->libraryPane().categoryLabel(12)->geometry();
    const QRect button = w->bankPane().bankButton(3)->geometry();
    w->resize(1020, 800 + bar);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->bankPane().grid()->height(), 800 - 67 - 20);
    // 23 rows need 524 pixels: room now, so no scroll bar.
    EXPECT_EQ(w->libraryPane().grid()->height(), 23 * 22 + 18);
    EXPECT_EQ(w->libraryPane().grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->libraryPane().categoryLabel(12)->geometry(), label);
    EXPECT_EQ(w->bankPane().bankButton(3)->geometry(), button);
}

TEST_F(BankManagerWindowTest, MenuBarHoldsSevenMenusAndNamesTheBankOnShow)
{
    BankManagerWindow* w = open();
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"File", "&Bank", "Librarian", "MIDI", "Sound Generators", "Options", "Help"}));

    // Every shortcut of the bar is distinct.
    std::set<QString> shortcuts;
    int withShortcut = 0;
    for (const auto& e : BankManagerMenus::entries()) {
        if (e.kind != MenuTable::Kind::Item || !*e.shortcut)
            continue;
        ++withShortcut;
        shortcuts.insert(MenuTable::keySequence(e.shortcut).toString());
    }
    EXPECT_EQ(int(shortcuts.size()), withShortcut);

    struct Case {
        int button;
        const char* label;
    };
    for (const Case& c : {Case{0, "U1"}, Case{3, "U4"}, Case{4, "F1"}, Case{7, "F4"}, Case{5, "F2"}}) {
        SCOPED_TRACE(c.label);
        QTest::mouseClick(w->bankPane().bankButton(c.button), Qt::LeftButton);
        EXPECT_EQ(w->bankPane().bankOnShow(), c.button);
        EXPECT_EQ(testCore().editSession.flags().currentBank(), c.button);
        EXPECT_EQ(w->menuItem("BankLoad")->text(), QString("Load to Bank ") + c.label);
        EXPECT_EQ(w->menuItem("BankSave")->text(), QString("Save Bank ") + c.label);
        EXPECT_EQ(w->menuItem("MidiTransmitBank")->text(), QString("Transmit Bank ") + c.label);
        EXPECT_EQ(w->menuItem("MidiReceiveBank")->text(), QString("Receive Bank ") + c.label);
    }
    // F - 2: the 99 slots of bank F2, each row's hidden column its slot.
    ASSERT_EQ(w->bankPane().grid()->rowCount(), 99);
    EXPECT_EQ(w->bankPane().grid()->cellText(0, 0), "F2 P 01");
    EXPECT_EQ(w->bankPane().grid()->cellText(98, 0), "F2 P 99");
    EXPECT_EQ(w->bankPane().grid()->cellText(98, 3), "98");
}

TEST_F(BankManagerWindowTest, LibraryIsReadOnceHoweverOftenTheWindowOpens)
{
    writeLibrary(LS + record(1, 4, "One") + record(2, 4, "Two") + LE);
    for (int i = 0; i < 3; ++i) {
        BankManagerWindow* w = open();
        ASSERT_NE(w, nullptr);
        w->close(); // only hides
        EXPECT_EQ(testWindows().bankManager.get(), w);
    }
    EXPECT_EQ(testLibrary().count(4), 2);
    BankManagerWindow* w = open();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->libraryPane().categoryCount(4)->text(), "(2)");
    w->libraryPane().showCategoryFromTop(4);
    ASSERT_EQ(w->libraryPane().grid()->rowCount(), 2);
    EXPECT_EQ(w->libraryPane().grid()->cellText(1, 1), QString("Two").leftJustified(20));

    // At quit the library goes back to its file, the same bytes.
    bool saved = false;
    for (const QuitSaves::SaveResult& r : App::runQuitSaves(testCore())) {
        if (r.file == "Vir2lib.ini") {
            saved = true;
            EXPECT_TRUE(r.ok) << r.error.toStdString();
        }
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(readLibrary(), LS + record(1, 4, "One") + record(2, 4, "Two") + LE);
}

// While the window is open, a program written into a slot of the bank on show renames its row;
// hidden by its close box it stays open, and once it has closed for good at quit no write reaches
// its rows any more.
TEST_F(BankManagerWindowTest, RowsFollowWritesUntilTheWindowClosesForGood)
{
    BankManagerWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->bankPane().bankButtonPressed(1);
    const auto write = [](const QByteArray& name, int slot) {
        ProgramTransfer::writeToSlot(testCore().editSession, *programOf(record(slot, 4, name)), 1, slot);
    };
    write("Shown", 5);
    EXPECT_EQ(w->bankPane().grid()->cellText(5, 1), QString("Shown").leftJustified(20));
    w->close(); // the close box only hides it
    EXPECT_TRUE(w->isOpen());
    write("Hidden", 6);
    EXPECT_EQ(w->bankPane().grid()->cellText(6, 1), QString("Hidden").leftJustified(20));

    testCore().run.setQuitting(true);
    w->close();
    EXPECT_FALSE(w->isOpen());
    write("After", 7);
    EXPECT_NE(w->bankPane().grid()->cellText(7, 1), QString("After").leftJustified(20));
    testCore().run.setQuitting(false);
}

TEST_F(BankManagerWindowTest, AddBeforeTheWindowOpensKeepsTheFile)
{
    writeLibrary(LS + record(1, 2, "Old") + LE);
    // Another window files a program first: the file is read before it.
    ASSERT_TRUE(testLibrary().add(*programOf(record(2, 2, "New")), 2));
    BankManagerWindow* w = open();
    EXPECT_EQ(testLibrary().count(2), 2);
    w->libraryPane().showCategoryFromTop(2);
    EXPECT_EQ(w->libraryPane().grid()->cellText(0, 1).trimmed(), "Old");
    EXPECT_EQ(w->libraryPane().grid()->cellText(1, 1).trimmed(), "New");
}

TEST_F(BankManagerWindowTest, LibraryDisplayShowsTheCurrentCategory)
{
    BankManagerWindow* w = open();
    struct Case {
        int programs;
        int height;
        Qt::ScrollBarPolicy bar;
    };
    // The window's 606 pixels leave 519 for the grid: 22 rows fit, 23 scroll.
    for (const Case& c : {Case{0, 18, Qt::ScrollBarAlwaysOff}, Case{22, 502, Qt::ScrollBarAlwaysOff},
                          Case{23, 519, Qt::ScrollBarAsNeeded}}) {
        SCOPED_TRACE(c.programs);
        testLibrary().clearCategory(7);
        for (int i = 0; i < c.programs; ++i)
            testLibrary().addQuietly(*programOf(record(i, 7, "P" + QByteArray::number(i))), 7);
        QTest::mouseClick(w->libraryPane().categoryLabel(7), Qt::LeftButton);
        EXPECT_EQ(testLibrary().shownCategory(), 7);
        EXPECT_EQ(w->libraryPane().grid()->rowCount(), c.programs);
        EXPECT_EQ(w->libraryPane().grid()->height(), c.height);
        EXPECT_EQ(w->libraryPane().grid()->verticalScrollBarPolicy(), c.bar);
        EXPECT_EQ(w->libraryPane().categoryCount(7)->text(), c.programs ? QString("(%1)").arg(c.programs) : QString("-"));
    }
    EXPECT_EQ(w->libraryPane().grid()->cellText(0, 0), "001");
    EXPECT_EQ(w->libraryPane().grid()->cellText(22, 0), "023");
    EXPECT_EQ(w->libraryPane().grid()->cellText(22, 2), "22");
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(w->libraryPane().categoryLabel(i)->font().bold(), i == 7);
        EXPECT_EQ(w->libraryPane().categoryLabel(i)->font().pixelSize(), i == 7 ? 13 : 12);
    }
    EXPECT_EQ(w->libraryPane().categoryMarker()->y(), w->libraryPane().categoryLabel(7)->y() + 4);

    // Filing into another category changes only that category's count label.
    ASSERT_TRUE(testLibrary().add(*programOf(record(99, 9)), 9));
    EXPECT_EQ(w->libraryPane().categoryCount(9)->text(), "(1)");
    EXPECT_EQ(w->libraryPane().grid()->rowCount(), 23);

    // The move target follows a press on a count label.
    QTest::mouseClick(w->libraryPane().categoryCount(12), Qt::LeftButton);
    EXPECT_EQ(w->libraryPane().moveTarget(), 12);
    EXPECT_EQ(w->libraryPane().moveTargetButton()->y(), w->libraryPane().categoryCount(12)->y());
}

TEST_F(BankManagerWindowTest, MoveColumnPressesAndTypedKeys)
{
    BankManagerWindow* w = open();
    // A press in the move-target column beside count label 5 makes category 5 the target.
    const QPoint inColumn = w->surface()->mapTo(w, QPoint(720, LibraryPane::CategoryCountTop(5) + 3));
    QTest::mouseClick(w, Qt::LeftButton, {}, inColumn);
    EXPECT_EQ(w->libraryPane().moveTarget(), 5);
    EXPECT_EQ(w->libraryPane().moveTargetButton()->y(), w->libraryPane().categoryCount(5)->y());
    // Outside the column, or on the edges of a label's band, nothing changes.
    const int left = w->libraryPane().moveTargetButton()->x();
    const int right = left + w->libraryPane().moveTargetButton()->width();
    struct Press {
        int x;
        int y;
        qint64 target;
    };
    const Press presses[] = {
        {300, LibraryPane::CategoryCountTop(9) + 3, 5},
        {left, LibraryPane::CategoryCountTop(9) + 3, 5},
        {right, LibraryPane::CategoryCountTop(9) + 3, 5},
        {720, LibraryPane::CategoryCountTop(9), 5},
        {720, LibraryPane::CategoryCountTop(9) + 16, 5},
        {720, LibraryPane::CategoryCountTop(9) + 15, 9},
        {left + 1, LibraryPane::CategoryCountTop(2) + 1, 2},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.x).arg(p.y).toStdString());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->surface()->mapTo(w, QPoint(p.x, p.y)));
        EXPECT_EQ(w->libraryPane().moveTarget(), p.target);
    }

    QStringList played;
    testCore().commands.playComputerKey.setHandler([&played](const QString& key) { played << key; });
    QTest::keyClick(w, Qt::Key_Z);
    testCore().commands.playComputerKey.setHandler(nullptr);
    EXPECT_EQ(played, QStringList({"z"}));
}

} // namespace

namespace {

// Whether the list shows the text whole: drawn by its rows' area, inside it.
bool showsWhole(QAbstractItemView* list, const QString& text)
{
    QCoreApplication::processEvents();
    const QRectF rows(list->viewport()->rect());
    for (const DrawnText& t : textsDrawnBy(list->viewport()))
        if (t.text.trimmed() == text && rows.contains(t.ink))
            return true;
    return false;
}

void turnWheel(QAbstractItemView* list, int notches, bool sideways = false)
{
    const QPointF at(list->viewport()->rect().center());
    const QPoint delta = sideways ? QPoint(120 * notches, 0) : QPoint(0, 120 * notches);
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
}

QPoint rowCentre(BankManagerGrid* grid, int row, int column = 1)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}

} // namespace

BankManagerWindow* BankManagerWindowTest::openWithRowsOneAndTwoChosen(int libraryPrograms)
{
    BankManagerWindow* w = open();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    for (int i = 0; i < libraryPrograms; ++i)
        testLibrary().addQuietly(*programOf(record(i, 5, "Lib" + QByteArray::number(i))), 5);
    w->libraryPane().showCategoryFromTop(5);
    for (BankManagerGrid* g : {w->bankPane().grid(), w->libraryPane().grid()}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowCentre(g, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(g, 2));
        EXPECT_EQ(g->selectedRowsTopDown(), (QList<int>{1, 2}));
    }
    return w;
}

// While the window is not active its grids look as disabled grids do, pixel for pixel: heading,
// rows, the rows chosen and the scroll bar. They stay enabled widgets, which drops and the
// keyboard reach.
TEST_F(BankManagerWindowTest, GridsOfAnInactiveWindowLookDisabled)
{
    BankManagerWindow* w = openWithRowsOneAndTwoChosen(40);
    ASSERT_FALSE(HasFailure());
    BankManagerGrid* grids[] = {w->bankPane().grid(), w->libraryPane().grid()};
    ASSERT_TRUE(w->libraryPane().grid()->verticalScrollBar()->isVisible());
    OtherWindow other;
    ASSERT_TRUE(other.activate());

    for (BankManagerGrid* g : grids) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_TRUE(g->isEnabled());
        const QImage inactive = g->grab().toImage();
        g->setEnabled(false);
        const QImage disabled = g->grab().toImage();
        g->setEnabled(true);
        EXPECT_EQ(inactive, disabled);
        inactive.save(SavedPictures::path(QStringLiteral("inactive-") + g->objectName()));
    }
}

// While the window is not active a click on either grid, of any button, with any key held, once
// or twice, selects nothing and opens no menu: a contextual click (the right button, the left one
// with Meta, the Control key on macOS) as little as any other. The window's next activation finds
// the rows the user chose.
TEST_F(BankManagerWindowTest, NoClickOnTheGridsOfAnInactiveWindowSelectsOrOpensAnything)
{
    BankManagerWindow* w = openWithRowsOneAndTwoChosen(10);
    ASSERT_FALSE(HasFailure());
    BankManagerGrid* grids[] = {w->bankPane().grid(), w->libraryPane().grid()};
    const int current = testCore().editSession.flags().currentProgram();
    ScriptedMenus menus;
    testCore().commands.setMenuPresenter(&menus);
    OtherWindow other;
    ASSERT_TRUE(other.activate());

    // A click as the platform gives it; the right button's brings its context-menu request.
    const auto click = [](QWidget* rows, Qt::MouseButton button, Qt::KeyboardModifiers keys, bool twice, QPoint at) {
        if (button == Qt::RightButton) {
            for (int n = 0; n < (twice ? 2 : 1); ++n)
                rightClick(rows, at, keys);
        } else if (twice) {
            QTest::mouseDClick(rows, button, keys, at);
        } else {
            QTest::mouseClick(rows, button, keys, at);
        }
    };
    // The right button last: its clicks would leave the library grid on row 5 for the activation.
    const std::pair<Qt::MouseButton, const char*> buttons[] = {
        {Qt::MiddleButton, "middle"}, {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}};
    const std::pair<Qt::KeyboardModifiers, const char*> keys[] = {
        {Qt::NoModifier, "no key"},   {Qt::ControlModifier, "Ctrl"},
        {Qt::MetaModifier, "Meta"},    {Qt::ShiftModifier, "Shift"},
        {Qt::AltModifier, "Alt"},      {Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift"}};
    for (BankManagerGrid* g : grids) {
        for (const auto& [button, buttonName] : buttons) {
            for (const auto& [held, keyName] : keys) {
                for (const bool twice : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1: %2 %3 click with %4")
                                     .arg(g->objectName(), QLatin1String(twice ? "a double" : "a"),
                                          QLatin1String(buttonName), QLatin1String(keyName))
                                     .toStdString());
                    // Rows 1 and 2 chosen, as the user left them (quietly: a case that failed
                    // leaves the next its own start).
                    for (BankManagerGrid* each : grids) {
                        const QSignalBlocker quiet(each->selectionModel());
                        each->selectionModel()->select(QItemSelection(each->model()->index(1, 0), each->model()->index(2, 0)),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                    }
                    // On a row outside the selection, the one a contextual click would choose.
                    click(g->viewport(), button, held, twice, rowCentre(g, 5));
                    for (BankManagerGrid* each : grids)
                        EXPECT_EQ(each->selectedRowsTopDown(), (QList<int>{1, 2})) << qPrintable(each->objectName());
                    EXPECT_TRUE(menus.shown.empty()) << "no menu";
                    EXPECT_EQ(testCore().editSession.flags().currentProgram(), current);
                    ASSERT_NE(QApplication::activeWindow(), w);
                    menus.shown.clear();
                }
            }
        }
    }

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    EXPECT_EQ(w->libraryPane().grid()->selectedRowsTopDown(), (QList<int>{1, 2}));
    testCore().commands.setMenuPresenter(nullptr);
}

// The piano's status window takes the keyboard while it shows and gives it back as it goes: the
// keys coming back are no activation of the user's, so the rows chosen on the bank grid stay
// chosen and the grid has the keys again. Coming back from another window shows the current
// slot as every activation does.
TEST_F(BankManagerWindowTest, TheKeysBackFromThePianosStatusWindowKeepTheRowsChosen)
{
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    BankManagerWindow* w = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    BankManagerGrid* g = w->bankPane().grid();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowCentre(g, 3));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(g, 6));
    const auto chosenRows = [g] {
        QList<int> rows;
        for (const QModelIndex& i : g->selectionModel()->selectedRows())
            rows << i.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    ASSERT_EQ(chosenRows(), (QList<int>{3, 4, 5, 6}));
    ASSERT_EQ(QApplication::focusWidget(), g);
    ASSERT_EQ(testCore().editSession.flags().currentProgram(), 3);

    QTest::keyClick(QGuiApplication::focusWindow(), 'u');
    ASSERT_TRUE(statusWindowCameAndWent(w));
    EXPECT_EQ(chosenRows(), (QList<int>{3, 4, 5, 6}));
    EXPECT_EQ(g->currentIndex().row(), 6);
    EXPECT_EQ(QApplication::focusWidget(), g);

    ASSERT_TRUE(comeBackFromAnotherWindow(w));
    EXPECT_EQ(chosenRows(), QList<int>{3});
}

// The library list shows every row it holds: a category that fits is shown whole and nothing
// the user does scrolls its first row away; one that does not fit has a scroll bar, and the
// wheel and the keys reach its first and its last row.
TEST_F(BankManagerWindowTest, LibraryListShowsEveryRowItHolds)
{
    BankManagerWindow* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    BankManagerGrid* grid = w->libraryPane().grid();
    struct Case {
        const char* what;
        int programs;
        std::function<void()> act;
        QStringList shown;
    };
    const auto click = [grid](int row) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, row)); };
    const auto key = [grid](Qt::Key k) { QTest::keyClick(grid, k); };
    const Case cases[] = {
        {"a click on the last of 10 rows", 10, [&] { click(9); }, {"001", "010"}},
        {"Down onto the last of 10 rows", 10, [&] { click(8); key(Qt::Key_Down); }, {"001", "010"}},
        {"the wheel turned down over 10 rows", 10, [&] { turnWheel(grid, -3); }, {"001", "010"}},
        {"the wheel turned down to the end of 40 rows", 40, [&] { turnWheel(grid, -40); }, {"040"}},
        {"End in 40 rows", 40, [&] { click(0); key(Qt::Key_End); }, {"040"}},
        {"End, then Home in 40 rows", 40, [&] { click(0); key(Qt::Key_End); key(Qt::Key_Home); }, {"001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testLibrary().clearCategory(7);
        for (int i = 0; i < c.programs; ++i)
            testLibrary().addQuietly(*programOf(record(i, 7, "P" + QByteArray::number(i))), 7);
        QTest::mouseClick(w->libraryPane().categoryLabel(7), Qt::LeftButton);
        c.act();
        for (const QString& text : c.shown)
            EXPECT_TRUE(showsWhole(grid, text)) << qPrintable(text);
        // Rows out of sight come with a scroll bar on the screen.
        const QScrollBar* bar = grid->verticalScrollBar();
        EXPECT_EQ(bar->isVisible(), bar->maximum() > 0);
        EXPECT_EQ(bar->isVisible(), c.programs == 40);
        if (bar->isVisible()) {
            const QImage shown = grid->grab().toImage();
            const QRect barArea(bar->mapTo(grid, QPoint(0, 0)), bar->size());
            ASSERT_TRUE(grid->rect().contains(barArea));
            const QImage barPixels = shown.copy(barArea).convertToFormat(QImage::Format_RGB32);
            bool drawn = false;
            for (int y = 0; y < barPixels.height() && !drawn; ++y)
                for (int x = 0; x < barPixels.width() && !drawn; ++x)
                    drawn = barPixels.pixel(x, y) != barPixels.pixel(0, 0);
            EXPECT_TRUE(drawn) << "the bar is drawn";
        }
    }
}

// The bank grid's columns always start at the left edge: a click in its Category column, the
// keys and the sideways wheel leave the "No." column in sight.
TEST_F(BankManagerWindowTest, BankGridNeverScrollsSideways)
{
    for (int s = 0; s < 99; ++s)
        testCore().editSession.bankImage().setSlot(0, s, programOf(record(s, s % 26)));
    BankManagerWindow* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    BankManagerGrid* grid = w->bankPane().grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 1, 2));
    EXPECT_TRUE(showsWhole(grid, "U1 P 02"));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_TRUE(showsWhole(grid, "U1 P 03"));
    QTest::keyClick(grid, Qt::Key_Right);
    turnWheel(grid, -2, true);
    EXPECT_TRUE(showsWhole(grid, "U1 P 03"));
}

namespace {

// Whether the pixels from `from` to `to` (one side of a rectangle, its corners left out) are
// one colour.
bool oneColour(const QImage& image, QPoint from, QPoint to)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from + step; p != to; p += step)
        if (image.pixel(p) != image.pixel(from + step))
            return false;
    return true;
}

} // namespace

// Both grids stand in a border: on the window's picture a line runs unbroken down each grid's
// sides and along its foot, past the heading, every row and the scroll bar, set apart from the
// window's ground around it; the grids keep their sizes.
TEST_F(BankManagerWindowTest, BothGridsStandInABorder)
{
    for (int s = 0; s < 99; ++s)
        testCore().editSession.bankImage().setSlot(0, s, programOf(record(s, s % 26)));
    for (int i = 0; i < 5; ++i)
        testLibrary().addQuietly(*programOf(record(i, 0, "Lib" + QByteArray::number(i))), 0);
    BankManagerWindow* w = open();
    w->libraryPane().showCategoryFromTop(0);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    const QImage seen = w->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (BankManagerGrid* grid : {w->bankPane().grid(), w->libraryPane().grid()}) {
        SCOPED_TRACE(grid == w->bankPane().grid() ? "bank grid" : "library grid");
        const QRect r(grid->mapTo(w->surface(), QPoint(0, 0)), grid->size());
        ASSERT_GT(grid->rowCount(), 0);
        EXPECT_TRUE(oneColour(seen, r.topLeft(), r.bottomLeft())) << "the left side";
        EXPECT_TRUE(oneColour(seen, r.bottomLeft(), r.bottomRight())) << "the foot";
        EXPECT_TRUE(oneColour(seen, r.topRight(), r.bottomRight())) << "the right side, by the scroll bar";
        EXPECT_NE(seen.pixel(r.left(), r.center().y()), seen.pixel(r.left() - 1, r.center().y())) << "set apart on the left";
        EXPECT_NE(seen.pixel(r.center().x(), r.bottom()), seen.pixel(r.center().x(), r.bottom() + 1)) << "set apart below";
    }
}

// Behind each category label a darker band starts 6 pixels left of the label and ends with the
// label's right edge: on the window's picture the band's colour runs from 6 pixels left of the
// label to its last column, and the window's ground shows right after it.
TEST_F(BankManagerWindowTest, CategoryBandsEndWithTheirLabels)
{
    BankManagerWindow* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    const QImage seen = w->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb band = qRgb(0x4F, 0x4F, 0x4F);
    for (int i : {0, 1, 12, 25}) {
        SCOPED_TRACE(i);
        const QRect label = w->libraryPane().categoryLabel(i)->geometry();
        const int y = label.bottom() - 1; // below the name's letters
        const QRgb ground = seen.pixel(label.left() - 10, y);
        ASSERT_NE(ground, band);
        EXPECT_EQ(seen.pixel(label.left() - 7, y), ground);
        EXPECT_EQ(seen.pixel(label.left() - 6, y), band);
        EXPECT_EQ(seen.pixel(label.right(), y), band);
        EXPECT_EQ(seen.pixel(label.right() + 1, y), ground) << "the band ends with the label";
    }
}
