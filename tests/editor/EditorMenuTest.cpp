/*
 * Checks the editor's menu bar in two layers: first the static table from EditorMenus::entries()
 * (entry kinds, names, captions, shortcut text and its parsing), then a live editor window. The
 * EditorMenuTest fixture swaps each command target's handler for one that appends a line to `log`,
 * and sends the help address scheme to a UrlRecorder instead of a browser. Each command item is
 * run twice, once by triggering its QAction and once through runMenuCommand. Each run is judged by
 * the log, the outgoing MIDI from sent(), the display mode or shown page, or the clipboards.
 * Further tests cover shortcuts, menu titles, copy and paste, refusal to transmit an incomplete
 * bank, and the last-changed parameter group.
 */
#include "CommandSpy.h"
#include "EditorFixture.h"
#include "params/ParameterEntries.h"
#include "FreshCore.h"
#include "ListKindText.h"
#include "Waits.h"

#include "editor/EditorMenus.h"
#include "model/EditSession.h"
#include "model/ProgramList.h"
#include "ui/ModalAnswerer.h"
#include "app/ui/AboutBox.h"
#include "app/ui/PreferencesWindow.h"
#include "midi/MidiTraffic.h"
#include "model/ProgramTransfer.h"
#include "platform/UserNotice.h"
#include "protocol/SysexProtocol.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>

#include <functional>
#include <map>

namespace {

using EditorMenus::Kind;

// Counts the table entries of one kind by scanning the whole table, so every call walks all
// entries.
int count(Kind kind)
{
    int n = 0;
    for (const auto& e : EditorMenus::entries())
        n += e.kind == kind ? 1 : 0;
    return n;
}

TEST(EditorMenuBar, HoldsEveryEntryOnceUnderAUniqueName)
{
    // The five counts add up to 11+64+4+16+7 = 102, the same number of distinct lowercased names
    // expected below, so no two entries share a name even when case is ignored, separators and
    // blanks included.
    EXPECT_EQ(count(Kind::Menu), 11);
    EXPECT_EQ(count(Kind::Item), 64);
    EXPECT_EQ(count(Kind::Submenu), 4);
    EXPECT_EQ(count(Kind::Separator), 16);
    EXPECT_EQ(count(Kind::Blank), 7);
    // Names are lowercased because menuAction is later looked up with lowercased names, so two
    // names differing only in case would collide there.
    QSet<QString> names;
    for (const auto& e : EditorMenus::entries())
        names.insert(QString::fromLatin1(e.name).toLower());
    EXPECT_EQ(names.size(), 102);
    // An entry is a separator because of its caption, not its name.
    for (const auto& e : EditorMenus::entries())
        EXPECT_EQ(e.kind == Kind::Separator, QLatin1String(e.caption) == QLatin1String("-")) << e.name;
}

TEST(EditorMenuBar, ShortcutsAreDistinctAndFollowThePlatformConvention)
{
    QSet<QKeySequence> seen;
    int shortcuts = 0;
    for (const auto& e : EditorMenus::entries()) {
        // An empty shortcut string means the entry has no shortcut; only its first character is
        // tested, so the pointer itself must never be null.
        if (!*e.shortcut)
            continue;
        ++shortcuts;
        const QKeySequence k = EditorMenus::keySequence(e.shortcut);
        EXPECT_FALSE(k.isEmpty()) << e.name;
        // A repeated sequence would make one key press ambiguous between two items, which
        // EveryShortcutReachesOnlyItsOwnItem would then catch at run time.
        EXPECT_FALSE(seen.contains(k)) << e.name << " repeats " << qPrintable(k.toString());
        seen.insert(k);
    }
    // 29 of the 64 items carry a shortcut.
    EXPECT_EQ(shortcuts, 29);
    // These cases pin the modifier mapping: "Cmd" becomes Qt::CTRL, "Control" becomes Qt::META,
    // "Option" becomes Qt::ALT and "Shift" becomes Qt::SHIFT, in any combination.
    const std::pair<const char*, QKeySequence> cases[] = {
        {"Cmd+0", QKeySequence(Qt::CTRL | Qt::Key_0)}, // the digit, not the letter O
        {"Cmd+'", QKeySequence(Qt::CTRL | Qt::Key_Apostrophe)},
        {"Control+M", QKeySequence(Qt::META | Qt::Key_M)},
        {"Cmd+Shift+Option+L", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_L)},
        {"Cmd+Shift+Control+P", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::META | Qt::Key_P)},
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(EditorMenus::keySequence(text), key) << text;
}

