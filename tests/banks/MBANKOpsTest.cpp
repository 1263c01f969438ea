/*
 * Drives the bank manager window w of the BankManagerOps fixture through its commands, and checks
 * what reaches the instrument, the bank image and the library. Grid selections are set with
 * select(), and modal questions are answered in advance by a ModalAnswerer. MIDI output is cleared
 * before an action and flushed after it, so midi.sent() holds only that action's messages. The
 * expectations show bank slot N holding a program named "SlotN" with category N % 26, and
 * fillCategory adds named library programs. The derived fixtures add drag data, a rename-dialog
 * answerer and menu commands.
 */
#include "TestPhantoms.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "MBANKOpsFixture.h"
#include "TestMidi.h"
#include "commands/CommandTargets.h"
#include "controls/DrawHelpers.h"
#include "commands/ModPop.h"
#include "banks/MBANK.h"
#include "banks/Bank_Module.h"
#include "banks/MBANK_Library.h"
#include "banks/PhanSnd.h"
#include "banks/PhantomBanks.h"
#include "banks/renwin.h"
#include "controls/LedCheckClassLb.h"
#include "files/VUD_FileL_Module.h"
#include "globals/ui/GlbP2.h"
#include "globals/ui/Glb_Win.h"
#include "globals/ui/GlobalsWindows.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Program_Module.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "sim/SimulatedInstrument.h"
#include "ui/ModalAnswerer.h"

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

#include <gtest/gtest.h>

using namespace PROG_Lib_Module;

