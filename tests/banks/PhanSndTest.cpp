/*
 * Tests the phantom program bank window: opening it on its command, switching banks with a
 * question for unsaved changes, copy, paste and rename in the grid, Top Offspring filling, and its
 * file and menu bar commands. The fixture writes two bank files of 99 programs each into a
 * temporary folder. It sends notices, file choices and popup menus to scripted objects that record
 * what they are shown and return answers set in advance. open() puts both paths in the phantom
 * path list, registers the window's command and invokes it, so every test starts on bank 0 read
 * from the first file. The current bank, current slot and changed flags live in testPhantoms(),
 * and the clipboard and generator live in testCore().
 */
#include "TestPhantoms.h"
#include "PhantomTestData.h"
#include "FreshCore.h"
#include "Waits.h"
#include "ScriptedChooser.h"
#include "ScriptedMenus.h"
#include "TestMidi.h"
#include "sim/SimulatedInstrument.h"
#include "ui/ModalAnswerer.h"
#include "ui/RightClick.h"

#include "commands/CommandTargets.h"
#include "commands/ModPop.h"
#include "banks/PhanSnd.h"
#include "banks/PhantomBanks.h"
#include "banks/renwin.h"
#include "files/File_Manager.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Format.h"
#include "model/Declaration_Module.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

using phantom_test::record;
using Notices = phantom_test::ScriptedNotice;

// Slot i holds record seed + i named "Bank", so slot 4 of bankFile(200) holds record 204.
QByteArray bankFile(int seed)
{
    QByteArray content;
    for (int i = 0; i < 99; ++i)
        content += SimulatedInstrument::programDump(0, i, record(seed + i, "Bank"));
    return content;
}

// Pads or cuts a name to 20 characters, the stored name width: "Kid" becomes "Kid" followed by 17
// spaces.
QString padded(const char* name) { return QString::fromLatin1(QByteArray(name).leftJustified(20, ' ', true)); }

// Wraps raw program bytes in a new shared program object.
P2_programPtr programOf(const QByteArray& data)
{
    auto p = std::make_shared<P2_program>();
    p->SetData(data);
    return p;
}

// Answers the rename dialog: types into its name field, then OK (or Cancel).
void answerRename(ModalAnswerer& answers, const QString& typed, bool ok, QString* shown)
{
    // The handler stores the name the dialog first showed through shown, then replaces the text.
    // PushButton2 acts as OK and PushButton1 as Cancel. shown must stay alive until the dialog has
    // been answered.
    answers.handleModal([typed, ok, shown](QWidget* box) {
        auto* dialog = qobject_cast<renwin*>(box);
        ASSERT_NE(dialog, nullptr);
        *shown = dialog->EText->text();
        dialog->EText->clear();
        dialog->EText->insert(typed);
        (ok ? dialog->PushButton2 : dialog->PushButton1)->click();
    });
}

