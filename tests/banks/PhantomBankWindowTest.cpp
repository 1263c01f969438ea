#include "PhantomBankWindowFixture.h"
#include "TestPhantoms.h"
#include "ui/TestWindows.h"
#include "PhantomTestData.h"
#include "FreshCore.h"
#include "Waits.h"
#include "ScriptedChooser.h"
#include "ScriptedMenus.h"
#include "TestMidi.h"
#include "sim/SimulatedInstrument.h"
#include "ui/DrawnTexts.h"
#include "ui/ModalAnswerer.h"
#include "ui/RenameAnswer.h"
#include "ui/RightClick.h"
#include "ui/ScreenPixels.h"

#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "controls/PanelLook.h"
#include "controls/ui/DialogNotice.h"
#include "files/DataFiles.h"
#include "banks/ui/PhantomBankWindow.h"
#include "banks/PhantomBanks.h"
#include "banks/ui/RenameDialog.h"
#include "files/FileDialogs.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midi/BankSendQueue.h"
#include "model/EditSession.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

using phantom_test::record;
using platform::UserNotice;

// The genetics pane opened, its Top Offspring list holding `count` programs named "Kid".
void keepOffspring(int count)
{
    testCore().generator.markGeneticsOpened();
    testCore().generator.clearTopOffspring();
    for (int k = 0; k < count; ++k) {
        auto kid = std::make_shared<Program>();
        kid->setRecord(record(700 + k, "Kid"));
        testCore().generator.keepTopOffspring(kid);
    }
}

} // namespace