namespace {

TEST_F(BankManagerOps, RangeTexts)
{
    // One slot is named alone with its name padded to 20 characters, two slots are joined with
    // "and", and more slots are named by their ends.
    const QString s4 = "U1 P 05  " + QString("Slot4").leftJustified(20);
    struct Case {
        int b1, p1, b2, p2;
        QString text;
    };
    // The last case shows out-of-range program numbers clamped to the bank's ends, -3 to P 01 and
    // 120 to P 99, in bank 9, which is named F4.
    const Case cases[] = {
        {0, 4, 0, 4, s4},
        {0, 4, 0, 5, "U1 P 05  Slot4 and U1 P 06  Slot5"},
        {0, 4, 0, 9, "U1 P 05  Slot4... to U1 P 10  Slot9"},
        {9, -3, 9, 120, "F4 P 01  Slot0... to F4 P 99  Slot98"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MBANK::String_ProgramRange(testCore().editSession.bankImage(), c.b1, c.p1, c.b2, c.p2), c.text);

    // The copy list, named by its ends.
    EXPECT_EQ(MBANK::String_CopyRange(testCore().editSession.clipboards(), true), "");
    struct CopyCase {
        QList<int> rows;
        QString whole;
    };
    // With true, the whole list is named: one entry, two joined with "and", or first ... last.
    // With false, only the first entry is named.
    for (const CopyCase& c : {CopyCase{{3}, "Slot3"}, CopyCase{{3, 8}, "Slot3 and Slot8"},
                              CopyCase{{1, 2, 3, 4, 5}, "Slot1 ... Slot5"}}) {
        select(w->PrGrid, c.rows);
        w->CopyFromBank();
        EXPECT_EQ(MBANK::String_CopyRange(testCore().editSession.clipboards(), true), c.whole);
        EXPECT_EQ(MBANK::String_CopyRange(testCore().editSession.clipboards(), false), "Slot" + QString::number(c.rows.first()));
    }

    // Selections: contiguous, with gaps and at the ends of the bank are named as they stand.
    struct Selection {
        QList<int> rows;
        QString copy;
    };
    // Gaps are not reported: {3, 5, 6} is named from slot 3 to slot 6, while Get_ProgramRange
    // still returns the selected rows as they stand.
    const Selection selections[] = {
        {{2, 3}, "Copy: U1 P 03  Slot2 and U1 P 04  Slot3"},
        {{2, 7}, "Copy: U1 P 03  Slot2... to U1 P 08  Slot7"},
        {{3, 5, 6}, "Copy: U1 P 04  Slot3... to U1 P 07  Slot6"},
        {{97, 98}, "Copy: U1 P 98  Slot97 and U1 P 99  Slot98"},
        {{0}, "Copy: U1 P 01  " + QString("Slot0").leftJustified(20)},
    };
    for (const Selection& s : selections) {
        select(w->PrGrid, s.rows);
        EXPECT_EQ(MBANK::Get_ProgramRange(w->PrGrid, -1), s.rows);
        EXPECT_EQ(w->CopyItemText(), s.copy);
    }
}

TEST_F(BankManagerOps, PasteAsksAndSendsTheNamedDumps)
{
    // Built on the fixture's MIDI backend and clock, so it receives what the window sends and
    // stores the dumps in its banks.
    SimulatedInstrument sim(midi.backend(), midi.clock());
    struct Case {
        QList<int> copied;
        int row;
        QString question;
        QList<int> written; // slots written, in order, from copy entry 0
    };
    const QString nl = Declarations::NL;
    // Pasting stops at the bank's end. Five entries pasted at 96 fill only 96-98, and the question
    // names that range; three entries at 98 fill only 98, and the question turns singular.
    const Case cases[] = {
        {{10}, 4, "Write/Replace Program: " + nl + "U1 P 05" + nl + " in the Bank?", {4}},
        {{10, 11, 12, 13, 14}, 96, "Write/Replace Programs: " + nl + "U1 P 97  . . . U1 P 99" + nl + " in the Bank?", {96, 97, 98}},
        {{20, 21, 22}, 98, "Write/Replace Program: " + nl + "U1 P 99" + nl + " in the Bank?", {98}},
    };
    for (const Case& c : cases) {
        select(w->PrGrid, c.copied);
        w->CopyFromBank();
        select(w->PrGrid, {c.row});
        // Both logs are cleared so each case checks only its own paste.
        midi.clear();
        sim.received.clear();
        ModalAnswerer answers;
        // The answer is set up before the paste because the question is modal.
        answers.clickButton("&OK");
        w->PasteTo_Bank();
        EXPECT_TRUE(answers.allAnswered());
        ASSERT_FALSE(answers.seen().isEmpty());
        EXPECT_TRUE(answers.seen().last().contains(c.question)) << answers.seen().last().toStdString();
        // flush() must come before sent() so queued messages are included.
        midi.flush();
        QList<QByteArray> dumps;
        // Entry k of the copy goes to slot written[k] and carries the record the fixture put in
        // its source slot.
        for (int k = 0; k < c.written.size(); ++k)
            dumps << SimulatedInstrument::programDump(0, c.written[k], record(c.copied[k], c.copied[k] % 26,
                                                                               "Slot" + QByteArray::number(c.copied[k])));
        EXPECT_EQ(midi.sent(), dumps);
        for (int k = 0; k < c.written.size(); ++k)
            EXPECT_EQ(sim.banks[0][std::size_t(c.written[k])], record(c.copied[k], c.copied[k] % 26,
                                                                      "Slot" + QByteArray::number(c.copied[k])));
    }

    // Cancel writes nothing.
    select(w->PrGrid, {50});
    midi.clear();
    ModalAnswerer cancel;
    cancel.clickButton("&Cancel");
    w->PasteTo_Bank();
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(slotName(0, 50), "Slot50");
}

TEST_F(BankManagerOps, PasteSkipsUnusableProgramsAndSendsNoBrokenDump)
{
    select(w->PrGrid, {0, 1, 2});
    w->CopyFromBank();
    // Entry 1 is replaced by a 100-byte program, which the paste passes over.
    Declaration_Module::PutInList(testCore().editSession.clipboards().programs, 1, programOf(QByteArray(100, 'x')));
    select(w->PrGrid, {40});
    midi.clear();
    ModalAnswerer answers;
    answers.clickButton("&OK");
    w->PasteTo_Bank();
    midi.flush();
    const QList<QByteArray> sent = midi.sent();
    // Entry 0 goes to 40 and entry 2 to 42, keeping its offset; no dump is sent for 41, so only
    // two messages go out.
    ASSERT_EQ(sent.size(), 2);
    for (const QByteArray& m : sent)
        EXPECT_EQ(m.size(), 1178);
    EXPECT_EQ(slotName(0, 40), "Slot0");
    EXPECT_EQ(slotName(0, 41), "Slot41"); // left as it was
    EXPECT_EQ(slotName(0, 42), "Slot2");
}

TEST_F(BankManagerOps, LibraryDropAndMoveToTheBank)
{
    // Adds four programs, Lib0-Lib3, to category 3; the dumps below show Lib1 and Lib2 carrying
    // seeds 501 and 502.
    fillCategory(3, 4, "Lib");
    // A drop without a bank selection names what is missing.
    select(w->LbGrid, {0, 1});
    // A library selection is present, but no bank slot is selected.
    select(w->PrGrid, {});
    w->Drop_FromLibToBank();
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_EQ(notice.notices[0], "Select destination");

    // Move from library: two programs to slots 10-11 of U1, named with what they replace.
    select(w->LbGrid, {1, 2});
    select(w->PrGrid, {10});
    midi.clear();
    {
        ModalAnswerer answers;
        answers.clickButton("&OK");
        // Action 1 copies the library selection into the bank, starting at the selected slot; the
        // question names the slots it replaces.
        w->ArrowB_Action(1);
        ASSERT_TRUE(answers.allAnswered());
        const QString nl = Declarations::NL;
        EXPECT_TRUE(answers.seen().last().contains("Write/Replace Program: " + nl + "U1 P 11  Slot10 and U1 P 12  Slot11" + nl +
                                                   " in the USER 1 Bank?"));
    }
    midi.flush();
    EXPECT_EQ(midi.sent(), QList<QByteArray>({SimulatedInstrument::programDump(0, 10, record(501, 3, "Lib1")),
                                              SimulatedInstrument::programDump(0, 11, record(502, 3, "Lib2"))}));
    // The bank grid row is refreshed with the written name.
    EXPECT_EQ(w->PrGrid->Cell(11, 1).trimmed(), "Lib2");
    EXPECT_EQ(names(3), QStringList({"Lib0", "Lib1", "Lib2", "Lib3"})); // the library keeps them

    // A factory bank on show: the dumps carry its number.
    w->ButB_Changed(5);
    select(w->LbGrid, {3});
    select(w->PrGrid, {0});
    midi.clear();
    ModalAnswerer again;
    again.clickButton("&OK");
    w->Drop_FromLibToBank();
    midi.flush();
    EXPECT_EQ(midi.sent(), QList<QByteArray>({SimulatedInstrument::programDump(5, 0, record(503, 3, "Lib3"))}));
}

TEST_F(BankManagerOps, LibraryCopyDeleteAndMovesRoundTripThroughTheLibraryFile)
{
    fillCategory(2, 4, "A");
    // Library to library: two programs to category 9, the target chosen on its count label.
    w->CatNu_MouseDown(9);
    select(w->LbGrid, {0, 2});
    // This moves rather than copies: the rows leave category 2 and arrive in 9 with their category
    // byte rewritten, and the label shows the new count.
    w->SSCommand1->click();
    EXPECT_EQ(names(2), QStringList({"A1", "A3"}));
    EXPECT_EQ(names(9), QStringList({"A0", "A2"}));
    EXPECT_EQ(testLibrary().LIB_PRG(9, 0)->Cat(), 9);
    EXPECT_EQ(w->CatNu[9]->text(), "(2)");

    // Copy and delete from the library; paste into another category.
    select(w->LbGrid, {1});
    // Cut takes row 1, now A3, out of category 2; pasting after showing category 4 files it there.
    w->runMenuCommand("mnuLCut");
    EXPECT_EQ(names(2), QStringList({"A1"}));
    w->SelectCurCat(4);
    w->runMenuCommand("mnuLPaste");
    EXPECT_EQ(names(4), QStringList({"A3"}));

    // Bank to library: one program into its own category, no question.
    select(w->PrGrid, {5});
    // Action 0 files a single bank program under its own category, slot 5 into category 5, without
    // a question.
    w->ArrowB_Action(0);
    EXPECT_EQ(names(5), QStringList({"Slot5"}));
    // Several, all into the shown category (answer NO).
    ModalAnswerer answers;
    // Answering NO files all selected programs into the shown category 5 instead of each one's own
    // category.
    answers.clickButton("&NO");
    select(w->PrGrid, {6, 7});
    w->ArrowB_Action(0);
    EXPECT_EQ(names(5), QStringList({"Slot5", "Slot6", "Slot7"}));
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 6)->Cat(), 6); // the bank keeps its own

