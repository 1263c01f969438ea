#pragma once
#include <QString>

// The bank manager window's program list as the bank image's write paths keep it current.
// The window hands its rows to the bank image while it is open (BankImage::setManagerRows);
// without them nothing is refreshed.
class BankManagerRows {
public:
    virtual ~BankManagerRows() = default;
    // The bank (0-7) whose programs the list shows; -1 while it shows none.
    virtual int shownBank() const { return -1; }
    // Rewrites the name and category columns of one program's row.
    virtual void setRow(int program, const QString& name, const QString& category)
    {
        (void)program;
        (void)name;
        (void)category;
    }
};
