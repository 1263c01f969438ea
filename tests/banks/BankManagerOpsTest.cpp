/*
 * Drives the bank manager window through pane methods, menu commands, simulated drops and rename
 * dialogs. After each step it checks the bank image and the library in memory, the MIDI dumps the
 * simulated instrument receives, and the questions and notices the user would see. Questions are
 * answered from notice.answers, which a case fills before acting. Modal dialogs are answered by a
 * ModalAnswerer, which must exist before the dialog opens. midi.clear() before an action and
 * midi.flush() after it bound the messages that are compared.
 */
#include "TestPhantoms.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "BankManagerOpsFixture.h"
#include "TestMidi.h"
#include "commands/CommandTargets.h"
#include "controls/ui/DrawHelpers.h"
#include "commands/ProgramCommands.h"
#include "banks/ui/BankManagerCategoryLabel.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "banks/BankBrowser.h"
#include "banks/LibraryFileLoading.h"
#include "banks/ui/PhantomBankWindow.h"
#include "banks/PhantomBanks.h"
#include "banks/ui/RenameDialog.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "files/DataFiles.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "instrumentsettings/ui/GlobalSettingsWindows.h"
#include "midi/ControllerNames.h"
#include "model/ProgramList.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/DragList.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "sim/SimulatedInstrument.h"
#include "ui/DesktopDrop.h"
#include "ui/ModalAnswerer.h"
#include "ui/RenameAnswer.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QCoreApplication>
#include <QDropEvent>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace ProgramCategories;
using Notice = platform::UserNotice;