    // Saves and then reloads; loaded is cleared so that PreLoad_Lib reads the file again instead
    // of skipping it.
    ASSERT_TRUE(MBANK_Library::PreSave_Lib(testCore().files, testLibrary()));
    // Read back in a new run: the same programs in the same places.
    QStringList before;
    // Each category's names are joined into one string, so the order within a category is compared
    // too.
    for (int c = 0; c < 26; ++c)
        before << names(c).join(',');
    emptyTestLibrary();
    testLibrary().loaded = false;
    MBANK_Library::PreLoad_Lib(testCore().files, testLibrary());
    QStringList after;
    for (int c = 0; c < 26; ++c)
        after << names(c).join(',');
    EXPECT_EQ(after, before);
}

TEST_F(BankManagerOps, FullCategoryRefusesAndKeepsTheSource)
{
    // Fills category 8 to its limit with copies of one program.
    const auto filler = programOf(record(1, 8, "Full"));
    for (int i = 0; i < Library::PlacesPerCategory; ++i)
        testLibrary().AddPresetToLibLg(*filler, 8);
    fillCategory(2, 2, "B");
    w->CatNu_MouseDown(8);
    select(w->LbGrid, {0, 1});
    // Action 2 moves library rows to the category chosen by the label click. With no room it
    // refuses with one notice and leaves both rows in category 2.
    w->ArrowB_Action(2);
    EXPECT_EQ(names(2), QStringList({"B0", "B1"}));
    EXPECT_EQ(testLibrary().LIB_SIZE(8), Library::PlacesPerCategory);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("is full"));
}

