/*
 * Tests the bank manager's menu items, command buttons, edit routes, transfer status window, file
 * drops and grid colours. BankManagerCommands puts a recorder on most command targets in place of
 * their dialogs and windows, so each call lands in `reached` with its arguments; the two save
 * dialogs are recorded too but keep handlers that answer with `saveSucceeds`. Each table-driven
 * test resets the window, bank 0, library category 3, the notice's questions and answers and the
 * MIDI link before every case, then acts and checks. Questions are answered through the
 * RecordingNotice's queued answers, and modal boxes through a ModalAnswerer. BankManagerFileDrops
 * adds a temporary folder and builders for bank and library files to drop on the grids.
 */
#include "TestLibrary.h"
#include "TestFiles.h"
#include "ui/TestWindows.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "BankManagerOpsFixture.h"
#include "CommandSpy.h"
#include "FreshCore.h"
#include "ListKindText.h"
#include "Waits.h"
#include "app/ui/AboutBox.h"
#include "app/ui/AppShell.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/ui/PictureButton.h"
#include "banks/ui/BankManagerMenus.h"
#include "banks/ui/RenameDialog.h"
#include "commands/CommandRegistry.h"
#include "files/TypedFileCommands.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "instrumentsettings/ui/GlobalSettingsWindows.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midi/BankSendQueue.h"
#include "model/EditSession.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"
#include "transfer/ui/WriteProgressWindow.h"
#include "ui/DesktopDrop.h"
#include "ui/ModalAnswerer.h"
#include "midi/MidiSession.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace ProgramCategories;
using CommandTargets::Target;

namespace {

// The bank manager over filled banks, with every command target it reaches recorded instead of
// opening its dialog or window.
class BankManagerCommands : public BankManagerOps {
protected:
    BankManagerCommands()
    {
        // Without this registration the Help menu's About item would have no route to the about
        // box.
        AppShell::registerCommands(testCore()); // the about box, as the shell's start-up routes it
        CommandRegistry& commands = testCore().commands;
        // Appends one argument list per call, so a target reached twice holds two entries.
        const auto record = [this](Target target, const QStringList& arguments) { reached[target].push_back(arguments); };
        // With Handlers::Replace these targets run only the recorder, so no file dialog, transfer
        // window or help page opens during a test.
        CommandSpy::watch(commands, record, CommandSpy::Handlers::Replace,
                          {Target::OpenFileDialog, Target::SaveFileDialog, Target::LoadBankDialog, Target::ImportLibraryDialog,
                           Target::LoadProgramDialog, Target::ReceiveWindow, Target::TransmitWindow, Target::HelpPage,
                           Target::OsUpdateWindow, Target::EditorDisplayMode, Target::PhantomBanks, Target::MidiSetup,
                           Target::Piano, Target::XyPad, Target::ShowMainWindow});
        // The two saves answer as the test says.
        commands.saveLibraryDialog.setHandler([this] { return saveSucceeds; });
        // Set before the watch below, so that Handlers::Keep has these answers to keep while the
        // calls are also recorded.
        commands.saveBankDialog.setHandler([this](int, const QString&) { return saveSucceeds; });
        CommandSpy::watch(commands, record, CommandSpy::Handlers::Keep, {Target::SaveLibraryDialog, Target::SaveBankDialog});
    }

    // Every queued dump out, and the instrument's pause after the last one over.
    void drain()
    {
        // Queued dumps reach the output queue first; only then does its ready time cover them.
        midi.flush();
        const auto& queue = testCore().midi.client().output();
        // Moves the simulated clock one microsecond past the queue's ready time, and at least one
        // microsecond if that time has already passed: ready at 5000, now at 3000, advances 2001.
        midi.clock().advanceUs(std::max<qint64>(1, queue.readyAtUs() - midi.clock().nowUs() + 1));
    }

    // Category 3 on show holding L0, L1 and L2.
    void libraryOfThree()
    {
        // Cleared first, so the category holds exactly L0 to L2 whatever an earlier case added or
        // removed.
        testLibrary().clearCategory(3);
        fillCategory(3, 3, "L");
    }
    // The tests expect this to equal what libraryOfThree files as program Li, as the edit-buffer
    // dumps compare against it.
    static QByteArray libRecord(int i) { return record(500 + i, 3, "L" + QByteArray::number(i)); }

    int count(Target t) const
    {
        // A target never reached counts zero rather than adding an empty entry to the map.
        const auto it = reached.find(t);
        return it == reached.end() ? 0 : int(it->second.size());
    }
    // The arguments of the target's last call, as CommandSpy tells them.
    QStringList last(Target t) const
    {
        const auto it = reached.find(t);
        // An empty list both when the target was never reached and when its entry holds no calls.
        return it == reached.end() || it->second.empty() ? QStringList() : it->second.back();
    }

