#pragma once

#include <QByteArray>
#include <QString>

class CommandRegistry;
class FileSession;
class Library;
class QtFileChooser;
class TemplateSets;

// Connects the file commands of the menus and windows to the file dialogs: "Load All Vir 2
// Data" and "Save All Vir 2 Data" (and the editor list's "Load All" and "Save All"), "Load Sysex
// File" and "Save All Data as Sysex file", the single-program and program-bank loads and saves,
// the snapshot window's file commands.
namespace FileCommands {

// Registers with commands the file commands, connected to the dialogs of files, and makes the platform's dialogs its chooser
// (kept by files; returned, so the caller can set the folder they start in). The library's
// commands act on library, the template codes on templates.
QtFileChooser& install(CommandRegistry& commands, FileSession& files, Library& library, TemplateSets& templates);

// The operating-system update's file choice: the open dialog for raw SysEx data; the chosen
// file's name and its bytes (empty when it cannot be read). False when the dialog was
// cancelled. Made to be the update window's chooser.
bool chooseUpdateFile(FileSession& files, QString* name, QByteArray* bytes);

} // namespace FileCommands
