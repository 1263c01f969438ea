/*
 * Lays out the bank manager window's menu bar as one static table. Each entry holds an object
 * name, a caption, a shortcut, the name of its parent menu, a kind, and, for items, a handler that
 * takes the BankManagerWindow. Menu entries have an empty parent and so sit at the top level;
 * Submenu, Item and Separator entries hang under the entry whose first field matches their fourth.
 * Handlers either call a window method or forward to a route, dialog or display mode of the
 * window's command registry, using small templates so that each can be stored as a plain function
 * pointer. entries() hands out the table, and bankLabel turns a bank index into its short label.
 */
#include "banks/BankManagerMenus.h"

#include "banks/BankManagerWindow.h"
#include "commands/CommandRegistry.h"
#include "files/TypedFileCommands.h"
#include "instrumentsettings/ui/GlobalSettingsWindows.h"
#include "model/Library.h"

namespace BankManagerMenus {

namespace {

using K = MenuTable::Kind;
using R = MenuTable::Role;
using CommandTargets::DisplayMode;
using TypedFileCommands::DataKind;
using TypedFileCommands::SysexDestination;

// Every handler in this table returns this value, including ones whose guard skips the action, so
// none of them reports an item as unhandled.
constexpr bool Handled = true;

// The window, dialog or store another part of the application registered for the route in the
// window's command registry.
template <CommandRegistry::Route<void()> CommandRegistry::*route>
bool reach(BankManagerWindow& w)
{
    (w.commands().*route)();
    // The template argument is a pointer to a Route<void()> member of CommandRegistry. Each use,
    // such as reach<&CommandRegistry::piano>, becomes its own capture-free function that calls
    // that route on the window's registry.
    return Handled;
}

// The editor window in a display mode.
template <DisplayMode mode>
bool showInEditor(BankManagerWindow& w)
{
    // Because the display mode is a template argument, each mode gives a distinct function that
    // the table can store directly.
    w.commands().editorDisplayMode(mode);
    return Handled;
}

// The open dialog of a kind of data.
template <DataKind kind, SysexDestination destination = SysexDestination::KeptForCaller>
bool openFile(BankManagerWindow& w)
{
    // When no destination is given it is KeptForCaller; only Load Sysex File passes BankLoader.
    w.commands().openFileDialog(kind, destination);
    return Handled;
}

// The save dialog of a kind of data.
template <DataKind kind>
bool saveFile(BankManagerWindow& w)
{
    // Save dialogs take only the data kind, so the all-data and sysex save items differ in nothing
    // but the kind they pass.
    w.commands().saveFileDialog(kind);
    return Handled;
}

// Each entry's fourth field must be the first field of a Menu or Submenu entry in the table. For
// example, Bank F 1 to F 4 hang under LoadFactoryPresetBankPro21stRelease, which hangs under
// FileLoadFactoryPresets, which in turn hangs under the File menu UntitledMenu8. A Separator is
// shown by the caption "-" and has no handler. The only entry with a role is About, marked
// ApplicationMenu. The factory reload items pass indexes 0-3 for Bank F 1 to F 4.
const std::vector<Entry> table = {
    {"UntitledMenu8", "File", "", "", K::Menu},
    {"FileLoadAllPro208Data", "Load All Vir 2 Data", "Cmd+O", "UntitledMenu8", K::Item,
     &openFile<DataKind::AllBanksData>},
    {"FileSaveAllPro208Data", "Save All Vir 2 Data", "Cmd+S", "UntitledMenu8", K::Item,
     &saveFile<DataKind::AllBanksData>},
    {"UntitledSeparator", "-", "", "UntitledMenu8", K::Separator},
    {"FileLoadSysexFile", "Load Sysex File", "", "UntitledMenu8", K::Item,
     &openFile<DataKind::RawSysexData, SysexDestination::BankLoader>},
    {"FileSaveAllBanksasSysexFile", "Save All Banks as Sysex File", "", "UntitledMenu8", K::Item,
     &saveFile<DataKind::RawSysexData>},
    {"UntitledSeparator3", "-", "", "UntitledMenu8", K::Separator},
    {"FileLoadFactoryPresets", "Load Factory Preset Bank", "", "UntitledMenu8", K::Submenu},
    {"LoadFactoryPresetBankPro21stRelease", "Vir 2 - 1st Release", "", "FileLoadFactoryPresets", K::Submenu},
    {"Pro21stReleaseBankF1", "Bank F 1", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](BankManagerWindow& w) { w.reloadFactoryBank(0); return Handled; }},
    {"Pro21stReleaseBankF2", "Bank F 2", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](BankManagerWindow& w) { w.reloadFactoryBank(1); return Handled; }},
    {"Pro21stReleaseBankF3", "Bank F 3", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](BankManagerWindow& w) { w.reloadFactoryBank(2); return Handled; }},
    {"Pro21stReleaseBankF4", "Bank F 4", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](BankManagerWindow& w) { w.reloadFactoryBank(3); return Handled; }},
    {"UntitledSeparator0", "-", "", "UntitledMenu8", K::Separator},
    {"FileProgramBanks", "Program Banks", "Cmd+B", "UntitledMenu8", K::Item,
     &showInEditor<CommandTargets::BankMode>},
    {"FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", "UntitledMenu8", K::Item,
     &reach<&CommandRegistry::phantomBanks>},
    {"UntitledSeparator1", "-", "", "UntitledMenu8", K::Separator},
    {"FileQuit", "Quit", "", "UntitledMenu8", K::Item,
     [](BankManagerWindow& w) { w.close(); return Handled; }},

    {"FileMenu", "&Bank", "", "", K::Menu},
    {"mnuCopy", "Copy", "Cmd+C", "FileMenu", K::Item,
     [](BankManagerWindow& w) { w.copyFromBank(); return Handled; }},
    {"mnuPaste", "Paste", "Cmd+V", "FileMenu", K::Item,
     [](BankManagerWindow& w) { w.pasteToBank(); return Handled; }},
    {"mnuRen", "Rename", "Cmd+N", "FileMenu", K::Item,
     [](BankManagerWindow& w) {
         // The menu renames in the user banks only; the grid's own rename reaches every bank.
         if (w.bankOnShow <= 3)
             w.renameBankSlot();
         // This is reported as handled even when a factory bank is on show and nothing was
         // renamed.
         return Handled;
     }},
    {"mnuIni", "Initialize", "Cmd+I", "FileMenu", K::Item,
     [](BankManagerWindow& w) { w.initialiseSelected(); return Handled; }},
    {"EditProgramFromBank", "Edit Program From Bank", "Cmd+E", "FileMenu", K::Item,
     [](BankManagerWindow& w) { w.editFromBank(); return Handled; }},
    {"UntitledMenu6", "-", "", "FileMenu", K::Separator},
    {"BankNewBank", "New Bank", "", "FileMenu", K::Item,
     [](BankManagerWindow& w) { w.newBank(); return Handled; }},
    {"UntitledMenu5", "-", "", "FileMenu", K::Separator},
    {"mnuLUD", LoadCaption, "Cmd+Shift+O", "FileMenu", K::Item,
     [](BankManagerWindow& w) { w.loadBankFromFile(); return Handled; }},
    {"mnuSUD", SaveCaption, "Cmd+Shift+S", "FileMenu", K::Item,
     [](BankManagerWindow& w) {
         // Only banks 0-3, the user banks, are saved; with a factory bank on show the item does
         // nothing but still returns Handled below.
         if (w.bankOnShow <= 3)
             w.saveBankToFile();
         return Handled;
     }},

    {"LibrarianMenu", "Librarian", "", "", K::Menu},
    {"mnuLCopy", "Copy", "Cmd+Shift+Option+C", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.copyFromLibrary(); return Handled; }},
    {"mnuLPaste", "Paste", "Cmd+Shift+Option+V", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.pasteToLibrary(); return Handled; }},
    {"mnuLCut", "Cut", "Cmd+Shift+Option+X", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.cutFromLibrary(); return Handled; }},
    {"mnuLDel", "Delete", "Cmd+Shift+Option+D", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.deleteFromLibrary(); return Handled; }},
    {"EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.editFromLibrary(); return Handled; }},
    {"mnuLRen", "Rename Program", "Cmd+Shift+Option+N", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.renameLibraryProgram(); return Handled; }},
    {"UntitledMenu3", "-", "", "LibrarianMenu", K::Separator},
    {"mnuNEWL", "New Library", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.newLibrary(); return Handled; }},
    {"UntitledMenu2", "-", "", "LibrarianMenu", K::Separator},
    {"EditClearCategory", "Clear Category", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.clearShownCategory(); return Handled; }},
    {"UntitledMenu1", "-", "", "LibrarianMenu", K::Separator},
    {"mnuLibLoad", "Load Vir 2 File", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.importIntoLibrary(); return Handled; }},
    {"mnuLibSave", "Save Vir 2 File As", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.saveLibraryToFile(); return Handled; }},
    {"LibrarianLoadSingleProgram", "Load Single Program", "", "LibrarianMenu", K::Item,
     &reach<&CommandRegistry::loadProgramDialog>},
    {"UntitledMenu0", "-", "", "LibrarianMenu", K::Separator},
    {"mnuLFUB", "Load From User Bank Data", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.fileBankInLibrary(); return Handled; }},
    {"mnuAFT", "Add From Top Offspring", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.copyTopOffspringToLibrary(); return Handled; }},

    {"MIDIMenu", "MIDI", "", "", K::Menu},
    {"MIDIMidiSetup", "MIDI Setup", "Cmd+M", "MIDIMenu", K::Item,
     &reach<&CommandRegistry::midiSetup>},
    {"MIDIGlobalSettings", "Global Settings", "Cmd+G", "MIDIMenu", K::Item,
     [](BankManagerWindow& w) {
         w.globalWindows().showBoth(); // the picture-drawn panel ends up in front
         return Handled;
     }},
    {"UntitledSeparator2", "-", "", "MIDIMenu", K::Separator},
    {"mnuRC", ReceiveCaption, "Cmd+R", "MIDIMenu", K::Item,
     [](BankManagerWindow& w) { w.receiveBank(); return Handled; }},
    {"mnuTR", TransmitCaption, "Cmd+T", "MIDIMenu", K::Item,
     [](BankManagerWindow& w) { w.transmitBank(); return Handled; }},

    {"SoundGeneratorsMenu", "Sound Generators", "", "", K::Menu},
    {"OptionsGenetics", "Program Genetics", "Cmd+Shift+G", "SoundGeneratorsMenu", K::Item,
     &showInEditor<CommandTargets::GeneratorMode>},
    {"SoundGeneratorsMorpher", "Morpher", "Cmd+Shift+M", "SoundGeneratorsMenu", K::Item,
     &showInEditor<CommandTargets::MorpherMode>},

    {"Options", "Options", "", "", K::Menu},
    {"OptionsPiano", "V-Piano", "Cmd+P", "Options", K::Item,
     &reach<&CommandRegistry::piano>},
    {"OptionsXYPad", "X-Y Pad", "Cmd+Shift+P", "Options", K::Item,
     &reach<&CommandRegistry::xyPad>},

    {"HelpMenu", "Help", "", "", K::Menu},
    {"HelpVir2Help", "Vir 2 Help", "", "HelpMenu", K::Item,
     &reach<&CommandRegistry::helpPage>},
    {"FileAbout", "About", "", "HelpMenu", K::Item,
     [](BankManagerWindow& w) { w.commands().aboutBox(Qt::ApplicationModal); return Handled; }, R::ApplicationMenu},
    {"HelpPro208OSUpdate", "Updater", "", "HelpMenu", K::Item,
     &reach<&CommandRegistry::osUpdateWindow>},
};

} // namespace

// This returns a reference to the namespace-scope table, which lives for the whole run, so callers
// may keep the reference.
const std::vector<Entry>& entries() { return table; }

QString bankLabel(int bank)
{
    // No range check is made. Banks 0-3 give U1-U4 and banks from 4 up give F1 onward, so bank 5
    // is F2, bank 8 is F5, and -1 is U0.
    return bank < 4 ? QStringLiteral("U%1").arg(bank + 1) : QStringLiteral("F%1").arg(bank - 3);
}

} // namespace BankManagerMenus
