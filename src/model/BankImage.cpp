#include "model/BankImage.h"

namespace {

bool inImage(int bank, int program)
{
    return bank >= 0 && bank <= BankImage::BankBound && program >= 0 && program <= BankImage::ProgramBound;
}

} // namespace

P2_programPtr BankImage::slot(int bank, int program) const
{
    return inImage(bank, program) ? slots_[std::size_t(bank)][std::size_t(program)] : nullptr;
}

void BankImage::setSlot(int bank, int program, P2_programPtr value)
{
    if (inImage(bank, program))
        slots_[std::size_t(bank)][std::size_t(program)] = std::move(value);
}

void BankImage::refreshManagerRow(int bank, int program, const PROG_Lib_Module::CategoryNames& names)
{
    if (!isInstrumentSlot(bank, program))
        return;
    BankManagerRows& rows = managerRows();
    // The list may show another bank than the current one: only its own bank's rows change.
    if (rows.shownBank() != bank)
        return;
    const P2_programPtr p = slot(bank, program);
    if (!p || !p->OK())
        return;
    rows.setRow(program, QString::fromLatin1(p->Name()), p->Category(names));
}