// Each test gets a fresh temporary folder with first.p_2b and second.p_2b.
class PhanSndTest : public ::testing::Test {
protected:
    // The scripted objects are attached before any window exists, so its first notice, file choice
    // or menu reaches them.
    PhanSndTest()
    {
        testCore().notices.setTarget(&notices);
        testCore().files.setChooser(&chooser);
        testCore().commands.setMenuPresenter(&menus);
        first = dir.filePath(QStringLiteral("first.p_2b"));
        second = dir.filePath(QStringLiteral("second.p_2b"));
        write(first, bankFile(0));
        write(second, bankFile(200));
    }
    // The window is destroyed before the scripted objects are detached, so no window remains that
    // could reach them afterwards.
    ~PhanSndTest() override
    {
        PhanSnd::destroyInstance();
        testCore().commands.setMenuPresenter(nullptr);
        testCore().files.setChooser(nullptr);
        testCore().notices.setTarget(nullptr);
    }
    static void write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Opens the window through its command with the two bank files in the path list.
    PhanSnd* open()
    {
        // The path list is newline-separated, one path per bank, here banks 0 and 1.
        testPhantoms().ReadPathList((first + QLatin1Char('\n') + second + QLatin1Char('\n')).toUtf8());
        EXPECT_TRUE(testPhantoms().PreSave_Paths());
        // The command must be registered before it is invoked. The first invocation creates the
        // window and later ones show the same window.
        PhanSnd::registerCommand(testPhantoms(), testCore().generator, testCore().editSession, testCore().commands, testCore().notices, testCore().quitSaves);
        testCore().commands.invoke(CommandTargets::Target::PhantomBanks);
        PhanSnd* w = PhanSnd::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
    QString gridCell(int row, int column) const
    {
        const QTableWidgetItem* item = PhanSnd::existing()->LPrGrid->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // Scrolls the cell into view first, since visualRect of an off-screen row would point outside
    // the viewport.
    void clickGrid(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableWidget* g = PhanSnd::existing()->LPrGrid;
        g->scrollTo(g->model()->index(row, column));
        const QPoint at = g->visualRect(g->model()->index(row, column)).center();
        QTest::mouseClick(g->viewport(), button, {}, at);
    }
    // Selecting a row of the path list is how a test asks to switch banks.
    void selectPath(int row) { PhanSnd::existing()->pathList->selectRow(row); }

    QTemporaryDir dir;
    Notices notices;
    ScriptedMenus menus;
    ScriptedChooser chooser;
    QString first;
    QString second;
};

} // namespace

// The window opens on bank 0 with both paths listed and nothing asked.
TEST_F(PhanSndTest, OpensOnItsCommandShowingTheFirstBank)
{
    PhanSnd* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Phantom Program Banks"));
    EXPECT_EQ(w->pathList->rowCount(), 99);
    EXPECT_EQ(w->LPrGrid->rowCount(), 99);
    // Path rows are numbered "1." to "99." and grid slots "S01" to "S99".
    EXPECT_EQ(w->pathList->item(98, 0)->text(), QStringLiteral("99."));
    EXPECT_EQ(gridCell(0, 0), QStringLiteral("S01"));
    EXPECT_EQ(gridCell(98, 0), QStringLiteral("S99"));
    EXPECT_EQ(w->pathList->item(0, 2)->text(), first);
    // Column 1 shows the file name padded to 16 characters and column 2 the full path.
    EXPECT_EQ(w->pathList->item(1, 1)->text(), QStringLiteral("second.p_2b     "));
    EXPECT_EQ(gridCell(5, 1), padded("Bank"));
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_EQ(testPhantoms().mPhantomBank, 0);

    // Closing only hides; the command shows the same bank again.
    w->close();
    // close() only hides the window, and invoking the command again shows the same window still on
    // bank 0.
    EXPECT_FALSE(w->isVisible());
    testCore().commands.invoke(CommandTargets::Target::PhantomBanks);
    EXPECT_EQ(PhanSnd::existing(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(testPhantoms().mPhantomBank, 0);
}

TEST_F(PhanSndTest, SwitchingBanksAsksOnlyForChangedBanksAndCancelStays)
{
    PhanSnd* w = open();
    // Bank 0 is unchanged, so the switch asks nothing, and slot 0 of bank 1 holds record 200 from
    // the second file.
    selectPath(1);
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_EQ(testPhantoms().mPhantomBank, 1);
    EXPECT_EQ(testPhantoms().PHANP(1, 0)->Data(), record(200, "Bank"));

    // Initialise slot 3 from the context menu: the bank is changed; Cancel keeps it shown.
    menus.answers = {4};
    // The scripted menu picks answer 4, which the next check shows is the Initialize item for slot
    // 003.
    rightClick(w->LPrGrid->viewport(), w->LPrGrid->visualRect(w->LPrGrid->model()->index(3, 1)).center());
    EXPECT_TRUE(menus.shown.back().last().startsWith(QStringLiteral("Initialize 003 ")));
    EXPECT_TRUE(testPhantoms().PhantomBankChg[1]);
    // One question is asked. Bank 1 stays current in both counters, with its path row still
    // selected and the initialised slot still shown.
    selectPath(0);
    EXPECT_EQ(notices.questions.size(), 1);
    EXPECT_EQ(testPhantoms().mPhantomBank, 1);
    EXPECT_EQ(testPhantoms().PhantomBank, 1);
    EXPECT_EQ(w->pathList->selectedRanges().first().topRow(), 1);
    EXPECT_NE(gridCell(3, 1), padded("Bank"));
}

TEST_F(PhanSndTest, CopyPasteAndRenameInTheGrid)
{
    PhanSnd* w = open();
    // Rows S03 to S05 selected, current S03: three programs go on the clipboard.
    w->LPrGrid->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 3), true);
    // PhantomProg is the current slot. When it lies inside the selection, every selected row is
    // copied.
    testPhantoms().PhantomProg = 2;
    w->mnuCopy();
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 3);
    EXPECT_EQ(testCore().editSession.clipboards().programs[0]->Data(), record(2, "Bank"));
    EXPECT_EQ(testCore().editSession.clipboards().programs[2]->Data(), record(4, "Bank"));

