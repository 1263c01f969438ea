#pragma once
#include "model/Program.h"

#include <QByteArray>
#include <QList>

// The bank send queue: program dumps in slot order, sent one per timer tick by the bank transmit
// window. Sending does not empty it.
class EditSession;
class MidiSession;

namespace BankSendQueue {

// The queued dumps, oldest first (the MIDI session's).
QList<QByteArray>& queue(MidiSession& midi);

// The program dumps of the 99 slots of one bank (0-7) of the bank image, slot 0 first; empty
// slots and programs without a whole record are skipped; a bank outside 0-7 gives none.
QList<QByteArray> bankDumps(EditSession& edit, int bank);

// Appends the program dump of program for slot (bank, program). A program without a whole
// record is not queued (its dump would be a truncated message).
void queueProgram(MidiSession& midi, const Program& program, int bank, int prog);
// Queues the dumps of the 99 slots of one bank (0-7) of the edit session's bank image, slot 0
// first; with newQueue the queue is emptied first. Empty slots are skipped; a bank outside 0-7
// queues nothing.
void queueBank(MidiSession& midi, EditSession& edit, int bank, bool newQueue);

} // namespace BankSendQueue
