/*
 * Builds the editor window's menu bar as one table of entries. Each entry gives a unique name, a
 * caption, a shortcut, its parent's name and its kind, and each item also carries a command that
 * takes the window and returns a handled flag. The commands reach the rest of the program through
 * the window's context: the command registry opens dialogs and other windows, the edit session's
 * buffer and clipboards take copies and pastes, and the MIDI session's bank transfer sends banks.
 * Templates give each route, bank, page or display mode its own function to put in the table.
 * entries() hands out the one static table, in which each parent comes before its children.
 */
#include "editor/EditorMenus.h"

#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "editor/EditStrip.h"
#include "editor/EditorWindow.h"
#include "editor/DisplayModes.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "params/ParameterMap.h"
#include "platform/UserNotice.h"

#include <QMenuBar>
#include <QPointer>
#include <QUrl>

namespace EditorMenus {

namespace {

using K = Kind;
using R = Role;
using T = TransferKind;

// The user banks U1 to U4. transmitBank uses this to end an all-banks send at index 3.
constexpr int UserBanks = 4;

// Whether a command reports itself as handled.
constexpr bool Handled = true;
// Each command returns one of these two flags. An item gets a fixed flag from its own function, or
// a chosen one through a template argument such as reach's second parameter.
constexpr bool Unhandled = false;

// --- the commands ---

// What the shell handed the window.
EditSession& session(const EditorWindow& window) { return window.context().session; }
// Each of these reads the context the window was handed, so a command needs only the window.
CommandRegistry& commands(const EditorWindow& window) { return window.context().commands; }
platform::UserNotice& notices(const EditorWindow& window) { return window.context().notices; }

// The window, dialog or store another part of the application registered for the route.
template <CommandRegistry::Route<void()> CommandRegistry::*route, bool handled = Handled>
bool reach(EditorWindow& window)
{
    (commands(window).*route)();
    // Because the route is a pointer to a registry member, each instantiation is a separate plain
    // function that fits the table. For example, reach<&CommandRegistry::midiSetup, Unhandled>
    // calls midiSetup() and returns false.
    return handled;
}

// The editor window's display mode (banks, morpher, generator).
template <CommandTargets::DisplayMode mode>
bool organize(EditorWindow& window)
{
    // The switch happens first, and the command then reports Unhandled for every mode.
    DisplayModes::switchDisplayMode(window, mode);
    return Unhandled;
}

// The page is an index into the edit strip. The Parameters menu passes 0, 1, 3, 4 and 5, so no
// item leads to page 2.
template <int page>
bool showPage(EditorWindow& window)
{
    window.editStrip()->showPage(page);
    return Handled;
}

// The open dialog of SysEx files, whose banks go to the bank loader.
bool loadSysexFile(EditorWindow& window)
{
    // The raw SysEx kind and the BankLoader destination pick both the file type and where the
    // loaded banks go.
    commands(window).openFileDialog(TypedFileCommands::DataKind::RawSysexData, TypedFileCommands::SysexDestination::BankLoader);
    return Handled;
}

// The save dialog of SysEx files: all banks.
bool saveSysexFile(EditorWindow& window)
{
    // Only the data kind is given here. The load dialog takes a destination, but the save dialog
    // does not.
    commands(window).saveFileDialog(TypedFileCommands::DataKind::RawSysexData);
    return Handled;
}

// The receive window for one bank or the four user banks.
template <TransferKind transferKind, bool handled = Handled>
bool receiveBank(EditorWindow& window)
{
    // One template serves the four user banks, all user banks, and the four factory banks. All
    // user banks is the only one instantiated with Unhandled.
    commands(window).receiveWindow(transferKind);
    return handled;
}

// The bank index is zero-based: loadBank<0> is the U1 item.
template <int bank>
bool loadBank(EditorWindow& window)
{
    commands(window).loadBankDialog(bank);
    return Handled;
}

template <int bank>
bool saveBank(EditorWindow& window)
{
    // The suggested file name uses the one-based bank number. For example, saveBank<2> offers "Vir
    // 2 Bank U3".
    commands(window).saveBankDialog(bank, QStringLiteral("Vir 2 Bank U%1").arg(bank + 1));
    return Handled;
}

// True when all 99 slots of a user bank hold usable programs.
bool bankComplete(EditSession& session, int bank)
{
    // The check stops at the first slot that is null or fails isUsable(). An empty bank therefore
    // fails at slot 0.
    for (int slot = 0; slot < BankImage::SlotsPerBank; ++slot) {
        const ConstProgramPtr p = session.bankImage().slot(bank, slot);
        if (!p || !p->isUsable())
            return false;
    }
    return true;
}

// Sends one user bank or all four after checking that each is complete.
template <TransferKind kind>
bool transmitBank(EditorWindow& window)
{
    // The context is read once because the session, notices, MIDI session and registry are all
    // needed below.
    const EditorContext& context = window.context();
    const bool all = kind == TransferKind::AllUserBanks;
    // For a single bank, first and last are the same bank. For AllUserBanks, last is UserBanks - 1
    // = 3, so every bank from first through 3 is checked and queued.
    const int first = firstBankOf(kind);
    const int last = all ? UserBanks - 1 : first;
    // A bank that was never received or loaded whole would overwrite the instrument's bank with
    // empty or broken programs.
    for (int bank = first; bank <= last; ++bank) {
        if (!bankComplete(context.session, bank)) {
            context.notices.tell(QStringLiteral("Program Bank not complete!"));
            // When the check refuses, nothing is chosen or queued, and one notice covers the whole
            // request. A single-bank send still reports Handled, while an all-banks send reports
            // Unhandled, matching the flag of the success path below.
            return !all;
        }
    }
    BankTransfer& transfer = context.midi.transfer();
    // The transfer is told the kind before any bank is queued, so the queue is filled for the
    // transfer just chosen.
    transfer.choose(kind);
    for (int bank = first; bank <= last; ++bank)
        transfer.sendQueue().queueBank(context.session, bank, bank == first);
    context.commands.transmitWindow(nullptr); // nothing waits for the end
    return !all;
}

bool quit(EditorWindow& window)
{
    // The registry is fetched before the window is asked to close, and it is used afterwards for
    // the application-wide quit.
    CommandRegistry& registry = commands(window);
    // The genetics pane leaves the screen before the question, as it goes when the editor
    // ends; it comes back as it was when the editor runs on (the question answered No or
    // Cancel, or a save that failed and the user stays).
    const QPointer<QWidget> genetics = DisplayModes::setGeneticsAside(window);
    window.close(); // refused while the application is not quitting
    // The platform's quit goes ahead: the application asks before it quits.
    registry.quit();
    if (genetics && !window.quitUnderWay()) // a pane still there: its window is too
        genetics->setVisible(true);
    // The command reports Unhandled whatever the user answers.
    return Unhandled;
}

bool pasteProgram(EditorWindow& window)
{
    // With the bank pane up, the copies are written to the bank starting at the current bank and
    // program. Otherwise only the edit buffer changes. Both branches report Unhandled.
    if (window.bankPaneUp())
        ProgramCommands::writeCopiesFrom(session(window), notices(window), session(window).flags().currentBank(), session(window).flags().currentProgram());
    else
        ProgramCommands::pasteIntoEditBuffer(session(window)); // into the edit buffer only: shown and sent
    return Unhandled;
}

bool copyProgram(EditorWindow& window)
{
    if (window.bankPaneUp()) {
        // The program clipboard's count is zeroed just before the current slot is copied. The
        // edit-buffer branch leaves the count as it is.
        session(window).clipboards().programCount = 0;
        ProgramCommands::copySlot(session(window), session(window).flags().currentBank(), session(window).flags().currentProgram());
    } else {
        ProgramCommands::copyEditBuffer(session(window));
    }
    return Handled;
}

bool renameProgram(EditorWindow& window)
{
    // The pane decides the target: with the bank pane up, the slot at the current bank and program
    // is renamed; otherwise the edit buffer is. Both branches get the registry, which they need to
    // reach a dialog.
    if (window.bankPaneUp())
        ProgramCommands::renameSlot(session(window), commands(window), session(window).flags().currentBank(), session(window).flags().currentProgram());
    else
        ProgramCommands::renameEditBuffer(session(window), commands(window));
    return Handled;
}

// The sequencer data from its clipboard: shown and sent; nothing while nothing was copied.
bool pasteSequencer(EditorWindow& window)
{
    EditSession& edit = session(window);
    // The clipboard pointer is taken into a local. A null pointer means nothing was copied and
    // gives Unhandled, with no change to the buffer.
    const ProgramPtr clip = edit.clipboards().sequencer;
    if (!clip)
        return Unhandled;
    // The edit session is passed along with the clip, so the paste can show and send the result as
    // well as change the buffer.
    edit.buffer().pasteSequencer(edit, clip.get(), false, true, true);
    return Handled;
}

bool fullScreen(EditorWindow& window)
{
    // Each call toggles the state: full screen goes back to normal, and anything else goes to full
    // screen.
    if (window.isFullScreen())
        window.showNormal();
    else
        window.showFullScreen();
    // This reads the state after the switch, so the menu bar is hidden exactly while the window is
    // full screen.
    window.menuBar()->setVisible(!window.isFullScreen());
    return Handled;
}

// --- the bar ---

const std::vector<Entry> table = {
    // 1 "&File"
    {"FileMenu", "&File", "", "", K::Menu},
    {"FileLoadAllVir2Data", "Load All Vir 2 Data", "", "FileMenu", K::Item,
     &reach<&CommandRegistry::loadAllDialog>},
    {"FileSaveAllVir2Data", "Save All Vir 2 Data", "", "FileMenu", K::Item,
     &reach<&CommandRegistry::saveAllDialog>},
    {"FileSysexSeparator", "-", "", "FileMenu", K::Separator},
    {"FileLoadSysexFile", "Load Sysex File", "", "FileMenu", K::Item,
     &loadSysexFile},
    {"FileSaveAllDataAsSysexFile", "Save All Data as Sysex file", "", "FileMenu", K::Item,
     &saveSysexFile},
    {"FileSingleProgramSeparator", "-", "", "FileMenu", K::Separator},
    {"FileLoadSingleProgram", "Load Single Program", "Cmd+0", "FileMenu", K::Item,
     &reach<&CommandRegistry::loadProgramDialog, Unhandled>},
    {"FileSaveSingleProgram", "Save Single Program", "Cmd+S", "FileMenu", K::Item,
     [](EditorWindow& window) { ProgramCommands::saveEditBufferToFile(session(window), commands(window)); return Unhandled; }},
    {"FileBankSeparator", "-", "", "FileMenu", K::Separator},
    {"FileLoadProgramBankTo", "Load Program Bank To", "", "FileMenu", K::Submenu},
    {"LoadProgramBankToProgramBankU1", "Program Bank U1", "", "FileLoadProgramBankTo", K::Item,
     &loadBank<0>},
    {"LoadProgramBankToProgramBankU2", "Program Bank U2", "", "FileLoadProgramBankTo", K::Item,
     &loadBank<1>},
    {"LoadProgramBankToProgramBankU3", "Program Bank U3", "", "FileLoadProgramBankTo", K::Item,
     &loadBank<2>},
    {"LoadProgramBankToProgramBankU4", "Program Bank U4", "", "FileLoadProgramBankTo", K::Item,
     &loadBank<3>},
    {"FileSaveProgramBank", "Save Program Bank", "", "FileMenu", K::Submenu},
    {"SaveProgramBankProgramBankU1", "Program Bank U1", "", "FileSaveProgramBank", K::Item,
     &saveBank<0>},
    {"SaveProgramBankProgramBankU2", "Program Bank U2", "", "FileSaveProgramBank", K::Item,
     &saveBank<1>},
    {"SaveProgramBankProgramBankU3", "Program Bank U3", "", "FileSaveProgramBank", K::Item,
     &saveBank<2>},
    {"SaveProgramBankProgramBankU4", "Program Bank U4", "", "FileSaveProgramBank", K::Item,
     &saveBank<3>},
    {"FileWindowsSeparator", "-", "", "FileMenu", K::Separator},
    {"FileProgramBanks", "Program Banks", "Cmd+B", "FileMenu", K::Item,
     &organize<DisplayModes::BankMode>},
    {"FileBankManagerLibrarian", "Vir 2 Bank Manager/Librarian", "Cmd+L", "FileMenu", K::Item,
     &reach<&CommandRegistry::bankManager>},
    {"FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L", "FileMenu", K::Item,
     &reach<&CommandRegistry::phantomBanks>},
    {"FilePreferencesSeparator", "-", "", "FileMenu", K::Separator},
    {"FilePreferences", "Preferences", "Cmd+'", "FileMenu", K::Item,
     &reach<&CommandRegistry::preferences>, R::ApplicationMenu},
    {"FileQuitSeparator", "-", "", "FileMenu", K::Separator},
    {"FileQuit", "Quit", "Cmd+Q", "FileMenu", K::Item,
     &quit, R::Quit},
    {"FileBlank", "", "", "FileMenu", K::Blank},
    // 2 "&Edit"
    {"EditMenu", "&Edit", "", "", K::Menu},
    {"EditPasteProgram", "Paste Program", "Cmd+V", "EditMenu", K::Item,
     &pasteProgram},
    {"EditCopyProgram", "Copy Program", "Cmd+C", "EditMenu", K::Item,
     &copyProgram},
    {"EditWriteProgram", "Write Program", "Cmd+W", "EditMenu", K::Item,
     &reach<&CommandRegistry::writeDialog>},
    {"EditArpSeparator", "-", "", "EditMenu", K::Separator},
    {"EditCopyArp", "Copy Arp", "", "EditMenu", K::Item,
     [](EditorWindow& w) { session(w).buffer().copyGroup(session(w).clipboards(), ParameterMap::GroupArpeggiator); return Handled; }},
    {"EditPasteArp", "Paste Arp", "", "EditMenu", K::Item,
     // The arpeggiator group from its clipboard, as the arpeggiator panel's own Paste does:
     // shown and sent as one edit-buffer dump; nothing while nothing was copied.
     [](EditorWindow& w) { session(w).buffer().pasteArpGroup(session(w), true, true); return Handled; }},
    {"EditSequencerSeparator", "-", "", "EditMenu", K::Separator},
    {"EditCopySequencer", "Copy Sequencer", "", "EditMenu", K::Item,
     [](EditorWindow& w) { session(w).buffer().copySequencer(session(w).clipboards()); return Handled; }},
    {"EditPasteSequencer", "Paste Sequencer", "", "EditMenu", K::Item,
     &pasteSequencer},
    {"EditRenameSeparator", "-", "", "EditMenu", K::Separator},
    {"EditRenameProgram", "Rename Program", "Cmd+N", "EditMenu", K::Item,
     &renameProgram},
    {"EditInitializeProgram", "Initialize Program", "Cmd+I", "EditMenu", K::Item,
     [](EditorWindow& window) { ProgramCommands::initialiseEditBuffer(session(window)); return Handled; }},
    {"EditBlank", "", "", "EditMenu", K::Blank},
    // 3 untitled
    {"BlankMenuAfterEdit", "", "", "", K::Menu},
    // 4 "MIDI"
    {"MidiMenu", "MIDI", "", "", K::Menu},
    {"MidiSetup", "MIDI Setup", "Cmd+M", "MidiMenu", K::Item,
     &reach<&CommandRegistry::midiSetup, Unhandled>},
    {"MidiGlobalSettings", "Global Settings", "Cmd+G", "MidiMenu", K::Item,
     &reach<&CommandRegistry::globalSettings, Unhandled>},
    {"MidiProgramSeparator", "-", "", "MidiMenu", K::Separator},
    {"MidiReceiveCurrentProgram", "Receive Current Program", "Cmd+R", "MidiMenu", K::Item,
     &reach<&CommandRegistry::requestEditBuffer, Unhandled>},
    {"MidiTransmitCurrentProgram", "Transmit Current Program", "Cmd+T", "MidiMenu", K::Item,
     [](EditorWindow& w) { ProgramTransfer::sendToEditBuffer(session(w), session(w).buffer(), true); return Unhandled; }},
    {"MidiBankSeparator", "-", "", "MidiMenu", K::Separator},
    {"MidiReceiveBank", "Receive Bank", "", "MidiMenu", K::Submenu},
    {"ReceiveBankProgramBankU1", "Program Bank U1", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::UserBank1>},
    {"ReceiveBankProgramBankU2", "Program Bank U2", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::UserBank2>},
    {"ReceiveBankProgramBankU3", "Program Bank U3", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::UserBank3>},
    {"ReceiveBankProgramBankU4", "Program Bank U4", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::UserBank4>},
    {"ReceiveBankAllSeparator", "-", "", "MidiReceiveBank", K::Separator},
    {"ReceiveBankAllBanks", "All User Banks", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::AllUserBanks, Unhandled>},
    {"ReceiveBankFactorySeparator", "-", "", "MidiReceiveBank", K::Separator},
    {"ReceiveBankProgramBankF1", "Program Bank F1", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::FactoryBank1>},
    {"ReceiveBankProgramBankF2", "Program Bank F2", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::FactoryBank2>},
    {"ReceiveBankProgramBankF3", "Program Bank F3", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::FactoryBank3>},
    {"ReceiveBankProgramBankF4", "Program Bank F4", "", "MidiReceiveBank", K::Item,
     &receiveBank<T::FactoryBank4>},
    {"MidiTransmitBank", "Transmit Bank", "", "MidiMenu", K::Submenu},
    {"TransmitBankProgramBankU1", "Program Bank U1", "", "MidiTransmitBank", K::Item,
     &transmitBank<T::UserBank1>},
    {"TransmitBankProgramBankU2", "Program Bank U2", "", "MidiTransmitBank", K::Item,
     &transmitBank<T::UserBank2>},
    {"TransmitBankProgramBankU3", "Program Bank U3", "", "MidiTransmitBank", K::Item,
     &transmitBank<T::UserBank3>},
    {"TransmitBankProgramBankU4", "Program Bank U4", "", "MidiTransmitBank", K::Item,
     &transmitBank<T::UserBank4>},
    {"TransmitBankAllSeparator", "-", "", "MidiTransmitBank", K::Separator},
    {"TransmitBankAllBanks", "All User Banks", "", "MidiTransmitBank", K::Item,
     &transmitBank<T::AllUserBanks>},
    {"MidiBlank", "", "", "MidiMenu", K::Blank},
    // 5 "Parameters"
    {"ParametersMenu", "Parameters", "", "", K::Menu},
    {"ParametersOscillators", "Oscillators", "Control+O", "ParametersMenu", K::Item,
     &showPage<0>},
    {"ParametersFilters", "Filters", "Control+F", "ParametersMenu", K::Item,
     &showPage<1>},
    {"ParametersDelayLfo", "Delay / LFO", "Control+D", "ParametersMenu", K::Item,
     &showPage<3>},
    {"ParametersModulation", "Modulation", "Control+M", "ParametersMenu", K::Item,
     &showPage<4>},
    {"ParametersSequencer", "Sequencer", "Control+S", "ParametersMenu", K::Item,
     &showPage<5>},
    {"ParametersLastChanged", "Last Changed", "Control+X", "ParametersMenu", K::Item,
     &reach<&CommandRegistry::lastChangedPage>},
    // 6 "Snap Shots"
    {"SnapShotMenu", "Snap Shots", "", "", K::Menu},
    {"SnapShotAddSnapshot", "Add Snapshot", "Cmd+A", "SnapShotMenu", K::Item,
     &reach<&CommandRegistry::addSnapshot, Unhandled>},
    {"SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A", "SnapShotMenu", K::Item,
     &reach<&CommandRegistry::snapshotWindow, Unhandled>},
    {"SnapShotBlank", "", "", "SnapShotMenu", K::Blank},
    // 7 "Templates"
    {"TemplatesMenu", "Templates", "", "", K::Menu},
    {"TemplatesSequencer", "Sequencer Templates", "", "TemplatesMenu", K::Item,
     &reach<&CommandRegistry::sequencerTemplateWindow>},
    {"TemplatesFilter", "Filter Templates", "", "TemplatesMenu", K::Item,
     &reach<&CommandRegistry::filterTemplateWindow>},
    // 8 "Sound Generators"
    {"SoundGeneratorsMenu", "Sound Generators", "", "", K::Menu},
    {"SoundGeneratorsProgramGenetics", "Program Genetics", "Cmd+Shift+G", "SoundGeneratorsMenu", K::Item,
     &organize<DisplayModes::GeneratorMode>},
    {"SoundGeneratorsMorpher", "Morpher", "Cmd+Shift+M", "SoundGeneratorsMenu", K::Item,
     &organize<DisplayModes::MorpherMode>},
    {"SoundGeneratorsPatchMakerSeparator", "-", "", "SoundGeneratorsMenu", K::Separator},
    {"SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+Shift+Control+P", "SoundGeneratorsMenu", K::Item,
     &reach<&CommandRegistry::patchMaker>},
    // 9 "Options"
    {"OptionsMenu", "Options", "", "", K::Menu},
    {"OptionsFullScreen", "Full Screen (Esc Key to exit)", "", "OptionsMenu", K::Item,
     &fullScreen},
    {"OptionsPianoSeparator", "-", "", "OptionsMenu", K::Separator},
    {"OptionsPiano", "V-Piano", "Cmd+P", "OptionsMenu", K::Item,
     &reach<&CommandRegistry::piano, Unhandled>},
    {"OptionsXYPad", "X-Y Pad", "Cmd+Shift+P", "OptionsMenu", K::Item,
     &reach<&CommandRegistry::xyPad>},
    {"OptionsBlank", "", "", "OptionsMenu", K::Blank},
    // 10 "Help"
    {"HelpMenu", "Help", "", "", K::Menu},
    {"HelpBlankFirst", "", "", "HelpMenu", K::Blank},
    {"HelpAbout", "About", "", "HelpMenu", K::Item,
     [](EditorWindow& w) { commands(w).aboutBox(Qt::NonModal); return Handled; }, R::ApplicationMenu},
    {"HelpOnLine", "Help On Line", "", "HelpMenu", K::Item,
     &reach<&CommandRegistry::helpPage, Unhandled>},
    {"HelpBlankLast", "", "", "HelpMenu", K::Blank, nullptr, R::ApplicationMenu},
    // 11 untitled
    {"BlankMenuAfterHelp", "", "", "", K::Menu},
};

} // namespace

// Every call returns the same static vector, so references to it and to its entries stay valid for
// the whole run.
const std::vector<Entry>& entries() { return table; }

} // namespace EditorMenus
