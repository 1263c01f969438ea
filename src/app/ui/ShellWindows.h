#pragma once
#include "controls/OwnedWindow.h"
#include "instrumentsettings/ui/GlobalSettingsWindows.h"

class AboutBox;
class AddToLibraryDialog;
class BankLoaderWindow;
class BankManagerWindow;
class BankReceiveWindow;
class BankTransmitWindow;
class Core;
class EditorWindow;
class FilterTemplateWindow;
class MidiSetupWindow;
class OnScreenPiano;
class PatchMaker;
class PhantomBankWindow;
class PianoStatusWindow;
class PreferencesWindow;
class SequencerTemplateWindow;
class SnapshotWindow;
class WriteProgramDialog;
class WriteProgressWindow;
class XyPadWindow;

// The windows the shell hands out for one session: the editor window and the tool windows. The
// session's Core owns this object (Core::windows, made by of()). Each window is made here when it
// is first needed, from the Core's objects (and the holders of the windows it opens in turn);
// what opens or reaches a window is handed its holder at start-up: the command handlers, the
// views the stores show through, the windows that reach each other. A window is found through its
// holder (get(), null while there is none) and goes with this object, and so with its Core: the
// library's view first (a library change makes the bank manager when there is none), then the
// editor window, then the tool windows; at the end the command handlers and views that reach the
// holders are taken back.
class ShellWindows {
public:
    // The windows of core, made on the first call.
    static ShellWindows& of(Core& core);

    explicit ShellWindows(Core& core);
    ~ShellWindows();
    ShellWindows(const ShellWindows&) = delete;
    ShellWindows& operator=(const ShellWindows&) = delete;

    // The main window: made by the shell (AppShell::editorWindow) with the panes it is handed.
    OwnedWindow<EditorWindow> editor;
    OwnedWindow<AboutBox> about;
    OwnedWindow<PreferencesWindow> preferences;

    // The MIDI set-up window (made at start-up, hidden), the on-screen piano and the
    // computer-keyboard piano's status window.
    OwnedWindow<MidiSetupWindow> midiSetup;
    OwnedWindow<OnScreenPiano> piano;
    OwnedWindow<PianoStatusWindow> pianoStatus;
    // The "Global Settings" window and the global settings panel's window.
    GlobalSettingsWindows globals;

    // The programs' windows and dialogs.
    OwnedWindow<BankManagerWindow> bankManager;
    OwnedWindow<PhantomBankWindow> phantomBanks;
    OwnedWindow<SnapshotWindow> snapshots;
    OwnedWindow<AddToLibraryDialog> addToLibrary;
    OwnedWindow<WriteProgramDialog> writeProgram;
    // The status of a run of programs the bank manager writes (made over the bank manager).
    OwnedWindow<WriteProgressWindow> writeProgress;

    // The bank transfers.
    OwnedWindow<BankReceiveWindow> bankReceive;
    OwnedWindow<BankTransmitWindow> bankTransmit;
    OwnedWindow<BankLoaderWindow> bankLoader;

    // The generator's XY pad, the patch maker and the template libraries.
    OwnedWindow<XyPadWindow> xyPad;
    OwnedWindow<PatchMaker> patchMaker;
    OwnedWindow<SequencerTemplateWindow> sequencerTemplates;
    OwnedWindow<FilterTemplateWindow> filterTemplates;

private:
    Core& core_;
};
