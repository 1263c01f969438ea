#pragma once

class QtFileChooser;

// Connects the file commands of the menus and windows to the file dialogs: "Load All Vir 2
// Data" and "Save All Vir 2 Data" (and the editor list's "Load All" and "Save All"), "Load Sysex
// File" and "Save All Data as Sysex file", the single-program and program-bank loads and saves.
// Installs the platform's dialogs as the file chooser.
namespace FileCommands {

void install();
// The dialogs installed by install().
QtFileChooser& chooser();

} // namespace FileCommands