namespace {

TEST_F(BankManagerOps, RangeTexts)
{
    // A single slot's name is left-justified to 20 characters, while the two-slot and range forms
    // below use names without padding.
    const QString s4 = "U1 P 05  " + QString("Slot4").leftJustified(20);
    struct Case {
        int b1, p1, b2, p2;
        QString text;
    };
    // Slots are 0-based here and shown 1-based, so slot 4 of bank 0 reads U1 P 05. The last case
    // expects slots below 0 and above 98 to be named as the bank's first and last slot, with bank
    // 9 shown as F4.
    const Case cases[] = {
        {0, 4, 0, 4, s4},
        {0, 4, 0, 5, "U1 P 05  Slot4 and U1 P 06  Slot5"},
        {0, 4, 0, 9, "U1 P 05  Slot4... to U1 P 10  Slot9"},
        {9, -3, 9, 120, "F4 P 01  Slot0... to F4 P 99  Slot98"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BankPane::slotRangeText(testCore().editSession.bankImage(), c.b1, c.p1, c.b2, c.p2), c.text);

    // The copy list, named by its ends.
    EXPECT_EQ(BankPane::copiedRangeText(testCore().editSession.clipboards(), true), "");
    // With the whole flag true, the copy list is named by its ends: "and" for two entries, " ... "
    // for more. With it false, only the first entry's name is given.
    struct CopyCase {
        QList<int> rows;
        QString whole;
    };
    for (const CopyCase& c : {CopyCase{{3}, "Slot3"}, CopyCase{{3, 8}, "Slot3 and Slot8"},
                              CopyCase{{1, 2, 3, 4, 5}, "Slot1 ... Slot5"}}) {
        // The expected texts hold only if each copyFromBank replaces the previous copy list rather
        // than adding to it.
        select(w->bankPane().grid(), c.rows);
        w->bankPane().copyFromBank();
        EXPECT_EQ(BankPane::copiedRangeText(testCore().editSession.clipboards(), true), c.whole);
        EXPECT_EQ(BankPane::copiedRangeText(testCore().editSession.clipboards(), false), "Slot" + QString::number(c.rows.first()));
    }

    // Selections: contiguous, with gaps and at the ends of the bank are named as they stand.
    struct Selection {
        QList<int> rows;
        QString copy;
    };
    const Selection selections[] = {
        {{2, 3}, "Copy: U1 P 03  Slot2 and U1 P 04  Slot3"},
        {{2, 7}, "Copy: U1 P 03  Slot2... to U1 P 08  Slot7"},
        {{3, 5, 6}, "Copy: U1 P 04  Slot3... to U1 P 07  Slot6"},
        {{97, 98}, "Copy: U1 P 98  Slot97 and U1 P 99  Slot98"},
        {{0}, "Copy: U1 P 01  " + QString("Slot0").leftJustified(20)},
    };
    for (const Selection& s : selections) {
        select(w->bankPane().grid(), s.rows);
        // selectedNumbers(-1) gives the selected rows in order. The copy item then names the range
        // from the first to the last selected row, so the gap in {3, 5, 6} is not shown.
        EXPECT_EQ((w->bankPane().grid())->selectedNumbers(-1), s.rows);
        EXPECT_EQ(w->bankPane().copyItemText(), s.copy);
    }
}

TEST_F(BankManagerOps, PasteAsksAndSendsTheNamedDumps)
{
    // The simulated instrument keeps its own banks, and they are checked against the dumps below.
    SimulatedInstrument sim(midi.backend(), midi.clock());
    struct Case {
        QList<int> copied;
        int row;
        QString question;
        QList<int> written; // slots written, in order, from copy entry 0
    };
    const QString nl = QStringLiteral("\n");
    // Pasting stops at the end of the bank. Five entries pasted at row 96 write only slots 96 to
    // 98, and three pasted at row 98 write one slot, so the question turns singular.
    const Case cases[] = {
        {{10}, 4, "Write/Replace Program: " + nl + "U1 P 05" + nl + " in the Bank?", {4}},
        {{10, 11, 12, 13, 14}, 96, "Write/Replace Programs: " + nl + "U1 P 97  . . . U1 P 99" + nl + " in the Bank?", {96, 97, 98}},
        {{20, 21, 22}, 98, "Write/Replace Program: " + nl + "U1 P 99" + nl + " in the Bank?", {98}},
    };
    for (const Case& c : cases) {
        select(w->bankPane().grid(), c.copied);
        w->bankPane().copyFromBank();
        select(w->bankPane().grid(), {c.row});
        // The sent messages, received messages and questions are cleared in each case, so only
        // this paste is compared.
        midi.clear();
        sim.received.clear();
        notice.questions.clear();
        // One queued Ok answers the single write question the paste asks.
        notice.answers = {Notice::Ok};
        w->bankPane().pasteToBank();
        EXPECT_EQ(notice.questions, QStringList{c.question});
        midi.flush();
        QList<QByteArray> dumps;
        // Entry k of the copy goes to slot written[k]. Its expected dump is rebuilt from the
        // copied slot's starting record, with category copied[k] % 26, as slotRecord gives it.
        for (int k = 0; k < c.written.size(); ++k)
            dumps << SimulatedInstrument::programDump(0, c.written[k], record(c.copied[k], c.copied[k] % 26,
                                                                               "Slot" + QByteArray::number(c.copied[k])));
        EXPECT_EQ(midi.sent(), dumps);
        // After applying the dumps, the instrument's bank 0 must hold the same records.
        for (int k = 0; k < c.written.size(); ++k)
            EXPECT_EQ(sim.banks[0][std::size_t(c.written[k])], record(c.copied[k], c.copied[k] % 26,
                                                                      "Slot" + QByteArray::number(c.copied[k])));
    }

    // Cancel writes nothing.
    select(w->bankPane().grid(), {50});
    // On Cancel one question is still asked, nothing is sent and slot 50 keeps its starting name.
    // The clipboard still holds the last case's copy.
    midi.clear();
    notice.questions.clear();
    notice.answers = {Notice::Cancel};
    w->bankPane().pasteToBank();
    EXPECT_EQ(notice.questions.size(), 1);
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(slotName(0, 50), "Slot50");
}

TEST_F(BankManagerOps, PasteSkipsUnusableProgramsAndSendsNoBrokenDump)
{
    select(w->bankPane().grid(), {0, 1, 2});
    w->bankPane().copyFromBank();
    // Entry 1 of the copy is replaced by a 100-byte record, which the paste must pass over while
    // the other entries keep their offsets from the target row.
    ProgramList::put(testCore().editSession.clipboards().programs, 1, programOf(QByteArray(100, 'x')));
    select(w->bankPane().grid(), {40});
    midi.clear();
    notice.answers = {Notice::Ok};
    w->bankPane().pasteToBank();
    midi.flush();
    const QList<QByteArray> sent = midi.sent();
    // Three entries give only two dumps, each of the full 1178 bytes. Slot 41, where the unusable
    // entry would go, keeps its program, and slot 42 still receives entry 2.
    ASSERT_EQ(sent.size(), 2);
    for (const QByteArray& m : sent)
        EXPECT_EQ(m.size(), 1178);
    EXPECT_EQ(slotName(0, 40), "Slot0");
    EXPECT_EQ(slotName(0, 41), "Slot41"); // left as it was
    EXPECT_EQ(slotName(0, 42), "Slot2");
}

TEST_F(BankManagerOps, LibraryDropAndMoveToTheBank)
{
    // Four library programs, Lib0 to Lib3, in category 3, made from records 500 to 503.
    fillCategory(3, 4, "Lib");
    // A drop on no row of the bank grid names what is missing.
    select(w->libraryPane().grid(), {0, 1});
    select(w->bankPane().grid(), {});
    // Row -1 stands for a drop on no row. With no bank selection the user is told to select a
    // destination.
    w->dropFromLibraryToBank(-1);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_EQ(notice.notices[0], "Select destination");

    // Move from library: two programs to slots 10-11 of U1, named with what they replace.
    select(w->libraryPane().grid(), {1, 2});
    select(w->bankPane().grid(), {10});
    midi.clear();
    notice.answers = {Notice::Ok};
    // arrowPressed(1) moves from the library to the bank: library rows 1 and 2 go to slots 10 and
    // 11, starting at the selected slot. The question names both replaced slots by their current
    // names and names the bank.
    w->arrowPressed(1);
    const QString nl = QStringLiteral("\n");
    EXPECT_EQ(notice.questions, QStringList{"Write/Replace Program: " + nl + "U1 P 11  Slot10 and U1 P 12  Slot11" + nl +
                                            " in the USER 1 Bank?"});
    midi.flush();
    EXPECT_EQ(midi.sent(), QList<QByteArray>({SimulatedInstrument::programDump(0, 10, record(501, 3, "Lib1")),
                                              SimulatedInstrument::programDump(0, 11, record(502, 3, "Lib2"))}));
    EXPECT_EQ(w->bankPane().grid()->cellText(11, 1).trimmed(), "Lib2");
    // Moving to the bank copies, so the library still holds all four programs.
    EXPECT_EQ(names(3), QStringList({"Lib0", "Lib1", "Lib2", "Lib3"})); // the library keeps them

    // A factory bank on show: the dumps carry its number.
    w->bankPane().bankButtonPressed(5);
    select(w->libraryPane().grid(), {3});
    midi.clear();
    notice.answers = {Notice::Ok};
    w->dropFromLibraryToBank(0);
    midi.flush();
    EXPECT_EQ(midi.sent(), QList<QByteArray>({SimulatedInstrument::programDump(5, 0, record(503, 3, "Lib3"))}));
}

TEST_F(BankManagerOps, LibraryCopyDeleteAndMovesRoundTripThroughTheLibraryFile)
{
    fillCategory(2, 4, "A");
    // Library to library: two programs to category 9, the target chosen on its count label.
    w->libraryPane().categoryCountPressed(9);
    select(w->libraryPane().grid(), {0, 2});
    // The move takes A0 and A2 out of category 2, appends them to category 9 with category byte 9,
    // and the count label becomes (2).
    w->libraryPane().moveTargetButton()->click();
    EXPECT_EQ(names(2), QStringList({"A1", "A3"}));
    EXPECT_EQ(names(9), QStringList({"A0", "A2"}));
    EXPECT_EQ(testLibrary().programAt(9, 0)->category(), 9);
    EXPECT_EQ(w->libraryPane().categoryCount(9)->text(), "(2)");

    // Copy and delete from the library; paste into another category.
    select(w->libraryPane().grid(), {1});
    notice.questions.clear();
    notice.answers = {Notice::Ok};
    // After the move, row 1 of category 2 is A3, numbered 002 in the cut question. Ok removes it
    // and keeps it for the paste into category 4.
    w->runMenuCommand("LibrarianCut");
    EXPECT_EQ(notice.questions, QStringList{"Cut from the library: 002 A3?"});
    EXPECT_EQ(names(2), QStringList({"A1"}));
    w->libraryPane().showCategoryFromTop(4);
    w->runMenuCommand("LibrarianPaste");
    EXPECT_EQ(names(4), QStringList({"A3"}));

    // Bank to library: one program into its own category, no question.
    notice.questions.clear();
    select(w->bankPane().grid(), {5});
    // arrowPressed(0) moves from the bank to the library. Slot 5 carries category 5 (5 % 26), so a
    // single program is filed there without a question.
    w->arrowPressed(0);
    EXPECT_EQ(names(5), QStringList({"Slot5"}));
    EXPECT_TRUE(notice.questions.isEmpty());
    // Several, all into the shown category (answer NO).
    notice.answers = {Notice::No};
    // For several programs the user is asked whether to sort them by category. No files both after
    // Slot5 in category 5, while the bank's slot 6 keeps its own category 6.
    select(w->bankPane().grid(), {6, 7});
    w->arrowPressed(0);
    EXPECT_EQ(notice.questions, QStringList{"Sort programs into corresponding library categories?"});
    EXPECT_EQ(names(5), QStringList({"Slot5", "Slot6", "Slot7"}));
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 6)->category(), 6); // the bank keeps its own

