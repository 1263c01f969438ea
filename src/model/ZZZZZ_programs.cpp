/*
 * Formats a P2_program as a slot dump or an edit-buffer dump and sends it to the instrument.
 * Send_Write_Program keeps the slot dump as the session's last SysEx and puts a copy of the
 * program into the bank image through PUSHpr. It then has Program_Module::BankList update for that
 * slot and sends the kept dump over the link.
 */
#include "model/ZZZZZ_programs.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Program_Module.h"
#include "protocol/VUD_Protocol.h"

namespace ZZZZZ {

QByteArray Format_P2_program(const P2_program& program, int bank, int slot)
{
    return program.Format_Program_ROM(bank, slot);
}

QByteArray Format_P2_program_Edit(const P2_program& program)
{
    return VUD_Protocol::editBufferDump(program.Data());
}

bool Send_Edit_Program(EditSession& session, const P2_program& program, bool show)
{
    return P2_program::Send_Edit_Program(session, program, show);
}

bool Send_Write_Program(EditSession& session, const P2_program& program, int bank, int slot)
{
    if (!BankImage::isInstrumentSlot(bank, slot) || !program.OK())
        return false;
    session.flags().lastSysEx = Format_P2_program(program, bank, slot);
    PUSHpr(session.bankImage(), program, bank, slot);
    Program_Module::BankList(session, bank, slot);
    session.link().Send_sysex(session.flags().lastSysEx);
    return true;
}

bool PUSHpr(BankImage& image, const P2_program& program, int bank, int slot)
{
    // Banks up to and including Declaration_Module::HoldingBank pass here, while
    // Send_Write_Program lets only instrument slots through.
    if (bank < 0 || bank > Declaration_Module::HoldingBank || slot < 0
        || slot >= Declaration_Module::SlotsPerBank || !program.OK())
        return false;
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(program);
    image.setSlot(bank, slot, std::move(copy));
    return true;
}

} // namespace ZZZZZ
