#pragma once
#include "midi/MidiRoad.h"
#include "protocol/SysexProtocol.h"

#include <QByteArray>

// The program side of the MIDI protocol: where received program dumps end up and selecting a
// program on the instrument. The current slot is the edit session's
// (SessionFlags::currentBank, currentProgram).
class EditSession;
class MidiSession;

namespace ProgramDumps {

// Takes one whole program dump (F0 01 2C 02 bank program <1171> F7, 1178 bytes) or edit-buffer
// dump (F0 01 2C 03 <1171> F7, 1176 bytes), received from the instrument.
//  - While no bank transfer runs (BankTransfer) the program becomes the edit buffer and is
//    shown; a program dump for a slot of the instrument also becomes the current slot and
//    replaces that slot of the bank image (a dump naming no such slot only goes to the edit
//    buffer).
//  - While a bank receive runs, only the dump of the slot last requested is taken: it goes into
//    its slot of the bank image and the receive moves on (next request, or the end of the bank).
//    Edit-buffer dumps, other slots and dumps during a transmit are ignored.
//  - A dump of fewer than 16 bytes is reported to the user (after the MIDI input has been
//    handled); other lengths are ignored, and so is a dump whose command byte does not agree
//    with its length (SysexProtocol::classify decides).
// Returns true when the edit buffer took the program.
bool takeProgramDump(const MidiRoad& road, const QByteArray& message);
// The same for a message already classified as `kind` (SysexProtocol::classify(message)).
bool takeProgramDump(const MidiRoad& road, const QByteArray& message, SysexProtocol::Kind kind);

// Makes (bank 0-7, program 0-98) the current slot, selects it in the bank grids and, unless
// received or stored data is being applied, selects it on the instrument (bank select, program change on the global
// channel) and asks for its dump. A program of -1 changes nothing.
void selectProgram(MidiSession& midi, EditSession& edit, int bank, int program);


} // namespace ProgramDumps