    // A current row outside the selection is copied alone (what the menu item names).
    testPhantoms().PhantomProg = 40;
    w->mnuCopy();
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().programs[0]->Data(), record(40, "Bank"));

    // Paste at S98 stops at the last slot.
    w->LPrGrid->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 3), true);
    // Copies three programs again and pastes at slot 97. Only slots 97 and 98 exist, so the third
    // program is dropped and slot 99 stays null.
    testPhantoms().PhantomProg = 2;
    w->mnuCopy();
    testPhantoms().PhantomProg = 97;
    w->mnuPaste();
    EXPECT_EQ(testPhantoms().PHANP(0, 97)->Data(), record(2, "Bank"));
    EXPECT_EQ(testPhantoms().PHANP(0, 98)->Data(), record(3, "Bank"));
    EXPECT_EQ(testPhantoms().PHANP(0, 99), nullptr);
    EXPECT_TRUE(testPhantoms().PhantomBankChg[0]);
}

TEST_F(PhanSndTest, RenameGoesThroughTheRenameDialog)
{
    PhanSnd* w = open();
    struct Case {
        const char* what;
        QString typed;
        bool ok;
        QByteArray stored;
    };
    // Names are cut to 20 characters, characters outside Latin-1 become "?" ("Café über" gives
    // "Caf? ?ber" plus padding), and Cancel leaves "Bank" padded to 20.
    const Case cases[] = {
        {"longer than 20: the first 20", QStringLiteral("A name longer than twenty"), true, "A name longer than t"},
        {"beyond ASCII: shown as the instrument can", QString::fromUtf8("Caf\u00e9 \u00fcber"), true,
         "Caf? ?ber           "},
        {"cancel: the program keeps its name", QStringLiteral("Ignored"), false, "Bank                "},
    };
    // slot is incremented before use, so the cases use slots 11, 12 and 13.
    int slot = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The changed flag is cleared in each round, so each case must set it again on its own.
        testPhantoms().PhantomBankChg[0] = false;
        testPhantoms().PhantomProg = ++slot;
        // Each case gets its own answerer, which goes out of scope at the end of the round.
        ModalAnswerer answers;
        QString shown;
        answerRename(answers, c.typed, c.ok, &shown);
        w->menuItem(QStringLiteral("EditRename"))->trigger();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(shown, QStringLiteral("Bank")) << "the dialog shows the trimmed name";
        EXPECT_EQ(testPhantoms().PHANP(0, slot)->Name(), c.stored);
        EXPECT_EQ(testPhantoms().PHANP(0, slot)->Cat(), 3) << "the category as it stood";
        EXPECT_EQ(gridCell(slot, 1), QString::fromLatin1(c.stored));
        EXPECT_TRUE(testPhantoms().PhantomBankChg[0]) << "renaming marks the bank changed, even when cancelled";
    }

    // A slot without a usable program opens no dialog and changes nothing.
    testPhantoms().SetPHANP(0, 50, std::make_shared<P2_program>());
    testPhantoms().PhantomProg = 50;
    testPhantoms().PhantomBankChg[0] = false;
    {
        ModalAnswerer none;
        w->menuItem(QStringLiteral("EditRename"))->trigger();
    }
    // No rename dialog is left open, the flag stays clear, and the slot stays empty.
    EXPECT_EQ(renwin::existing(), nullptr);
    EXPECT_FALSE(testPhantoms().PhantomBankChg[0]);
    EXPECT_TRUE(testPhantoms().PHANP(0, 50)->Data().isEmpty());
}

TEST_F(PhanSndTest, EveryChangeMarksTheBankChanged)
{
    PhanSnd* w = open();
    // One top offspring and one clipboard program give the Top Offspring and paste cases something
    // to apply.
    testCore().generator.Win_GENE = 1;
    testCore().generator.TopKids = {programOf(record(600, "Kid"))};
    testCore().generator.TopKidsCount = 1;
    testCore().editSession.clipboards().programs = {programOf(record(650, "Clip"))};
    testCore().editSession.clipboards().programCount = 1;
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // Each case starts with slot 6 current and the flag cleared. The Top Offspring case runs last,
    // which leaves record 600 in slot 6.
    const Case cases[] = {
        {"category from the grid",
         [&] {
             menus.answers = {5};
             clickGrid(6, 2);
             EXPECT_EQ(testPhantoms().PHANP(0, 6)->Cat(), 5);
         }},
        {"rename in place", [&] { w->RenameInPlace(6, QStringLiteral("Typed")); }},
        {"ADD CURRENT PROGRAM", [&] { w->ButAdd->click(); }},
        {"paste", [&] { w->menuItem(QStringLiteral("EditPaste"))->trigger(); }},
        {"initialise one", [&] { w->ContextMenuAction(4); }},
        {"insert initial programs",
         [&] {
             testPhantoms().SetPHANP(0, 8, std::make_shared<P2_program>());
             w->menuItem(QStringLiteral("EditInsterInitialProgram"))->trigger();
         }},
        {"Top Offspring", [&] { w->menuItem(QStringLiteral("LoadFromGeneticsTopOffSpring"))->trigger(); }},
    };
    for (const Case& c : cases) {
        testPhantoms().PhantomBankChg[0] = false;
        testPhantoms().PhantomProg = 6;
        c.act();
        EXPECT_TRUE(testPhantoms().PhantomBankChg[0]) << c.what;
    }
    // So switching away asks; Cancel stays on the bank with its changes.
    selectPath(1);
    // The switch asks once and stays on bank 0, which keeps the last case's result in slot 6.
    EXPECT_EQ(notices.questions.size(), 1);
    EXPECT_EQ(testPhantoms().mPhantomBank, 0);
    EXPECT_EQ(testPhantoms().PHANP(0, 6)->Data(), record(600, "Kid"));
}