TEST_F(BankManagerOps, MoveButtonsActOnTheirOwnSelection)
{
    fillCategory(2, 2, "C");
    w->CatNu_MouseDown(3);
    // The library-to-library move needs no bank selection, only a library one.
    select(w->PrGrid, {});
    select(w->LbGrid, {0});
    // Only the library selection counts for this move; with just a bank slot selected, nothing
    // moves.
    w->ArrowB_Action(2);
    EXPECT_EQ(names(3), QStringList({"C0"}));
    select(w->LbGrid, {});
    select(w->PrGrid, {4});
    w->ArrowB_Action(2);
    EXPECT_EQ(names(3), QStringList({"C0"}));
    // The target equal to the shown category moves nothing.
    w->CatNu_MouseDown(2);
    select(w->LbGrid, {0});
    w->ArrowB_Action(2);
    // C0 was moved earlier, so C1 is the only program left, and it stays.
    EXPECT_EQ(names(2), QStringList({"C1"}));
    // Bank to library without a bank selection does nothing.
    select(w->PrGrid, {});
    // Nothing is selected in the bank, so category 4 stays empty.
    w->ArrowB_Action(0);
    EXPECT_EQ(testLibrary().LIB_SIZE(4), 0);
}

TEST_F(BankManagerOps, AuditionFollowsTheSwitches)
{
    fillCategory(6, 1, "D");
    midi.clear();
    // With library audition on, making a row current sends one 1176-byte message, and the edit
    // session does not enter its applying state.
    w->AutoLAA->Value = true;
    select(w->LbGrid, {});
    w->LbGrid->setCurrentItem(w->LbGrid->topLevelItem(0));
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0].size(), 1176);
    EXPECT_FALSE(testCore().editSession.applying());

    midi.clear();
    // With bank audition on, current row 7 also becomes the edit session's current program and the
    // library's bank position.
    w->AutoBLD->Value = true;
    w->PrGrid->setCurrentItem(w->PrGrid->topLevelItem(7));
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0].size(), 1176);
    EXPECT_EQ(testCore().editSession.flags().currentProgram, 7);
    EXPECT_EQ(testLibrary().Cur_InBank, 7);
}

TEST_F(BankManagerOps, BankWarningGoesOnOnlyWhenTheBankIsSafe)
{
    struct Case {
        int answer;
        bool saved;
        int bank;
        bool result;
    };
    QString suggested;
    // Answer 0 gives false. Answer 1 gives true at bank 2 only if the save succeeds, and true at
    // bank 5 even though the save fails. Answer 2 gives true.
    for (const Case& c : {Case{0, true, 0, false}, Case{1, true, 2, true}, Case{1, false, 2, false},
                          Case{1, false, 5, true}, Case{2, false, 0, true}}) {
        // The handler is replaced for each case so call.ok follows that case's saved flag. It
        // captures c by reference, which is valid only within the loop iteration.
        testCore().commands.setHandler(CommandTargets::Target::Save_Single_Bank_As, [&](CommandTargets::Call& call) {
            suggested = call.text;
            call.ok = c.saved;
        });
        testCore().editSession.flags().messageAnswer = c.answer;
        w->Cur_Bank = c.bank;
        EXPECT_EQ(w->Bank_Warning(), c.result);
    }
    // The last suggested name is the one for bank 2, U3, so neither the bank 5 case nor the bank 0
    // case reached the save.
    EXPECT_EQ(suggested, "Vir 2 Bank U3");
    // Cleared so later tests run without this handler.
    testCore().commands.setHandler(CommandTargets::Target::Save_Single_Bank_As, nullptr);
}

} // namespace

namespace {

class BankManagerDrops : public BankManagerOps {
protected:
    // Returns a new QMimeData that the caller owns; the text sits under the application's own MIME
    // type, not as plain text.
    static QMimeData* programDrag(const QString& text)
    {
        auto* data = new QMimeData;
        data->setData(Bank_Module::DragMimeType, text.toUtf8());
        return data;
    }
};

TEST_F(BankManagerDrops, CategoryLabelsFileWhatIsDroppedOnThem)
{
    // Five bank programs dropped on label 0: copies with category byte 0, the bank unchanged.
    select(w->PrGrid, {1, 2, 3, 4, 5});
    ASSERT_EQ(w->PrGrid_DragRow(), "Bank Preset");
    w->CatN_DropObject(0, "Bank Preset");
    EXPECT_EQ(names(0), QStringList({"Slot1", "Slot2", "Slot3", "Slot4", "Slot5"}));
    EXPECT_EQ(testLibrary().LIB_PRG(0, 3)->Cat(), 0);
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 4)->Cat(), 4);
    // The drop leaves no dragged programs counted.
    EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);

    // Library rows 001, 004 and 005, the drag started on 004, dropped on label 3.
    fillCategory(2, 5, "E");
    select(w->LbGrid, {0, 3, 4});
    ASSERT_EQ(w->LbGrid_DragRow(3), "Lib Panel");
    // The rows leave category 2, and the rows that remain are renumbered from 001.
    w->CatN_DropObject(3, "Lib Panel");
    EXPECT_EQ(names(3), QStringList({"E0", "E3", "E4"}));
    EXPECT_EQ(names(2), QStringList({"E1", "E2"}));
    EXPECT_EQ(w->LbGrid->Cell(1, 0), "002");
    // On the label of the category on show: nothing.
    select(w->LbGrid, {0});
    w->LbGrid_DragRow(0);
    w->CatN_DropObject(2, "Lib Panel");
    EXPECT_EQ(names(2), QStringList({"E1", "E2"}));
}

