#include "banks/MenuBank.h"

namespace MenuBank {

namespace {

using K = MenuTable::Kind;
using R = MenuTable::Role;

const std::vector<MenuTable::Entry> table = {
    {"UntitledMenu8", "File", "", "", K::Menu},
    {"FileLoadAllPro208Data", "Load All Vir 2 Data", "Cmd+O", "UntitledMenu8", K::Item},
    {"FileSaveAllPro208Data", "Save All Vir 2 Data", "Cmd+S", "UntitledMenu8", K::Item},
    {"UntitledSeparator", "-", "", "UntitledMenu8", K::Separator},
    {"FileLoadSysexFile", "Load Sysex File", "", "UntitledMenu8", K::Item},
    {"FileSaveAllBanksasSysexFile", "Save All Banks as Sysex File", "", "UntitledMenu8", K::Item},
    {"UntitledSeparator3", "-", "", "UntitledMenu8", K::Separator},
    {"FileLoadFactoryPresets", "Load Factory Preset Bank", "", "UntitledMenu8", K::Submenu},
    {"LoadFactoryPresetBankPro21stRelease", "Vir 2 - 1st Release", "", "FileLoadFactoryPresets", K::Submenu},
    {"Pro21stReleaseBankF1", "Bank F 1", "", "LoadFactoryPresetBankPro21stRelease", K::Item},
    {"Pro21stReleaseBankF2", "Bank F 2", "", "LoadFactoryPresetBankPro21stRelease", K::Item},
    {"Pro21stReleaseBankF3", "Bank F 3", "", "LoadFactoryPresetBankPro21stRelease", K::Item},
    {"Pro21stReleaseBankF4", "Bank F 4", "", "LoadFactoryPresetBankPro21stRelease", K::Item},
    {"UntitledSeparator0", "-", "", "UntitledMenu8", K::Separator},
    {"FileProgramBanks", "Program Banks", "Cmd+B", "UntitledMenu8", K::Item},
    {"FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", "UntitledMenu8", K::Item},
    {"UntitledSeparator1", "-", "", "UntitledMenu8", K::Separator},
    {"FileQuit", "Quit", "", "UntitledMenu8", K::Item},

    {"FileMenu", "&Bank", "", "", K::Menu},
    {"mnuCopy", "Copy", "Cmd+C", "FileMenu", K::Item},
    {"mnuPaste", "Paste", "Cmd+V", "FileMenu", K::Item},
    {"mnuRen", "Rename", "Cmd+N", "FileMenu", K::Item},
    {"mnuIni", "Initialize", "Cmd+I", "FileMenu", K::Item},
    {"EditProgramFromBank", "Edit Program From Bank", "Cmd+E", "FileMenu", K::Item},
    {"UntitledMenu6", "-", "", "FileMenu", K::Separator},
    {"BankNewBank", "New Bank", "", "FileMenu", K::Item},
    {"UntitledMenu5", "-", "", "FileMenu", K::Separator},
    {"mnuLUD", LoadCaption, "Cmd+Shift+O", "FileMenu", K::Item},
    {"mnuSUD", SaveCaption, "Cmd+Shift+S", "FileMenu", K::Item},

    {"LibrarianMenu", "Librarian", "", "", K::Menu},
    {"mnuLCopy", "Copy", "Cmd+Shift+Option+C", "LibrarianMenu", K::Item},
    {"mnuLPaste", "Paste", "Cmd+Shift+Option+V", "LibrarianMenu", K::Item},
    {"mnuLCut", "Cut", "Cmd+Shift+Option+X", "LibrarianMenu", K::Item},
    {"mnuLDel", "Delete", "Cmd+Shift+Option+D", "LibrarianMenu", K::Item},
    {"EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E", "LibrarianMenu", K::Item},
    {"mnuLRen", "Rename Program", "Cmd+Shift+Option+N", "LibrarianMenu", K::Item},
    {"UntitledMenu3", "-", "", "LibrarianMenu", K::Separator},
    {"mnuNEWL", "New Library", "", "LibrarianMenu", K::Item},
    {"UntitledMenu2", "-", "", "LibrarianMenu", K::Separator},
    {"EditClearCategory", "Clear Category", "", "LibrarianMenu", K::Item},
    {"UntitledMenu1", "-", "", "LibrarianMenu", K::Separator},
    {"mnuLibLoad", "Load Vir 2 File", "", "LibrarianMenu", K::Item},
    {"mnuLibSave", "Save Vir 2 File As", "", "LibrarianMenu", K::Item},
    {"LibrarianLoadSingleProgram", "Load Single Program", "", "LibrarianMenu", K::Item},
    {"UntitledMenu0", "-", "", "LibrarianMenu", K::Separator},
    {"mnuLFUB", "Load From User Bank Data", "", "LibrarianMenu", K::Item},
    {"mnuAFT", "Add From Top Offspring", "", "LibrarianMenu", K::Item},

    {"MIDIMenu", "MIDI", "", "", K::Menu},
    {"MIDIMidiSetup", "MIDI Setup", "Cmd+M", "MIDIMenu", K::Item},
    {"MIDIGlobalSettings", "Global Settings", "Cmd+G", "MIDIMenu", K::Item},
    {"UntitledSeparator2", "-", "", "MIDIMenu", K::Separator},
    {"mnuRC", ReceiveCaption, "Cmd+R", "MIDIMenu", K::Item},
    {"mnuTR", TransmitCaption, "Cmd+T", "MIDIMenu", K::Item},

    {"SoundGeneratorsMenu", "Sound Generators", "", "", K::Menu},
    {"OptionsGenetics", "Program Genetics", "Cmd+Shift+G", "SoundGeneratorsMenu", K::Item},
    {"SoundGeneratorsMorpher", "Morpher", "Cmd+Shift+M", "SoundGeneratorsMenu", K::Item},

    {"Options", "Options", "", "", K::Menu},
    {"OptionsPiano", "V-Piano", "Cmd+P", "Options", K::Item},
    {"OptionsXYPad", "X-Y Pad", "Cmd+Shift+P", "Options", K::Item},

    {"HelpMenu", "Help", "", "", K::Menu},
    {"HelpVir2Help", "Vir 2 Help", "", "HelpMenu", K::Item},
    {"FileAbout", "About", "", "HelpMenu", K::Item, R::ApplicationMenu},
    {"HelpPro208OSUpdate", "Updater", "", "HelpMenu", K::Item},
};

} // namespace

const std::vector<MenuTable::Entry>& entries() { return table; }

QString BankLabel(int bank)
{
    return bank < 4 ? QStringLiteral("U%1").arg(bank + 1) : QStringLiteral("F%1").arg(bank - 3);
}

} // namespace MenuBank