// Receives the addresses the window opens, instead of a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // URLs in the order they were opened; the command test clears this list before each by-name
    // run.
    QList<QUrl> opened;
public slots:
    // The slot name must match the "open" string given to QDesktopServices::setUrlHandler, which
    // calls it by name with the requested URL.
    void open(const QUrl& url) { opened << url; }
};

// Only the scheme of the help address is redirected, so other schemes keep their normal handling.
QString helpScheme() { return QUrl(QString::fromLatin1(EditorWindow::HelpAddress)).scheme(); }

// What each command reached: the targets record their calls here.
class EditorMenuTest : public EditorTest {
protected:
    EditorMenuTest()
    {
        using CommandTargets::Target;
        // The handlers installed here are the ones the window's menu commands reach during each
        // test.
        CommandRegistry& commands = testCore().commands;
        // "Name" for a target reached without arguments, else "Name(a,b)".
        CommandSpy::watch(
            commands,
            [this](Target t, const QStringList& arguments) {
                const QString name = QLatin1String(CommandTargets::name(t));
                // For example, a call with arguments RawSysexData and BankLoader is logged as
                // "OpenFileDialog(RawSysexData,BankLoader)".
                log << (arguments.isEmpty() ? name : QStringLiteral("%1(%2)").arg(name, arguments.join(QLatin1Char(','))));
            },
            CommandSpy::Handlers::Replace,
            {Target::BankManager, Target::PhantomBanks, Target::SnapshotWindow, Target::AddSnapshot, Target::WriteDialog,
             Target::GlobalSettings, Target::Piano, Target::XyPad, Target::MidiSetup, Target::SaveAllDialog,
             Target::LoadAllDialog, Target::RenameDialog, Target::LoadProgramDialog, Target::PatchMaker,
             Target::SequencerTemplateWindow, Target::FilterTemplateWindow, Target::ReceiveWindow, Target::OpenFileDialog,
             Target::SaveFileDialog, Target::LoadBankDialog, Target::SaveBankDialog});
        commands.saveProgramDialog.setHandler([this](const QByteArray& editBufferDump, const QString& suggestedName) {
            log << QStringLiteral("SaveProgramDialog(%1,%2)").arg(editBufferDump.size()).arg(suggestedName.trimmed());
        });
        commands.transmitWindow.setHandler([this](const CommandRegistry::TransferEnded&) {
            // Logs how many dumps sit in the send queue when the window is requested, which
            // separates a one-bank transmit (99) from an all-banks transmit (396).
            log << QStringLiteral("TransmitWindow(%1)").arg(testCore().midi.transfer().sendQueue().dumps().size());
        });
        commands.renameProgram.setHandler([this](Program& program, int bank, int slot, ListKind listKind) {
            // Compares addresses to tell whether the program handed over is the edit buffer itself
            // or some other program.
            log << QStringLiteral("RenameProgram(%1,%2,%3,%4)")
                       .arg(&program == &testCore().editSession.buffer() ? QStringLiteral("edit buffer") : QStringLiteral("other"))
                       .arg(bank).arg(slot).arg(listKindText(listKind));
        });
        QDesktopServices::setUrlHandler(helpScheme(), &urls, "open");
    }
    ~EditorMenuTest() override
    {
        // Removing the handler keeps later code from calling into this fixture's recorder after it
        // is destroyed.
        QDesktopServices::unsetUrlHandler(helpScheme());
    }

public:
    UrlRecorder urls;
    // Holds queued button answers for modal boxes; the quit cases queue "&No" before running the
    // command.
    ModalAnswerer answers;

protected:
    // Cleared before each command run, so a case sees only the calls made by that run.
    QStringList log;
};

// Fills a user bank of the bank image with usable programs.
void fillBank(int bank)
{
    // Every slot gets an initialised program; a bank with an empty slot is refused by the transmit
    // commands.
    for (int slot = 0; slot < BankImage::SlotsPerBank; ++slot) {
        auto p = std::make_shared<Program>();
        p->initialise();
        testCore().editSession.bankImage().setSlot(bank, slot, p);
    }
}

// One command case: the item's name, what runMenuCommand is expected to return, and a predicate
// over the fixture, the log and the sent MIDI.
struct Reach {
    const char* item;
    bool handled; // the handler's result
    std::function<bool(EditorMenuTest&, const QStringList& log, const QList<QByteArray>& sent)> reached;
};