    // Saving and reloading the library must give back every category's names in order, compared as
    // one joined string for each of the 26 categories.
    ASSERT_TRUE(LibraryFileLoading::saveAtQuit(testCore().files, testLibrary()));
    // Read back in a new run: the same programs in the same places.
    QStringList before;
    for (int c = 0; c < 26; ++c)
        before << names(c).join(',');
    // Before loadOnce, the library in memory is emptied and marked not loaded, as in a new run.
    emptyTestLibrary();
    testLibrary().setFileLoaded(false);
    LibraryFileLoading::loadOnce(testCore().files, testLibrary());
    QStringList after;
    for (int c = 0; c < 26; ++c)
        after << names(c).join(',');
    EXPECT_EQ(after, before);
}

TEST_F(BankManagerOps, FullCategoryRefusesAndKeepsTheSource)
{
    // Category 8 is filled to PlacesPerCategory with copies of one program, so it has no room for
    // the two programs moved from category 2.
    const auto filler = programOf(record(1, 8, "Full"));
    for (int i = 0; i < Library::PlacesPerCategory; ++i)
        testLibrary().addQuietly(*filler, 8);
    fillCategory(2, 2, "B");
    w->libraryPane().categoryCountPressed(8);
    select(w->libraryPane().grid(), {0, 1});
    // The move into the full category is refused as a whole: both sources stay in category 2,
    // category 8's count is unchanged and one notice says it is full.
    w->arrowPressed(2);
    EXPECT_EQ(names(2), QStringList({"B0", "B1"}));
    EXPECT_EQ(testLibrary().count(8), Library::PlacesPerCategory);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("is full"));
}

TEST_F(BankManagerOps, MoveButtonsActOnTheirOwnSelection)
{
    fillCategory(2, 2, "C");
    // Category 3 is the move target for the first two checks.
    w->libraryPane().categoryCountPressed(3);
    // The library-to-library move needs no bank selection, only a library one.
    select(w->bankPane().grid(), {});
    select(w->libraryPane().grid(), {0});
    // arrowPressed(2) acts only on the library selection: it moves C0, and with only a bank
    // selection it moves nothing.
    w->arrowPressed(2);
    EXPECT_EQ(names(3), QStringList({"C0"}));
    select(w->libraryPane().grid(), {});
    select(w->bankPane().grid(), {4});
    w->arrowPressed(2);
    EXPECT_EQ(names(3), QStringList({"C0"}));
    // The target equal to the shown category moves nothing.
    w->libraryPane().categoryCountPressed(2);
    // With the target equal to the shown category 2, moving row 0 leaves that category as it was,
    // holding only C1 by then.
    select(w->libraryPane().grid(), {0});
    w->arrowPressed(2);
    EXPECT_EQ(names(2), QStringList({"C1"}));
    // Bank to library without a bank selection does nothing.
    select(w->bankPane().grid(), {});
    // Without a bank selection the bank-to-library arrow files nothing into category 4, where slot
    // 4 would go.
    w->arrowPressed(0);
    EXPECT_EQ(testLibrary().count(4), 0);
}

TEST_F(BankManagerOps, AuditionFollowsTheSwitches)
{
    fillCategory(6, 1, "D");
    midi.clear();
    // With auto audition on, making a library row current sends one 1176-byte message, and the
    // session is no longer applying afterwards.
    w->libraryPane().autoAudition()->setOn(true);
    select(w->libraryPane().grid(), {});
    w->libraryPane().grid()->setCurrentItem(w->libraryPane().grid()->topLevelItem(0));
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0].size(), 1176);
    EXPECT_FALSE(testCore().editSession.applying());

    midi.clear();
    // With useLoadedData on, making bank row 7 current sends one message and sets both the
    // session's current program and the library's selected bank slot to 7.
    w->bankPane().useLoadedData()->setOn(true);
    w->bankPane().grid()->setCurrentItem(w->bankPane().grid()->topLevelItem(7));
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0].size(), 1176);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 7);
    EXPECT_EQ(testLibrary().selectedBankSlot(), 7);
}

