#include "midi/BankSendQueue.h"

#include "model/SessionAccess.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

void BankSendQueue::queueProgram(const Program& program, int bank, int prog)
{
    if (!program.isUsable())
        return;
    dumps_.push_back(ProgramTransfer::programDumpOf(program, bank, prog));
}

QList<QByteArray> BankSendQueue::bankDumps(EditSession& edit, int bank)
{
    QList<QByteArray> dumps;
    if (bank < 0 || bank >= SessionAccess::InstrumentBanks)
        return dumps;
    for (int prog = 0; prog < SessionAccess::SlotsPerBank; ++prog)
        if (const ProgramPtr program = edit.bankImage().slot(bank, prog); program && program->isUsable())
            dumps.push_back(ProgramTransfer::programDumpOf(*program, bank, prog));
    return dumps;
}

void BankSendQueue::queueBank(EditSession& edit, int bank, bool newQueue)
{
    if (newQueue)
        dumps_.clear();
    dumps_.append(bankDumps(edit, bank));
}
