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

ConstProgramPtr BankImage::slot(int bank, int program) const
{
    return inImage(bank, program) ? slots_[std::size_t(bank)][std::size_t(program)] : nullptr;
}

void BankImage::setSlot(int bank, int program, ProgramPtr value)
{
    if (!inImage(bank, program))
        return;
    slots_[std::size_t(bank)][std::size_t(program)] = std::move(value);
    written(bank, program);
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
    written(bank, program);
}

void BankImage::changeBank(int bank, const std::function<void()>& change)
{
    if (bank == heldBank_) {
        change(); // part of the change of the same bank that runs around it, which tells
        return;
    }
    const int outerBank = std::exchange(heldBank_, bank);
    const bool outerWritten = std::exchange(heldBankWritten_, false);
    // The outer hold comes back however `change` ends: an exception must not leave this bank
    // held, which would mute its notices from then on.
    const auto release = [&] {
        const bool changed = std::exchange(heldBankWritten_, outerWritten);
        heldBank_ = outerBank;
        if (changed)
            tell(bank, BankSlotWatch::WholeBank);
    };
    try {
        change();
    } catch (...) {
        release();
        throw;
    }
    release();
}

void BankImage::clear()
{
    for (int b = 0; b <= BankBound; ++b)
        changeBank(b, [this, b] {
            for (int p = 0; p <= ProgramBound; ++p)
                if (slots_[std::size_t(b)][std::size_t(p)])
                    setSlot(b, p, nullptr);
        });
}

void BankImage::redrawBank(int bank) const
{
    if (inImage(bank, 0))
        tell(bank, BankSlotWatch::WholeBank);
}

void BankImage::addWatch(const BankSlotWatch* watch) const { watches_.push_back(watch); }

void BankImage::removeWatch(const BankSlotWatch* watch) const { std::erase(watches_, watch); }

void BankImage::written(int bank, int program)
{
    if (bank == heldBank_)
        heldBankWritten_ = true;
    else
        tell(bank, program);
}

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
