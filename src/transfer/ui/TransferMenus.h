#pragma once

class MidiSession;

// Connects the editor's bank receive and transmit commands, the bank loader and the OS update
// to the transfer windows, each handed the MIDI session.
namespace TransferMenus {
void install(MidiSession& midi);
} // namespace TransferMenus