TEST_F(BankManagerDrops, GeneticsDropsAndInitializeActOnlyOnASelectedSlotOfTheBankOnShow)
{
    // Two generated programs with category 4 become the Top Offspring list.
    Declaration_Module::PutInList(testCore().generator.TopKids, 0, programOf(record(900, 4, "Kid0")));
    Declaration_Module::PutInList(testCore().generator.TopKids, 1, programOf(record(901, 4, "Kid1")));
    testCore().generator.TopKidsCount = 2;
    // Refills the dragged list from the two entries for each case, since a drop empties it.
    auto dragKids = [] {
        testCore().editSession.clipboards().draggedCount = 0;
        for (int k = 0; k < 2; ++k)
            Program_Module::DragProgram(testCore().editSession.clipboards(), Declaration_Module::ListEntry(testCore().generator.TopKids, k).get());
    };
    struct Case {
        const char* what;
        QList<int> selected;
        QList<QByteArray> sent;
    };
    // With slot 20 selected, only the first dragged program is written, to bank 1, slot 20; with
    // no slot selected, nothing is sent.
    const Case cases[] = {
        {"no slot selected", {}, {}},
        {"slot 20 selected", {20}, {SimulatedInstrument::programDump(1, 20, record(900, 4, "Kid0"))}},
    };
    // Puts bank 1 (U2) on show.
    w->ButB_Changed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stale bank position: the drop must follow the grid selection instead.
        testLibrary().Cur_InBank = 60; // a slot selected earlier, elsewhere
        select(w->PrGrid, c.selected);
        dragKids();
        midi.clear();
        w->PrGrid_DropObject("Top Offspring");
        midi.flush();
        EXPECT_EQ(midi.sent(), c.sent);
    }

    // Initialize: slot 12 of U2 once the question allows it; nothing on Cancel or without a
    // selection (and then no question).
    P2_program initial;
    // The initialized program, which is the expected content of a slot after initialize.
    initial.INITIALIZE();
    struct Initialize {
        const char* what;
        QList<int> selected;
        const char* answer;
        QList<QByteArray> sent;
    };
    // No selection asks nothing and sends nothing. OK sends the initialized program to U2 slot 11
    // (P 12). Cancel leaves the slot's bytes as they were.
    for (const Initialize& c : {Initialize{"none", {}, nullptr, {}},
                                Initialize{"slot 11, OK", {11}, "&OK", {SimulatedInstrument::programDump(1, 11, initial.Data())}},
                                Initialize{"slot 11, Cancel", {11}, "&Cancel", {}}}) {
        SCOPED_TRACE(c.what);
        const QByteArray before = testCore().editSession.bankImage().slot(1, 11)->Data();
        select(w->PrGrid, c.selected);
        midi.clear();
        ModalAnswerer answers;
        if (c.answer)
            answers.clickButton(QString::fromLatin1(c.answer));
        w->runMenuCommand("mnuIni");
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.seen(), c.answer ? QStringList{"Write/Replace Program: \nU2 P 12\n in the Bank?"} : QStringList{});
        midi.flush();
        EXPECT_EQ(midi.sent(), c.sent);
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 11)->Data(), c.sent.isEmpty() ? before : initial.Data());
    }

    // The Top Offspring list into the shown category.
    testCore().generator.Win_GENE = 1;
    w->SelectCurCat(6);
    // Files both entries into the shown category 6 and rewrites the category of the list entries
    // as well.
    w->runMenuCommand("mnuAFT");
    EXPECT_EQ(names(6), QStringList({"Kid0", "Kid1"}));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(testLibrary().LIB_PRG(6, k)->Cat(), 6);
        EXPECT_EQ(Declaration_Module::ListEntry(testCore().generator.TopKids, k)->Cat(), 6) << "the list carries it too";
    }
    testCore().generator.TopKidsCount = 0;
    // With an empty list, the command only posts a notice.
    w->runMenuCommand("mnuAFT");
    EXPECT_EQ(notice.notices.last(), "Nothing to paste!");
}