TEST_F(PhanSndTest, TopOffspringFillsFromTheSelectedSlotToTheLast)
{
    PhanSnd* w = open();
    testCore().generator.Win_GENE = 1;
    testCore().generator.TopKids.clear();
    for (int k = 0; k < 5; ++k)
        testCore().generator.TopKids.push_back(programOf(record(700 + k, "Kid")));
    testCore().generator.TopKidsCount = 5;
    // Clicking row 96 makes it the current slot the fill starts from.
    clickGrid(96, 0);
    ASSERT_EQ(testPhantoms().PhantomProg, 96);
    w->menuItem(QStringLiteral("LoadFromGeneticsTopOffSpring"))->trigger();
    EXPECT_TRUE(notices.texts.isEmpty());
    // Five offspring but only slots 96 to 98: offspring 0 to 2 fill them in order.
    for (int s = 96; s < 99; ++s) {
        EXPECT_EQ(testPhantoms().PHANP(0, s)->Data(), record(700 + s - 96, "Kid")) << s;
        EXPECT_EQ(gridCell(s, 1), padded("Kid")) << s;
    }
    EXPECT_EQ(testPhantoms().PHANP(0, 99), nullptr) << "the offspring left over are dropped";
    // The slot before the start is untouched, and the current slot and single selection stay on
    // 96.
    EXPECT_EQ(testPhantoms().PHANP(0, 95)->Data(), record(95, "Bank"));
    EXPECT_EQ(testPhantoms().PhantomProg, 96);
    EXPECT_EQ(w->LPrGrid->selectedRanges().size(), 1);
    EXPECT_EQ(w->LPrGrid->selectedRanges().first().topRow(), 96);
    EXPECT_TRUE(testPhantoms().PhantomBankChg[0]);

    // The slots hold copies of their own: renaming one leaves the offspring as it was.
    testPhantoms().PHANP(0, 96)->SetNameA(QStringLiteral("Renamed"));
    EXPECT_EQ(testCore().generator.TopKids[0]->Data(), record(700, "Kid"));

    // An empty Top Offspring list: "Nothing to paste!" and nothing else.
    testCore().generator.TopKidsCount = 0;
    testPhantoms().PhantomBankChg[0] = false;
    w->menuItem(QStringLiteral("LoadFromGeneticsTopOffSpring"))->trigger();
    EXPECT_EQ(notices.texts, QStringList{QStringLiteral("Nothing to paste!")});
    EXPECT_FALSE(testPhantoms().PhantomBankChg[0]);
}

