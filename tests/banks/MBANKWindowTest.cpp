/*
 * Tests the bank manager window: where its controls sit, how it resizes, its menu bar, how it
 * loads the library file and writes it back, and how presses on category and count labels change
 * what it shows. Each test gets the window from the fixture's open(). It then drives the window
 * with QTest clicks and keys, or with direct calls such as SelectCurCat. Checks cover widget
 * geometry and text together with the shared state in testCore() and testLibrary(). Tests that
 * need stored programs seed the library file with writeLibrary before opening, and readLibrary
 * reads it back after the quit saves.
 */
#include "TestLibrary.h"
#include "FreshCore.h"
#include "MBANKFixture.h"
#include "app/App.h"
#include "commands/CommandTargets.h"
#include "commands/ModPop.h"
#include "banks/MBANK.h"
#include "banks/MBANK_Library.h"
#include "banks/MenuBank.h"
#include "controls/ArrowButton.h"
#include "controls/LedCheckClassLb.h"
#include "controls/QrvBut.h"
#include "files/VUD_FileL_Module.h"
#include "model/Declaration_Module.h"
#include "model/Library.h"
#include "model/Program_Module.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

using namespace PROG_Lib_Module;

namespace {

// Extends the fixture with helpers that seed the library file in the app folder and read it back.
class BankManagerWindow : public BankManagerTest {
protected:
    // Creates the app folder first, because the file cannot be opened for writing in a folder that
    // does not exist. If the open fails, ASSERT_TRUE records a fatal failure and returns from this
    // helper without writing.
    static void writeLibrary(const QByteArray& bytes)
    {
        QDir().mkpath(platform::appFolder());
        QFile f(platform::appFile(QStringLiteral("Vir2lib.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Returns an empty array when the file cannot be opened, so a missing file never matches
    // expected contents that are not empty.
    static QByteArray readLibrary()
    {
        QFile f(platform::appFile(QStringLiteral("Vir2lib.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

};

// Checks the window's state on opening, then every control's fixed rectangle inside the 1020 by
// 606 content area.
TEST_F(BankManagerWindow, ControlsStandWhereTheDesignPutsThem)
{
    MBANK* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Vir 2 Bank Manager");
    EXPECT_EQ(w->Content->size(), QSize(1020, 606));
    // Opening the window sets the session's bankManagerOpen flag to 1.
    EXPECT_EQ(testCore().editSession.flags().bankManagerOpen, 1);

    struct Place {
        QWidget* control;
        QRect rect;
    };
    // The program grid's height of 606 - 67 - 20 = 519 runs from its top at 67 to 20 pixels above
    // the bottom of the content.
    const Place places[] = {
        {w->PrGrid, QRect(6, 67, 398, 606 - 67 - 20)},
        {w->ArrowB[0], QRect(423, 91, 34, 141)},
        {w->ArrowB[1], QRect(423, 247, 34, 141)},
        {w->CatArr, QRect(465, 69, 12, 12)},
        {w->SSCommand1, QRect(706, 69, 30, 14)},
        {w->BankCap, QRect(6, 25, 69, 15)},
        {w->AutoBLD, QRect(126, 26, 130, 14)},
        {w->AutoLAA, QRect(762, 26, 116, 16)},
        {w->ButB[0], QRect(6, 46, 46, 18)},
        {w->ButB[7], QRect(342, 46, 46, 18)},
        {w->PushBB[0], QRect(530, 3, 149, 18)},
        {w->PushBB[1], QRect(6, 3, 56, 18)},
        {w->PushBB[4], QRect(186, 3, 56, 18)},
        {w->PushBB[5], QRect(762, 2, 56, 18)},
        {w->PushBB[7], QRect(702, 2, 56, 18)},
        {w->PushBB[8], QRect(882, 2, 56, 18)},
        {w->PushEdB, QRect(335, 3, 56, 18)},
        {w->PushEdL, QRect(942, 2, 56, 18)},
        {w->CatN[0], QRect(488, 65, 170, 18)},
        {w->CatN[25], QRect(488, 565, 170, 18)},
        {w->CatNu[2], QRect(667, 107, 34, 13)},
        {w->CatNu[3], QRect(667, 125, 34, 13)},
        {w->CatNu[25], QRect(667, 565, 34, 13)},
    };
    // SCOPED_TRACE adds the control's object name to any failure, so a mismatching entry in the
    // table can be found.
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.rect);
    }
    // The library grid: left, top and width as designed, empty: its header alone.
    EXPECT_EQ(w->LbGrid->geometry(), QRect(748, 67, 263, 18));
    EXPECT_EQ(w->LbGrid->columnCount(), 3);
    EXPECT_EQ(w->LbGrid->header()->sectionSize(0), 60);
    // Both grids keep their last column hidden. Elsewhere it holds a zero-based index, for example
    // Cell(98, 3) is "98".
    EXPECT_TRUE(w->LbGrid->isColumnHidden(2));
    EXPECT_EQ(w->PrGrid->columnCount(), 4);
    EXPECT_TRUE(w->PrGrid->isColumnHidden(3));
    EXPECT_EQ(w->PrGrid->headerItem()->text(2), "Category");
    // The two grids share their selection, drop, sorting and horizontal scrolling settings.
    for (const MBANKGrid* grid : {w->PrGrid, w->LbGrid}) {
        EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_FALSE(grid->showDropIndicator());
        EXPECT_FALSE(grid->isSortingEnabled());
        EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Captions given when the controls open.
    const char* bankCaptions[] = {"U - 1", "U - 2", "U - 3", "U - 4", "F - 1", "F - 2", "F - 3", "F - 4"};
    // Bank buttons 0 to 3 are the U banks and 4 to 7 the F banks. None of them starts with Command
    // set.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w->ButB[std::size_t(i)]->Caption, bankCaptions[i]);
        EXPECT_FALSE(w->ButB[std::size_t(i)]->Command);
    }
    const char* pushCaptions[] = {"Add Current Program", "Load", "Save", "Receive", "Transmit", "Load", "Save", "New", "Import"};
    // Captions are checked by index: PushBB[1] and PushBB[5] both read "Load", and PushBB[2] and
    // PushBB[6] both read "Save".
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w->PushBB[std::size_t(i)]->Caption, pushCaptions[i]);
    EXPECT_EQ(w->PushEdB->Caption, "Edit");
    EXPECT_EQ(w->PushEdL->toolTip(), "Edit Program from Library");
    EXPECT_EQ(w->AutoBLD->Caption, "Use Loaded Data");
    EXPECT_EQ(w->AutoLAA->Caption, "Auto Audition");
    EXPECT_FALSE(w->AutoBLD->Value);
    EXPECT_FALSE(w->AutoLAA->Value);
    // The two arrow buttons face opposite ways: the upper one has Facing 1 and the lower one
    // Facing 0.
    EXPECT_EQ(w->ArrowB[0]->Facing, 1);
    EXPECT_EQ(w->ArrowB[1]->Facing, 0);

    // Category labels: category 0 by its fixed text, the others by their names, as they stand.
    EXPECT_EQ(w->CatN[0]->text(), "Library (Not Assigned)");
    // Labels 1 to 25 take their text straight from the session's category names, without any
    // change.
    for (int i = 1; i < 26; ++i)
        EXPECT_EQ(w->CatN[std::size_t(i)]->text(), testCore().editSession.categoryNames()[std::size_t(i)]);
    EXPECT_TRUE(w->CatN[0]->font().bold());
    // With no programs filed, every count label shows "-".
    for (auto* count : w->CatNu)
        EXPECT_EQ(count->text(), "-");
}

// Only the grid heights follow a resize; labels and buttons keep their places.
TEST_F(BankManagerWindow, ResizingChangesOnlyTheGridHeights)
{
    MBANK* w = open();
    const int bar = w->menuBar()->sizeHint().height();
    // The minimum size is 400 by 200 for the content, plus the menu bar's height above it.
    EXPECT_EQ(w->minimumSize(), QSize(400, 200 + bar));
    // Files 23 programs in category 0, more rows than the grid can show at the default height.
    for (int i = 0; i < 23; ++i)
        testLibrary().AddPresetToLibLg(*programOf(record(i, 0)), 0);
    w->SelectCurCat(0);
    const QRect label = w->CatN[12]->geometry();
    const QRect button = w->ButB[3]->geometry();
    // processEvents lets the resize be delivered before the heights are measured.
    w->resize(1020, 800 + bar);
    QCoreApplication::processEvents();
    // With 800 pixels of content the program grid becomes 800 - 67 - 20 = 713 high.
    EXPECT_EQ(w->PrGrid->height(), 800 - 67 - 20);
    // 23 rows need 524 pixels: room now, so no scroll bar.
    EXPECT_EQ(w->LbGrid->height(), 23 * 22 + 18);
    EXPECT_EQ(w->LbGrid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->CatN[12]->geometry(), label);
    EXPECT_EQ(w->ButB[3]->geometry(), button);
}

// The menu bar titles, unique shortcuts, and bank-named menu items that follow the bank button
// pressed.
TEST_F(BankManagerWindow, MenuBarHoldsSevenMenusAndNamesTheBankOnShow)
{
    MBANK* w = open();
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"File", "&Bank", "Librarian", "MIDI", "Sound Generators", "Options", "Help"}));

    // Every shortcut of the bar is distinct.
    std::set<QString> shortcuts;
    int withShortcut = 0;
    // Only Item entries with a shortcut that is not empty are counted. A duplicate key sequence
    // would make the set smaller than the count.
    for (const auto& e : MenuBank::entries()) {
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
    // The cases end on F2 (button 5) rather than the last button, so the grid checks below read
    // bank F2.
    for (const Case& c : {Case{0, "U1"}, Case{3, "U4"}, Case{4, "F1"}, Case{7, "F4"}, Case{5, "F2"}}) {
        SCOPED_TRACE(c.label);
        QTest::mouseClick(w->ButB[std::size_t(c.button)], Qt::LeftButton);
        EXPECT_EQ(w->Cur_Bank, c.button);
        EXPECT_EQ(testCore().editSession.flags().currentBank, c.button);
        // The four bank menu items carry the current bank's short label, for example button 4
        // gives "Load to Bank F1".
        EXPECT_EQ(w->menuItem("mnuLUD")->text(), QString("Load to Bank ") + c.label);
        EXPECT_EQ(w->menuItem("mnuSUD")->text(), QString("Save Bank ") + c.label);
        EXPECT_EQ(w->menuItem("mnuTR")->text(), QString("Transmit Bank ") + c.label);
        EXPECT_EQ(w->menuItem("mnuRC")->text(), QString("Receive Bank ") + c.label);
    }
    // F - 2: the 99 slots of bank F2, each row's hidden column its slot.
    ASSERT_EQ(w->PrGrid->RowCount(), 99);
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "F2 P 01");
    EXPECT_EQ(w->PrGrid->Cell(98, 0), "F2 P 99");
    // Column 0 numbers the slots from 1 ("P 99"), while the hidden column holds the zero-based
    // slot ("98").
    EXPECT_EQ(w->PrGrid->Cell(98, 3), "98");
}

// Opening the window several times must not read the library file again, and the quit saves must
// write back the same bytes.
TEST_F(BankManagerWindow, LibraryIsReadOnceHoweverOftenTheWindowOpens)
{
    // The file holds two programs in category 4 between LS and LE.
    writeLibrary(LS + record(1, 4, "One") + record(2, 4, "Two") + LE);
    // If each open read the file again, category 4 would end with more than two programs after
    // three rounds.
    for (int i = 0; i < 3; ++i) {
        MBANK* w = open();
        ASSERT_NE(w, nullptr);
        w->close(); // only hides
        EXPECT_EQ(MBANK::existing(), w);
    }
    EXPECT_EQ(testLibrary().LIB_SIZE(4), 2);
    MBANK* w = open();
    EXPECT_TRUE(w->isVisible());
    // A count label shows the category's program count in parentheses.
    EXPECT_EQ(w->CatNu[4]->text(), "(2)");
    w->SelectCurCat(4);
    ASSERT_EQ(w->LbGrid->RowCount(), 2);
    // Column 1 holds the program name padded with spaces to 20 characters.
    EXPECT_EQ(w->LbGrid->Cell(1, 1), QString("Two").leftJustified(20));

    // At quit the library goes back to its file, the same bytes.
    bool saved = false;
    // QuitSaves returns one result per file. The loop picks out the library file's result and
    // reports its error text on failure.
    for (const App::SaveResult& r : App::QuitSaves(testCore())) {
        if (r.file == "Vir2lib.ini") {
            saved = true;
            EXPECT_TRUE(r.ok) << r.error.toStdString();
        }
    }
    EXPECT_TRUE(saved);
    // The round trip must be byte for byte: the same records, in the same order, with the same
    // framing.
    EXPECT_EQ(readLibrary(), LS + record(1, 4, "One") + record(2, 4, "Two") + LE);
}

// A program filed before the window first opens must join the file's programs, not replace them.
TEST_F(BankManagerWindow, AddBeforeTheWindowOpensKeepsTheFile)
{
    writeLibrary(LS + record(1, 2, "Old") + LE);
    // Another window files a program first: the file is read before it.
    ASSERT_TRUE(testLibrary().Libra_AddItem(*programOf(record(2, 2, "New")), 2));
    MBANK* w = open();
    EXPECT_EQ(testLibrary().LIB_SIZE(2), 2);
    w->SelectCurCat(2);
    // The file's program comes first and the program added earlier follows it.
    EXPECT_EQ(w->LbGrid->Cell(0, 1).trimmed(), "Old");
    EXPECT_EQ(w->LbGrid->Cell(1, 1).trimmed(), "New");
}

// Clicking a category label fills the library grid with that category, sizes the grid and updates
// the labels.
TEST_F(BankManagerWindow, LibraryDisplayShowsTheCurrentCategory)
{
    MBANK* w = open();
    struct Case {
        int programs;
        int height;
        Qt::ScrollBarPolicy bar;
    };
    // The window's 606 pixels leave 519 for the grid: 22 rows fit, 23 scroll.
    for (const Case& c : {Case{0, 18, Qt::ScrollBarAlwaysOff}, Case{22, 502, Qt::ScrollBarAlwaysOff},
                          Case{23, 519, Qt::ScrollBarAsNeeded}}) {
        // The grid is 18 pixels of header plus 22 per row: 0 rows give 18 and 22 rows give 502. 23
        // rows would need 524, so the grid is capped at 519 and scrolls.
        SCOPED_TRACE(c.programs);
        // Clears category 7 in each round, so the program counts do not add up across cases.
        testLibrary().Libra_ClearCat(7);
        for (int i = 0; i < c.programs; ++i)
            testLibrary().AddPresetToLibLg(*programOf(record(i, 7, "P" + QByteArray::number(i))), 7);
        // A click on the label makes category 7 current in the library and reloads the grid.
        QTest::mouseClick(w->CatN[7], Qt::LeftButton);
        EXPECT_EQ(testLibrary().Cur_Cat, 7);
        EXPECT_EQ(w->LbGrid->RowCount(), c.programs);
        EXPECT_EQ(w->LbGrid->height(), c.height);
        EXPECT_EQ(w->LbGrid->verticalScrollBarPolicy(), c.bar);
        // An empty category shows "-", any other shows "(n)".
        EXPECT_EQ(w->CatNu[7]->text(), c.programs ? QString("(%1)").arg(c.programs) : QString("-"));
    }
    // Column 0 numbers rows from 1, padded to three digits, and column 2 holds the zero-based
    // index: row 22 shows "023" and "22".
    EXPECT_EQ(w->LbGrid->Cell(0, 0), "001");
    EXPECT_EQ(w->LbGrid->Cell(22, 0), "023");
    EXPECT_EQ(w->LbGrid->Cell(22, 2), "22");
    // Only the current category's label is bold at 13 pixels; every other label is 12 pixels.
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(w->CatN[std::size_t(i)]->font().bold(), i == 7);
        EXPECT_EQ(w->CatN[std::size_t(i)]->font().pixelSize(), i == 7 ? 13 : 12);
    }
    // The category arrow sits 4 pixels below the top of the current category's label.
    EXPECT_EQ(w->CatArr->y(), w->CatN[7]->y() + 4);

    // Filing into another category changes only that category's count label.
    ASSERT_TRUE(testLibrary().Libra_AddItem(*programOf(record(99, 9)), 9));
    EXPECT_EQ(w->CatNu[9]->text(), "(1)");
    // The grid still shows category 7's 23 rows, since category 9 is not current.
    EXPECT_EQ(w->LbGrid->RowCount(), 23);

    // The move target follows a press on a count label.
    QTest::mouseClick(w->CatNu[12], Qt::LeftButton);
    EXPECT_EQ(w->Cur_MoveTo, 12);
    // SSCommand1 moves to the row of the target's count label.
    EXPECT_EQ(w->SSCommand1->y(), w->CatNu[12]->y());
}

// Presses in the move-target column pick a category by its label's band, and a typed letter goes
// to the PlayNoteON command.
TEST_F(BankManagerWindow, MoveColumnPressesAndTypedKeys)
{
    MBANK* w = open();
    // A press in the move-target column beside count label 5 makes category 5 the target.
    const QPoint inColumn = w->Content->mapTo(w, QPoint(720, MBANK::CatNuTop(5) + 3));
    QTest::mouseClick(w, Qt::LeftButton, {}, inColumn);
    EXPECT_EQ(w->Cur_MoveTo, 5);
    EXPECT_EQ(w->SSCommand1->y(), w->CatNu[5]->y());
    // Outside the column, or on the edges of a label's band, nothing changes.
    const int left = w->SSCommand1->x();
    const int right = left + w->SSCommand1->width();
    struct Press {
        int x;
        int y;
        qint64 target;
    };
    // By these cases, a press counts only when it is strictly between SSCommand1's left and right
    // edges and strictly between CatNuTop and CatNuTop + 16. An x of 300, either edge, or y
    // offsets 0 and 16 leave target 5 unchanged; offsets 15 and 1 are inside.
    const Press presses[] = {
        {300, MBANK::CatNuTop(9) + 3, 5},
        {left, MBANK::CatNuTop(9) + 3, 5},
        {right, MBANK::CatNuTop(9) + 3, 5},
        {720, MBANK::CatNuTop(9), 5},
        {720, MBANK::CatNuTop(9) + 16, 5},
        {720, MBANK::CatNuTop(9) + 15, 9},
        {left + 1, MBANK::CatNuTop(2) + 1, 2},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.x).arg(p.y).toStdString());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->Content->mapTo(w, QPoint(p.x, p.y)));
        EXPECT_EQ(w->Cur_MoveTo, p.target);
    }

    QStringList played;
    // The handler captures the local list by reference, so it is removed right after the key
    // press. Left installed, later calls would write to a list that no longer exists.
    testCore().commands.setHandler(CommandTargets::Target::PlayNoteON, [&played](CommandTargets::Call& c) { played << c.text; });
    QTest::keyClick(w, Qt::Key_Z);
    testCore().commands.setHandler(CommandTargets::Target::PlayNoteON, nullptr);
    EXPECT_EQ(played, QStringList({"z"}));
}

} // namespace