TEST_F(BankManagerDrops, OnlyTheApplicationsOwnDragsAct)
{
    // Plain text from another program names a drag but carries none.
    QMimeData foreign;
    foreign.setText("Lib Panel");
    // The drag text is read only from the application's own MIME type.
    EXPECT_EQ(MBANKGrid::programDragText(&foreign), "");
    std::unique_ptr<QMimeData> own(programDrag("Lib Panel"));
    EXPECT_EQ(MBANKGrid::programDragText(own.get()), "Lib Panel");

    // A bank drag dropped on the library grid files into the category on show; a library
    // drag dropped on it changes nothing.
    fillCategory(2, 2, "F");
    select(w->PrGrid, {7});
    ASSERT_EQ(w->PrGrid_DragRow(), "Bank Preset");
    // A bank program dropped on the library grid is appended to the shown category 2.
    w->LbGrid_DropObject("Bank Preset");
    EXPECT_EQ(names(2), QStringList({"F0", "F1", "Slot7"}));
    select(w->LbGrid, {0});
    w->LbGrid_DragRow(0);
    // A library drag dropped back on its own grid leaves the category as it was.
    w->LbGrid_DropObject("Lib Panel");
    EXPECT_EQ(names(2), QStringList({"F0", "F1", "Slot7"}));
}

} // namespace

namespace {

class BankManagerRename : public BankManagerOps {
protected:
    // Answers the rename dialog by typing `typed` into the name field, then OK (or Cancel).
    static void answerRename(ModalAnswerer& answers, const QString& typed, bool ok = true, QString* shown = nullptr)
    {
        // Runs when the rename dialog opens: shown receives the field's text before it is
        // replaced, then PushButton2 accepts or PushButton1 cancels.
        answers.handleModal([typed, ok, shown](QWidget* box) {
            auto* dialog = qobject_cast<renwin*>(box);
            ASSERT_NE(dialog, nullptr);
            if (shown)
                *shown = dialog->EText->text();
            dialog->EText->clear();
            dialog->EText->insert(typed);
            (ok ? dialog->PushButton2 : dialog->PushButton1)->click();
        });
    }
};

TEST_F(BankManagerRename, NamesAreStoredAsTheInstrumentShowsThem)
{
    struct Case {
        QString typed;
        QByteArray stored;
    };
    // Names are stored as exactly 20 bytes: longer text is cut, each accented character becomes
    // '?', and shorter text, even empty text, is padded with spaces.
    const Case cases[] = {
        {"A much longer name than twenty", "A much longer name t"},
        {QString::fromUtf8("Caf\u00e9 \u00fcber"), "Caf? ?ber           "},
        {"", "                    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A bank slot: renamed, re-categorised as it stood, written whole into its slot.
        select(w->PrGrid, {12});
        midi.clear();
        {
            ModalAnswerer answers;
            QString shown;
            answerRename(answers, c.typed, true, &shown);
            w->runMenuCommand("mnuRen");
            EXPECT_TRUE(answers.allAnswered());
            // The dialog offers the current name without its padding.
            EXPECT_FALSE(shown.endsWith(' '));
        }
        midi.flush();
        EXPECT_EQ(testCore().editSession.bankImage().slot(0, 12)->Name(), c.stored);
        ASSERT_EQ(midi.sent().size(), 1);
        // The renamed bank slot is sent whole, as one dump for slot 12.
        EXPECT_EQ(midi.sent()[0], SimulatedInstrument::programDump(0, 12, testCore().editSession.bankImage().slot(0, 12)->Data()));
        EXPECT_EQ(w->PrGrid->Cell(12, 1), QString::fromLatin1(c.stored));

        // A library program: the name only, the row showing the stored name; nothing is sent.
        emptyTestLibrary();
        fillCategory(5, 2, "L");
        select(w->LbGrid, {1});
        midi.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            w->runMenuCommand("mnuLRen");
        }
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty());
        EXPECT_EQ(testLibrary().LIB_PRG(5, 1)->Name(), c.stored);
        EXPECT_EQ(testLibrary().LIB_PRG(5, 1)->Cat(), 5);
        EXPECT_EQ(w->LbGrid->Cell(1, 1), QString::fromLatin1(c.stored));

        // A phantom-bank program (renamed from the phantom-bank window): name and category, in
        // memory only; nothing is sent.
        PhanSnd::instance(testPhantoms(), testCore().generator, testCore().editSession, testCore().commands, testCore().notices, testCore().quitSaves);
        testPhantoms().SetPHANP(3, 7, programOf(record(70, 9, "Phan")));
        midi.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            renwin::Set_Rename(testCore().editSession, *testPhantoms().PHANP(3, 7), 3, 7, "PH");
            EXPECT_TRUE(answers.allAnswered());
        }
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty());
        EXPECT_EQ(testPhantoms().PHANP(3, 7)->Name(), c.stored);
        // The category byte stays the record's own 9.
        EXPECT_EQ(testPhantoms().PHANP(3, 7)->Cat(), 9);
    }
}

