#include "model/BankImage.h"

#include "model/BankSlotWatch.h"

#include <algorithm>
#include <utility>

namespace {

bool inImage(int bank, int program)
{
    return bank >= 0 && bank <= BankImage::BankBound && program >= 0 && program <= BankImage::ProgramBound;
}

} // namespace

BankImage& BankImage::operator=(BankImage&& other) noexcept
{
    slots_ = std::move(other.slots_);
    return *this;
}

ProgramPtr BankImage::slot(int bank, int program) const
{
    return inImage(bank, program) ? slots_[std::size_t(bank)][std::size_t(program)] : nullptr;
}

void BankImage::setSlot(int bank, int program, ProgramPtr value)
{
    if (!inImage(bank, program))
        return;
    slots_[std::size_t(bank)][std::size_t(program)] = std::move(value);
    tell(bank, program);
}

void BankImage::changeSlot(int bank, int program, const std::function<void(Program&)>& change)
{
    if (!inImage(bank, program))
        return;
    ProgramPtr& held = slots_[std::size_t(bank)][std::size_t(program)];
    if (!held)
        held = std::make_shared<Program>();
    // The program stays the object it was: whoever holds it sees the change too.
    const ProgramPtr kept = held;
    change(*kept);
    tell(bank, program);
}

void BankImage::changeBank(int bank, const std::function<bool()>& change)
{
    const int outer = std::exchange(heldBank_, bank);
    const bool changed = change();
    heldBank_ = outer;
    if (changed && outer != bank && inImage(bank, 0))
        tell(bank, BankSlotWatch::WholeBank);
}

void BankImage::redrawBank(int bank) const
{
    if (inImage(bank, 0))
        tell(bank, BankSlotWatch::WholeBank);
}

void BankImage::addWatch(const BankSlotWatch* watch) const { watches_.push_back(watch); }

void BankImage::removeWatch(const BankSlotWatch* watch) const { std::erase(watches_, watch); }

void BankImage::tell(int bank, int program) const
{
    if (bank == heldBank_)
        return;
    // A list that goes while it is told takes its watch back: the others are still told.
    const std::vector<const BankSlotWatch*> watches = watches_;
    for (const BankSlotWatch* w : watches)
        if (std::find(watches_.begin(), watches_.end(), w) != watches_.end())
            w->tell(bank, program);
}