    // Cleared after each case's set-up, so only the calls of the action under test are counted.
    std::map<Target, std::vector<QStringList>> reached;
    // What both save dialogs report; false unless a case or test sets it.
    bool saveSucceeds = false;
};

// One menu item: what is set up before it is chosen, the answers to the questions and boxes it
// opens, and what must follow.
struct MenuCase {
    // The entry's name as BankManagerMenus lists it; menuItem finds the action by it, and one item
    // may appear in several cases.
    const char* item;
    // Runs after the common reset, so it may override it (another bank on show, a save that
    // succeeds).
    std::function<void()> arrange;
    // Queues answers or modal handling before the item is triggered; empty means the item must ask
    // nothing.
    std::function<void(ModalAnswerer&)> answer;
    // Runs after the ModalAnswerer has been checked and destroyed.
    std::function<void()> check;
};

TEST_F(BankManagerCommands, EveryMenuItemReachesItsCommand)
{
    Program initial;
    initial.initialise();
    // The built-in factory content between its two markers: the four factory banks back to back.
    const QByteArray factory = DataFiles::sectionBetween("Vuzez12 Data>", "<Vuzez12 Data",
                                                                    DataFiles::builtInFactoryContent());
    // Each bank is 99 records of 1024 bytes, 101376 bytes, so factory.mid(b * 101376 + 5 * 1024,
    // 1024) is slot 5 of factory bank b: for F3, offset 2 * 101376 + 5120 = 207872.
    ASSERT_GE(factory.size(), 4 * 101376);
    // The answer to the item's question.
    auto reply = [this](platform::UserNotice::Answer answer) {
        // The answer goes to the notice's queue, not the ModalAnswerer; the loop later expects one
        // question per queued answer.
        return [this, answer](ModalAnswerer&) { notice.answers << answer; };
    };
    using enum platform::UserNotice::Answer;
    // Stays empty when no modal box opens, which the second BankRename case checks.
    QString modalClass;
    auto closeModal = [&modalClass](ModalAnswerer& a) {
        a.handleModal([&modalClass](QWidget* box) {
            modalClass = QString::fromLatin1(box->metaObject()->className());
            // A rename dialog adds its list kind, so the bank and library renames can be told
            // apart, and leaves by Cancel so nothing is renamed.
            if (auto* dialog = qobject_cast<RenameDialog*>(box)) {
                modalClass += " " + listKindText(dialog->listKind());
                dialog->cancelButton()->click();
            } else {
                box->close();
            }
        });
    };
    auto reachedWith = [this](Target t, QStringList arguments) {
        return [this, t, arguments] {
            // Exactly one call: a second one from the same trigger fails here.
            ASSERT_EQ(count(t), 1) << CommandTargets::name(t);
            EXPECT_EQ(last(t), arguments);
        };
    };
    auto sentOnly = [this](QList<QByteArray> dumps) {
        return [this, dumps] {
            // Flushed first so dumps still queued in the link are counted; an empty list checks
            // that nothing went out.
            midi.flush();
            EXPECT_EQ(midi.sent(), dumps);
        };
    };

    // Every menu item appears at least once; the coverage check below fails on one missing or one
    // not in the menu.
    const std::vector<MenuCase> cases = {
        // File
        {"FileLoadAllVir2Data", {}, {}, reachedWith(Target::OpenFileDialog, {"AllBanksData", "KeptForCaller"})},
        {"FileSaveAllVir2Data", {}, {}, reachedWith(Target::SaveFileDialog, {"AllBanksData"})},
        {"FileLoadSysexFile", {}, {}, reachedWith(Target::OpenFileDialog, {"RawSysexData", "BankLoader"})},
        {"FileSaveAllBanksAsSysexFile", {}, {}, reachedWith(Target::SaveFileDialog, {"RawSysexData"})},
        // A factory bank replaces a user bank once the question allows it; a factory bank on
        // show is refilled without one.
        {"FirstReleaseBankF1", {}, reply(Ok), [&] { EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), factory.mid(5 * 1024, 1024)); }},
        {"FirstReleaseBankF1", {}, reply(Cancel), [&] { EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), slotRecord(0, 5)); }},
        {"FirstReleaseBankF2", {}, reply(Ok), [&] { EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), factory.mid(101376 + 5 * 1024, 1024)); }},
        {"FirstReleaseBankF3", {}, reply(Ok), [&] { EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), factory.mid(2 * 101376 + 5 * 1024, 1024)); }},
        {"FirstReleaseBankF4", [this] { w->bankPane().bankButtonPressed(7); }, {},
         [&] { EXPECT_EQ(testCore().editSession.bankImage().slot(7, 5)->record(), factory.mid(3 * 101376 + 5 * 1024, 1024)); }},
        {"FileProgramBanks", {}, {}, reachedWith(Target::EditorDisplayMode, {"1"})},
        {"FilePhantomProgramBanks", {}, {}, [this] { EXPECT_EQ(count(Target::PhantomBanks), 1); }},
        {"FileQuit", {}, {}, [this] { EXPECT_FALSE(w->isVisible()); }},
        // Bank
        {"BankCopy", [this] { select(w->bankPane().grid(), {4, 6}); }, {}, [] { EXPECT_EQ(testCore().editSession.clipboards().programCount, 2); }},
        {"BankPaste",
         [this] {
             // Slot 10 goes to the clipboard, then slot 4 is the target, so the paste must send
             // slot 10's record as the dump for slot 4.
             select(w->bankPane().grid(), {10});
             w->bankPane().copyFromBank();
             select(w->bankPane().grid(), {4});
         },
         reply(Ok), sentOnly({SimulatedInstrument::programDump(0, 4, slotRecord(0, 10))})},
        {"BankRename", [this] { select(w->bankPane().grid(), {4}); }, closeModal, [&] { EXPECT_EQ(modalClass, "RenameDialog BN"); }},
        {"BankRename", [this] { w->bankPane().bankButtonPressed(4); select(w->bankPane().grid(), {4}); }, {}, [&] { EXPECT_EQ(modalClass, ""); }},
        {"BankInitialize", [this] { select(w->bankPane().grid(), {4}); }, reply(Ok), sentOnly({SimulatedInstrument::programDump(0, 4, initial.record())})},
        {"BankInitialize", [this] { select(w->bankPane().grid(), {4}); }, reply(Cancel), sentOnly({})},
        {"BankEditProgram", [] { testCore().editSession.flags().setCurrentProgram(6); }, {},
         [&] {
             // sentOnly builds a check; it is called at once here so the visibility checks can
             // follow it.
             sentOnly({SimulatedInstrument::editBufferDump(slotRecord(0, 6))})();
             EXPECT_EQ(count(Target::ShowMainWindow), 0);
             EXPECT_TRUE(w->isVisible()) << "only the Edit button makes way for the editor";
         }},
        {"BankNewBank", {}, reply(No), [&] { EXPECT_EQ(testCore().editSession.bankImage().slot(0, 7)->record(), initial.record()); }},
        {"BankLoad", {}, {}, reachedWith(Target::LoadBankDialog, {"0"})},
        {"BankSave", {}, {},
         [this] {
             ASSERT_EQ(count(Target::SaveBankDialog), 1);
             // The second argument is the suggested name: bank 0 gives "Vir 2 Bank U1", and the
             // button test below gives U3 for bank 2 and F1 for bank 4, so banks 0 to 3 are U1 to
             // U4 and 4 to 7 are F1 to F4.
             EXPECT_EQ(last(Target::SaveBankDialog).value(1), "Vir 2 Bank U1");
         }},
        {"BankSave", [this] { w->bankPane().bankButtonPressed(5); }, {}, [this] { EXPECT_EQ(count(Target::SaveBankDialog), 0); }},
        // Librarian
        {"LibrarianCopy", [this] { select(w->libraryPane().grid(), {0, 2}); }, {}, [] { EXPECT_EQ(testCore().editSession.clipboards().programCount, 2); }},
        {"LibrarianPaste",
         [this] {
             // Slot 8 copied from the bank is pasted into the category on show, so it lands after
             // L0 to L2 under its own name.
             select(w->bankPane().grid(), {8});
             w->bankPane().copyFromBank();
         },
         {}, [] { EXPECT_EQ(names(3), QStringList({"L0", "L1", "L2", "Slot8"})); }},
        // Cut, Delete and Clear Category remove programs once the question allows it; Cancel
        // changes nothing, the clipboard included.
        {"LibrarianCut", [this] { select(w->libraryPane().grid(), {1}); }, reply(Ok),
         [] {
             // L1 leaves the library and is the only program on the clipboard.
             EXPECT_EQ(names(3), QStringList({"L0", "L2"}));
             EXPECT_EQ(testCore().editSession.clipboards().programCount, 1);
         }},
        {"LibrarianCut", [this] { select(w->libraryPane().grid(), {1}); }, reply(Cancel),
         [] {
             EXPECT_EQ(names(3), QStringList({"L0", "L1", "L2"}));
             // The clipboard count was reset to zero before the case, so zero shows that Cancel
             // copied nothing.
             EXPECT_EQ(testCore().editSession.clipboards().programCount, 0);
         }},
        {"LibrarianDelete", [this] { select(w->libraryPane().grid(), {0}); }, reply(Ok), [] { EXPECT_EQ(names(3), QStringList({"L1", "L2"})); }},
        {"LibrarianDelete", [this] { select(w->libraryPane().grid(), {0}); }, reply(Cancel), [] { EXPECT_EQ(names(3), QStringList({"L0", "L1", "L2"})); }},
        {"LibrarianEditProgram", [this] { select(w->libraryPane().grid(), {1}); }, {},
         [&] {
             // Library row 1 holds L1, so the edit buffer must receive libRecord(1).
             sentOnly({SimulatedInstrument::editBufferDump(libRecord(1))})();
             EXPECT_EQ(count(Target::ShowMainWindow), 0);
             EXPECT_TRUE(w->isVisible()) << "only the Edit button makes way for the editor";
         }},
        {"LibrarianRename", [this] { select(w->libraryPane().grid(), {0}); }, closeModal, [&] { EXPECT_EQ(modalClass, "RenameDialog LL"); }},
        {"LibrarianNewLibrary",
         [this] { saveSucceeds = true; },
         reply(Ok),
         [this] {
             // With saveSucceeds set in the arrangement, the save runs once and succeeds, and only
             // then is the category emptied.
             EXPECT_EQ(count(Target::SaveLibraryDialog), 1);
             EXPECT_TRUE(names(3).isEmpty());
         }},
        {"LibrarianClearCategory", {}, reply(Ok), [] { EXPECT_TRUE(names(3).isEmpty()); }},
        {"LibrarianClearCategory", {}, reply(Cancel), [] { EXPECT_EQ(names(3), QStringList({"L0", "L1", "L2"})); }},
        {"LibrarianLoadFile", {}, {}, [this] { EXPECT_EQ(count(Target::ImportLibraryDialog), 1); }},
        {"LibrarianSaveFile", {}, {}, [this] { EXPECT_EQ(count(Target::SaveLibraryDialog), 1); }},
        {"LibrarianLoadSingleProgram", {}, {}, [this] { EXPECT_EQ(count(Target::LoadProgramDialog), 1); }},
        {"LibrarianLoadFromUserBank", {}, reply(No), [] { EXPECT_EQ(testLibrary().count(3), 3 + 99); }},
        {"LibrarianAddFromTopOffspring", {}, {}, [this] { EXPECT_EQ(notice.notices.value(notice.notices.size() - 1), "Nothing to paste!"); }},
        // MIDI
        {"MidiSetup", {}, {}, [this] { EXPECT_EQ(count(Target::MidiSetup), 1); }},
        {"MidiGlobalSettings", {}, {},
         [] {
             // Not recorded by the spy: the global settings window really opens, so it is checked
             // and then closed.
             ASSERT_NE(testWindows().globals.settingsWindow().get(), nullptr);
             EXPECT_TRUE(testWindows().globals.settingsWindow().get()->isVisible());
             // Closed again, as the user closes them, before the next item.
             testWindows().globals.panelWindow().get()->close();
             testWindows().globals.settingsWindow().get()->close();
         }},
        {"MidiReceiveBank", {}, {}, reachedWith(Target::ReceiveWindow, {"UserBank1"})},
        {"MidiTransmitBank", {}, {},
         [&] {
             EXPECT_EQ(count(Target::TransmitWindow), 1);
             // The transfer is prepared with its 99 dumps queued, but the replaced window handler
             // never starts it, hence nothing is sent.
             EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::UserBank1);
             EXPECT_EQ(testCore().midi.transfer().sendQueue().dumps().size(), 99);
             sentOnly({})();
         }},
        // Sound Generators and Options
        {"SoundGeneratorsProgramGenetics", {}, {}, reachedWith(Target::EditorDisplayMode, {"4"})},
        {"SoundGeneratorsMorpher", {}, {}, reachedWith(Target::EditorDisplayMode, {"3"})},
        {"OptionsPiano", {}, {}, [this] { EXPECT_EQ(count(Target::Piano), 1); }},
        {"OptionsXYPad", {}, {}, [this] { EXPECT_EQ(count(Target::XyPad), 1); }},
        // Help
        {"HelpVir2Help", {}, {}, [this] { EXPECT_EQ(count(Target::HelpPage), 1); }},
        {"HelpAbout", {}, {},
         [] {
             // The about box also really opens; as an application-modal window it must be closed
             // before the next item.
             ASSERT_NE(testWindows().about.get(), nullptr);
             EXPECT_TRUE(testWindows().about.get()->isVisible());
             EXPECT_EQ(testWindows().about.get()->windowModality(), Qt::ApplicationModal);
             testWindows().about.get()->close(); // it would keep the other windows from the next item
         }},
        {"HelpUpdater", {}, {}, [this] { EXPECT_EQ(count(Target::OsUpdateWindow), 1); }},
    };

    // The table walks every item of the menu bar.
    std::set<QString> items;
    // Only entries of kind Item count; other kinds in the table are not actions to trigger.
    for (const BankManagerMenus::Entry& e : BankManagerMenus::entries()) {
        if (e.kind == MenuTable::Kind::Item)
            items.insert(QString::fromLatin1(e.name));
    }
    std::set<QString> covered;
    for (const MenuCase& c : cases)
        covered.insert(QString::fromLatin1(c.item));
    // Sets collapse repeated cases, so this compares which items are covered, not how often.
    EXPECT_EQ(covered, items);

    // Each case starts from the same state, whatever the previous item changed.
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.item);
        // FileQuit hides the window, so it is shown again for the next case.
        w->show();
        w->bankPane().bankButtonPressed(0);
        libraryOfThree();
        // Reset directly so the copy and cut checks count only what their own case put on the
        // clipboard.
        testCore().editSession.clipboards().programCount = 0;
        notice.questions.clear();
        notice.answers.clear();
        saveSucceeds = false;
        modalClass.clear();
        // Bank 0 is refilled with its known records, since paste, initialise and the factory loads
        // rewrite it.
        for (int s = 0; s < 99; ++s)
            testCore().editSession.bankImage().setSlot(0, s, programOf(slotRecord(0, s)));
        // Redraws the grid from the refilled bank image.
        w->bankPane().showBank();
        if (c.arrange)
            c.arrange();
        // Cleared after the arrangement, so its own copies and bank changes are neither recorded
        // nor counted as sent.
        reached.clear();
        midi.flush();
        midi.clear();
        QAction* action = w->menuItem(QString::fromLatin1(c.item));
        ASSERT_NE(action, nullptr);
        // A disabled action would ignore trigger and the case would test nothing.
        EXPECT_TRUE(action->isEnabled());
        {
            // Scoped so that its handling of modal boxes ends before the case's check runs.
            ModalAnswerer answers;
            if (c.answer)
                c.answer(answers);
            // Counted after the answers are queued: each question the item asks consumes one, so
            // the number of questions must equal the number of answers queued.
            const qsizetype replies = notice.answers.size();
            action->trigger();
            EXPECT_TRUE(answers.allAnswered());
            EXPECT_EQ(notice.questions.size(), replies) << notice.questions.join(" | ").toStdString();
        }
        // Runs with the item's questions and boxes all settled.
        c.check();
    }
}

