/*
 * Builds program dumps for sending and queues them in the MIDI session's Q_BANK_Q, one program at
 * a time or every usable slot of a bank. Each dump comes from ZZZZZ::Format_P2_program with its
 * bank and program numbers, and programs whose OK() fails are left out.
 */
#include "midi/VUD_Format.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/ZZZZZ_programs.h"
#include "midi/MidiSession.h"

namespace VUD_Format {

QList<QByteArray>& Q_BANK_Q(MidiSession& midi) { return midi.Q_BANK_Q; }

void Format_Program_Set(MidiSession& midi, const P2_program& program, int bank, int prog)
{
    if (!program.OK())
        return;
    midi.Q_BANK_Q.push_back(ZZZZZ::Format_P2_program(program, bank, prog));
}

QList<QByteArray> bankDumps(EditSession& edit, int bank)
{
    QList<QByteArray> dumps;
    // A bank outside 0 to InstrumentBanks - 1 yields an empty list, so Format_Program_Bank then
    // queues nothing.
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return dumps;
    for (int prog = 0; prog < Declaration_Module::SlotsPerBank; ++prog)
        if (const P2_programPtr program = edit.bankImage().slot(bank, prog); program && program->OK())
            dumps.push_back(ZZZZZ::Format_P2_program(*program, bank, prog));
    return dumps;
}

void Format_Program_Bank(MidiSession& midi, EditSession& edit, int bank, bool newQueue)
{
    // Without newQueue the bank's dumps go after whatever already waits in the queue.
    if (newQueue)
        midi.Q_BANK_Q.clear();
    midi.Q_BANK_Q.append(bankDumps(edit, bank));
}

} // namespace VUD_Format
