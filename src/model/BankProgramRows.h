#pragma once
#include "model/BankSlotWatch.h"
#include "model/ProgramCategories.h"

#include <QString>

class BankImage;

// The rows of a list that shows the programs of one bank (a name and a category each), as the
// bank image keeps them current: while an object lives, each slot that changes in the bank the
// list shows rewrites its program's row (a slot without a usable program leaves its row alone),
// and a bank changed as a whole rewrites every row (blank for a slot without a usable program, as
// the list shows it). Categories are named from `names`. The bank manager's bank list makes its
// rows as the window opens and drops them as it closes for good.
class BankProgramRows {
public:
    BankProgramRows(const BankImage& image, const ProgramCategories::CategoryNames& names);
    virtual ~BankProgramRows() = default;
    BankProgramRows(const BankProgramRows&) = delete;
    BankProgramRows& operator=(const BankProgramRows&) = delete;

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