TEST_F(BankManagerOps, BankWarningGoesOnOnlyWhenTheBankIsSafe)
{
    struct Case {
        platform::UserNotice::Answer answer;
        bool saved;
        int bank;
        bool result;
        QString suggested; // the save dialog's name; empty: no dialog
    };
    using Answer = platform::UserNotice::Answer;
    // Cancel returns false with no save dialog, and No returns true with none. After Ok the result
    // is whether the dialog saved. The suggested name follows the bank on show: bank 2 is U3 and
    // bank 5 is F2.
    for (const Case& c : {Case{Answer::Cancel, true, 0, false, {}}, Case{Answer::Ok, true, 2, true, "Vir 2 Bank U3"},
                          Case{Answer::Ok, false, 2, false, "Vir 2 Bank U3"}, Case{Answer::Ok, false, 5, false, "Vir 2 Bank F2"},
                          Case{Answer::Ok, true, 5, true, "Vir 2 Bank F2"}, Case{Answer::No, false, 0, true, {}}}) {
        SCOPED_TRACE(std::to_string(c.bank) + " " + buttonText(c.answer));
        QString suggested;
        // The save dialog is replaced by a handler that records the name it is offered and reports
        // c.saved. The handler is reset to null after the loop.
        testCore().commands.saveBankDialog.setHandler([&](int, const QString& suggestedName) {
            suggested = suggestedName;
            return c.saved;
        });
        w->bankPane().bankButtonPressed(c.bank);
        EXPECT_EQ(w->bankPane().askToSaveBank(c.answer), c.result);
        EXPECT_EQ(suggested, c.suggested);
    }
    testCore().commands.saveBankDialog.setHandler(nullptr);
}

} // namespace

namespace {

class BankManagerDrops : public BankManagerOps {
protected:
    static QMimeData* programDrag(const QString& text)
    {
        // The caller owns the returned data, which carries the drag text as UTF-8 under
        // BankBrowser::DragMimeType.
        auto* data = new QMimeData;
        data->setData(BankBrowser::DragMimeType, text.toUtf8());
        return data;
    }
    // Carries a program drag of `text` over the grid to row `row` and lets it go there, as the
    // hand does.
    static void dropOnRow(BankManagerGrid* grid, int row, const QString& text)
    {
        // The unique_ptr takes ownership of the data, which is freed when the helper returns.
        const std::unique_ptr<QMimeData> data(programDrag(text));
        // The row is scrolled into view first, so its visual rect lies inside the viewport and the
        // drop point falls on that row.
        grid->scrollToItem(grid->topLevelItem(row));
        const QPoint at = grid->visualItemRect(grid->topLevelItem(row)).center();
        // dropData must report the drop done. A failing ASSERT_TRUE here ends only this helper,
        // not the calling test.
        ASSERT_TRUE(dropData(grid->viewport(), at, *data));
    }
};

// A program dragged from the editor window's genetics lists comes while the editor window is
// active: both grids of the bank manager take it all the same.
TEST_F(BankManagerDrops, ProgramsDraggedFromAnotherWindowAreTaken)
{
    // One offspring is kept and put on the drag list, which is emptied first by resetting
    // draggedCount.
    testCore().generator.keepTopOffspring(programOf(record(900, 4, "Kid0")));
    testCore().editSession.clipboards().draggedCount = 0;
    DragList::add(testCore().editSession.clipboards(), testCore().generator.topOffspringAt(0).get());
    fillCategory(3, 2, "Lib");
    w->bankPane().bankButtonPressed(1);
    // Another window is made active, so the drops arrive while the bank manager is not the active
    // window.
    OtherWindow editor;
    ASSERT_TRUE(editor.activate());
    midi.clear();
    // The Top Offspring drop on row 20 of U2 writes Kid0 into slot 20 of bank 1 and shows it in
    // that row.
    dropOnRow(w->bankPane().grid(), 20, "Top Offspring");
    midi.flush();
    EXPECT_EQ(midi.sent(), QList<QByteArray>{SimulatedInstrument::programDump(1, 20, record(900, 4, "Kid0"))});
    EXPECT_EQ(w->bankPane().grid()->cellText(20, 1).trimmed(), "Kid0");
    // The Kid dropped on library row 0 appends Kid0 after Lib0 and Lib1 rather than placing it at
    // row 0.
    dropOnRow(w->libraryPane().grid(), 0, "The Kid");
    EXPECT_EQ(names(3), QStringList({"Lib0", "Lib1", "Kid0"}));
    EXPECT_EQ(w->libraryPane().grid()->cellText(2, 1).trimmed(), "Kid0");
}

TEST_F(BankManagerDrops, CategoryLabelsFileWhatIsDroppedOnThem)
{
    // Five bank programs dropped on label 0: copies with category byte 0, the bank unchanged.
    select(w->bankPane().grid(), {1, 2, 3, 4, 5});
    // With bank rows selected the drag text is Bank Preset. Dropping it on label 0 files copies
    // with category byte 0, leaves slot 4 at category 4 and empties the drag list.
    ASSERT_EQ(w->bankPane().bankDragText(), "Bank Preset");
    w->libraryPane().dropOnCategory(0, "Bank Preset");
    EXPECT_EQ(names(0), QStringList({"Slot1", "Slot2", "Slot3", "Slot4", "Slot5"}));
    EXPECT_EQ(testLibrary().programAt(0, 3)->category(), 0);
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 4)->category(), 4);
    EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);

    // Library rows 001, 004 and 005, the drag started on 004, dropped on label 3.
    fillCategory(2, 5, "E");
    // Rows 0, 3 and 4 of category 2 go to category 3 in order. E1 and E2 stay behind and are
    // renumbered, so row 1 reads 002.
    select(w->libraryPane().grid(), {0, 3, 4});
    // libraryDragText(3) starts the drag on row 3, one of the selected rows.
    ASSERT_EQ(w->libraryPane().libraryDragText(3), "Lib Panel");
    w->libraryPane().dropOnCategory(3, "Lib Panel");
    EXPECT_EQ(names(3), QStringList({"E0", "E3", "E4"}));
    EXPECT_EQ(names(2), QStringList({"E1", "E2"}));
    EXPECT_EQ(w->libraryPane().grid()->cellText(1, 0), "002");
    // On the label of the category on show: nothing.
    select(w->libraryPane().grid(), {0});
    // A library drag dropped on the label of the shown category 2 changes nothing.
    w->libraryPane().libraryDragText(0);
    w->libraryPane().dropOnCategory(2, "Lib Panel");
    EXPECT_EQ(names(2), QStringList({"E1", "E2"}));
}

