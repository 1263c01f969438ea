#include "model/BankImage.h"

#include "model/BankSlotWatch.h"

#include <algorithm>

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

void BankImage::addWatch(const BankSlotWatch* watch) const { watches_.push_back(watch); }

void BankImage::removeWatch(const BankSlotWatch* watch) const { std::erase(watches_, watch); }

void BankImage::tellWatches(int bank, int program) const
{
    // A list that goes while it is told takes its watch back: the others are still told.
    const std::vector<const BankSlotWatch*> watches = watches_;
    for (const BankSlotWatch* w : watches)
        if (std::find(watches_.begin(), watches_.end(), w) != watches_.end())
            w->tell(bank, program);
}
