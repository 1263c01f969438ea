#pragma once
#include "midi/DumpRequest.h"
#include "midi/MidiRoad.h"
#include "protocol/SysexProtocol.h"

#include <QByteArray>
#include <QString>

// The system's side of the instrument's SysEx protocol: dump requests, the dispatcher of every
// received SysEx message, the device inquiry reply, the connected state and the play-list dump.
//
// Requests (header F0 01 2C): 05 bank program (one program), 06 (edit buffer), 0E (global
// data), 5D (play lists). Replies: 02 program dump, 03 edit-buffer dump, 0F global data,
// 5C play lists; and the universal identity reply F0 7E <id> 06 02 ... to the inquiry.
class EditSession;
class MidiSession;

namespace InstrumentSysex {

// Builds the request and sends it. An edit-buffer
// request first marks the link not connected. A program request names a slot of the instrument
// (bank 0-7, program 0-98), which the bank transfer notes as requested (BankTransfer::noteRequest);
// any other slot sends nothing. The other requests name no slot.
void requestDump(MidiSession& midi, EditSession& edit, DumpRequest request, int bank = 0, int program = 0);

// Handles one whole received SysEx message (F0 to F7) as data from the instrument
// (EditSession::Applying). Taken are only device messages of at least five bytes that begin
// F0 01 2C, and identity replies that begin F0 7E, carry 06 02 at bytes 3-4 and are long enough
// for what is read; anything else is ignored, so another device on the port can never
// overwrite a program.
void handleSysex(const MidiRoad& road, const QByteArray& message);

// Reads an identity reply: the set-up window shows the model and OS version, and a Vir 2 marks
// the link connected. The caller has checked the form and the length (at least 12 bytes).
void readIdentityReply(MidiSession& midi, EditSession& edit, const QByteArray& message);

// The connected state (SessionFlags::instrumentConnected) and the device display's
// ON-LINE / OFF-LINE mark.
void setConnected(EditSession& edit, bool connected);

// A received or loaded play-list dump (F0 01 2C 5C, 4 x 80 bytes, F7) into the four play lists;
// the play-list panel shows the new entries. Any other message than the whole, well-formed
// 325-byte one (shorter, longer, without its F7, or with a byte of bit 7 set among its entries)
// changes nothing. Returns whether the lists were taken.
bool takePlayListDump(EditSession& edit, const QByteArray& message);

// A name as exactly 16 bytes: padded with blanks, or its first 16 bytes.
QByteArray paddedName(const QByteArray& name);

// The bytes in upper-case hexadecimal without leading zeros, separated by blanks: "F0 1 2C 6 F7".
QString hexText(const QByteArray& message);


} // namespace InstrumentSysex
