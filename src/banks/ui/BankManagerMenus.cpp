/*
 * Holds the bank manager window's menu table, from which each menu, submenu, separator and item is
 * described. An entry names the item and gives its caption, shortcut, parent entry and kind, and
 * for an item also the action run with the window. Small templates turn a registry route, an
 * editor display mode or a file dialog's data kind into such an action, so items that only reach
 * another window share one function each. Separately, bankLabel turns a bank index into its short
 * name.
 */
#include "banks/ui/BankManagerMenus.h"

#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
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

// The value each action returns to report the command as taken; no action in the table returns
// anything else.
constexpr bool Handled = true;

// The window, dialog or store another part of the application registered for the route in the
// window's command registry.
template <CommandRegistry::Route<void()> CommandRegistry::*route>
bool reach(BankManagerWindow& w)
{
    (w.commands().*route)();
    // The member pointer picks the route at compile time, so each &reach<...> in the table is its
    // own plain function, for example &reach<&CommandRegistry::midiSetup> behind MIDI Setup. The
    // result is Handled whatever the route did.
    return Handled;
}

// The editor window in a display mode.
template <DisplayMode mode>
bool showInEditor(BankManagerWindow& w)
{
    // BankMode backs Program Banks, GeneratorMode backs Program Genetics and MorpherMode backs
    // Morpher; each one shows the editor window in that mode.
    w.commands().editorDisplayMode(mode);
    return Handled;
}

// The open dialog of a kind of data.
template <DataKind kind, SysexDestination destination = SysexDestination::KeptForCaller>
bool openFile(BankManagerWindow& w)
{
    // The destination defaults to KeptForCaller. Only Load Sysex File passes BankLoader, while
    // Load All Vir 2 Data takes the default with AllBanksData.
    w.commands().openFileDialog(kind, destination);
    return Handled;
}

// The save dialog of a kind of data.
template <DataKind kind>
bool saveFile(BankManagerWindow& w)
{
    // Saving takes no destination, so Save All Vir 2 Data and Save All Banks as Sysex File differ
    // only in the data kind.
    w.commands().saveFileDialog(kind);
    return Handled;
}

