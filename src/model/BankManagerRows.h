#pragma once
#include <QString>

// The bank manager window's program list as the bank image's write paths keep it current.
// The window installs itself while it exists; without one nothing is refreshed.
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

    static BankManagerRows& current();
    // nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(BankManagerRows* rows);

    // After (bank, program) of the bank image changed: while the bank manager is open and its
    // list shows that bank, the program's row takes the new name and category.
    static void refresh(int bank, int program);
};