TEST_F(BankManagerRename, DialogShowsTheCategoryByContext)
{
    // The stored name's leading spaces are trimmed in the dialog's field.
    const P2_programPtr p = programOf(record(3, 4, "  Padded"));
    struct Case {
        const char* context;
        bool categoryShown;
    };
    // Only context "LL" hides the category label.
    for (const Case& c : {Case{"BN", true}, Case{"LL", false}, Case{"PH", true}, Case{"SN", true}, Case{"ED", true}}) {
        SCOPED_TRACE(c.context);
        QString name;
        QString category;
        bool shown = false;
        QColor colour;
        {
            ModalAnswerer answers;
            answers.handleModal([&](QWidget* box) {
                auto* dialog = qobject_cast<renwin*>(box);
                ASSERT_NE(dialog, nullptr);
                name = dialog->EText->text();
                category = dialog->Categ->text();
                shown = dialog->Categ->isVisibleTo(dialog);
                colour = dialog->Categ->palette().color(QPalette::WindowText);
                dialog->PushButton1->click();
            });
            renwin::Set_Rename(testCore().editSession, *p, 0, 0, c.context);
            EXPECT_TRUE(answers.allAnswered());
        }
        EXPECT_EQ(name, "Padded");
        EXPECT_EQ(category, p->Category(testCore().editSession.categoryNames()));
        EXPECT_EQ(shown, c.categoryShown);
        // The colour is compared only outside dark mode.
        if (!Additions_Module::darkMode()) {
            EXPECT_EQ(colour, renwin::CategoryColour);
        }
    }
}

TEST_F(BankManagerRename, NothingIsRenamedWithoutAUsableSelectedSlotOrOnCancel)
{
    // No selection, or an unusable slot: no dialog at all.
    select(w->PrGrid, {});
    w->RenameB();
    // A 10-byte program is not usable, so RenameB on slot 30 opens no dialog either.
    testCore().editSession.bankImage().setSlot(0, 30, programOf(QByteArray(10, 'x')));
    select(w->PrGrid, {30});
    w->RenameB();
    EXPECT_EQ(renwin::existing(), nullptr);

    select(w->PrGrid, {31});
    midi.clear();
    {
        ModalAnswerer answers;
        // Cancel: no dump is sent, and slot 31 keeps its name.
        answerRename(answers, "Changed", false);
        w->RenameB();
        EXPECT_TRUE(answers.allAnswered());
    }
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(slotName(0, 31), "Slot31");

    // A phantom slot that holds no usable program keeps its bytes through OK.
    const QByteArray broken(10, 'x');
    PhanSnd::instance(testPhantoms(), testCore().generator, testCore().editSession, testCore().commands, testCore().notices, testCore().quitSaves); // where a phantom-bank program is renamed
    testPhantoms().SetPHANP(4, 2, programOf(broken));
    {
        ModalAnswerer answers;
        answerRename(answers, "Changed");
        // An empty P2_program is passed for phantom slot 4/2; the unusable bytes already there
        // survive an OK.
        renwin::Set_Rename(testCore().editSession, P2_program(), 4, 2, "PH");
    }
    EXPECT_EQ(testPhantoms().PHANP(4, 2)->Data(), broken);
}

} // namespace

