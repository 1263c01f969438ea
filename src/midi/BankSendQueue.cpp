/*
 * Builds the program dumps a bank transmit sends, one SysexProtocol program dump per usable slot.
 */
#include "midi/BankSendQueue.h"

#include "model/EditSession.h"
#include "model/ProgramTransfer.h"
#include "protocol/SysexProtocol.h"

void BankSendQueue::queueProgram(const Program& program, int bank, int prog)
{
    if (!program.isUsable())
        return;
    dumps_.push_back(protocol::SysexProtocol::programDump(bank, prog, program.record()));
}

QList<QByteArray> BankSendQueue::bankDumps(EditSession& edit, int bank)
{
    QList<QByteArray> dumps;
    // A bank outside the image gives an empty list, never an error.
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return dumps;
    for (int prog = 0; prog < BankImage::SlotsPerBank; ++prog)
        if (const ConstProgramPtr program = edit.bankImage().slot(bank, prog); program && program->isUsable())
            dumps.push_back(protocol::SysexProtocol::programDump(bank, prog, program->record()));
    return dumps;
}

void BankSendQueue::queueBank(EditSession& edit, int bank, bool newQueue)
{
    // Without newQueue the bank's dumps are added after those already queued.
    if (newQueue)
        dumps_.clear();
    dumps_.append(bankDumps(edit, bank));
}
