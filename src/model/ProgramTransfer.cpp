#include "model/ProgramTransfer.h"

#include "model/SessionAccess.h"
#include "model/EditSession.h"
#include "model/DragList.h"
#include "protocol/SysexProtocol.h"

namespace ProgramTransfer {

QByteArray programDumpOf(const Program& program, int bank, int slot)
{
    return program.programDumpFor(bank, slot);
}

QByteArray editBufferDumpOf(const Program& program)
{
    return SysexProtocol::editBufferDump(program.record());
}

bool sendToEditBuffer(EditSession& session, const Program& program, bool show)
{
    return Program::sendToEditBuffer(session, program, show);
}

bool writeToSlot(EditSession& session, const Program& program, int bank, int slot)
{
    if (!BankImage::isInstrumentSlot(bank, slot) || !program.isUsable())
        return false;
    const QByteArray dump = programDumpOf(program, bank, slot);
    storeCopy(session.bankImage(), program, bank, slot);
    DragList::refreshSlot(session, bank, slot);
    session.link().sendSysex(dump);
    return true;
}

bool storeCopy(BankImage& image, const Program& program, int bank, int slot)
{
    if (bank < 0 || bank > SessionAccess::HoldingBank || slot < 0
        || slot >= SessionAccess::SlotsPerBank || !program.isUsable())
        return false;
    auto copy = std::make_shared<Program>();
    copy->copyFrom(program);
    image.setSlot(bank, slot, std::move(copy));
    return true;
}

} // namespace ProgramTransfer
