/*
 * Declares the editor's menu bar as one constant table of entries and builds a menu bar from it.
 * Each entry gives a name, a caption, a shortcut text, the name of its parent entry (empty for a
 * top-level menu), a kind and, for four entries, a role. Callers read the table through entries()
 * or hand it, with a handler, to the general build, which returns the actions by entry name. The
 * order of the table is the order of the menus and of the items within each one.
 */
#include "editor/MenuEdit.h"

namespace MenuEdit {

namespace {

using K = Kind;
using R = Role;

// Every entry's parent appears before it in the table, and all names are distinct. There are
// eleven top-level menus, two of them untitled with no entries under them. Four submenus, the
// program-bank loads, saves, receives and transmits, hold the bank items. The kind, not the
// caption or the name, tells a separator from a blank: UntitledMenu13 and UntitledMenu14 are
// separators with a "-" caption, while the blanks have empty captions. Preferences, About and
// UntitledMenu1 carry the ApplicationMenu role and Quit the Quit role.
const std::vector<Entry> table = {
    // 1 "&File"
    {"FileMenu", "&File", "", "", K::Menu},
    {"FileLoadAllVir2Data", "Load All Vir 2 Data", "", "FileMenu", K::Item},
    {"FileSaveAllVir2Data", "Save All Vir 2 Data", "", "FileMenu", K::Item},
    {"UntitledSeparator5", "-", "", "FileMenu", K::Separator},
    {"FileLoadSysexFile", "Load Sysex File", "", "FileMenu", K::Item},
    {"FileSaveAllDataasSysexfile", "Save All Data as Sysex file", "", "FileMenu", K::Item},
    {"UntitledSeparator8", "-", "", "FileMenu", K::Separator},
    {"ProgramLoadSingleProgram", "Load Single Program", "Cmd+0", "FileMenu", K::Item},
    {"ProgramSaveSingleProgram", "Save Single Program", "Cmd+S", "FileMenu", K::Item},
    {"UntitledSeparator", "-", "", "FileMenu", K::Separator},
    {"FileLoadProgramBankTo", "Load Program Bank To", "", "FileMenu", K::Submenu},
    {"LoadProgramBankToProgramBankU1", "Program Bank U1", "", "FileLoadProgramBankTo", K::Item},
    {"LoadProgramBankToProgramBankU2", "Program Bank U2", "", "FileLoadProgramBankTo", K::Item},
    {"LoadProgramBankToProgramBankU3", "Program Bank U3", "", "FileLoadProgramBankTo", K::Item},
    {"LoadProgramBankToProgramBankU4", "Program Bank U4", "", "FileLoadProgramBankTo", K::Item},
    {"FileSaveProgramBank", "Save Program Bank", "", "FileMenu", K::Submenu},
    {"SaveProgramBankProgramBankU1", "Program Bank U1", "", "FileSaveProgramBank", K::Item},
    {"SaveProgramBankProgramBankU2", "Program Bank U2", "", "FileSaveProgramBank", K::Item},
    {"SaveProgramBankProgramBankU3", "Program Bank U3", "", "FileSaveProgramBank", K::Item},
    {"SaveProgramBankProgramBankU4", "Program Bank U4", "", "FileSaveProgramBank", K::Item},
    {"UntitledSeparator3", "-", "", "FileMenu", K::Separator},
    {"FileProgramBanks", "Program Banks", "Cmd+B", "FileMenu", K::Item},
    {"FilePro208BankManagerLibrarian", "Vir 2 Bank Manager/Librarian", "Cmd+L", "FileMenu", K::Item},
    {"FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L", "FileMenu", K::Item},
    {"UntitledSeparator12", "-", "", "FileMenu", K::Separator},
    {"FilePreferences", "Preferences", "Cmd+'", "FileMenu", K::Item, R::ApplicationMenu},
    {"UntitledSeparator4", "-", "", "FileMenu", K::Separator},
    {"FileQuit", "Quit", "Cmd+Q", "FileMenu", K::Item, R::Quit},
    {"UntitledMenu7", "", "", "FileMenu", K::Blank},
    // 2 "&Edit"
    {"EditMenu", "&Edit", "", "", K::Menu},
    {"EditPasteProgram", "Paste Program", "Cmd+V", "EditMenu", K::Item},
    {"EditCopyProgram", "Copy Program", "Cmd+C", "EditMenu", K::Item},
    {"EditWriteProgram", "Write Program", "Cmd+W", "EditMenu", K::Item},
    {"UntitledSeparator6", "-", "", "EditMenu", K::Separator},
    {"EditCopyArp", "Copy Arp", "", "EditMenu", K::Item},
    {"EditPasteArp", "Paste Arp", "", "EditMenu", K::Item},
    {"UntitledSeparator10", "-", "", "EditMenu", K::Separator},
    {"EditCopySequencer", "Copy Sequencer", "", "EditMenu", K::Item},
    {"EditPasteSequencer", "Paste Sequencer", "", "EditMenu", K::Item},
    {"UntitledSeparator7", "-", "", "EditMenu", K::Separator},
    {"EditRenameProgram", "Rename Program", "Cmd+N", "EditMenu", K::Item},
    {"EditInitializeProgram", "Initialize Program", "Cmd+I", "EditMenu", K::Item},
    {"UntitledMenu6", "", "", "EditMenu", K::Blank},
    // 3 untitled
    {"UntitledMenu20", "", "", "", K::Menu},
    // 4 "MIDI"
    {"MIDImnu", "MIDI", "", "", K::Menu},
    {"meuMIDISet", "MIDI Setup", "Cmd+M", "MIDImnu", K::Item},
    {"mueMainSet", "Global Settings", "Cmd+G", "MIDImnu", K::Item},
    {"UntitledMenu14", "-", "", "MIDImnu", K::Separator},
    {"MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R", "MIDImnu", K::Item},
    {"MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T", "MIDImnu", K::Item},
    {"UntitledMenu13", "-", "", "MIDImnu", K::Separator},
    {"MIDIReceiveBank", "Receive Bank", "", "MIDImnu", K::Submenu},
    {"ReceiveBankProgramBankU1", "Program Bank U1", "", "MIDIReceiveBank", K::Item},
    {"ReceiveBankProgramBankU2", "Program Bank U2", "", "MIDIReceiveBank", K::Item},
    {"ReceiveBankProgramBankU3", "Program Bank U3", "", "MIDIReceiveBank", K::Item},
    {"ReceiveBankProgramBankU4", "Program Bank U4", "", "MIDIReceiveBank", K::Item},
    {"UntitledSeparator0", "-", "", "MIDIReceiveBank", K::Separator},
    {"ReceiveBankAllBanks", "All User Banks", "", "MIDIReceiveBank", K::Item},
    {"UntitledSeparator9", "-", "", "MIDIReceiveBank", K::Separator},
    {"ReceiveBankProgramBankF1", "Program Bank F1", "", "MIDIReceiveBank", K::Item},
    {"ReceiveBankProgramBankF2", "Program Bank F2", "", "MIDIReceiveBank", K::Item},
    {"ReceiveBankProgramBankF3", "Program Bank F3", "", "MIDIReceiveBank", K::Item},
    {"ReceiveBankProgramBankF4", "Program Bank F4", "", "MIDIReceiveBank", K::Item},
    {"MIDITransmitBank", "Transmit Bank", "", "MIDImnu", K::Submenu},
    {"TransmitBankProgramBankU1", "Program Bank U1", "", "MIDITransmitBank", K::Item},
    {"TransmitBankProgramBankU2", "Program Bank U2", "", "MIDITransmitBank", K::Item},
    {"TransmitBankProgramBankU3", "Program Bank U3", "", "MIDITransmitBank", K::Item},
    {"TransmitBankProgramBankU4", "Program Bank U4", "", "MIDITransmitBank", K::Item},
    {"UntitledSeparator1", "-", "", "MIDITransmitBank", K::Separator},
    {"TransmitBankAllBanks", "All User Banks", "", "MIDITransmitBank", K::Item},
    {"UntitledMenu5", "", "", "MIDImnu", K::Blank},
    // 5 "Parameters"
    {"ParametersMenu", "Parameters", "", "", K::Menu},
    {"ParametersOscillators", "Oscillators", "Control+O", "ParametersMenu", K::Item},
    {"ParametersFilters", "Filters", "Control+F", "ParametersMenu", K::Item},
    {"ParametersDelayLFO", "Delay / LFO", "Control+D", "ParametersMenu", K::Item},
    {"ParametersModulation", "Modulation", "Control+M", "ParametersMenu", K::Item},
    {"ParametersSequencer", "Sequencer", "Control+S", "ParametersMenu", K::Item},
    {"ParametersTheLasyChanged", "Last Changed", "Control+X", "ParametersMenu", K::Item},
    // 6 "Snap Shots"
    {"SnapShotMenu", "Snap Shots", "", "", K::Menu},
    {"SnapShotAddSnapshot", "Add Snapshot", "Cmd+A", "SnapShotMenu", K::Item},
    {"SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A", "SnapShotMenu", K::Item},
    {"UntitledMenu4", "", "", "SnapShotMenu", K::Blank},
    // 7 "Templates"
    {"TemplatesMenu", "Templates", "", "", K::Menu},
    {"FileSequencerTemplates", "Sequencer Templates", "", "TemplatesMenu", K::Item},
    {"FileFilterTemplates", "Filter Templates", "", "TemplatesMenu", K::Item},
    // 8 "Sound Generators"
    {"SoundGeneratorsMenu", "Sound Generators", "", "", K::Menu},
    {"OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G", "SoundGeneratorsMenu", K::Item},
    {"OptionsMorpher", "Morpher", "Cmd+Shift+M", "SoundGeneratorsMenu", K::Item},
    {"UntitledSeparator11", "-", "", "SoundGeneratorsMenu", K::Separator},
    {"SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+Shift+Control+P", "SoundGeneratorsMenu", K::Item},
    // 9 "Options"
    {"OptionMenu", "Options", "", "", K::Menu},
    {"DisplayFullScreen", "Full Screen (Esc Key to exit)", "", "OptionMenu", K::Item},
    {"UntitledSeparator2", "-", "", "OptionMenu", K::Separator},
    {"OptionsVPiano", "V-Piano", "Cmd+P", "OptionMenu", K::Item},
    {"OptionsXYPad", "X-Y Pad", "Cmd+Shift+P", "OptionMenu", K::Item},
    {"UntitledMenu3", "", "", "OptionMenu", K::Blank},
    // 10 "Help"
    {"HelpMenu", "Help", "", "", K::Menu},
    {"UntitledMenu2", "", "", "HelpMenu", K::Blank},
    {"AppleAbout", "About", "", "HelpMenu", K::Item, R::ApplicationMenu},
    {"HelpHelpOnLine", "Help On Line", "", "HelpMenu", K::Item},
    {"UntitledMenu1", "", "", "HelpMenu", K::Blank, R::ApplicationMenu},
    // 11 untitled
    {"UntitledMenu0", "", "", "", K::Menu},
};

} // namespace

// Returns the one table by const reference, so every caller reads the same entries and none can
// change them.
const std::vector<Entry>& entries() { return table; }

// Builds this file's table on the given menu bar through the general build, passing the handler on
// unchanged, and returns its map of entry names to actions.
std::map<QString, QAction*> build(QMenuBar* bar, const std::function<void(const QString&)>& handler)
{
    return build(bar, table, handler);
}

} // namespace MenuEdit
