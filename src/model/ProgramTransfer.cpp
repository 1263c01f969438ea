#include "model/ProgramTransfer.h"

#include "model/EditSession.h"
#include "protocol/SysexProtocol.h"

namespace ProgramTransfer {

bool sendToEditBuffer(EditSession& session, const Program& program, bool show)
{
    // A record of another size would reach the instrument as a truncated dump.
    if (!program.isUsable())
        return false;
    // Shown, the program becomes the edit buffer, and the user's replaced edit buffer is sent;
    // not shown, it only goes to the instrument.
    if (show)
        session.replace(program, Origin::User);
    else
        session.link().sendSysex(protocol::SysexProtocol::editBufferDump(program.record()));
    return true;
}

bool writeToSlot(EditSession& session, const Program& program, int bank, int slot)
{
    if (!BankImage::isInstrumentSlot(bank, slot) || !program.isUsable())
        return false;
    const QByteArray dump = protocol::SysexProtocol::programDump(bank, slot, program.record());
    storeCopy(session.bankImage(), program, bank, slot);
    session.link().sendSysex(dump);
    return true;
}

bool storeCopy(BankImage& image, const Program& program, int bank, int slot)
{
    if (bank < 0 || bank > BankImage::HoldingBank || slot < 0
        || slot >= BankImage::SlotsPerBank || !program.isUsable())
        return false;
    auto copy = std::make_shared<Program>();
    copy->copyFrom(program);
    image.setSlot(bank, slot, std::move(copy));
    return true;
}

} // namespace ProgramTransfer
