#pragma once
#include "model/Program.h"

#include <QByteArray>
#include <QList>

class EditSession;

// The bank send queue: program dumps in slot order, sent one per timer tick by the bank transmit
// window. Sending does not empty it; the next opener replaces it.
class BankSendQueue {
public:
    // The program dumps of the 99 slots of one bank (0-7) of the bank image, slot 0 first; empty
    // slots and programs without a whole record are skipped; a bank outside 0-7 gives none.
    static QList<QByteArray> bankDumps(EditSession& edit, int bank);

    // The queued dumps, oldest first.
    const QList<QByteArray>& dumps() const { return dumps_; }
    void clear() { dumps_.clear(); }
    // Appends the program dump of program for slot (bank, prog). A program without a whole
    // record is not queued (its dump would be a truncated message).
    void queueProgram(const Program& program, int bank, int prog);
    // Queues the dumps of the 99 slots of one bank (0-7) of the edit session's bank image, slot 0
    // first; with newQueue the queue is emptied first. Empty slots are skipped; a bank outside
    // 0-7 queues nothing.
    void queueBank(EditSession& edit, int bank, bool newQueue);

private:
    QList<QByteArray> dumps_;
};