TEST_F(PhantomBankWindowTest, OpensOnItsCommandShowingTheFirstBank)
{
    PhantomBankWindow* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Phantom Program Banks"));
    EXPECT_EQ(w->pathList()->rowCount(), 99);
    EXPECT_EQ(w->programGrid()->rowCount(), 99);
    EXPECT_EQ(w->pathList()->item(98, 0)->text(), QStringLiteral("99."));
    EXPECT_EQ(gridCell(0, 0), QStringLiteral("S01"));
    EXPECT_EQ(gridCell(98, 0), QStringLiteral("S99"));
    EXPECT_EQ(w->pathList()->item(0, 2)->text(), first);
    EXPECT_EQ(w->pathList()->item(1, 1)->text(), QStringLiteral("second.p_2b     "));
    EXPECT_EQ(gridCell(5, 1), padded("Bank"));
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_EQ(testPhantoms().shownRow(), 0);

    // Closing only hides; the command shows the same bank again.
    w->close();
    EXPECT_FALSE(w->isVisible());
    testCore().commands.phantomBanks();
    EXPECT_EQ(testWindows().phantomBanks.get(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(testPhantoms().shownRow(), 0);
}

// A letter typed on the program grid plays the computer-keyboard piano and goes no further: the
// grid's search by typed letters would move the current row that the menus and Paste act on.
TEST_F(PhantomBankWindowTest, LettersOnTheGridPlayAndLeaveTheCurrentRowAlone)
{
    TestMidi midi;
    PhantomBankWindow* w = open();
    QTableWidget* g = w->programGrid();
    clickGrid(5, 1); // the name of the sixth row; every row's name is "Bank"
    ASSERT_EQ(g->currentIndex(), g->model()->index(5, 1));
    midi.clear();
    for (const char key : {'b', 'b'}) { // the search would take the rows below one by one
        QTest::keyClick(g, key);
        EXPECT_EQ(g->currentRow(), 5);
        EXPECT_EQ(g->selectionModel()->selectedRows().size(), 1);
        EXPECT_TRUE(g->selectionModel()->isRowSelected(5));
    }
    midi.flush();
    QStringList notes;
    for (const QByteArray& m : midi.sent())
        if ((quint8(m[0]) & 0xF0) == 0x90)
            notes << hex(m);
    EXPECT_EQ(notes, QStringList{"90 2B 64"});
}

TEST_F(PhantomBankWindowTest, SwitchingBanksAsksOnlyForChangedBanksAndCancelStays)
{
    PhantomBankWindow* w = open();
    selectPath(1);
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_EQ(testPhantoms().shownRow(), 1);
    EXPECT_EQ(testPhantoms().programAt(1, 0)->record(), record(200, "Bank"));

    // Initialise slot 3 from the context menu (agreed to): the bank is changed; Cancel keeps it
    // shown.
    menus.answers = {QStringLiteral("Initialize 004 ") + padded("Bank")};
    notices.answers = {UserNotice::Ok};
    rightClickGrid(3);
    EXPECT_TRUE(testPhantoms().isChanged(1));
    notices.questions.clear();
    selectPath(0);
    EXPECT_EQ(notices.questions.size(), 1);
    EXPECT_EQ(testPhantoms().shownRow(), 1);
    EXPECT_EQ(testPhantoms().selectedRow(), 1);
    EXPECT_EQ(w->pathList()->selectedRanges().first().topRow(), 1);
    EXPECT_NE(gridCell(3, 1), padded("Bank"));
}

TEST_F(PhantomBankWindowTest, CopyPasteAndRenameInTheGrid)
{
    PhantomBankWindow* w = open();
    // Rows S03 to S05 selected, current S03: three programs go on the clipboard.
    w->programGrid()->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 3), true);
    testPhantoms().selectSlot(2);
    w->copySelected();
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 3);
    EXPECT_EQ(testCore().editSession.clipboards().programs[0]->record(), record(2, "Bank"));
    EXPECT_EQ(testCore().editSession.clipboards().programs[2]->record(), record(4, "Bank"));

    // A current row outside the selection is copied alone (what the menu item names).
    testPhantoms().selectSlot(40);
    w->copySelected();
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().programs[0]->record(), record(40, "Bank"));

    // Paste at S98 stops at the last slot.
    w->programGrid()->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 3), true);
    testPhantoms().selectSlot(2);
    w->copySelected();
    testPhantoms().selectSlot(97);
    notices.answers = {UserNotice::Ok};
    w->pasteIntoSelected();
    EXPECT_EQ(notices.questions, QStringList{"Write/Replace Programs: \nS98  . . . S99\n in the Bank?"});
    EXPECT_EQ(testPhantoms().programAt(0, 97)->record(), record(2, "Bank"));
    EXPECT_EQ(testPhantoms().programAt(0, 98)->record(), record(3, "Bank"));
    EXPECT_EQ(testPhantoms().programAt(0, 99), nullptr);
    EXPECT_TRUE(testPhantoms().isChanged(0));
}

TEST_F(PhantomBankWindowTest, RenameGoesThroughTheRenameDialog)
{
    PhantomBankWindow* w = open();
    struct Case {
        const char* what;
        QString typed;
        bool ok;
        QByteArray stored;
    };
    const Case cases[] = {
        {"longer than 20: the first 20", QStringLiteral("A name longer than twenty"), true, "A name longer than t"},
        {"beyond ASCII: shown as the instrument can", QString::fromUtf8("Caf\u00e9 \u00fcber"), true,
         "Caf? ?ber           "},
        {"cancel: the program keeps its name", QStringLiteral("Ignored"), false, "Bank                "},
    };
    int slot = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testPhantoms().setChanged(0, false);
        testPhantoms().selectSlot(++slot);
        ModalAnswerer answers;
        QString shown;
        answerRename(answers, c.typed, c.ok, &shown);
        w->menuItem(QStringLiteral("EditRename"))->trigger();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(shown, QStringLiteral("Bank")) << "the dialog shows the trimmed name";
        EXPECT_EQ(testPhantoms().programAt(0, slot)->nameBytes(), c.stored);
        EXPECT_EQ(testPhantoms().programAt(0, slot)->category(), 3) << "the category as it stood";
        EXPECT_EQ(gridCell(slot, 1), QString::fromLatin1(c.stored));
        EXPECT_TRUE(testPhantoms().isChanged(0)) << "renaming marks the bank changed, even when cancelled";
    }

    // A slot without a usable program opens no dialog and changes nothing.
    testPhantoms().setProgram(0, 50, std::make_shared<Program>());
    testPhantoms().selectSlot(50);
    testPhantoms().setChanged(0, false);
    {
        ModalAnswerer none;
        w->menuItem(QStringLiteral("EditRename"))->trigger();
        EXPECT_TRUE(none.seen().isEmpty()) << "no rename dialog";
    }
    EXPECT_FALSE(testPhantoms().isChanged(0));
    EXPECT_TRUE(testPhantoms().programAt(0, 50)->record().isEmpty());
}

