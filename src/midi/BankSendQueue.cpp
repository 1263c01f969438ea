#include "midi/BankSendQueue.h"

#include "model/EditSession.h"
#include "model/ProgramTransfer.h"
#include "midi/MidiSession.h"
#include "protocol/SysexProtocol.h"

namespace BankSendQueue {

QList<QByteArray>& queue(MidiSession& midi) { return midi.bankSendQueue; }

void queueProgram(MidiSession& midi, const Program& program, int bank, int prog)
{
    if (!program.isUsable())
        return;
    midi.bankSendQueue.push_back(protocol::SysexProtocol::programDump(bank, prog, program.record()));
}

QList<QByteArray> bankDumps(EditSession& edit, int bank)
{
    QList<QByteArray> dumps;
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return dumps;
    for (int prog = 0; prog < BankImage::SlotsPerBank; ++prog)
        if (const ProgramPtr program = edit.bankImage().slot(bank, prog); program && program->isUsable())
            dumps.push_back(protocol::SysexProtocol::programDump(bank, prog, program->record()));
    return dumps;
}

void queueBank(MidiSession& midi, EditSession& edit, int bank, bool newQueue)
{
    if (newQueue)
        midi.bankSendQueue.clear();
    midi.bankSendQueue.append(bankDumps(edit, bank));
}

} // namespace BankSendQueue
