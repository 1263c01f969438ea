#include "model/BankManagerRows.h"

#include "model/Declaration_Module.h"

namespace {
BankManagerRows defaultRows;
BankManagerRows* installed = nullptr;
} // namespace

BankManagerRows& BankManagerRows::current() { return installed ? *installed : defaultRows; }

void BankManagerRows::install(BankManagerRows* rows) { installed = rows; }

void BankManagerRows::refresh(int bank, int program)
{
    if (Declaration_Module::Win_Lib <= 0 || !Declaration_Module::IsInstrumentSlot(bank, program))
        return;
    BankManagerRows& rows = current();
    // The list may show another bank than the current one: only its own bank's rows change.
    if (rows.shownBank() != bank)
        return;
    const P2_programPtr p = Declaration_Module::P2_PROG(bank, program);
    if (!p || !p->OK())
        return;
    rows.setRow(program, QString::fromLatin1(p->Name()), p->Category());
}