// Requires exactly one logged call, so a command that reaches a second target as well fails.
bool logged(const QStringList& log, const QString& entry) { return log == QStringList{entry}; }

// True only for a single outgoing message of the given size whose fourth byte equals the command
// byte.
bool sentOnly(const QList<QByteArray>& sent, int size, char command)
{
    return sent.size() == 1 && sent.first().size() == size && sent.first().at(3) == command;
}

TEST_F(EditorMenuTest, EveryCommandItemReachesItsTarget)
{
    // Trimmed because the stored name bytes can carry padding, while the save handler logs a
    // trimmed name.
    const QString editName = QString::fromLatin1(testCore().editSession.buffer().nameBytes()).trimmed();
    auto page = [](int n) { return [n](EditorMenuTest&, const QStringList&, const QList<QByteArray>&) {
        // A page counts as shown only while the display is in editor mode, so a command that shows
        // the page but leaves another mode up fails.
        return testCore().parameters.shownPage() == n && EditorTest::displayType() == DisplayModes::EditorMode;
    }; };
    auto mode = [](int m) { return [m](EditorMenuTest&, const QStringList&, const QList<QByteArray>&) {
        return EditorTest::displayType() == m;
    }; };
    auto entry = [](QString e) { return [e](EditorMenuTest&, const QStringList& log, const QList<QByteArray>&) {
        return logged(log, e);
    }; };
    using L = const QStringList&;
    using S = const QList<QByteArray>&;
    std::vector<Reach> cases = {
        {"FileLoadAllVir2Data", true, entry("LoadAllDialog")},
        {"FileSaveAllVir2Data", true, entry("SaveAllDialog")},
        {"FileLoadSysexFile", true, entry("OpenFileDialog(RawSysexData,BankLoader)")},
        {"FileSaveAllDataAsSysexFile", true, entry("SaveFileDialog(RawSysexData)")},
        {"FileLoadSingleProgram", false, entry("LoadProgramDialog")},
        {"FileSaveSingleProgram", false, entry("SaveProgramDialog(1176," + editName + ")")},
        {"FileBankManagerLibrarian", true, entry("BankManager")},
        {"FilePhantomBanks", true, entry("PhantomBanks")},
        {"FilePreferences", true, [](EditorMenuTest&, L, S) { return testWindows().preferences.get() && testWindows().preferences.get()->isVisible(); }},
        {"FileQuit", false, [](EditorMenuTest& t, L, S) {
             // Answered no: the question was asked and everything stays open.
             return t.answers.pendingCount() == 1 && t.answers.seen() == QStringList{"Are you sure you want to exit?"}
                 && EditorTest::window()->isVisible(); }},
        {"EditWriteProgram", true, entry("WriteDialog")},
        {"EditRenameProgram", true, entry("RenameProgram(edit buffer,0,0,ED)")},
        {"MidiSetup", false, entry("MidiSetup")},
        {"MidiGlobalSettings", false, entry("GlobalSettings")},
        {"MidiReceiveCurrentProgram", false, [](EditorMenuTest&, L, S sent) { return sent == QList<QByteArray>{editBufferRequest()}; }},
        {"MidiTransmitCurrentProgram", false, [](EditorMenuTest&, L, S sent) { return sentOnly(sent, 1176, 0x03); }},
        {"EditInitializeProgram", true, [](EditorMenuTest&, L, S sent) { return sentOnly(sent, 1176, 0x03); }},
        {"EditCopyProgram", true, [](EditorMenuTest&, L, S) { return testCore().editSession.clipboards().programCount == 1; }},
        {"EditCopyArp", true, [](EditorMenuTest&, L, S) { return testCore().editSession.clipboards().groupCopied[14]; }},
        {"EditCopySequencer", true, [](EditorMenuTest&, L, S) { return testCore().editSession.clipboards().sequencer != nullptr; }},
        {"SnapShotAddSnapshot", false, entry("AddSnapshot")},
        {"SnapShotViewSnapShots", false, entry("SnapshotWindow")},
        {"TemplatesSequencer", true, entry("SequencerTemplateWindow")},
        {"TemplatesFilter", true, entry("FilterTemplateWindow")},
        {"SoundGeneratorsPatchMaker", true, entry("PatchMaker")},
        {"OptionsPiano", false, entry("Piano")},
        {"OptionsXYPad", true, entry("XyPad")},
        {"HelpAbout", true, [](EditorMenuTest&, L, S) { return testWindows().about.get() && testWindows().about.get()->isVisible(); }},
        {"HelpOnLine", false, [](EditorMenuTest& t, L, S) {
             // Only the help address may be opened, exactly once, through the redirected scheme.
             return t.urls.opened == QList<QUrl>{QUrl(QString::fromLatin1(EditorWindow::HelpAddress))}; }},
        {"ReceiveBankAllBanks", false, entry("ReceiveWindow(AllUserBanks)")},
        {"TransmitBankAllBanks", false, entry("TransmitWindow(396)")},
        {"FileProgramBanks", false, mode(DisplayModes::BankMode)},
        {"ParametersFilters", true, page(1)},
        {"SoundGeneratorsProgramGenetics", false, mode(DisplayModes::GeneratorMode)},
        {"ParametersDelayLfo", true, page(3)},
        {"SoundGeneratorsMorpher", false, mode(DisplayModes::MorpherMode)},
        {"ParametersModulation", true, page(4)},
        {"ParametersSequencer", true, page(5)},
        {"ParametersOscillators", true, page(0)},
    };
    std::vector<std::string> names; // keeps the generated item names alive
    // Five items are generated per user bank. Load and save bank dialogs take the zero-based bank
    // (k-1), while item names and ReceiveWindow use k; for k = 2 this gives "LoadBankDialog(1)"
    // and a save dialog for bank 1 whose suggested name ends in "U2".
    for (int k = 1; k <= 4; ++k) {
        const QString b = QString::number(k);
        names.push_back(("LoadProgramBankToProgramBankU" + b).toStdString());
        cases.push_back({names.back().c_str(), true, entry(QStringLiteral("LoadBankDialog(%1)").arg(k - 1))});
        names.push_back(("SaveProgramBankProgramBankU" + b).toStdString());
        cases.push_back({names.back().c_str(), true, entry(QStringLiteral("SaveBankDialog(%1,Vir 2 Bank U%2)").arg(k - 1).arg(k))});
        names.push_back(("ReceiveBankProgramBankU" + b).toStdString());
        cases.push_back({names.back().c_str(), true, entry(QStringLiteral("ReceiveWindow(UserBank%1)").arg(k))});
        names.push_back(("ReceiveBankProgramBankF" + b).toStdString());
        cases.push_back({names.back().c_str(), true, entry(QStringLiteral("ReceiveWindow(FactoryBank%1)").arg(k))});
        names.push_back(("TransmitBankProgramBankU" + b).toStdString());
        cases.push_back({names.back().c_str(), true, entry(QStringLiteral("TransmitWindow(99)"))});
    }
    // The four user banks are filled first so that the transmit cases are not refused as
    // incomplete.
    for (int bank = 0; bank < 4; ++bank)
        fillBank(bank);

    EditorWindow* w = open();
    // Lowercased names of the items exercised, checked against the full table after the loop.
    QSet<QString> covered;
    for (const Reach& c : cases) {
        const QString item = QString::fromLatin1(c.item);
        covered.insert(item.toLower());
        QAction* action = w->menuAction(item);
        // ASSERT ends the test here, since a missing action would be dereferenced just below.
        ASSERT_TRUE(action) << c.item;
        log.clear();
        // Flushing before clearing keeps messages still pending from the previous case out of this
        // case's sent() list.
        midi.flush();
        midi.clear();
        // Two "No" answers are queued, one for the triggered action and one for the by-name run;
        // allAnswered later confirms that both were used.
        if (item == QLatin1String("FileQuit")) { // the quit question, answered no both times
            answers.clickButton(QStringLiteral("&No"));
            answers.clickButton(QStringLiteral("&No"));
        }
        // The menu's own road: the item's action.
        action->trigger();
        EXPECT_TRUE(c.reached(*this, log, sent())) << c.item << " log: " << qPrintable(log.join(" | "))
                                                   << " boxes: " << qPrintable(answers.seen().join(" | "));
        // The handler's result, by name.
        log.clear();
        midi.clear();
        urls.opened.clear();
        // The same command is run again by name, this time only to compare its return value with
        // `handled`.
        EXPECT_EQ(w->runMenuCommand(item), c.handled) << c.item;
        if (item == QLatin1String("FileQuit")) {
            EXPECT_TRUE(answers.allAnswered());
        }
    }
    // The rest are the commands whose effect depends on earlier ones (tested on their own).
    const QSet<QString> onTheirOwn{"editpasteprogram", "editpastearp", "editpastesequencer",
                                  "optionsfullscreen", "parameterslastchanged"};
    // Every item in the table must be either exercised above or listed as tested on its own, and
    // must also be found when looked up in lowercase.
    for (const auto& e : EditorMenus::entries()) {
        if (e.kind != Kind::Item)
            continue;
        const QString n = QString::fromLatin1(e.name).toLower();
        EXPECT_TRUE(covered.contains(n) || onTheirOwn.contains(n)) << e.name;
        EXPECT_TRUE(w->menuAction(n)) << e.name;
    }
}

