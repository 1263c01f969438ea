#pragma once
#include "model/Program.h"

class BankImage;
class EditSession;

#include <QByteArray>

// The program functions: dump builders, sending a program to the
// instrument's edit buffer or into one of its slots, and storing a copy in the bank image.
namespace ProgramTransfer {

// F0 01 2C 02 bank slot <packed record> F7: 1178 bytes for a usable program (bank and slot go
// in as given; 7 bytes when the record is not 1024 bytes).
QByteArray programDumpOf(const Program& program, int bank, int slot);
// F0 01 2C 03 <packed record> F7: 1176 bytes for a usable program (5 bytes otherwise).
QByteArray editBufferDumpOf(const Program& program);

// Sends program to the instrument's edit buffer.
bool sendToEditBuffer(EditSession& session, const Program& program, bool show);

// Writes program into slot (bank 0-7, slot 0-98) of the instrument: its dump is built, the
// bank image's slot receives a fresh copy, the views of that slot are refreshed and the dump is
// sent. Any other slot, or a program that is not OK, is
// refused: nothing is stored or sent and the result is false.
bool writeToSlot(EditSession& session, const Program& program, int bank, int slot);

// Stores a fresh copy of program in image.slot(bank, slot): banks 0-7 and the
// offspring holding bank 8, slots 0-98. Nothing is shown or sent. A slot outside those, or a
// program that is not OK, is refused (the slot keeps what it held) and the result is false.
bool storeCopy(BankImage& image, const Program& program, int bank, int slot);

} // namespace ProgramTransfer
