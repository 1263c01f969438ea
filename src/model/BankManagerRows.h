#pragma once
#include "model/BankSlotWatch.h"
#include "model/ProgramCategories.h"

#include <QString>

class BankImage;

// The bank manager window's program list as the bank image keeps it current: while an object
// lives, each slot that changes in the bank the list shows rewrites its program's row (a slot
// without a usable program leaves its row alone), and a bank changed as a whole rewrites every
// row (blank for a slot without a usable program, as the list shows it). Categories are named
// from `names`. The window makes its rows as it opens and drops them as it closes for good.
class BankManagerRows {
public:
    BankManagerRows(const BankImage& image, const ProgramCategories::CategoryNames& names);
    virtual ~BankManagerRows() = default;
    BankManagerRows(const BankManagerRows&) = delete;
    BankManagerRows& operator=(const BankManagerRows&) = delete;

    // The bank (0-7) whose programs the list shows; -1 while it shows none.
    virtual int shownBank() const { return -1; }
    // Rewrites the name and category columns of one program's row.
    virtual void setRow(int program, const QString& name, const QString& category)
    {
        (void)program;
        (void)name;
        (void)category;
    }

private:
    void slotsChanged(int bank, int program);

    const BankImage& image_;
    const ProgramCategories::CategoryNames& names_;
    BankSlotWatch watch_;
};