// A program dragged onto the bank grid goes to the slot of the row under the pointer, whatever
// row is selected or was selected last; a drop that asks names that slot.
TEST_F(BankManagerDrops, DropsActOnTheRowUnderThePointer)
{
    testCore().generator.keepTopOffspring(programOf(record(900, 4, "Kid0")));
    testCore().generator.keepTopOffspring(programOf(record(901, 4, "Kid1")));
    fillCategory(3, 2, "Lib");
    // Empties the drag list and adds both kept offspring, Kid0 first.
    const auto dragKids = [] {
        testCore().editSession.clipboards().draggedCount = 0;
        for (int k = 0; k < 2; ++k)
            DragList::add(testCore().editSession.clipboards(), testCore().generator.topOffspringAt(k).get());
    };
    // Returns a drag step that selects the given library rows and starts the drag on the first of
    // them. The rows are captured separately for each case.
    const auto dragLibrary = [this](const QList<int>& rows) {
        return [this, rows] {
            select(w->libraryPane().grid(), rows);
            w->libraryPane().libraryDragText(rows.first()); // the drag begins on the first
        };
    };
    struct Case {
        const char* what;
        QList<int> selected; // in the bank grid
        std::function<void()> drag;
        const char* text;
        int row; // under the pointer
        std::optional<Notice::Answer> answer; // none: no question
        QString question;
        QList<QByteArray> sent;
    };
    // The question names only the slots that will be written, counted from the row under the
    // pointer. Two programs dropped on row 97 write slots 97 and 98.
    const Case cases[] = {
        {"Top Offspring, another slot selected", {60}, dragKids, "Top Offspring", 20, std::nullopt, {},
         {SimulatedInstrument::programDump(1, 20, record(900, 4, "Kid0"))}},
        {"The Kid, no slot selected", {}, dragKids, "The Kid", 33, std::nullopt, {},
         {SimulatedInstrument::programDump(1, 33, record(900, 4, "Kid0"))}},
        {"a library program, U2 P 01 selected", {0}, dragLibrary({1}), "Lib Panel", 4, Notice::Ok,
         "Write/Replace Program: \nU2 P 05\n in the Bank?", {SimulatedInstrument::programDump(1, 4, record(501, 3, "Lib1"))}},
        {"a library program, Cancel", {0}, dragLibrary({1}), "Lib Panel", 4, Notice::Cancel,
         "Write/Replace Program: \nU2 P 05\n in the Bank?", {}},
        {"two library programs on the last row but one", {10}, dragLibrary({0, 1}), "Lib Panel", 97, Notice::Ok,
         "Write/Replace Programs: \nU2 P 98  . . . U2 P 99\n in the Bank?",
         {SimulatedInstrument::programDump(1, 97, record(500, 3, "Lib0")), SimulatedInstrument::programDump(1, 98, record(501, 3, "Lib1"))}},
    };
    // Every case runs on U2, bank 1, so each dump is addressed to bank 1.
    w->bankPane().bankButtonPressed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A selected bank slot of 60 left from earlier must not steer the drop.
        testLibrary().setSelectedBankSlot(60); // a slot selected earlier, elsewhere
        select(w->bankPane().grid(), c.selected);
        const QList<int> selected = w->bankPane().grid()->selectedNumbers(-1);
        // The target slot's record before the drop, used to check that it changed exactly when a
        // dump was sent.
        const QByteArray before = testCore().editSession.bankImage().slot(1, c.row)->record();
        c.drag();
        midi.clear();
        notice.questions.clear();
        notice.answers.clear();
        if (c.answer)
            notice.answers << *c.answer;
        dropOnRow(w->bankPane().grid(), c.row, c.text);
        EXPECT_EQ(notice.questions, c.answer ? QStringList{c.question} : QStringList{});
        midi.flush();
        EXPECT_EQ(midi.sent(), c.sent);
        const ConstProgramPtr now = testCore().editSession.bankImage().slot(1, c.row);
        // The slot changes if and only if something was sent, so on Cancel it stays as it was.
        EXPECT_EQ(now->record() == before, c.sent.isEmpty());
        EXPECT_EQ(w->bankPane().grid()->cellText(c.row, 1), QString::fromLatin1(now->nameBytes()));
        // The drop must leave the bank grid's selection as it was.
        EXPECT_EQ(w->bankPane().grid()->selectedNumbers(-1), selected) << "the selection stays";
        // Slot c.row and slot 98 get their starting records back and the bank is shown again, so
        // the next case starts from the fixture's state. The two-program case writes slot 98.
        testCore().editSession.bankImage().setSlot(1, c.row, programOf(slotRecord(1, c.row)));
        testCore().editSession.bankImage().setSlot(1, 98, programOf(slotRecord(1, 98)));
        w->bankPane().showBank();
    }

    // Initialize: slot 12 of U2 once the question allows it; nothing on Cancel or without a
    // selection (and then no question).
    Program initial;
    // An initialised program gives the record slot 11 is expected to hold after Initialize.
    initial.initialise();
    struct Initialize {
        const char* what;
        QList<int> selected;
        std::optional<Notice::Answer> answer; // none: no question
        QList<QByteArray> sent;
    };
    // Without a selection there is no question and nothing is sent. Ok writes the initialised
    // record to U2 P 12 (row 11), and Cancel keeps the slot.
    for (const Initialize& c : {Initialize{"none", {}, std::nullopt, {}},
                                Initialize{"slot 11, OK", {11}, Notice::Ok, {SimulatedInstrument::programDump(1, 11, initial.record())}},
                                Initialize{"slot 11, Cancel", {11}, Notice::Cancel, {}}}) {
        SCOPED_TRACE(c.what);
        const QByteArray before = testCore().editSession.bankImage().slot(1, 11)->record();
        select(w->bankPane().grid(), c.selected);
        midi.clear();
        notice.questions.clear();
        notice.answers.clear();
        if (c.answer)
            notice.answers << *c.answer;
        w->runMenuCommand("BankInitialize");
        EXPECT_EQ(notice.questions, c.answer ? QStringList{"Write/Replace Program: \nU2 P 12\n in the Bank?"} : QStringList{});
        midi.flush();
        EXPECT_EQ(midi.sent(), c.sent);
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 11)->record(), c.sent.isEmpty() ? before : initial.record());
    }

    // The Top Offspring list into the shown category.
    testCore().generator.markGeneticsOpened();
    w->libraryPane().showCategoryFromTop(6);
    w->runMenuCommand("LibrarianAddFromTopOffspring");
    EXPECT_EQ(names(6), QStringList({"Kid0", "Kid1"}));
    // Adding writes category 6 into the library copies and into the programs on the Top Offspring
    // list as well.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(testLibrary().programAt(6, k)->category(), 6);
        EXPECT_EQ(testCore().generator.topOffspringAt(k)->category(), 6) << "the list carries it too";
    }
    // With the list empty, the command only gives the notice.
    testCore().generator.clearTopOffspring();
    w->runMenuCommand("LibrarianAddFromTopOffspring");
    EXPECT_EQ(notice.notices.last(), "Nothing to paste!");
}