// Each entry names its parent by another entry's first field, and "" marks a top-level menu.
// FirstReleaseBankF1 sits in LoadFactoryPresetsFirstRelease, which sits in FileLoadFactoryPresets
// under FileMenu. Separators have "-" as their caption and no action. The four factory items pass
// 0 to 3 to reloadFactoryBank, so Bank F 1 reloads factory bank 0. Shortcuts are written with Cmd,
// Shift and Option names, and "" means none. Only HelpAbout gives a role, ApplicationMenu; the
// other entries leave it out.
const std::vector<Entry> table = {
    {"FileMenu", "File", "", "", K::Menu},
    {"FileLoadAllVir2Data", "Load All Vir 2 Data", "Cmd+O", "FileMenu", K::Item,
     &openFile<DataKind::AllBanksData>},
    {"FileSaveAllVir2Data", "Save All Vir 2 Data", "Cmd+S", "FileMenu", K::Item,
     &saveFile<DataKind::AllBanksData>},
    {"FileSysexSeparator", "-", "", "FileMenu", K::Separator},
    {"FileLoadSysexFile", "Load Sysex File", "", "FileMenu", K::Item,
     &openFile<DataKind::RawSysexData, SysexDestination::BankLoader>},
    {"FileSaveAllBanksAsSysexFile", "Save All Banks as Sysex File", "", "FileMenu", K::Item,
     &saveFile<DataKind::RawSysexData>},
    {"FileFactorySeparator", "-", "", "FileMenu", K::Separator},
    {"FileLoadFactoryPresets", "Load Factory Preset Bank", "", "FileMenu", K::Submenu},
    {"LoadFactoryPresetsFirstRelease", "Vir 2 - 1st Release", "", "FileLoadFactoryPresets", K::Submenu},
    {"FirstReleaseBankF1", "Bank F 1", "", "LoadFactoryPresetsFirstRelease", K::Item,
     [](BankManagerWindow& w) { w.bankPane().reloadFactoryBank(0); return Handled; }},
    {"FirstReleaseBankF2", "Bank F 2", "", "LoadFactoryPresetsFirstRelease", K::Item,
     [](BankManagerWindow& w) { w.bankPane().reloadFactoryBank(1); return Handled; }},
    {"FirstReleaseBankF3", "Bank F 3", "", "LoadFactoryPresetsFirstRelease", K::Item,
     [](BankManagerWindow& w) { w.bankPane().reloadFactoryBank(2); return Handled; }},
    {"FirstReleaseBankF4", "Bank F 4", "", "LoadFactoryPresetsFirstRelease", K::Item,
     [](BankManagerWindow& w) { w.bankPane().reloadFactoryBank(3); return Handled; }},
    {"FileWindowsSeparator", "-", "", "FileMenu", K::Separator},
    {"FileProgramBanks", "Program Banks", "Cmd+B", "FileMenu", K::Item,
     &showInEditor<CommandTargets::BankMode>},
    {"FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", "FileMenu", K::Item,
     &reach<&CommandRegistry::phantomBanks>},
    {"FileQuitSeparator", "-", "", "FileMenu", K::Separator},
    {"FileQuit", "Quit", "", "FileMenu", K::Item,
     [](BankManagerWindow& w) { w.close(); return Handled; }},

    {"BankMenu", "&Bank", "", "", K::Menu},
    {"BankCopy", "Copy", "Cmd+C", "BankMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().copyFromBank(); return Handled; }},
    {"BankPaste", "Paste", "Cmd+V", "BankMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().pasteToBank(); return Handled; }},
    {"BankRename", "Rename", "Cmd+N", "BankMenu", K::Item,
     [](BankManagerWindow& w) {
         // The menu renames in the user banks only; the grid's own rename reaches every bank.
         if (w.bankPane().bankOnShow() <= 3)
             w.bankPane().renameBankSlot();
         // The item returns Handled even when a factory bank is on show and nothing is renamed, so
         // the command counts as taken either way. Banks 0 to 3 are U1 to U4 in bankLabel's terms.
         return Handled;
     }},
    {"BankInitialize", "Initialize", "Cmd+I", "BankMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().initialiseSelected(); return Handled; }},
    {"BankEditProgram", "Edit Program From Bank", "Cmd+E", "BankMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().editFromBank(); return Handled; }},
    {"BankNewSeparator", "-", "", "BankMenu", K::Separator},
    {"BankNewBank", "New Bank", "", "BankMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().newBank(); return Handled; }},
    {"BankFileSeparator", "-", "", "BankMenu", K::Separator},
    {"BankLoad", LoadCaption, "Cmd+Shift+O", "BankMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().loadBankFromFile(); return Handled; }},
    {"BankSave", SaveCaption, "Cmd+Shift+S", "BankMenu", K::Item,
     [](BankManagerWindow& w) {
         // Saving follows the same rule as Rename: a user bank (0 to 3) is saved to a file, while
         // a factory bank (4 and up) is not saved.
         if (w.bankPane().bankOnShow() <= 3)
             w.bankPane().saveBankToFile();
         // As with Rename, the command is reported as taken even when no file is written.
         return Handled;
     }},

    {"LibrarianMenu", "Librarian", "", "", K::Menu},
    {"LibrarianCopy", "Copy", "Cmd+Shift+Option+C", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().copyFromLibrary(); return Handled; }},
    {"LibrarianPaste", "Paste", "Cmd+Shift+Option+V", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().pasteToLibrary(); return Handled; }},
    {"LibrarianCut", "Cut", "Cmd+Shift+Option+X", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().cutFromLibrary(); return Handled; }},
    {"LibrarianDelete", "Delete", "Cmd+Shift+Option+D", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().deleteFromLibrary(); return Handled; }},
    {"LibrarianEditProgram", "Edit Program From Lib", "Cmd+Shift+Option+E", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().editFromLibrary(); return Handled; }},
    {"LibrarianRename", "Rename Program", "Cmd+Shift+Option+N", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().renameLibraryProgram(); return Handled; }},
    {"LibrarianNewSeparator", "-", "", "LibrarianMenu", K::Separator},
    {"LibrarianNewLibrary", "New Library", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().newLibrary(); return Handled; }},
    {"LibrarianClearSeparator", "-", "", "LibrarianMenu", K::Separator},
    {"LibrarianClearCategory", "Clear Category", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().clearShownCategory(); return Handled; }},
    {"LibrarianFileSeparator", "-", "", "LibrarianMenu", K::Separator},
    {"LibrarianLoadFile", "Load Vir 2 File", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().importIntoLibrary(); return Handled; }},
    {"LibrarianSaveFile", "Save Vir 2 File As", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().saveLibraryToFile(); return Handled; }},
    {"LibrarianLoadSingleProgram", "Load Single Program", "", "LibrarianMenu", K::Item,
     &reach<&CommandRegistry::loadProgramDialog>},
    {"LibrarianAddSeparator", "-", "", "LibrarianMenu", K::Separator},
    {"LibrarianLoadFromUserBank", "Load From User Bank Data", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.fileBankInLibrary(); return Handled; }},
    {"LibrarianAddFromTopOffspring", "Add From Top Offspring", "", "LibrarianMenu", K::Item,
     [](BankManagerWindow& w) { w.libraryPane().copyTopOffspringToLibrary(); return Handled; }},

    {"MidiMenu", "MIDI", "", "", K::Menu},
    {"MidiSetup", "MIDI Setup", "Cmd+M", "MidiMenu", K::Item,
     &reach<&CommandRegistry::midiSetup>},
    {"MidiGlobalSettings", "Global Settings", "Cmd+G", "MidiMenu", K::Item,
     [](BankManagerWindow& w) {
         w.globalWindows().showBoth(); // the picture-drawn panel ends up in front
         return Handled;
     }},
    {"MidiBankSeparator", "-", "", "MidiMenu", K::Separator},
    {"MidiReceiveBank", ReceiveCaption, "Cmd+R", "MidiMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().receiveBank(); return Handled; }},
    {"MidiTransmitBank", TransmitCaption, "Cmd+T", "MidiMenu", K::Item,
     [](BankManagerWindow& w) { w.bankPane().transmitBank(); return Handled; }},

    {"SoundGeneratorsMenu", "Sound Generators", "", "", K::Menu},
    {"SoundGeneratorsProgramGenetics", "Program Genetics", "Cmd+Shift+G", "SoundGeneratorsMenu", K::Item,
     &showInEditor<CommandTargets::GeneratorMode>},
    {"SoundGeneratorsMorpher", "Morpher", "Cmd+Shift+M", "SoundGeneratorsMenu", K::Item,
     &showInEditor<CommandTargets::MorpherMode>},

    {"OptionsMenu", "Options", "", "", K::Menu},
    {"OptionsPiano", "V-Piano", "Cmd+P", "OptionsMenu", K::Item,
     &reach<&CommandRegistry::piano>},
    {"OptionsXYPad", "X-Y Pad", "Cmd+Shift+P", "OptionsMenu", K::Item,
     &reach<&CommandRegistry::xyPad>},

    {"HelpMenu", "Help", "", "", K::Menu},
    {"HelpVir2Help", "Vir 2 Help", "", "HelpMenu", K::Item,
     &reach<&CommandRegistry::helpPage>},
    {"HelpAbout", "About", "", "HelpMenu", K::Item,
     [](BankManagerWindow& w) { w.commands().aboutBox(Qt::ApplicationModal); return Handled; }, R::ApplicationMenu},
    {"HelpUpdater", "Updater", "", "HelpMenu", K::Item,
     &reach<&CommandRegistry::osUpdateWindow>},
};

} // namespace

// Hands out the one table by reference; it lives at namespace scope, so the reference stays good
// for the program's run.
const std::vector<Entry>& entries() { return table; }

QString bankLabel(int bank)
{
    // Banks 0 to 3 are user banks, numbered from 1, and later banks are factory banks numbered
    // from 1 after subtracting 3. Bank 2 gives "U3" and bank 5 gives "F2".
    return bank < 4 ? QStringLiteral("U%1").arg(bank + 1) : QStringLiteral("F%1").arg(bank - 3);
}

} // namespace BankManagerMenus