TEST_F(EditorMenuTest, EveryShortcutReachesOnlyItsOwnItem)
{
    EditorWindow* w = open();
    // Trigger counts per item name, filled by the connections below and reset before each
    // shortcut.
    std::map<QString, int> triggered;
    for (const auto& e : EditorMenus::entries()) {
        if (e.kind != Kind::Item)
            continue;
        QAction* a = w->menuAction(QString::fromLatin1(e.name));
        // Each item's action gets a counter connection whose context object is `w`, so the
        // connection lives as long as the window.
        QObject::connect(a, &QAction::triggered, w, [&triggered, n = QString::fromLatin1(e.name)] { ++triggered[n]; });
    }
    for (const auto& e : EditorMenus::entries()) {
        if (!*e.shortcut)
            continue;
        triggered.clear();
        // Key events reach the window's shortcuts only while it is active, and a command such as a
        // dialog can take activation away.
        if (!w->isActiveWindow()) {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
        }
        // Only one "No" is needed here, since the shortcut runs the quit command once.
        if (QLatin1String(e.name) == QLatin1String("FileQuit"))
            answers.clickButton(QStringLiteral("&No"));
        QTest::keySequence(w, EditorMenus::keySequence(e.shortcut));
        // Exactly one item must fire, and it must be the item that owns the shortcut.
        EXPECT_EQ(triggered.size(), 1u) << e.shortcut;
        EXPECT_EQ(triggered[QString::fromLatin1(e.name)], 1) << e.shortcut << " -> " << e.name;
    }
}

