#pragma once

// The command targets: the windows, panes, dialogs and stores that menu commands, shortcuts,
// buttons, keys and program lists reach by name, where the thing reached lives in another part
// of the application. Each target is one route of the CommandRegistry, with arguments and an
// answer of its own (see CommandRegistry.h for what each takes); this enumeration names them, for
// messages and tests.
//
// A new window's commands: add its target here (and to name()), its route to CommandRegistry,
// register the route's handler where the window comes into being, and point its menu items or
// buttons at the route.
namespace CommandTargets {

enum class Target {
    ShowMainWindow,
    EditorDisplayMode,
    EditorPage,
    LastChangedPage,
    RequestEditBuffer,
    AddSnapshot,
    SnapshotWindow,
    WriteDialog,
    GlobalSettings,
    Piano,
    XyPad,
    BankManager,
    PhantomBanks,
    MidiSetup,
    SaveAllDialog,
    LoadAllDialog,
    RenameDialog,
    SaveProgramDialog,
    LoadProgramDialog,
    PhantomProgram,
    LibraryProgram,
    PatchMaker,
    SequencerTemplateWindow,
    FilterTemplateWindow,
    TransmitWindow,
    ReceiveWindow,
    RenameProgram,
    OpenFileDialog,
    SaveFileDialog,
    LoadBankDialog,
    SaveBankDialog,
    ImportLibraryDialog,
    SaveLibraryDialog,
    OsUpdateWindow,
    HelpPage,
    PlayComputerKey,
    Preferences,
    AboutBox,
    Quit,
    Count
};

// Display modes of the editor window, as its EditorDisplayMode route takes them: which pane
// fills its body.
enum DisplayMode : int {
    NoMode = 0, // none arranged yet: every pane parked
    BankMode = 1,
    EditorMode = 2,
    MorpherMode = 3,
    GeneratorMode = 4,
};

// The name of a target, for messages and tests.
const char* name(Target target);

} // namespace CommandTargets
