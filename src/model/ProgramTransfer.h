#pragma once
#include "model/Program.h"

class BankImage;
class EditSession;

// Sending a program to the instrument's edit buffer or into one of its slots, and storing a copy
// in the bank image. The dumps themselves are built by SysexProtocol.
namespace ProgramTransfer {

// Sends program to the instrument's edit buffer as one edit-buffer dump; with show the edit
// buffer first takes a copy of it and is shown. A program that is not OK is refused: nothing is built, shown or sent, and the result is false.
bool sendToEditBuffer(EditSession& session, const Program& program, bool show);

// Writes program into slot (bank 0-7, slot 0-98) of the instrument: its dump is built, the
// bank image's slot receives a fresh copy (which every list that names the slot hears of) and
// the dump is sent. Any other slot, or a program that is not OK, is
// refused: nothing is stored or sent and the result is false.
bool writeToSlot(EditSession& session, const Program& program, int bank, int slot);

// Stores a fresh copy of program in image.slot(bank, slot): banks 0-7 and the
// offspring holding bank 8, slots 0-98; the lists that name the slot hear of it. Nothing is sent. A slot outside those, or a
// program that is not OK, is refused (the slot keeps what it held) and the result is false.
bool storeCopy(BankImage& image, const Program& program, int bank, int slot);

} // namespace ProgramTransfer