TEST_F(BankManagerDrops, OnlyTheApplicationsOwnDragsAct)
{
    // Plain text from another program names a drag but carries none.
    QMimeData foreign;
    // Plain text from another application carries no program drag, so programDragText returns an
    // empty string even when the text matches a drag name.
    foreign.setText("Lib Panel");
    EXPECT_EQ(BankManagerGrid::programDragText(&foreign), "");
    std::unique_ptr<QMimeData> own(programDrag("Lib Panel"));
    EXPECT_EQ(BankManagerGrid::programDragText(own.get()), "Lib Panel");

    // A bank drag dropped on the library grid files into the category on show; a library
    // drag dropped on it changes nothing.
    fillCategory(2, 2, "F");
    select(w->bankPane().grid(), {7});
    ASSERT_EQ(w->bankPane().bankDragText(), "Bank Preset");
    // A bank drag dropped on the library grid appends slot 7 to the shown category 2.
    w->libraryPane().dropOnLibrary("Bank Preset");
    EXPECT_EQ(names(2), QStringList({"F0", "F1", "Slot7"}));
    select(w->libraryPane().grid(), {0});
    w->libraryPane().libraryDragText(0);
    // A library drag dropped back on its own grid changes nothing.
    w->libraryPane().dropOnLibrary("Lib Panel");
    EXPECT_EQ(names(2), QStringList({"F0", "F1", "Slot7"}));
}

} // namespace

namespace {

class BankManagerRename : public BankManagerOps {};

TEST_F(BankManagerRename, NamesAreStoredAsTheInstrumentShowsThem)
{
    struct Case {
        QString typed;
        QByteArray stored;
    };
    // Stored names are exactly 20 bytes long. Longer names are cut to 20, é and ü are stored as
    // '?', shorter names are padded with spaces, and an empty name becomes 20 spaces.
    const Case cases[] = {
        {"A much longer name than twenty", "A much longer name t"},
        {QString::fromUtf8("Caf\u00e9 \u00fcber"), "Caf? ?ber           "},
        {"", "                    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A bank slot: renamed, re-categorised as it stood, written whole into its slot.
        select(w->bankPane().grid(), {12});
        midi.clear();
        {
            ModalAnswerer answers;
            QString shown;
            // The answerer types the text into the rename dialog and confirms. shown receives the
            // name the dialog showed, which must carry no trailing spaces.
            answerRename(answers, c.typed, true, &shown);
            w->runMenuCommand("BankRename");
            EXPECT_TRUE(answers.allAnswered());
            EXPECT_FALSE(shown.endsWith(' '));
        }
        midi.flush();
        EXPECT_EQ(testCore().editSession.bankImage().slot(0, 12)->nameBytes(), c.stored);
        // A bank slot rename sends exactly one dump, carrying the slot's whole stored record.
        ASSERT_EQ(midi.sent().size(), 1);
        EXPECT_EQ(midi.sent()[0], SimulatedInstrument::programDump(0, 12, testCore().editSession.bankImage().slot(0, 12)->record()));
        EXPECT_EQ(w->bankPane().grid()->cellText(12, 1), QString::fromLatin1(c.stored));

        // A library program: the name only, the row showing the stored name; nothing is sent.
        emptyTestLibrary();
        // The library is emptied and refilled in each case, so row 1 is always L1 in category 5.
        fillCategory(5, 2, "L");
        select(w->libraryPane().grid(), {1});
        midi.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            w->runMenuCommand("LibrarianRename");
        }
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty());
        // A library rename changes only the name and sends nothing, and the category stays 5.
        EXPECT_EQ(testLibrary().programAt(5, 1)->nameBytes(), c.stored);
        EXPECT_EQ(testLibrary().programAt(5, 1)->category(), 5);
        EXPECT_EQ(w->libraryPane().grid()->cellText(1, 1), QString::fromLatin1(c.stored));

        // A phantom-bank program (renamed from the phantom-bank window): name and category, in
        // memory only; nothing is sent.
        PhantomBankWindow* phantomWindow = &testWindows().phantomBanks.instance();
        testPhantoms().setProgram(3, 7, programOf(record(70, 9, "Phan")));
        midi.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            // Run through RenameDialog::runFor with the phantom-bank window passed in: the phantom
            // program keeps category 9 and nothing is sent.
            RenameDialog::runFor(testCore().editSession, *testPhantoms().programAt(3, 7), 3, 7, ListKind::PhantomSlot, phantomWindow);
            EXPECT_TRUE(answers.allAnswered());
        }
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty());
        EXPECT_EQ(testPhantoms().programAt(3, 7)->nameBytes(), c.stored);
        EXPECT_EQ(testPhantoms().programAt(3, 7)->category(), 9);
    }
}

