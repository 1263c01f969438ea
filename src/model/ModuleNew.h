#pragma once

// Small state of the edit path shared by the windows.
namespace ModuleNew {

// Group code of the parameter last stored in the edit buffer (0 unused byte, 100 name
// character, 101 category), whether the change came from the user or from the instrument.
extern int CurParNo;

// Width in pixels of the editing area between the main window's two side panels: the window's
// width less twice a side panel's width, less 1. Written by the display modes and the layout.
extern int EditWidth;

void resetForTests();

} // namespace ModuleNew