TEST_F(PhantomBankWindowTest, EveryChangeMarksTheBankChanged)
{
    PhantomBankWindow* w = open();
    testCore().generator.markGeneticsOpened();
    testCore().generator.keepTopOffspring(programOf(record(600, "Kid")));
    testCore().editSession.clipboards().programs = {programOf(record(650, "Clip"))};
    testCore().editSession.clipboards().programCount = 1;
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"category from the grid",
         [&] {
             menus.answers = {testCore().editSession.categoryNames()[5]};
             clickGrid(6, 2);
             EXPECT_EQ(testPhantoms().programAt(0, 6)->category(), 5);
         }},
        {"rename in place", [&] { w->renameInPlace(6, QStringLiteral("Typed")); }},
        {"ADD CURRENT PROGRAM", [&] { w->addButton()->click(); }},
        {"paste", [&] { w->menuItem(QStringLiteral("EditPasteProgram"))->trigger(); }},
        {"initialise one",
         [&] {
             menus.answers = {QStringLiteral("Initialize 007 ") + padded("Clip")}; // pasted just before
             notices.answers = {UserNotice::Ok};
             rightClickGrid(6);
         }},
        {"insert initial programs",
         [&] {
             testPhantoms().setProgram(0, 8, std::make_shared<Program>());
             w->menuItem(QStringLiteral("EditInsertInitialProgram"))->trigger();
         }},
        {"Top Offspring", [&] { w->menuItem(QStringLiteral("LoadFromTopOffspring"))->trigger(); }},
    };
    notices.answer = UserNotice::Ok; // each replaces the program in the slot
    for (const Case& c : cases) {
        testPhantoms().setChanged(0, false);
        testPhantoms().selectSlot(6);
        c.act();
        EXPECT_TRUE(testPhantoms().isChanged(0)) << c.what;
    }
    // So switching away asks; Cancel stays on the bank with its changes.
    notices.answer = UserNotice::Cancel;
    notices.questions.clear();
    selectPath(1);
    EXPECT_EQ(notices.questions.size(), 1);
    EXPECT_EQ(testPhantoms().shownRow(), 0);
    EXPECT_EQ(testPhantoms().programAt(0, 6)->record(), record(600, "Kid"));
}

