#pragma once

// Dispatch of edited parameter values: every knob, switch, value box, envelope handle, sequencer
// step and pasted section parameter passes through SendParamChange, which stores the byte in the
// edit buffer and sends it to the instrument at once.
namespace ModuleNew {

// Group code of the parameter last stored in the edit buffer (0 unused byte, 100 name
// character, 101 category), whether the change came from the user or from the instrument.
extern int CurParNo;

// Width in pixels of the editing area between the main window's two side panels: the window's
// width less twice a side panel's width, less 1. Written by the display modes and the layout.
extern int EditWidth;

// kind 99 lets the user choose the value from the entry's value menu (value is then ignored;
// a dismissed menu changes nothing); any other kind takes value as given. The value is limited
// to the entry's range, stored in the edit buffer, and sent as NRPN `nrpn` unless the echo guard
// is up or the byte has no parameter number of its own. flag is not read.
void SendParamChange(int kind, int offset, int style, int nrpn, int value, bool flag);

// Keeps the arpeggiator (byte 283) and the step sequencer (byte 417) from being on together:
// switching one on first switches the other off in the edit buffer and on the instrument.
// Does nothing while the echo guard is up.
void Exception_ArpSeq(int offset, int value);

void resetForTests();

} // namespace ModuleNew
