#include "midi/VUD_Format.h"

#include "model/Declaration_Module.h"
#include "model/ZZZZZ_programs.h"
#include "midi/MidiSession.h"

namespace VUD_Format {

QList<QByteArray>& Q_BANK_Q() { return MidiSession::current().Q_BANK_Q; }

void Format_Program_Set(const P2_program& program, int bank, int prog)
{
    if (!program.OK())
        return;
    Q_BANK_Q().push_back(ZZZZZ::Format_P2_program(program, bank, prog));
}

void Format_Program_Bank(int bank, bool newQueue)
{
    if (newQueue)
        Q_BANK_Q().clear();
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return;
    for (int prog = 0; prog < Declaration_Module::SlotsPerBank; ++prog)
        if (const P2_programPtr program = Declaration_Module::session().bankImage().slot(bank, prog))
            Format_Program_Set(*program, bank, prog);
}

} // namespace VUD_Format