TEST_F(PhantomBankWindowTest, TopOffspringFillsFromTheSelectedSlotToTheLast)
{
    PhantomBankWindow* w = open();
    keepOffspring(5);
    clickGrid(96, 0);
    ASSERT_EQ(testPhantoms().selectedSlot(), 96);
    notices.answers = {UserNotice::Ok};
    w->menuItem(QStringLiteral("LoadFromTopOffspring"))->trigger();
    EXPECT_EQ(notices.questions, QStringList{"Write/Replace Programs: \nS97  . . . S99\n in the Bank?"});
    EXPECT_TRUE(notices.notices.isEmpty());
    for (int s = 96; s < 99; ++s) {
        EXPECT_EQ(testPhantoms().programAt(0, s)->record(), record(700 + s - 96, "Kid")) << s;
        EXPECT_EQ(gridCell(s, 1), padded("Kid")) << s;
    }
    EXPECT_EQ(testPhantoms().programAt(0, 99), nullptr) << "the offspring left over are dropped";
    EXPECT_EQ(testPhantoms().programAt(0, 95)->record(), record(95, "Bank"));
    EXPECT_EQ(testPhantoms().selectedSlot(), 96);
    EXPECT_EQ(w->programGrid()->selectedRanges().size(), 1);
    EXPECT_EQ(w->programGrid()->selectedRanges().first().topRow(), 96);
    EXPECT_TRUE(testPhantoms().isChanged(0));

    // The slots hold copies of their own: renaming one leaves the offspring as it was.
    testPhantoms().programAt(0, 96)->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(testCore().generator.topOffspring()[0]->record(), record(700, "Kid"));

    // An empty Top Offspring list: "Nothing to paste!" and nothing else.
    testCore().generator.clearTopOffspring();
    testPhantoms().setChanged(0, false);
    w->menuItem(QStringLiteral("LoadFromTopOffspring"))->trigger();
    EXPECT_EQ(notices.notices, QStringList{QStringLiteral("Nothing to paste!")});
    EXPECT_FALSE(testPhantoms().isChanged(0));
}

TEST_F(PhantomBankWindowTest, FileMenuSavesLoadsAndFillsTheSelectedBank)
{
    PhantomBankWindow* w = open();
    testPhantoms().setProgram(0, 4, programOf(record(300, "Edited")));
    testPhantoms().setChanged(0, true);

    // Save As: the shown bank now lives in the new file, in the list as well.
    const QString third = dir.filePath(QStringLiteral("third.p_2b"));
    chooser.answers = {third};
    w->menuItem(QStringLiteral("FileSaveAs"))->trigger();
    EXPECT_EQ(w->pathList()->item(0, 2)->text(), third);
    EXPECT_EQ(w->pathList()->item(0, 1)->text(), QStringLiteral("third.p_2b      "));
    EXPECT_EQ(testPhantoms().shownPath(), third);
    EXPECT_FALSE(testPhantoms().isChanged(0));
    QFile written(third);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().mid(4 * 1178, 1178), SimulatedInstrument::programDump(0, 4, record(300, "Edited")));

    // "Load From" U2, its changes let go, with the save cancelled: the bank, its changes, its
    // file and its row stay as they were.
    for (int i = 0; i < 99; ++i)
        testCore().editSession.bankImage().setSlot(1, i, programOf(record(400 + i, "User")));
    testPhantoms().programAt(0, 5)->setName(QStringLiteral("Unsaved"));
    testPhantoms().setChanged(0, true);
    chooser.answers.clear();
    notices.answers = {UserNotice::No};
    w->menuItem(QStringLiteral("LoadFromProgramBankU2"))->trigger();
    EXPECT_EQ(testPhantoms().programAt(0, 4)->record(), record(300, "Edited"));
    EXPECT_EQ(gridCell(5, 1), padded("Unsaved"));
    EXPECT_EQ(gridCell(6, 1), padded("Bank"));
    EXPECT_EQ(w->pathList()->item(0, 2)->text(), third);
    EXPECT_TRUE(testPhantoms().isChanged(0));

    // "Load Vir 2 Bank Data", the changes let go: another file's programs into the selected bank,
    // which takes its file.
    chooser.answers = {second};
    notices.answers = {UserNotice::No};
    w->menuItem(QStringLiteral("FileLoadBankData"))->trigger();
    EXPECT_EQ(testPhantoms().programAt(0, 4)->record(), record(204, "Bank"));
    EXPECT_EQ(gridCell(5, 1), padded("Bank"));
    EXPECT_EQ(w->pathList()->item(0, 2)->text(), second);
    EXPECT_EQ(testPhantoms().shownPath(), second);
    EXPECT_FALSE(testPhantoms().isChanged(0));
    EXPECT_EQ(chooser.shown.last().title, QStringLiteral("Load Vir 2 Program Bank"));
}

