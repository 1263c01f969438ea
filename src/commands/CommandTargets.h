#pragma once
#include "model/Program.h"

#include <QByteArray>
#include <QString>

#include <functional>

class CommandRegistry;

// The one registry of command targets: the windows, panes, dialogs and stores that menu
// commands, shortcuts, buttons, keys and program lists reach by name, where the thing reached
// lives in another part of the application. Each one registers its handler
// here when it comes into being (the editor window its pages and panes, the tool windows
// themselves, ...). The application shell installs every window folder at start-up, so from
// then on every target has its handler; a core test that installs none finds each route doing
// nothing rather than failing.
//
// A new window's commands: add its targets to Target (and to name()), register their handlers
// where the window comes into being, and point its menu items or buttons at them.
namespace CommandTargets {

enum class Target {
    ShowMainWindow,      // show the editor window and bring it to the front
    EditorDisplayMode,        // a: display mode of the editor window (1 banks, 3 morpher, 4 generator)
    EditorPage,          // a: editor page to show
    LastChangedPage,     // show the page of the last changed parameter's group
    RequestEditBuffer,   // ask the instrument for its edit buffer
    AddSnapshot,         // add a copy of the edit buffer to the snapshot list
    SnapshotWindow,      // show the snapshot window
    WriteDialog,         // show the write-program dialog
    GlobalSettings,      // show the global-settings window
    Piano,               // front the on-screen piano if open, else show it centred
    XyPad,               // front the XY pad window if open, else show it centred
    BankManager,         // show the bank manager window
    PhantomBanks,        // show the phantom-bank window
    MidiSetup,           // show the MIDI set-up window
    SaveAllDialog,       // save banks and play lists through the all-banks save dialog
    LoadAllDialog,       // load an all-banks data file through its open dialog
    RenameDialog,        // a, b: bank and program of the slot to rename
    SaveProgramDialog,   // data: edit-buffer dump, text: suggested name
    LoadProgramDialog,   // load a single-program file into the edit buffer
    PhantomProgram,      // a, b: phantom bank row and slot; the handler fills `program`
    LibraryProgram,      // a, b: category and position; the handler fills `program`
    PatchMaker,          // the patch maker window
    SequencerTemplateWindow,         // the sequencer template window
    FilterTemplateWindow,         // the filter template window
    TransmitWindow,               // the bank transmit window (its queue is filled first); whenDone hears how it ended
    ReceiveWindow,               // a: transfer kind; the bank receive window
    RenameProgram,          // subject, a: bank, b: slot, text: context ("ED" the edit buffer); rename dialog
    OpenFileDialog,              // a: file-type code, text, b: selector, c: n; the open dialog of a file type
    SaveFileDialog,              // a: file-type code, text, b: n, name; the save dialog of a file type
    LoadBankDialog, // a: user bank, text; the bank-file open dialog; sets `ok`
    SaveBankDialog, // a: user bank, text: suggested name; the bank-file save dialog; sets `ok`
    ImportLibraryDialog, // the open dialog whose programs go into the library
    SaveLibraryDialog,     // the library save dialog; sets `ok` once the file is written
    OsUpdateWindow,           // the OS-update window, modal
    HelpPage,            // the maker's web page in the default browser
    PlayComputerKey,          // text: a key typed in the main window, for the computer-keyboard piano
    Preferences,         // show the preferences window
    AboutBox,            // a: 1 modal; the about box
    Quit,                // the quit question; on quitting, save and end the event loop (sets `ok`)
    Count
};

// Display modes of the editor window, as Target::EditorDisplayMode takes them: which pane fills
// its body.
constexpr int BankMode = 1;
constexpr int EditorMode = 2;
constexpr int MorpherMode = 3;
constexpr int GeneratorMode = 4;

// What a route carries to its target (and, for the program sources, back).
struct Call {
    int a = 0;
    int b = 0;
    int c = 0;
    QByteArray data;
    QString text;
    QString name;
    Program* renamed = nullptr; // the program a command acts on (RenameProgram)
    ProgramPtr program;         // filled by PhantomProgram and LibraryProgram
    bool ok = false;            // a handler's answer (LoadBankDialog, SaveBankDialog, SaveLibraryDialog)
    // Told once how a transfer ended: true when it reported everything sent (BankTransmitWindow).
    std::function<void(bool sent)> whenDone;
};

using Handler = std::function<void(Call& call)>;

// The name of a target, for messages and tests.
const char* name(Target target);


} // namespace CommandTargets