TEST_F(PhanSndTest, FileMenuSavesLoadsAndFillsTheSelectedBank)
{
    PhanSnd* w = open();
    // Slot 4 is edited and bank 0 marked changed, so Save As has new content to write.
    testPhantoms().SetPHANP(0, 4, programOf(record(300, "Edited")));
    testPhantoms().PhantomBankChg[0] = true;

    // Save As: the shown bank now lives in the new file, in the list as well.
    const QString third = dir.filePath(QStringLiteral("third.p_2b"));
    chooser.answers = {third};
    w->menuItem(QStringLiteral("FileSaveAs"))->trigger();
    EXPECT_EQ(w->pathList->item(0, 2)->text(), third);
    EXPECT_EQ(w->pathList->item(0, 1)->text(), QStringLiteral("third.p_2b      "));
    EXPECT_EQ(testPhantoms().PhantomPath, third);
    EXPECT_FALSE(testPhantoms().PhantomBankChg[0]);
    QFile written(third);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Each program dump takes 1178 bytes in the file, so slot 4 starts at 4 * 1178 = 4712.
    EXPECT_EQ(written.readAll().mid(4 * 1178, 1178), SimulatedInstrument::programDump(0, 4, record(300, "Edited")));

    // "Load From" U2 with the save cancelled: the bank, its file and its row stay as they were.
    for (int i = 0; i < 99; ++i)
        testCore().editSession.bankImage().setSlot(1, i, programOf(record(400 + i, "User")));
    testPhantoms().PHANP(0, 5)->SetNameA(QStringLiteral("Unsaved"));
    testPhantoms().PhantomBankChg[0] = true;
    // With no chooser answer queued, the save offered before the load is cancelled, so nothing is
    // loaded.
    chooser.answers.clear();
    w->menuItem(QStringLiteral("LoadFromProgramBankB"))->trigger();
    EXPECT_EQ(testPhantoms().PHANP(0, 4)->Data(), record(300, "Edited"));
    EXPECT_EQ(gridCell(5, 1), padded("Unsaved"));
    EXPECT_EQ(gridCell(6, 1), padded("Bank"));
    EXPECT_EQ(w->pathList->item(0, 2)->text(), third);
    EXPECT_TRUE(testPhantoms().PhantomBankChg[0]);

    // "Load Vir 2 Bank Data": another file's programs into the selected bank, which takes its file.
    chooser.answers = {second};
    w->menuItem(QStringLiteral("FileLoadBankData"))->trigger();
    // Slot 4 now holds record 204 from the second file, whose path bank 0 takes, and the changed
    // flag is cleared.
    EXPECT_EQ(testPhantoms().PHANP(0, 4)->Data(), record(204, "Bank"));
    EXPECT_EQ(gridCell(5, 1), padded("Bank"));
    EXPECT_EQ(w->pathList->item(0, 2)->text(), second);
    EXPECT_EQ(testPhantoms().PhantomPath, second);
    EXPECT_FALSE(testPhantoms().PhantomBankChg[0]);
    EXPECT_EQ(chooser.shown.last().title, QStringLiteral("Load Vir 2 Program Bank"));
}

TEST_F(PhanSndTest, MenuBarCommandsActOnTheSelectedBank)
{
    PhanSnd* w = open();
    // Each named menu item must exist on the window.
    for (const char* name : {"FileLoadBankData", "FileSaveAs", "LoadFromProgramBankA", "LoadFromGeneticsTopOffSpring",
                             "FileClose", "EditCopyX", "EditPaste", "EditRename", "EditInsterInitialProgram",
                             "EditClearBank", "MIDIDumpBanktoBankA", "MIDIDumpBanktoBankD"})
        EXPECT_NE(w->menuItem(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(w->menuItem(QStringLiteral("EditRename"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(w->menuItem(QStringLiteral("EditClearBank"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_I));
    QList<QKeySequence> keys;
    // Shortcuts across all of PhanBar's actions must differ, and exactly nine actions have one.
    for (const QAction* action : w->PhanBar->findChildren<QAction*>()) {
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(keys.contains(action->shortcut())) << action->objectName().toStdString();
        keys << action->shortcut();
    }
    EXPECT_EQ(keys.size(), 9);

    // No offspring have been set in this test, so Top Offspring only shows the notice.
    w->menuItem(QStringLiteral("LoadFromGeneticsTopOffSpring"))->trigger();
    EXPECT_EQ(notices.texts, QStringList{QStringLiteral("Nothing to paste!")});

    // Dumping to bank D queues 99 programs and sets Receive_TYPE to 4.
    w->menuItem(QStringLiteral("MIDIDumpBanktoBankD"))->trigger();
    EXPECT_EQ(VUD_Format::Q_BANK_Q(testCore().midi).size(), 99);
    EXPECT_EQ(testCore().midi.Receive_TYPE, 4);

    // Clearing the bank asks nothing and empties the bank's path and grid names, but the file
    // stays on disk.
    w->menuItem(QStringLiteral("EditClearBank"))->trigger();
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_TRUE(w->pathList->item(0, 2)->text().isEmpty());
    EXPECT_TRUE(gridCell(0, 1).isEmpty());
    EXPECT_TRUE(QFile::exists(first));

    // Inserting initial programs leaves a valid program in slot 0 and marks the bank changed.
    w->menuItem(QStringLiteral("EditInsterInitialProgram"))->trigger();
    EXPECT_TRUE(testPhantoms().PHANP(0, 0)->OK());
    EXPECT_TRUE(testPhantoms().PhantomBankChg[0]);
}
