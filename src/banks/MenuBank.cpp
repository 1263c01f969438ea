/*
 * Builds the bank window's menu bar as one flat table of entries, each giving a key, caption,
 * shortcut, parent key and kind, and for items a callback that receives the MBANK window.
 * Top-level menus have an empty parent key, while submenus, items and separators name their parent
 * by key, so nesting follows the keys rather than position in the table. Item callbacks either
 * call an MBANK method directly or hand a target to the window's command registry, where another
 * part of the application registered the handler. Every callback returns Handled. entries()
 * exposes the table, and BankLabel turns a bank index into the short label used in menus and save
 * names.
 */
#include "banks/MenuBank.h"

#include "banks/MBANK.h"
#include "commands/CommandRegistry.h"
#include "files/Files_Module.h"
#include "globals/ui/GlobalsWindows.h"
#include "model/Library.h"

namespace MenuBank {

namespace {

using K = MenuTable::Kind;
using R = MenuTable::Role;
using CommandTargets::Target;

using CommandTargets::BankMode;
using CommandTargets::GeneratorMode;
using CommandTargets::MorpherMode;

// Every callback in the table reports Handled. The reach and fileDialog helpers return it no
// matter what the registry's invoke gives back.
constexpr bool Handled = true;

// The window, dialog or store another part of the application registered for the target in the
// window's command registry.
bool reach(MBANK& w, Target target, int a = 0)
{
    // The result of invoke is not checked, so the menu entry reports Handled even when the target
    // has no registered handler.
    w.commands().invoke(target, a);
    return Handled;
}

// The open or save dialog of a file-type code, with no preset path.
bool fileDialog(MBANK& w, Target target, int type, int selector = 0)
{
    // The file-type code travels in a and the optional selector in b. Load Sysex File is the only
    // entry passing a selector (BankLoaderTarget); the others leave b at 0.
    CommandTargets::Call call;
    call.a = type;
    call.b = selector;
    w.commands().invoke(target, call);
    return Handled;
}

// Each parent entry is listed ahead of the entries that name it. Every key is distinct, separators
// included, so a parent key always picks out exactly one entry even where captions repeat, as the
// two Copy items do.
const std::vector<Entry> table = {
    {"UntitledMenu8", "File", "", "", K::Menu},
    {"FileLoadAllPro208Data", "Load All Vir 2 Data", "Cmd+O", "UntitledMenu8", K::Item,
     [](MBANK& w) { return fileDialog(w, Target::F_LOAD, Files_Module::AllBanksData); }},
    {"FileSaveAllPro208Data", "Save All Vir 2 Data", "Cmd+S", "UntitledMenu8", K::Item,
     [](MBANK& w) { return fileDialog(w, Target::F_SAVE, Files_Module::AllBanksData); }},
    {"UntitledSeparator", "-", "", "UntitledMenu8", K::Separator},
    {"FileLoadSysexFile", "Load Sysex File", "", "UntitledMenu8", K::Item,
     [](MBANK& w) { return fileDialog(w, Target::F_LOAD, Files_Module::RawSysexData, Files_Module::BankLoaderTarget); }},
    {"FileSaveAllBanksasSysexFile", "Save All Banks as Sysex File", "", "UntitledMenu8", K::Item,
     [](MBANK& w) { return fileDialog(w, Target::F_SAVE, Files_Module::RawSysexData); }},
    {"UntitledSeparator3", "-", "", "UntitledMenu8", K::Separator},
    {"FileLoadFactoryPresets", "Load Factory Preset Bank", "", "UntitledMenu8", K::Submenu},
    {"LoadFactoryPresetBankPro21stRelease", "Vir 2 - 1st Release", "", "FileLoadFactoryPresets", K::Submenu},
    {"Pro21stReleaseBankF1", "Bank F 1", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](MBANK& w) { w.ReloadFactoryBank(0); return Handled; }},
    {"Pro21stReleaseBankF2", "Bank F 2", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](MBANK& w) { w.ReloadFactoryBank(1); return Handled; }},
    {"Pro21stReleaseBankF3", "Bank F 3", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](MBANK& w) { w.ReloadFactoryBank(2); return Handled; }},
    {"Pro21stReleaseBankF4", "Bank F 4", "", "LoadFactoryPresetBankPro21stRelease", K::Item,
     [](MBANK& w) { w.ReloadFactoryBank(3); return Handled; }},
    {"UntitledSeparator0", "-", "", "UntitledMenu8", K::Separator},
    {"FileProgramBanks", "Program Banks", "Cmd+B", "UntitledMenu8", K::Item,
     [](MBANK& w) { return reach(w, Target::OrganizeEdit, BankMode); }},
    {"FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", "UntitledMenu8", K::Item,
     [](MBANK& w) { return reach(w, Target::PhantomBanks); }},
    {"UntitledSeparator1", "-", "", "UntitledMenu8", K::Separator},
    {"FileQuit", "Quit", "", "UntitledMenu8", K::Item,
     [](MBANK& w) { w.close(); return Handled; }},

    {"FileMenu", "&Bank", "", "", K::Menu},
    {"mnuCopy", "Copy", "Cmd+C", "FileMenu", K::Item,
     [](MBANK& w) { w.CopyFromBank(); return Handled; }},
    {"mnuPaste", "Paste", "Cmd+V", "FileMenu", K::Item,
     [](MBANK& w) { w.PasteTo_Bank(); return Handled; }},
    {"mnuRen", "Rename", "Cmd+N", "FileMenu", K::Item,
     [](MBANK& w) {
         // The menu renames in the user banks only; the grid's own rename reaches every bank.
         if (w.Cur_Bank <= 3)
             w.RenameB();
         return Handled;
     }},
    {"mnuIni", "Initialize", "Cmd+I", "FileMenu", K::Item,
     [](MBANK& w) { w.InitializeSelected(); return Handled; }},
    {"EditProgramFromBank", "Edit Program From Bank", "Cmd+E", "FileMenu", K::Item,
     [](MBANK& w) { w.EditFromBank(); return Handled; }},
    {"UntitledMenu6", "-", "", "FileMenu", K::Separator},
    {"BankNewBank", "New Bank", "", "FileMenu", K::Item,
     [](MBANK& w) { w.NewBank(); return Handled; }},
    {"UntitledMenu5", "-", "", "FileMenu", K::Separator},
    {"mnuLUD", LoadCaption, "Cmd+Shift+O", "FileMenu", K::Item,
     [](MBANK& w) { w.LoadBankFromFile(); return Handled; }},
    {"mnuSUD", SaveCaption, "Cmd+Shift+S", "FileMenu", K::Item,
     [](MBANK& w) {
         // Banks above 3 are the factory banks (BankLabel maps 4 to F1), so this menu saves only
         // the four user banks and quietly does nothing for a factory bank.
         if (w.Cur_Bank <= 3)
             w.SaveBankToFile();
         return Handled;
     }},

    {"LibrarianMenu", "Librarian", "", "", K::Menu},
    {"mnuLCopy", "Copy", "Cmd+Shift+Option+C", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.mnuLCopyAction(); return Handled; }},
    {"mnuLPaste", "Paste", "Cmd+Shift+Option+V", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.PasteToLibrary(); return Handled; }},
    {"mnuLCut", "Cut", "Cmd+Shift+Option+X", "LibrarianMenu", K::Item,
     [](MBANK& w) {
         // Cut is the Librarian copy action followed by the delete action on the same selection.
         // The copy has to run first, while the selection still holds the programs.
         w.mnuLCopyAction();
         w.mnuLDelAction();
         return Handled;
     }},
    {"mnuLDel", "Delete", "Cmd+Shift+Option+D", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.mnuLDelAction(); return Handled; }},
    {"EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.EditFromLib(); return Handled; }},
    {"mnuLRen", "Rename Program", "Cmd+Shift+Option+N", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.RenameL(); return Handled; }},
    {"UntitledMenu3", "-", "", "LibrarianMenu", K::Separator},
    {"mnuNEWL", "New Library", "", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.NewLibrary(); return Handled; }},
    {"UntitledMenu2", "-", "", "LibrarianMenu", K::Separator},
    {"EditClearCategory", "Clear Category", "", "LibrarianMenu", K::Item,
     [](MBANK& w) {
         // Nothing happens while the library grid has no rows. Otherwise the whole current
         // category is cleared, not only the selected rows.
         if (w.LbGrid->RowCount() > 0)
             w.library().Libra_ClearCat(w.library().Cur_Cat);
         return Handled;
     }},
    {"UntitledMenu1", "-", "", "LibrarianMenu", K::Separator},
    {"mnuLibLoad", "Load Vir 2 File", "", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.ImportIntoLibrary(); return Handled; }},
    {"mnuLibSave", "Save Vir 2 File As", "", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.SaveLibraryToFile(); return Handled; }},
    {"LibrarianLoadSingleProgram", "Load Single Program", "", "LibrarianMenu", K::Item,
     [](MBANK& w) { return reach(w, Target::LoadProgramDialog); }},
    {"UntitledMenu0", "-", "", "LibrarianMenu", K::Separator},
    {"mnuLFUB", "Load From User Bank Data", "", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.LoadFromUserBank(); return Handled; }},
    {"mnuAFT", "Add From Top Offspring", "", "LibrarianMenu", K::Item,
     [](MBANK& w) { w.CopyFromTopToLib(); return Handled; }},

    {"MIDIMenu", "MIDI", "", "", K::Menu},
    {"MIDIMidiSetup", "MIDI Setup", "Cmd+M", "MIDIMenu", K::Item,
     [](MBANK& w) { return reach(w, Target::MidiSetup); }},
    {"MIDIGlobalSettings", "Global Settings", "Cmd+G", "MIDIMenu", K::Item,
     [](MBANK& w) {
         GlobalsWindows::showBoth(w.globals(), w.settings()); // the picture-drawn panel ends up in front
         return Handled;
     }},
    {"UntitledSeparator2", "-", "", "MIDIMenu", K::Separator},
    {"mnuRC", ReceiveCaption, "Cmd+R", "MIDIMenu", K::Item,
     [](MBANK& w) { w.ReceiveBank(); return Handled; }},
    {"mnuTR", TransmitCaption, "Cmd+T", "MIDIMenu", K::Item,
     [](MBANK& w) { w.TransmitBank(); return Handled; }},

    {"SoundGeneratorsMenu", "Sound Generators", "", "", K::Menu},
    {"OptionsGenetics", "Program Genetics", "Cmd+Shift+G", "SoundGeneratorsMenu", K::Item,
     [](MBANK& w) { return reach(w, Target::OrganizeEdit, GeneratorMode); }},
    {"SoundGeneratorsMorpher", "Morpher", "Cmd+Shift+M", "SoundGeneratorsMenu", K::Item,
     [](MBANK& w) { return reach(w, Target::OrganizeEdit, MorpherMode); }},

    {"Options", "Options", "", "", K::Menu},
    {"OptionsPiano", "V-Piano", "Cmd+P", "Options", K::Item,
     [](MBANK& w) { return reach(w, Target::Piano); }},
    {"OptionsXYPad", "X-Y Pad", "Cmd+Shift+P", "Options", K::Item,
     [](MBANK& w) { return reach(w, Target::XYPad); }},

    {"HelpMenu", "Help", "", "", K::Menu},
    {"HelpVir2Help", "Vir 2 Help", "", "HelpMenu", K::Item,
     [](MBANK& w) { return reach(w, Target::HelpPage); }},
    {"FileAbout", "About", "", "HelpMenu", K::Item,
     [](MBANK& w) { return reach(w, Target::AboutBox, 1); }, R::ApplicationMenu},
    {"HelpPro208OSUpdate", "Updater", "", "HelpMenu", K::Item,
     [](MBANK& w) { return reach(w, Target::OSUpdater); }},
};

} // namespace

// The table is built once and handed out by reference, so callers see the same entries and
// callbacks every time.
const std::vector<Entry>& entries() { return table; }

QString BankLabel(int bank)
{
    // Indices 0 to 3 are the user banks U1 to U4, and higher indices count factory banks from 1.
    // For example, bank 2 gives U3 and bank 5 gives F2.
    return bank < 4 ? QStringLiteral("U%1").arg(bank + 1) : QStringLiteral("F%1").arg(bank - 3);
}

} // namespace MenuBank