TEST_F(EditorMenuTest, MenusShowTheirTitlesInOrder)
{
    EditorWindow* w = open();
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "MIDI", "Parameters", "Snap Shots", "Templates",
                                   "Sound Generators", "Options", "Help"}));
    // "Load Single Program" carries the digit zero.
    EXPECT_EQ(w->menuAction("FileLoadSingleProgram")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    grab(w->menuBar(), QStringLiteral("editor-menu-bar"));
}

TEST_F(EditorMenuTest, CopyProgramFollowsTheBankPane)
{
    // The bank image is filled so that slot 5 of bank 1 holds a real program, which is then
    // renamed and made the current slot.
    fillBank(1);
    testCore().editSession.bankImage().changeSlot(1, 5, [](Program& p) { p.setName(QStringLiteral("Slot Six")); });
    testCore().editSession.flags().setCurrentSlot(1, 5);
    EditorWindow* w = open();
    // Bank pane hidden: the edit buffer becomes the one copied program.
    w->runMenuCommand("EditCopyProgram");
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().programs[0]->nameBytes(), testCore().editSession.buffer().nameBytes());
    // Bank pane up: the current slot, alone, whatever the clipboard held.
    testCore().editSession.clipboards().programCount = 3;
    // Switches the display to bank mode, as the FileProgramBanks command case checks.
    w->runMenuCommand("FileProgramBanks");
    w->runMenuCommand("EditCopyProgram");
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 1);
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.clipboards().programs[0]->nameBytes()).trimmed(), QStringLiteral("Slot Six"));
}

TEST_F(EditorMenuTest, PasteProgramWithTheBankPaneHiddenTouchesOnlyTheEditBuffer)
{
    fillBank(0);
    // The slot's record is taken so the test can prove that pasting leaves the bank image
    // unchanged.
    const QByteArray slotBefore = testCore().editSession.bankImage().slot(0, 0)->record();
    auto copied = std::make_shared<Program>();
    copied->initialise();
    copied->setName(QStringLiteral("Pasted"));
    ProgramList::put(testCore().editSession.clipboards().programs, 0, copied);
    testCore().editSession.clipboards().programCount = 1;
    EditorWindow* w = open();
    // Clears the messages sent while opening the window, so that only the paste's output is
    // counted.
    midi.clear();

    EXPECT_FALSE(w->runMenuCommand("EditPasteProgram"));
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.buffer().nameBytes()).trimmed(), QStringLiteral("Pasted"));
    EXPECT_EQ(w->header()->deviceDisplay()->nameLine(), QStringLiteral("Pasted"));
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 0)->record(), slotBefore);
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1);
    // The single message must be the edit-buffer dump built from the pasted program's record.
    EXPECT_EQ(out.first(), protocol::SysexProtocol::editBufferDump(copied->record()));
}

