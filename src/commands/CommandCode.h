#pragma once

// The numeric command codes that buttons and the page bar carry (QrvBut::CommandFlag) and that
// ModuleNew::SendCommandMessage routes; the tool-window codes that ModPop::AccessPRO takes.
// A code keeps its number: buttons store it, and the route goes by the number alone.
enum class CommandCode : int {
    None = 0,               // a button's code until it is set: does nothing
    Send = 70,              // send the edit buffer to the instrument
    Receive = 71,           // request the edit buffer from the instrument
    Nothing74 = 74,         // routed, does nothing
    Nothing76 = 76,         // routed, does nothing
    Banks = 99,             // switch the main window to the program-bank pane
    Write = 104,            // the write-program dialog
    Global = 106,           // the global-settings window
    Piano = 200,            // the on-screen piano
    SequencerFirst = 500,   // 500-520 go to the sequencer toolbar, except the codes below
    BankManager = 501,      // AccessPRO only: the bank manager window
    Genetics = 503,         // the generator pane
    Morpher = 505,          // the morpher pane
    SnapshotWindow = 506,   // AccessPRO only: the snapshot window
    PhantomBanks = 508,     // the phantom-bank window
    SequencerLast = 520,
    LastChanged = 776,      // the page of the last changed parameter's group
    Snapshot = 800,         // add a snapshot of the edit buffer
    EditorPageFirst = 1000, // 1000-1020: editor page code - 1000
    EditorPageLast = 1020,
    NoCommand = 9999,       // a button without a command: it raises its own event instead
};

// The number of a code, as buttons carry it.
constexpr int codeNumber(CommandCode code) { return static_cast<int>(code); }
