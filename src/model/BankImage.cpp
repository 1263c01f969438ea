#include "model/BankImage.h"

namespace {

bool inImage(int bank, int program)
{
    return bank >= 0 && bank <= BankImage::BankBound && program >= 0 && program <= BankImage::ProgramBound;
}

} // namespace

ProgramPtr BankImage::slot(int bank, int program) const
{
    return inImage(bank, program) ? slots_[std::size_t(bank)][std::size_t(program)] : nullptr;
}

void BankImage::setSlot(int bank, int program, ProgramPtr value)
{
    if (inImage(bank, program))
        slots_[std::size_t(bank)][std::size_t(program)] = std::move(value);
}

void BankImage::refreshManagerRow(int bank, int program, const ProgramCategories::CategoryNames& names)
{
    if (!isInstrumentSlot(bank, program))
        return;
    BankManagerRows& rows = managerRows();
    // The list may show another bank than the current one: only its own bank's rows change.
    if (rows.shownBank() != bank)
        return;
    const ProgramPtr p = slot(bank, program);
    if (!p || !p->isUsable())
        return;
    rows.setRow(program, QString::fromLatin1(p->nameBytes()), p->categoryName(names));
}
