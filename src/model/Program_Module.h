#pragma once
#include "model/P2_program.h"

class EditSession;
struct ProgramClipboards;

// The program drag list and the refresh of the views that show a bank slot.
namespace Program_Module {

// Places of the drag list: 0 to 10000.
constexpr int DragListPlaces = 10001;
// Puts a new copy of program into the drag list (ProgramClipboards::dragged) at its
// count and counts it; false (nothing added, count unchanged) for no program, a program without
// a usable record or a full list.
bool DragProgram(ProgramClipboards& clipboards, const P2_program* program);

// Refreshes the views that show (bank, slot) of the session's bank image: its bank grid, and the bank
// manager's row while the manager shows that bank.
void BankList(EditSession& session, int bank, int slot);

} // namespace Program_Module
