#include "model/Program_Module.h"

#include "model/BankManagerRows.h"
#include "model/BankViews.h"
#include "model/Declaration_Module.h"

namespace Program_Module {

int Cur_SBn = 0;
int Cur_SPr = 0;
int drag_prg_count = 0;

bool DragProgram(const P2_program* program)
{
    if (!program || !program->OK() || drag_prg_count < 0 || drag_prg_count >= DragListPlaces)
        return false;
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(*program);
    Declaration_Module::PutInList(Declaration_Module::drag_prg, drag_prg_count, std::move(copy));
    ++drag_prg_count;
    return true;
}

void BankList(int bank, int slot)
{
    BankViews::current().BankList(bank, slot);
    BankManagerRows::refresh(bank, slot);
}

void resetForTests()
{
    Cur_SBn = 0;
    Cur_SPr = 0;
    drag_prg_count = 0;
}

} // namespace Program_Module