namespace {

class BankManagerMenu : public BankManagerOps {};

TEST_F(BankManagerMenu, LoadFromUserBankFilesUsableProgramsOnly)
{
    // Makes slot 3 of U1 unusable with a 500-byte program.
    testCore().editSession.bankImage().setSlot(0, 3, programOf(QByteArray(500, 'x')));
    {
        ModalAnswerer answers;
        answers.clickButton("&OK");
        w->runMenuCommand("mnuLFUB");
    }
    int filed = 0;
    for (int c = 0; c < 26; ++c)
        filed += testLibrary().LIB_SIZE(c);
    // 99 slots minus the unusable slot 3 gives 98 programs, each filed under its own category N %
    // 26; category 3 therefore gets 29, 55 and 81.
    EXPECT_EQ(filed, 98);
    EXPECT_EQ(names(3).size(), 3); // slots 29, 55 and 81; slot 3 passed over
    // The count label shows 3, and the library grid is opened.
    EXPECT_EQ(w->CatNu[3]->text(), "(3)");
    EXPECT_TRUE(w->LbGrid->isVisible());
    // Cancel files nothing.
    {
        ModalAnswerer answers;
        answers.clickButton("&Cancel");
        w->runMenuCommand("mnuLFUB");
    }
    // A cancelled load adds nothing.
    EXPECT_EQ(names(3).size(), 3);
}

TEST_F(BankManagerMenu, NewBankReplacesTheBankOnlyWhenItIsSafe)
{
    P2_program initial;
    initial.INITIALIZE();
    struct Case {
        const char* answer;
        bool saves;
        bool replaced;
    };
    // Cancel keeps the bank; OK with a failed save keeps it; OK with a successful save replaces
    // it; NO replaces it without saving. No MIDI is sent in any case.
    for (const Case& c : {Case{"&Cancel", true, false}, Case{"&OK", false, false}, Case{"&OK", true, true},
                          Case{"&NO", false, true}}) {
        SCOPED_TRACE(std::string(c.answer) + (c.saves ? " saved" : " not saved"));
        // Marks slot 7 of bank 2 so that a replacement can be seen.
        testCore().editSession.bankImage().setSlot(2, 7, programOf(record(7, 1, "Keep")));
        w->ButB_Changed(2);
        testCore().commands.setHandler(CommandTargets::Target::Save_Single_Bank_As,
                                   [&c](CommandTargets::Call& call) { call.ok = c.saves; });
        midi.clear();
        {
            ModalAnswerer answers;
            answers.clickButton(c.answer);
            w->runMenuCommand("BankNewBank");
        }
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty());
        EXPECT_EQ(testCore().editSession.bankImage().slot(2, 7)->Data() == initial.Data(), c.replaced);
        EXPECT_EQ(w->PrGrid->Cell(7, 1) == QString::fromLatin1(initial.Name()), c.replaced);
    }
    testCore().commands.setHandler(CommandTargets::Target::Save_Single_Bank_As, nullptr);
}

TEST_F(BankManagerMenu, FactoryReloadRefillsTheBankOnShowAndSendsNothing)
{
    // The factory data read from between its markers; each bank block is 99 records of 1024 bytes,
    // or 101376 bytes.
    const QByteArray section = VUD_FileL_Module::GET_DATA_FROM_FILE(
        "Vuzez12 Data>", "<Vuzez12 Data", VUD_FileL_Module::P2_Factory_AllBanks());
    ASSERT_GE(section.size(), 4 * 101376);
    w->ButB_Changed(1);
    midi.clear();
    // A user bank is replaced only once the question allows it.
    const QByteArray kept = testCore().editSession.bankImage().slot(1, 50)->Data();
    // The first pass cancels, so slot 50 keeps its bytes; the second answers OK, and the bank is
    // refilled. Both passes ask the same question.
    for (const char* answer : {"&Cancel", "&OK"}) {
        ModalAnswerer answers;
        answers.clickButton(QString::fromLatin1(answer));
        w->runMenuCommand("Pro21stReleaseBankF3");
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.seen(), QStringList{"Write/Replace Programs: \nU2 P 01  . . . U2 P 99\n in the Bank?"});
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 50)->Data() == kept, QByteArray(answer) == "&Cancel") << answer;
    }
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    // U2 is refilled from the third block: slot n comes from byte 2 * 101376 + n * 1024.
    for (int slot : {0, 50, 98})
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, slot)->Data(), section.mid(2 * 101376 + slot * 1024, 1024));
    EXPECT_EQ(w->PrGrid->Cell(50, 1), QString::fromLatin1(testCore().editSession.bankImage().slot(1, 50)->Name()));
}

TEST_F(BankManagerMenu, ClearCategoryAndQuitItem)
{
    fillCategory(8, 3, "G");
    // Category 8 is emptied, and its count label shows "-" instead of a count.
    w->runMenuCommand("EditClearCategory");
    EXPECT_EQ(testLibrary().LIB_SIZE(8), 0);
    EXPECT_EQ(w->CatNu[8]->text(), "-");
    // Quit hides the window but keeps the instance.
    w->runMenuCommand("FileQuit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MBANK::existing(), w);
}

TEST_F(BankManagerMenu, GlobalSettingsShowsBothWindowsWithThePanelInFront)
{
    ASSERT_EQ(Glb_Win::existing(), nullptr);
    w->runMenuCommand("MIDIGlobalSettings");
    ASSERT_NE(GlbP2::existing(), nullptr);
    ASSERT_NE(Glb_Win::existing(), nullptr);
    EXPECT_TRUE(GlbP2::existing()->isVisible());
    EXPECT_TRUE(Glb_Win::existing()->isVisible());
    // Removes both windows so later tests start without them.
    GlobalsWindows::uninstall();
}

} // namespace