TEST_F(EditorMenuTest, PasteSequencerNeedsACopyFirst)
{
    EditorWindow* w = open();
    midi.clear();
    // With nothing copied, the paste returns false and sends nothing.
    EXPECT_FALSE(w->runMenuCommand("EditPasteSequencer"));
    EXPECT_TRUE(sent().isEmpty());
    w->runMenuCommand("EditCopySequencer");
    EXPECT_TRUE(w->runMenuCommand("EditPasteSequencer"));
    EXPECT_EQ(sent().size(), 1); // one edit-buffer dump
}

TEST_F(EditorMenuTest, PasteArpPastesTheCopiedArpeggiator)
{
    EditorWindow* w = open();
    midi.clear();
    // With nothing copied, this paste still returns true, but nothing is sent.
    EXPECT_TRUE(w->runMenuCommand("EditPasteArp")); // nothing copied: nothing happens
    EXPECT_TRUE(sent().isEmpty());

    const int arpByte = Program::ArpModeByte;
    w->runMenuCommand("EditCopyArp");
    const int copiedValue = testCore().editSession.buffer().byteAt(arpByte);
    // Writes a value that differs from the copied one (2 if the copy held 1, otherwise 1), so a
    // successful paste must change the byte back.
    testCore().editSession.buffer().setByteAt(arpByte, copiedValue == 1 ? 2 : 1);
    EXPECT_TRUE(w->runMenuCommand("EditPasteArp"));
    EXPECT_EQ(testCore().editSession.buffer().byteAt(arpByte), copiedValue);
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(EditorMenuTest, TransmitRefusesABankThatIsNotComplete)
{
    QStringList told;
    // Collects the user notices so the refusals can be counted.
    struct Recorder : platform::UserNotice {
        QStringList* told;
        void tell(const QString& t) override { *told << t; }
    } notice;
    notice.told = &told;
    testCore().notices.setTarget(&notice);
    fillBank(0);
    fillBank(1);
    // Emptying one slot makes bank U2 incomplete, while U1 stays complete.
    testCore().editSession.bankImage().setSlot(1, 50, nullptr);
    EditorWindow* w = open();

    w->runMenuCommand("TransmitBankProgramBankU1");
    EXPECT_EQ(log, (QStringList{"TransmitWindow(99)"}));
    // The accepted transmit also sets the transfer kind to the requested user bank.
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::UserBank1);
    log.clear();
    w->runMenuCommand("TransmitBankProgramBankU2");
    w->runMenuCommand("TransmitBankAllBanks");
    // Neither the U2 transmit nor the all-banks transmit opened a window, because each includes
    // the incomplete bank.
    EXPECT_TRUE(log.isEmpty());
    // Each refused command gives one notice, so two refusals give two identical messages.
    EXPECT_EQ(told, (QStringList{"Program Bank not complete!", "Program Bank not complete!"}));
    // The recorder is a local object, so the notice target is reset before the recorder goes out
    // of scope.
    testCore().notices.setTarget(nullptr);
}

TEST_F(EditorMenuTest, LastChangedShowsThePanelOfTheLastChangedGroup)
{
    EditorWindow* w = open();
    // Groups are visited out of order, so each command has to show the group that was set last
    // rather than just the next one.
    for (int group : {17, 8, 19, 12}) {
        testCore().editSession.flags().setLastParameterGroup(group);
        EXPECT_TRUE(w->runMenuCommand("ParametersLastChanged"));
        EXPECT_TRUE(w->editStrip()->groupShown(group)) << group;
    }
    // From the bank pane too: back to the parameter editor with the group shown.
    testCore().editSession.flags().setLastParameterGroup(5);
    // Enters bank mode first to check that the command also leaves the bank pane.
    w->runMenuCommand("FileProgramBanks");
    w->runMenuCommand("ParametersLastChanged");
    EXPECT_EQ(EditorTest::displayType(), DisplayModes::EditorMode);
    EXPECT_TRUE(w->editStrip()->groupShown(5));
}

} // namespace

#include "EditorMenuTest.moc"
#include "midi/MidiSession.h"