TEST_F(PhantomBankWindowTest, MenuBarCommandsActOnTheSelectedBank)
{
    PhantomBankWindow* w = open();
    for (const char* name : {"FileLoadBankData", "FileSaveAs", "LoadFromProgramBankU1", "LoadFromTopOffspring",
                             "FileClose", "EditCopyProgram", "EditPasteProgram", "EditRename", "EditInsertInitialProgram",
                             "EditRemoveBank", "MidiDumpToBankU1", "MidiDumpToBankU4"})
        EXPECT_NE(w->menuItem(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(w->menuItem(QStringLiteral("EditRename"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(w->menuItem(QStringLiteral("EditRemoveBank"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_I));
    QList<QKeySequence> keys;
    for (const QAction* action : w->menuBar()->findChildren<QAction*>()) {
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(keys.contains(action->shortcut())) << action->objectName().toStdString();
        keys << action->shortcut();
    }
    EXPECT_EQ(keys.size(), 9);

    w->menuItem(QStringLiteral("LoadFromTopOffspring"))->trigger();
    EXPECT_EQ(notices.notices, QStringList{QStringLiteral("Nothing to paste!")});

    w->menuItem(QStringLiteral("MidiDumpToBankU4"))->trigger();
    EXPECT_EQ(testCore().midi.transfer().sendQueue().dumps().size(), 99);
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::UserBank4);

    w->menuItem(QStringLiteral("EditRemoveBank"))->trigger();
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_TRUE(w->pathList()->item(0, 2)->text().isEmpty());
    EXPECT_TRUE(gridCell(0, 1).isEmpty());
    EXPECT_TRUE(QFile::exists(first));

    w->menuItem(QStringLiteral("EditInsertInitialProgram"))->trigger();
    EXPECT_TRUE(testPhantoms().programAt(0, 0)->isUsable());
    EXPECT_TRUE(testPhantoms().isChanged(0));
}

// The first bank's file is on a disk that is not plugged in: the window says so, its row shows
// the file as missing and keeps it, and the list written at quit still holds it.
TEST_F(PhantomBankWindowTest, ARowWhoseFileIsMissingSaysSoAndStaysListed)
{
    QFile::remove(first);
    PhantomBankWindow* w = open();
    ASSERT_EQ(notices.notices.size(), 1);
    EXPECT_TRUE(notices.notices[0].startsWith(QStringLiteral("Cannot locate file: \n") + first));
    EXPECT_EQ(w->pathList()->item(0, 1)->text(), QStringLiteral("first.p_2b      "));
    EXPECT_EQ(w->pathList()->item(0, 2)->text(), QStringLiteral("File missing: ") + first);
    EXPECT_EQ(w->pathList()->item(1, 2)->text(), second);
    EXPECT_TRUE(gridCell(0, 1).isEmpty());

    // Back on its disk, the file is read when its row is shown again.
    write(first, bankFile(0));
    selectPath(1);
    selectPath(0);
    EXPECT_EQ(w->pathList()->item(0, 2)->text(), first);
    EXPECT_EQ(gridCell(5, 1), padded("Bank"));

    QFile::remove(first);
    selectPath(1);
    selectPath(0);
    for (const auto& [name, save] : testCore().quitSaves.added()) {
        if (name == QStringLiteral("vir2phan.ini")) {
            ASSERT_TRUE(save(nullptr));
        }
    }
    QFile list(platform::appFile(QStringLiteral("vir2phan.ini")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), (first + QLatin1Char('\n') + second + QLatin1Char('\n')).toUtf8());
}

// Initialize on a phantom row replaces its program only once the question a bank grid asks is
// answered OK; the question names the slot as its row shows it.
TEST_F(PhantomBankWindowTest, InitializeAsksFirstAsTheBankGridsDo)
{
    open();
    DialogNotice dialogs;
    testCore().notices.setTarget(&dialogs);
    Program initial;
    initial.initialise();
    for (const char* answer : {"&Cancel", "&OK"}) {
        SCOPED_TRACE(answer);
        const bool ok = QByteArray(answer) == "&OK";
        testPhantoms().setChanged(0, false);
        ModalAnswerer answers;
        answers.clickButton(QString::fromLatin1(answer));
        menus.answers = {QStringLiteral("Initialize 005 ") + padded("Bank")};
        rightClickGrid(4);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.seen(), QStringList{QStringLiteral("Write/Replace Program: \nS05\n in the Bank?")});
        EXPECT_EQ(answers.lastButtons(), (QStringList{QStringLiteral("&Cancel"), QStringLiteral("&OK")}));
        EXPECT_EQ(testPhantoms().programAt(0, 4)->record(), ok ? initial.record() : record(4, "Bank"));
        EXPECT_EQ(gridCell(4, 1), ok ? QString::fromLatin1(initial.nameBytes()) : padded("Bank"));
        EXPECT_EQ(testPhantoms().isChanged(0), ok);
    }
}

// Paste (from the Edit menu and the context menu), the Top Offspring fill and "ADD CURRENT
// PROGRAM" replace programs only once the question Initialize asks, naming the slots as their rows
// do, is answered OK; Cancel changes nothing. Into slots that hold no program they go at once.
TEST_F(PhantomBankWindowTest, OverwritesAskFirstNamingTheSlots)
{
    PhantomBankWindow* w = open();
    keepOffspring(3);
    testCore().editSession.buffer().setRecord(record(800, "Current"));
    const auto copy = [](int count) {
        testCore().editSession.clipboards().programs.clear();
        for (int k = 0; k < count; ++k)
            testCore().editSession.clipboards().programs.push_back(programOf(record(650 + k, "Clip")));
        testCore().editSession.clipboards().programCount = count;
    };
    const auto menuItem = [w](const char* name) { return [w, name] { w->menuItem(QString::fromLatin1(name))->trigger(); }; };
    struct Case {
        const char* what;
        int first;   // the selected slot
        int written; // slots from it on
        bool filled; // they hold programs
        std::function<void()> act;
        QString question; // empty: none
        QByteArray firstRecord; // what the first slot takes
        const char* name;
    };
    const Case cases[] = {
        {"Paste (Edit menu)", 5, 2, true, [&] { copy(2); menuItem("EditPasteProgram")(); },
         "Write/Replace Programs: \nS06  . . . S07\n in the Bank?", record(650, "Clip"), "Clip"},
        {"Paste (context menu)", 10, 1, true,
         [&] {
             copy(1);
             menus.answers = {QStringLiteral("Paste ") + padded("Clip")};
             rightClickGrid(10);
         },
         "Write/Replace Program: \nS11\n in the Bank?", record(650, "Clip"), "Clip"},
        {"Genetics Top OffSpring", 20, 3, true, menuItem("LoadFromTopOffspring"),
         "Write/Replace Programs: \nS21  . . . S23\n in the Bank?", record(700, "Kid"), "Kid"},
        {"ADD CURRENT PROGRAM", 30, 1, true, [w] { w->addButton()->click(); }, "Write/Replace Program: \nS31\n in the Bank?",
         record(800, "Current"), "Current"},
        {"ADD CURRENT PROGRAM into an empty slot", 40, 1, false, [w] { w->addButton()->click(); }, {},
         record(800, "Current"), "Current"},
        {"Paste into empty slots", 50, 2, false, [&] { copy(2); menuItem("EditPasteProgram")(); }, {}, record(650, "Clip"),
         "Clip"},
    };
    for (const Case& c : cases) {
        for (const UserNotice::Answer answer : {UserNotice::Cancel, UserNotice::Ok}) {
            SCOPED_TRACE(std::string(c.what) + " " + buttonText(answer));
            for (int s = c.first; s < c.first + c.written; ++s) {
                testPhantoms().setProgram(0, s, c.filled ? programOf(record(s, "Bank")) : std::make_shared<Program>());
                w->showSlotRow(0, s);
            }
            testPhantoms().setChanged(0, false);
            testPhantoms().selectSlot(c.first);
            notices.questions.clear();
            notices.answers = {answer};
            c.act();
            EXPECT_EQ(notices.questions, c.question.isEmpty() ? QStringList{} : QStringList{c.question});
            const bool written = c.question.isEmpty() || answer == UserNotice::Ok;
            const ProgramPtr first = testPhantoms().programAt(0, c.first);
            EXPECT_EQ(first->record() == c.firstRecord, written);
            EXPECT_EQ(gridCell(c.first, 1), written ? padded(c.name) : c.filled ? padded("Bank") : QString());
            const ProgramPtr last = testPhantoms().programAt(0, c.first + c.written - 1);
            EXPECT_EQ(last->isUsable() && last->record() != record(c.first + c.written - 1, "Bank"), written);
            EXPECT_EQ(testPhantoms().isChanged(0), written);
        }
    }
}

// Edit > Remove Bank on a bank with unsaved changes asks whether to save them first, in the
// platform's question box (no title; Yes, No, Cancel): Yes writes them to the bank's file and
// removes the bank, No removes it without saving, Cancel keeps the bank, its changes and its row
// as they were. A bank without changes goes without a question.
TEST_F(PhantomBankWindowTest, RemoveBankOffersToSaveUnsavedChanges)
{
    PhantomBankWindow* w = open();
    DialogNotice dialogs;
    testCore().notices.setTarget(&dialogs);
    struct Case {
        const char* what;
        bool changed;
        QStringList answers;
        bool removed;
        bool saved;
    };
    const Case cases[] = {
        {"no changes: no question", false, {}, true, false},
        {"Yes: saved, then removed", true, {"Yes", "&OK"}, true, true},
        {"No: removed unsaved", true, {"No"}, true, false},
        {"Cancel: nothing changes", true, {"Cancel"}, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testPhantoms().setChanged(0, false); // whatever the case before left
        // The shown bank reads a file of its own.
        const QString path = dir.filePath(QStringLiteral("bank %1.p_2b").arg(++n));
        write(path, bankFile(300 + n));
        chooser.answers = {path};
        w->menuItem(QStringLiteral("FileLoadBankData"))->trigger();
        ASSERT_EQ(w->pathList()->item(0, 2)->text(), path);
        testCore().editSession.buffer().setRecord(record(900 + n, "Added"));
        if (c.changed) {
            testPhantoms().selectSlot(7);
            ModalAnswerer replace;
            replace.clickButton(QStringLiteral("&OK"));
            w->addButton()->click();
            EXPECT_TRUE(replace.allAnswered());
        }
        ModalAnswerer answers;
        for (const QString& a : c.answers)
            answers.clickButton(a);
        w->menuItem(QStringLiteral("EditRemoveBank"))->trigger();
        EXPECT_TRUE(answers.allAnswered());
        const QString question = QStringLiteral("Save changes in the bank ") + DataFiles::bankDisplayName(path);
        EXPECT_EQ(answers.seen().value(0).trimmed(), c.changed ? question.trimmed() : QString());
        if (c.changed) { // in the platform's question box
            EXPECT_EQ(answers.boxLooks().value(0).title, QString());
            EXPECT_EQ(answers.boxLooks().value(0).buttonSet(), (QStringList{"Cancel", "No", "Yes"}));
        }
        EXPECT_EQ(answers.seen().value(1), c.saved ? QStringLiteral("Changes saved") : QString());
        EXPECT_EQ(w->pathList()->item(0, 2)->text(), c.removed ? QString() : path);
        EXPECT_EQ(gridCell(7, 1), c.removed ? QString() : padded(c.changed ? "Added" : "Bank"));
        EXPECT_EQ(testPhantoms().isChanged(0), !c.removed);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the bank file stays on disk";
        const QByteArray slot7 = file.readAll().mid(7 * 1178, 1178);
        EXPECT_EQ(slot7, SimulatedInstrument::programDump(0, 7, record(c.saved ? 900 + n : 307 + n, c.saved ? "Added" : "Bank")));
    }
}

// What the window shows: "ADD CURRENT PROGRAM" and "EDIT" as the picture-drawn keys the other
// windows' buttons are (the same pixels as such a key of their size and caption), working under
// the mouse; a thin solid line under every row of the path list and none between its columns;
// the status text in the application's font at 11 pixels.
TEST_F(PhantomBankWindowTest, PictureKeysPathListLinesAndStatusFont)
{
    PhantomBankWindow* w = open();
    const QString status = QStringLiteral("Sent: WARM ANALOG BRASS 20");
    w->statusLabel()->setText(status);
    ASSERT_TRUE(screenCaughtUp(w));
    const QImage shot = freshPixels(w);

    struct Key {
        QWidget* button;
        const char* caption;
        QRect place;
    };
    for (const Key& k : {Key{w->addButton(), "ADD CURRENT PROGRAM", {8, 6, 147, 18}},
                         Key{w->editButton(), "EDIT", {160, 6, 55, 18}}}) {
        SCOPED_TRACE(k.caption);
        EXPECT_EQ(k.button->geometry(), k.place);
        PictureButton key;
        key.resize(k.place.size());
        key.setUp(QString::fromLatin1(k.caption), PictureButton::Face::TallKey);
        const QImage drawn = shot.copy(QRect(k.button->mapTo(w, QPoint(0, 0)), k.place.size()));
        EXPECT_EQ(drawn, freshPixels(&key));
    }
    EXPECT_EQ(w->editButton()->toolTip(), QStringLiteral("Edit Program from the Bank"));
    testCore().editSession.buffer().setRecord(record(950, "Added"));
    testPhantoms().selectSlot(20);
    notices.answers = {UserNotice::Ok}; // in place of "Bank"
    QTest::mouseClick(w->addButton(), Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(gridCell(20, 1), padded("Added"));

    // The path list: each row's last line of pixels is one colour, other than the cells'.
    QTableWidget* list = w->pathList();
    const QImage rows = shot.copy(QRect(list->viewport()->mapTo(w, QPoint(0, 0)), list->viewport()->size()));
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const int bottom = list->rowViewportPosition(row) + list->rowHeight(row) - 1;
        const QColor line = rows.pixelColor(0, bottom);
        EXPECT_NE(line, rows.pixelColor(0, bottom - 1));
        for (int x = 0; x < rows.width(); x += 7)
            EXPECT_EQ(rows.pixelColor(x, bottom), line) << x;
        // Between the columns, the middle of the row is the cells' own ground.
        for (int column = 1; column < 3; ++column) {
            const int edge = list->columnViewportPosition(column) - 1;
            EXPECT_EQ(rows.pixelColor(edge, bottom - 3), rows.pixelColor(edge - 3, bottom - 3)) << column;
        }
    }

    // The status text: drawn in the application's font at 11 pixels, its white ink as wide as
    // that font makes it.
    const QFont expected = PanelLook::font(QStringLiteral("System"), 11);
    const QList<DrawnText> texts = textsDrawnBy(w->statusLabel());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].font.pixelSize(), 11);
    EXPECT_EQ(texts[0].font.family(), expected.family());
    const QImage label = shot.copy(QRect(w->statusLabel()->mapTo(w, QPoint(0, 0)), w->statusLabel()->size()));
    int left = label.width(), right = -1;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (label.pixelColor(x, y).lightness() > 40) // any ink on the dark ground
                left = std::min(left, x), right = std::max(right, x);
    EXPECT_NEAR(right - left + 1, QFontMetrics(expected).tightBoundingRect(status).width(), 2);
}