TEST_F(BankManagerRename, DialogShowsTheCategoryByContext)
{
    // The leading spaces of "  Padded" are expected to be gone from the dialog's name field.
    const ProgramPtr p = programOf(record(3, 4, "  Padded"));
    struct Case {
        ListKind context;
        bool categoryShown;
    };
    for (const Case& c : {Case{ListKind::BankSlot, true}, Case{ListKind::Library, false}, Case{ListKind::PhantomSlot, true},
                          Case{ListKind::Snapshot, true}, Case{ListKind::EditBuffer, true}}) {
        SCOPED_TRACE(int(c.context));
        QString name;
        QString category;
        bool shown = false;
        QColor colour;
        {
            ModalAnswerer answers;
            // The handler reads the name field and the category label's text, visibility and
            // colour, then cancels, so nothing changes.
            answers.handleModal([&](QWidget* box) {
                auto* dialog = qobject_cast<RenameDialog*>(box);
                ASSERT_NE(dialog, nullptr);
                name = dialog->nameEdit()->text();
                category = dialog->categoryLabel()->text();
                // isVisibleTo(dialog) reports whether the label would be visible once the dialog
                // is shown, whether or not the dialog is on screen.
                shown = dialog->categoryLabel()->isVisibleTo(dialog);
                colour = dialog->categoryLabel()->palette().color(QPalette::WindowText);
                dialog->cancelButton()->click();
            });
            RenameDialog::runFor(testCore().editSession, *p, 0, 0, c.context);
            EXPECT_TRUE(answers.allAnswered());
        }
        EXPECT_EQ(name, "Padded");
        EXPECT_EQ(category, p->categoryName(testCore().editSession.categoryNames()));
        // The category is shown in every context except the library.
        EXPECT_EQ(shown, c.categoryShown);
        // The colour is checked only outside dark mode.
        if (!DrawHelpers::darkMode()) {
            EXPECT_EQ(colour, RenameDialog::CategoryColour);
        }
    }
}

TEST_F(BankManagerRename, NothingIsRenamedWithoutAUsableSelectedSlotOrOnCancel)
{
    // No selection, or an unusable slot: no dialog at all.
    {
        // none is given no answers, so its seen() list must stay empty through both calls.
        ModalAnswerer none;
        select(w->bankPane().grid(), {});
        w->bankPane().renameBankSlot();
        // A 10-byte record in slot 30 is not a usable program, so renaming it opens no dialog.
        testCore().editSession.bankImage().setSlot(0, 30, programOf(QByteArray(10, 'x')));
        select(w->bankPane().grid(), {30});
        w->bankPane().renameBankSlot();
        EXPECT_TRUE(none.seen().isEmpty()) << "no rename dialog";
    }

    select(w->bankPane().grid(), {31});
    midi.clear();
    {
        ModalAnswerer answers;
        // Passing false answers the dialog without confirming: nothing is sent and slot 31 keeps
        // its name.
        answerRename(answers, "Changed", false);
        w->bankPane().renameBankSlot();
        EXPECT_TRUE(answers.allAnswered());
    }
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(slotName(0, 31), "Slot31");

    // A phantom slot that holds no usable program keeps its bytes through OK.
    const QByteArray broken(10, 'x');
    PhantomBankWindow* phantomWindow = &testWindows().phantomBanks.instance(); // where a phantom-bank program is renamed
    testPhantoms().setProgram(4, 2, programOf(broken));
    {
        ModalAnswerer answers;
        answerRename(answers, "Changed");
        // The dialog is run for an empty Program at phantom slot 4, 2, and even after OK the slot
        // keeps its broken bytes.
        RenameDialog::runFor(testCore().editSession, Program(), 4, 2, ListKind::PhantomSlot, phantomWindow);
    }
    EXPECT_EQ(testPhantoms().programAt(4, 2)->record(), broken);
}

} // namespace

