#pragma once
#include <functional>

class BankImage;

// Keeps a list that names bank slots current: while the watch lives, `changed` hears from the bank
// image of every slot whose program changed, as (bank, program), and of every bank replaced or
// changed as one, as (bank, WholeBank). A list holds its watch for as long as it can show slots;
// the bank image outlives it.
class BankSlotWatch {
public:
    static constexpr int WholeBank = -1;
    using Changed = std::function<void(int bank, int program)>;

    BankSlotWatch(const BankImage& image, Changed changed);
    ~BankSlotWatch();
    BankSlotWatch(const BankSlotWatch&) = delete;
    BankSlotWatch& operator=(const BankSlotWatch&) = delete;

    void tell(int bank, int program) const
    {
        if (changed_)
            changed_(bank, program);
    }

private:
    const BankImage& image_;
    Changed changed_;
};