// A program to the editor from the bank manager: by its menu commands (and their shortcut) the
// window stays where it is; by its Edit buttons it makes way for the editor.
TEST_F(BankManagerCommands, OnlyTheEditButtonsHideTheBankManager)
{
    struct Case {
        const char* how;
        std::function<void()> edit;
        QByteArray record;
        bool hides;
    };
    // The menu items and Ctrl+E keep the window visible; only the two Edit buttons hide it and ask
    // for the main window.
    const Case cases[] = {
        {"Edit Program From Bank", [this] { w->menuItem("BankEditProgram")->trigger(); }, slotRecord(0, 6), false},
        {"Ctrl+E", [this] { QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier); }, slotRecord(0, 6), false},
        {"Edit Program From Lib", [this] { w->menuItem("LibrarianEditProgram")->trigger(); }, libRecord(1), false},
        {"bank Edit button", [this] { QTest::mouseClick(w->bankPane().editButton(), Qt::LeftButton); }, slotRecord(0, 6), true},
        {"library Edit button", [this] { QTest::mouseClick(w->libraryPane().editButton(), Qt::LeftButton); }, libRecord(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        w->show();
        w->activateWindow();
        // Ctrl+E reaches the window only while it is active, so each case waits for the
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->bankPane().bankButtonPressed(0);
        libraryOfThree();
        // Library row 1 and current program 6 are both set, so each route must pick its own side:
        // slot 6 for the bank routes, L1 for the library ones.
        select(w->libraryPane().grid(), {1});
        testCore().editSession.flags().setCurrentProgram(6);
        reached.clear();
        midi.flush();
        midi.clear();
        c.edit();
        midi.flush();
        // Exactly one edit-buffer dump, whichever route; nothing else goes out.
        EXPECT_EQ(midi.sent(), QList<QByteArray>{SimulatedInstrument::editBufferDump(c.record)});
        EXPECT_EQ(w->isVisible(), !c.hides);
        EXPECT_EQ(count(Target::ShowMainWindow), c.hides ? 1 : 0);
    }
}

TEST_F(BankManagerCommands, NewLibraryEmptiesOnlyALibraryThatWasSaved)
{
    struct Case {
        const char* what;
        platform::UserNotice::Answer answer;
        bool saves;
        int saveDialogs;
        bool emptied;
    };
    // Cancel keeps the library without a save dialog; OK opens the save, and only a successful
    // save lets the library be emptied.
    const Case cases[] = {
        {"Cancel", platform::UserNotice::Cancel, true, 0, false},
        {"OK, save cancelled or failed", platform::UserNotice::Ok, false, 1, false},
        {"OK, saved", platform::UserNotice::Ok, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        libraryOfThree();
        // A standing answer for every question of the case, unlike the queued answers.
        notice.answer = c.answer;
        saveSucceeds = c.saves;
        reached.clear();
        clickCommandButton(w, 7); // the library's "New" button: the same command as the menu item
        EXPECT_EQ(notice.questions.value(notice.questions.size() - 1), "Would you like to save changes to the library?");
        // Zero for Cancel: the question is answered before any save is offered.
        EXPECT_EQ(count(Target::SaveLibraryDialog), c.saveDialogs);
        EXPECT_EQ(names(3).isEmpty(), c.emptied);
        // The grid follows the library at once, without a redraw being asked for.
        EXPECT_EQ(w->libraryPane().grid()->rowCount() == 0, c.emptied);
    }
    // An empty library is reset with a word, no question and no save.
    notice.questions.clear();
    reached.clear();
    // The menu command runs the same routine as the button.
    w->runMenuCommand("LibrarianNewLibrary");
    EXPECT_TRUE(notice.questions.isEmpty());
    EXPECT_EQ(count(Target::SaveLibraryDialog), 0);
    EXPECT_EQ(notice.notices.value(notice.notices.size() - 1), "Nothing in the Library!");
}

TEST_F(BankManagerCommands, CommandButtonsActOnTheBankOnShow)
{
    struct Case {
        int button;
        int bank;
        std::function<void()> check;
    };
    // Buttons 1 to 4 act on the bank on show, so bank 7 makes the receive target FactoryBank4 and
    // the transmit queue slot 98 of bank 7; buttons 5 and 8 both open the import dialog.
    const std::vector<Case> cases = {
        {1, 2, [this] { EXPECT_EQ(last(Target::LoadBankDialog), QStringList{"2"}); }},
        {2, 2, [this] { EXPECT_EQ(last(Target::SaveBankDialog).value(1), "Vir 2 Bank U3"); }},
        {2, 4, [this] { EXPECT_EQ(last(Target::SaveBankDialog).value(1), "Vir 2 Bank F1"); }},
        {3, 7, [this] { EXPECT_EQ(last(Target::ReceiveWindow), QStringList{"FactoryBank4"}); }},
        {4, 7,
         [this] {
             EXPECT_EQ(count(Target::TransmitWindow), 1);
             EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::FactoryBank4);
             const QList<QByteArray>& queued = testCore().midi.transfer().sendQueue().dumps();
             ASSERT_EQ(queued.size(), 99);
             EXPECT_EQ(queued[98], SimulatedInstrument::programDump(7, 98, slotRecord(7, 98)));
         }},
        {5, 0, [this] { EXPECT_EQ(count(Target::ImportLibraryDialog), 1); }},
        {6, 0, [this] { EXPECT_EQ(count(Target::SaveLibraryDialog), 1); }},
        {8, 0, [this] { EXPECT_EQ(count(Target::ImportLibraryDialog), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        w->bankPane().bankButtonPressed(c.bank);
        reached.clear();
        midi.clear();
        clickCommandButton(w, c.button);
        c.check();
        midi.flush();
        // Receive and transmit only prepare; their windows, replaced by the recorder, would start
        // the traffic.
        EXPECT_TRUE(midi.sent().isEmpty()) << "nothing goes out before the transfer window starts";
    }
}

// The button "Add Current Program" files the edit buffer under the category on show.
TEST_F(BankManagerCommands, AddCurrentProgramButtonFilesTheEditBuffer)
{
    libraryOfThree();
    // Category 9 in the record, yet the program is filed under category 3, the one on show.
    testCore().editSession.buffer().setRecord(record(77, 9, "Current"));
    clickCommandButton(w, 0);
    // Added after the programs already there.
    EXPECT_EQ(names(3), (QStringList{"L0", "L1", "L2", "Current"}));
    EXPECT_EQ(w->libraryPane().grid()->rowCount(), 4);
}

// --- the transfer status window over writes into device slots ---

TEST_F(BankManagerCommands, StatusWindowShowsWhileARunIsWritten)
{
    // Takes the dumps from the link, so the slots written can be checked in its banks.
    SimulatedInstrument sim(midi.backend(), midi.clock());
    // The raw 20 name bytes, trailing spaces included, as the status label shows them.
    auto name = [](int slot) { return QString::fromLatin1(testCore().editSession.bankImage().slot(0, slot)->nameBytes()); };

    // Paste of three programs from row 20: the window names each slot as it goes out and
    // closes once the last dump has left.
    select(w->bankPane().grid(), {1, 2, 3});
    w->bankPane().copyFromBank();
    select(w->bankPane().grid(), {20});
    // One Ok for the paste's question.
    notice.answers = {platform::UserNotice::Ok};
    w->bankPane().pasteToBank();
    ASSERT_NE(testWindows().writeProgress.get(), nullptr);
    EXPECT_TRUE(testWindows().writeProgress.get()->isVisible());
    EXPECT_EQ(testWindows().writeProgress.get()->textLabel()->text(), "Transmitting... U1 P 23  " + name(22));
    EXPECT_EQ(name(22).size(), 20) << "the name as stored, not trimmed";
    // While the later dumps wait their turn, the window names the one that went out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return testWindows().writeProgress.get()->textLabel()->text() == "Transmitting... U1 P 21  " + name(20); }, GenerousWaitMs));
    drain();
    // The window is gone, not only hidden: the session's pointer becomes null.
    ASSERT_TRUE(QTest::qWaitFor([] { return testWindows().writeProgress.get() == nullptr; }, GenerousWaitMs));
    // Each written slot holds the copied record: slot 20 has slot 1's, up to slot 22 with slot
    // 3's.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(sim.banks[0][std::size_t(20 + k)], slotRecord(0, 1 + k));

    // No window for a cancelled paste, a one-slot library drop or a move from the library.
    libraryOfThree();
    struct Case {
        const char* what;
        std::function<void()> run;
        platform::UserNotice::Answer answer;
    };
    // Each asks exactly one question but writes without the status window: a cancel writes
    // nothing, and a single slot or a move from the library runs quietly.
    const Case quiet[] = {
        {"cancelled paste", [this] { select(w->bankPane().grid(), {30}); w->bankPane().pasteToBank(); }, platform::UserNotice::Cancel},
        {"one-slot drop",
         [this] {
             select(w->libraryPane().grid(), {0});
             // Prepares the drag text the drop below reads as coming from the library pane.
             w->libraryPane().libraryDragText(0);
             w->bankPane().dropOnBank("Lib Panel", 31);
         },
         platform::UserNotice::Ok},
        {"move from the library",
         [this] {
             select(w->libraryPane().grid(), {0, 1});
             select(w->bankPane().grid(), {40});
             // Two library programs selected and bank row 40 chosen, then moved across by the
             // arrow between the panes.
             w->arrowPressed(1);
         },
         platform::UserNotice::Ok},
    };
    for (const Case& c : quiet) {
        SCOPED_TRACE(c.what);
        notice.questions.clear();
        notice.answers = {c.answer};
        c.run();
        EXPECT_EQ(notice.questions.size(), 1);
        EXPECT_EQ(testWindows().writeProgress.get(), nullptr);
        // Lets any dumps queued by an Ok case leave before the next case runs.
        drain();
    }

    // A library drop of several programs shows it.
    select(w->libraryPane().grid(), {0, 1, 2});
    w->libraryPane().libraryDragText(0);
    notice.answers = {platform::UserNotice::Ok};
    w->bankPane().dropOnBank("Lib Panel", 50);
    ASSERT_NE(testWindows().writeProgress.get(), nullptr);
    EXPECT_EQ(testWindows().writeProgress.get()->textLabel()->text(), "Transmitting... U1 P 53  " + name(52));
    drain();
    ASSERT_TRUE(QTest::qWaitFor([] { return testWindows().writeProgress.get() == nullptr; }, GenerousWaitMs));
    EXPECT_EQ(sim.banks[0][52], libRecord(2));
}

// --- files dropped on the grids ---

class BankManagerFileDrops : public BankManagerCommands {
protected:
    // Every file goes into the fixture's temporary folder, removed with the fixture.
    QString writeFile(const QString& name, const QByteArray& content) { return writeTestFile(dir.filePath(name), content); }

    // Drags the file over the middle of the grid and drops it there, as the desktop does;
    // whether the grid took the drop.
    static bool dropFile(BankManagerGrid* grid, const QString& path)
    {
        // Returns whether the grid accepted the drag, which is false for a file of the wrong kind.
        return dropFiles(grid, grid->rect().center(), {path});
    }

    // A bank file of 99 programs named prefix0 to prefix98.
    static QByteArray bankFile(const QByteArray& prefix)
    {
        std::vector<ProgramPtr> programs;
        for (int s = 0; s < 99; ++s)
            programs.push_back(programOf(record(3000 + s, 2, prefix + QByteArray::number(s))));
        return DataFiles::bankFileOf(programs, 0);
    }
    // A library file holding two programs of category 6, named prefix0 and prefix1.
    static QByteArray libraryFile(const QByteArray& prefix)
    {
        // The two library markers around the raw 1024-byte records, with nothing in between.
        return LS + record(4000, 6, prefix + "0") + record(4001, 6, prefix + "1") + LE;
    }
    static QStringList rowNames(BankManagerGrid* grid)
    {
        QStringList shown;
        // Column 1 holds the name; trimmed because names are stored padded to 20 characters.
        for (int r = 0; r < grid->rowCount(); ++r)
            shown << grid->cellText(r, 1).trimmed();
        return shown;
    }

    QTemporaryDir dir;
};

// A bank file dropped on the bank grid replaces the bank on show, a user bank once the user
// agrees to the question the pane's Load asks (Cancel changes nothing), a factory bank at once.
TEST_F(BankManagerFileDrops, BankGridTakesProgramBankFilesIntoTheBankOnShow)
{
    std::vector<ProgramPtr> programs;
    for (int s = 0; s < 99; ++s)
        programs.push_back(programOf(record(3000 + s, 2, "File" + QByteArray::number(s))));
    const QByteArray bankFile = DataFiles::bankFileOf(programs, 0);
    // The bank file holds 99 entries of 1178 bytes each, so left(98 * 1178) cuts it short by
    // exactly one program.
    ASSERT_EQ(bankFile.size(), 99 * 1178);

    using Notice = platform::UserNotice;
    // Programs 01 to 99 of bank U2 (bank 1), the question a user bank gets before its whole
    // content is replaced.
    const QString askU2 = "Write/Replace Programs: \nU2 P 01  . . . U2 P 99\n in the Bank?";
    struct Case {
        const char* what;
        int bank;     // on show
        QString file;
        QByteArray content;
        bool taken;   // the grid accepts the drag
        QString question; // empty: none asked
        Notice::Answer answer;
        bool loaded;  // the bank on show holds the file's programs
        bool told;    // the user is told why nothing changed
    };
    // F2 (bank 5) loads without a question; a short or foreign file is refused with a notice and,
    // even on U2, without a question; a .syx file is not accepted by the grid at all.
    const Case cases[] = {
        {"a bank file on F2", 5, "good.p_2b", bankFile, true, {}, Notice::Cancel, true, false},
        {"a bank file on U2, OK", 1, "good.p_2b", bankFile, true, askU2, Notice::Ok, true, false},
        {"a bank file on U2, Cancel", 1, "good.p_2b", bankFile, true, askU2, Notice::Cancel, false, false},
        {"a bank file short of a program", 5, "short.p_2b", bankFile.left(98 * 1178), true, {}, Notice::Ok, false, true},
        {"short, on U2: nothing to ask", 1, "short.p_2b", bankFile.left(98 * 1178), true, {}, Notice::Ok, false, true},
        {"foreign bytes", 5, "foreign.p_2b", QByteArray(5000, 'z'), true, {}, Notice::Ok, false, true},
        {"another kind of file", 5, "bank.syx", bankFile, false, {}, Notice::Ok, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->bankPane().bankButtonPressed(c.bank);
        // Bank on show refilled with its known records, so slot 40 tells whether the file was
        // loaded.
        for (int s = 0; s < 99; ++s)
            testCore().editSession.bankImage().setSlot(c.bank, s, programOf(slotRecord(c.bank, s)));
        w->bankPane().showBank();
        notice.notices.clear();
        notice.questions.clear();
        // One queued answer, used only in the cases where the question is asked.
        notice.answers = {c.answer};
        midi.clear();
        EXPECT_EQ(dropFile(w->bankPane().grid(), writeFile(c.file, c.content)), c.taken);
        EXPECT_EQ(notice.questions, c.question.isEmpty() ? QStringList{} : QStringList{c.question});
        // Slot 40 holds either the file's program or the original one, never something else, as
        // the next line checks.
        EXPECT_EQ(testCore().editSession.bankImage().slot(c.bank, 40)->record() == programs[40]->record(), c.loaded);
        EXPECT_EQ(testCore().editSession.bankImage().slot(c.bank, 40)->record() == slotRecord(c.bank, 40), !c.loaded);
        EXPECT_EQ(w->bankPane().grid()->cellText(40, 1).trimmed(), c.loaded ? "File40" : "Slot40");
        EXPECT_EQ(!notice.notices.isEmpty(), c.told) << notice.notices.join("|").toStdString();
        midi.flush();
        // A dropped file only changes the bank image; nothing goes to the instrument.
        EXPECT_TRUE(midi.sent().isEmpty());
    }
}

TEST_F(BankManagerFileDrops, LibraryGridTakesLibraryFiles)
{
    QByteArray payload;
    for (int i = 0; i < 2; ++i)
        payload += record(4000 + i, 6, "Lib" + QByteArray::number(i));
    const QByteArray libraryFile = LS + payload + LE;
    struct Case {
        const char* what;
        QString file;
        QByteArray content;
        bool taken;
        QStringList filed; // category 6 afterwards
        bool told;
    };
    // 300 bytes of one letter hold no program, so the grid accepts the drag but files nothing and
    // tells the user; a bank file's extension is refused by the library grid.
    const Case cases[] = {
        {"a library file", "good.p_2l", libraryFile, true, {"Lib0", "Lib1"}, false},
        {"no programs in it", "empty.p_2l", QByteArray(300, 'q'), true, {}, true},
        {"another kind of file", "good.p_2b", libraryFile, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testLibrary().clearCategory(6);
        // Category 6 shown from its first row, so the grid's rows are the category's programs.
        w->libraryPane().showCategoryFromTop(6);
        notice.notices.clear();
        EXPECT_EQ(dropFile(w->libraryPane().grid(), writeFile(c.file, c.content)), c.taken);
        EXPECT_EQ(names(6), c.filed);
        // The grid shows exactly the programs filed, zero rows when nothing was.
        EXPECT_EQ(w->libraryPane().grid()->rowCount(), c.filed.size());
        EXPECT_EQ(!notice.notices.isEmpty(), c.told) << notice.notices.join("|").toStdString();
    }
}

// A file dragged from another application comes while that application's window is active.
// Each grid takes it whether or not the bank manager is active, anywhere on the grid, its
// heading included: also the library grid of an empty library, which is its heading alone.
TEST_F(BankManagerFileDrops, GridsTakeFilesDraggedFromAnotherApplication)
{
    const QString askU1 = "Write/Replace Programs: \nU1 P 01  . . . U1 P 99\n in the Bank?";
    OtherWindow files;
    struct Case {
        const char* what;
        bool bankGrid;
        bool otherActive; // else the bank manager is
        bool onHeading;   // else on the rows
        int libraryPrograms;
    };
    // Bank grid drops always ask the U1 question; library drops ask nothing and append to whatever
    // the category held.
    const Case cases[] = {
        {"bank grid, another application active", true, true, false, 0},
        {"bank grid's heading, another application active", true, true, true, 0},
        {"bank grid's heading, the bank manager active", true, false, true, 0},
        {"library grid, another application active", false, true, false, 3},
        {"library grid's heading, another application active", false, true, true, 3},
        {"empty library grid, another application active", false, true, true, 0},
        {"empty library grid, the bank manager active", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->bankPane().bankButtonPressed(0);
        for (int s = 0; s < 99; ++s)
            testCore().editSession.bankImage().setSlot(0, s, programOf(slotRecord(0, s)));
        w->bankPane().showBank();
        testLibrary().clearCategory(6);
        // With zero programs the library grid shows only its heading, which is what the check
        // below asserts.
        fillCategory(6, c.libraryPrograms, "Had");
        BankManagerGrid* grid = c.bankGrid ? w->bankPane().grid() : w->libraryPane().grid();
        if (c.libraryPrograms == 0 && !c.bankGrid) {
            ASSERT_EQ(grid->height(), grid->heightShowing(0)) << "the heading alone";
        }
        if (c.otherActive) {
            ASSERT_TRUE(files.activate());
        } else {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        }
        notice.questions.clear();
        notice.notices.clear();
        notice.answers = {platform::UserNotice::Ok};
        // Half the heading height from the top lands on the heading; else the viewport's middle,
        // mapped into the grid's coordinates.
        const QPoint at = c.onHeading ? QPoint(grid->width() / 2, BankManagerGrid::HeaderHeight / 2)
                                      : grid->viewport()->mapTo(grid, grid->viewport()->rect().center());
        // A file of the kind each grid accepts.
        const QString path = c.bankGrid ? writeFile("dropped.p_2b", bankFile("File"))
                                        : writeFile("dropped.p_2l", libraryFile("Lib"));
        EXPECT_TRUE(dropFiles(grid, at, {path}));
        EXPECT_EQ(notice.questions, c.bankGrid ? QStringList({askU1}) : QStringList());
        EXPECT_TRUE(notice.notices.isEmpty()) << notice.notices.join("|").toStdString();
        if (c.otherActive) {
            // The selection still waits for the window's activation.
            const QList<int> selected = grid->selectedNumbers(-1);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->topLevelItem(1)).center());
            EXPECT_EQ(grid->selectedNumbers(-1), selected);
        }
        if (c.bankGrid) {
            EXPECT_EQ(grid->cellText(40, 1).trimmed(), "File40");
        } else {
            // The earlier programs Had0 and onward keep their rows, and the file's two follow.
            QStringList filed;
            for (int i = 0; i < c.libraryPrograms; ++i)
                filed << "Had" + QString::number(i);
            EXPECT_EQ(rowNames(grid), filed + QStringList({"Lib0", "Lib1"}));
        }
    }
}

// After a drop whose question took the activation, the next file dragged from another
// application is taken as the first was.
TEST_F(BankManagerFileDrops, ASecondDropAfterTheFirstOnesQuestionIsTaken)
{
    OtherWindow files;
    w->bankPane().bankButtonPressed(0);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    BankManagerGrid* grid = w->bankPane().grid();
    // The question's box takes the activation; when it goes, the file manager is active again.
    notice.whileAsked = [&files] { ASSERT_TRUE(files.activate()); };
    // One Ok for each drop's question.
    notice.answers = {platform::UserNotice::Ok, platform::UserNotice::Ok};
    EXPECT_TRUE(dropFile(grid, writeFile("first.p_2b", bankFile("First"))));
    EXPECT_EQ(grid->cellText(40, 1).trimmed(), "First40");
    // Confirms the set-up: the second drop really comes from the other, active window.
    ASSERT_EQ(QApplication::activeWindow(), &files);
    EXPECT_TRUE(dropFile(grid, writeFile("second.p_2b", bankFile("Second"))));
    EXPECT_EQ(notice.questions.size(), 2);
    EXPECT_EQ(grid->cellText(40, 1).trimmed(), "Second40");
}

// --- the grids' colours ---

TEST_F(BankManagerCommands, GridCellsTakeTheLibraryColours)
{
    // The design size with 30 more pixels of height, so the drawn rows checked below lie inside
    // the viewports.
    w->resize(BankManagerWindow::DesignWidth, BankManagerWindow::DesignHeight + 30);
    libraryOfThree();
    // Bank rows 1 and 3 selected, so the first and a further selected row can be told apart.
    select(w->bankPane().grid(), {1, 3});
    select(w->libraryPane().grid(), {0});

    // Whether any pixel of the cell has that colour.
    auto holds = [](const QImage& image, const QRect& cell, QRgb colour) {
        // Any single pixel in the cell with the colour counts; alpha is masked off on both sides.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    };
    auto cell = [](BankManagerGrid* grid, int row, int column) {
        // Clipped to the viewport, so a partly hidden cell is checked only where it is drawn.
        return grid->visualRect(grid->model()->index(row, column)).intersected(grid->viewport()->rect());
    };
    struct Case {
        const char* what;
        bool bankGrid;
        int row;
        int column;
        QRgb colour;
        bool present;
    };
    const Case light[] = {
        {"bank label", true, 0, 0, 0xD3A412, true},
        {"bank name", true, 0, 1, 0xFFFFFF, true},
        {"bank category", true, 0, 2, 0x6098D7, true},
        {"black behind an unselected row", true, 0, 1, 0x000000, true},
        {"first selected row: black text, no label colour", true, 1, 0, 0xD3A412, false},
        {"a further selected row keeps its colours", true, 3, 0, 0xD3A412, true},
        {"library number", false, 1, 0, 0xD3A412, true},
        {"library name", false, 1, 1, 0xFFFFFF, true},
        {"selected library row", false, 0, 0, 0xD3A412, false},
    };
    const Case dark[] = {
        {"bank label", true, 0, 0, 0xB58B0F, true},
        {"selected bank label", true, 1, 0, 0xB58B0F, true},
        {"library number", false, 1, 0, 0xB58B0F, true},
        {"no light-appearance colour", false, 1, 0, 0xD3A412, false},
    };
    const QPalette original = QApplication::palette();
    // Light first with the application's own palette, then a dark palette that the drawing helpers
    // must detect.
    for (const bool darkAppearance : {false, true}) {
        SCOPED_TRACE(darkAppearance ? "dark" : "light");
        if (darkAppearance) {
            QPalette p = original;
            p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
            p.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
            p.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
            QApplication::setPalette(p);
        }
        // The grids pick their colours by this test, so the palette change must turn it on.
        ASSERT_EQ(DrawHelpers::darkMode(), darkAppearance);
        // Grabbed after the palette is set, so each appearance is drawn with its own colours.
        const QImage bank = w->bankPane().grid()->viewport()->grab().toImage();
        const QImage lib = w->libraryPane().grid()->viewport()->grab().toImage();
        const auto& cases = darkAppearance ? std::vector<Case>(std::begin(dark), std::end(dark))
                                           : std::vector<Case>(std::begin(light), std::end(light));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const QRect r = cell(c.bankGrid ? w->bankPane().grid() : w->libraryPane().grid(), c.row, c.column);
            ASSERT_FALSE(r.isEmpty());
            const QImage& image = c.bankGrid ? bank : lib;
            const bool found = holds(image, r, c.colour);
            // The grid image is written to the temporary folder when a check fails, to inspect it
            // afterwards.
            if (found != c.present)
                image.save(QDir::temp().filePath(QStringLiteral("mbank_grid_colours.png")));
            EXPECT_EQ(found, c.present);
        }
    }
    // Restored so the dark palette does not reach the other tests.
    QApplication::setPalette(original);
}


TEST_F(BankManagerCommands, CategoryColumnColours)
{
    w->resize(BankManagerWindow::DesignWidth, BankManagerWindow::DesignHeight + 30);
    // The label's text colour without alpha, for label i.
    auto text = [this](int i) { return w->libraryPane().categoryLabel(i)->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; };
    BankManagerCategoryLabel* label = w->libraryPane().categoryLabel(2);
    EXPECT_EQ(text(2), 0xFFFFFFu);
    // Sent straight to label 2 as if the pointer entered it; label 3 must keep white.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(text(2), 0xFFE9D2u) << "under the pointer";
    EXPECT_EQ(text(3), 0xFFFFFFu);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(text(2), 0xFFFFFFu);

    // The bar behind each label, and the window's ground in the light appearance.
    if (DrawHelpers::darkMode())
        GTEST_SKIP() << "the light appearance's ground";
    // The window's drawn surface, where the bars and the ground are painted.
    const QImage content = w->surface()->grab().toImage();
    // A 4-pixel-wide bar 6 pixels left of the category labels, as tall as one label, beside label
    // 5.
    const QRect bar(QPoint(LibraryPane::CategoryLeft - 6, LibraryPane::CategoryTop(5)), QSize(4, LibraryPane::CategoryHeight));
    EXPECT_EQ(content.pixel(bar.center()) & 0xFFFFFF, 0x4F4F4Fu);
    // Twenty pixels left of the labels, outside the bar, is the window's ground.
    EXPECT_EQ(content.pixel(QPoint(LibraryPane::CategoryLeft - 20, LibraryPane::CategoryTop(5) + 5)) & 0xFFFFFF, 0x282828u);
}

} // namespace