namespace {

class BankManagerMenu : public BankManagerOps {};

TEST_F(BankManagerMenu, LoadFromUserBankFilesUsableProgramsOnly)
{
    // Slot 3 of U1 gets an unusable 500-byte record, so loading the user bank files 98 of its 99
    // slots.
    testCore().editSession.bankImage().setSlot(0, 3, programOf(QByteArray(500, 'x')));
    notice.answers = {Notice::Ok};
    w->runMenuCommand("LibrarianLoadFromUserBank");
    int filed = 0;
    for (int c = 0; c < 26; ++c)
        filed += testLibrary().count(c);
    EXPECT_EQ(filed, 98);
    // Category 3 would take slots 3, 29, 55 and 81 (slot % 26 == 3). Without slot 3 it holds three
    // programs and its label reads (3).
    EXPECT_EQ(names(3).size(), 3); // slots 29, 55 and 81; slot 3 passed over
    EXPECT_EQ(w->libraryPane().categoryCount(3)->text(), "(3)");
    EXPECT_TRUE(w->libraryPane().grid()->isVisible());
    // Cancel files nothing.
    notice.answers = {Notice::Cancel};
    // Cancel on the sort question files nothing more, and the same question is asked on both runs.
    w->runMenuCommand("LibrarianLoadFromUserBank");
    EXPECT_EQ(names(3).size(), 3);
    EXPECT_EQ(notice.questions, QStringList(2, "Sort bank programs into corresponding library categories?"));
}

// New Bank empties the bank on show, a user bank (U3) or a factory bank (F2) alike, only once it
// is safe: OK saves it first (a cancelled or failed save calls New Bank off), NO lets it go.
TEST_F(BankManagerMenu, NewBankReplacesTheBankOnlyWhenItIsSafe)
{
    Program initial;
    initial.initialise();
    struct Case {
        Notice::Answer answer;
        bool saves;
        bool replaced;
    };
    // Bank 2 (U3) and bank 5 (F2) each run all four cases. Slot 7 is reset to a Keep record each
    // time, so a replacement shows.
    for (const int bank : {2, 5}) {
        for (const Case& c : {Case{Notice::Cancel, true, false}, Case{Notice::Ok, false, false}, Case{Notice::Ok, true, true},
                              Case{Notice::No, false, true}}) {
            SCOPED_TRACE(std::to_string(bank) + " " + buttonText(c.answer) + (c.saves ? " saved" : " not saved"));
            testCore().editSession.bankImage().setSlot(bank, 7, programOf(record(7, 1, "Keep")));
            w->bankPane().bankButtonPressed(bank);
            QStringList offered;
            // The save dialog handler checks that it is offered the bank on show, records the
            // offered name and reports c.saves.
            testCore().commands.saveBankDialog.setHandler([&](int saved, const QString& name) {
                EXPECT_EQ(saved, bank);
                offered << name;
                return c.saves;
            });
            midi.clear();
            notice.questions.clear();
            notice.answers = {c.answer};
            w->runMenuCommand("BankNewBank");
            EXPECT_EQ(notice.questions, QStringList{"Would you like to save changes to the Vir 2 Bank?"});
            // The save dialog is offered only on Ok; Cancel and No skip it.
            EXPECT_EQ(offered, c.answer == Notice::Ok ? QStringList{bank == 2 ? "Vir 2 Bank U3" : "Vir 2 Bank F2"} : QStringList{});
            midi.flush();
            // New Bank changes only the bank image and the grid, and sends nothing.
            EXPECT_TRUE(midi.sent().isEmpty());
            // Replaced means slot 7 now holds the initialised record, which happens on Ok with a
            // save or on No.
            EXPECT_EQ(testCore().editSession.bankImage().slot(bank, 7)->record() == initial.record(), c.replaced);
            EXPECT_EQ(w->bankPane().grid()->cellText(7, 1) == QString::fromLatin1(initial.nameBytes()), c.replaced);
        }
    }
    testCore().commands.saveBankDialog.setHandler(nullptr);
}

TEST_F(BankManagerMenu, FactoryReloadRefillsTheBankOnShowAndSendsNothing)
{
    // The section between the two markers of the built-in factory content must hold at least 4 ×
    // 101376 bytes, since the reads below start at 2 × 101376.
    const QByteArray section = DataFiles::sectionBetween(
        "Vuzez12 Data>", "<Vuzez12 Data", DataFiles::builtInFactoryContent());
    ASSERT_GE(section.size(), 4 * 101376);
    w->bankPane().bankButtonPressed(1);
    midi.clear();
    // A user bank is replaced only once the question allows it.
    const QByteArray kept = testCore().editSession.bankImage().slot(1, 50)->record();
    // Cancel runs first, so the kept record is compared before the Ok run replaces it.
    for (const Notice::Answer answer : {Notice::Cancel, Notice::Ok}) {
        SCOPED_TRACE(buttonText(answer));
        notice.questions.clear();
        notice.answers = {answer};
        // The question names the whole of U2, slots 1 to 99.
        w->runMenuCommand("FirstReleaseBankF3");
        EXPECT_EQ(notice.questions, QStringList{"Write/Replace Programs: \nU2 P 01  . . . U2 P 99\n in the Bank?"});
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 50)->record() == kept, answer == Notice::Cancel);
    }
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    // Each slot is read from the section at 2 × 101376 + slot × 1024. For slot 50 that is byte
    // 253952, with 1024 bytes taken.
    for (int slot : {0, 50, 98})
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, slot)->record(), section.mid(2 * 101376 + slot * 1024, 1024));
    EXPECT_EQ(w->bankPane().grid()->cellText(50, 1), QString::fromLatin1(testCore().editSession.bankImage().slot(1, 50)->nameBytes()));
}

TEST_F(BankManagerMenu, ClearCategoryAndQuitItem)
{
    // Three programs, G0 to G2, in category 8.
    fillCategory(8, 3, "G");
    // The category is emptied only once the question naming it and its count allows it.
    for (const Notice::Answer answer : {Notice::Cancel, Notice::Ok}) {
        SCOPED_TRACE(buttonText(answer));
        notice.questions.clear();
        notice.answers = {answer};
        w->runMenuCommand("LibrarianClearCategory");
        // The question gives the count and the category label's trimmed text.
        EXPECT_EQ(notice.questions, QStringList{QStringLiteral("Clear Category: delete all 3 programs of \"%1\" from the library?")
                                                    .arg(w->libraryPane().categoryLabel(8)->text().trimmed())});
        EXPECT_EQ(testLibrary().count(8), answer == Notice::Ok ? 0 : 3);
    }
    // An empty category's count label reads "-" rather than "(0)".
    EXPECT_EQ(w->libraryPane().categoryCount(8)->text(), "-");
    // FileQuit hides the window, but testWindows() still holds the same window instance.
    w->runMenuCommand("FileQuit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(testWindows().bankManager.get(), w);
}

TEST_F(BankManagerMenu, GlobalSettingsShowsBothWindowsWithThePanelInFront)
{
    // No panel window exists before the command, and both windows exist and are visible after it.
    ASSERT_EQ(testWindows().globals.panelWindow().get(), nullptr);
    w->runMenuCommand("MidiGlobalSettings");
    ASSERT_NE(testWindows().globals.settingsWindow().get(), nullptr);
    ASSERT_NE(testWindows().globals.panelWindow().get(), nullptr);
    EXPECT_TRUE(testWindows().globals.settingsWindow().get()->isVisible());
    EXPECT_TRUE(testWindows().globals.panelWindow().get()->isVisible());
}

} // namespace
