#pragma once
#include "model/P2_program.h"

// The current bank slot and the program drag list.
namespace Program_Module {

// The current bank 0-7 and program 0-98 of that bank: the slot last selected, or named by a
// received bank select, program change or program dump.
extern int Cur_SBn;
extern int Cur_SPr;
// Number of programs gathered in Declaration_Module::drag_prg for the drag in progress.
extern int drag_prg_count;

// Places of the drag list: 0 to 10000.
constexpr int DragListPlaces = 10001;
// Puts a new copy of program into Declaration_Module::drag_prg at drag_prg_count and counts it;
// false (nothing added, count unchanged) for no program, a program without a usable record or a
// full list.
bool DragProgram(const P2_program* program);

// Refreshes the views that show (bank, slot) of the bank image: its bank grid, and the bank
// manager's row while the manager shows that bank.
void BankList(int bank, int slot);

void resetForTests();

} // namespace Program_Module
