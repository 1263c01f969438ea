#pragma once
#include "model/Program.h"

class EditSession;
struct ProgramClipboards;

// The program drag list and the refresh of the views that show a bank slot.
namespace DragList {

// Places of the drag list: 0 to 10000.
constexpr int DragListPlaces = 10001;
// Puts a new copy of program into the drag list (ProgramClipboards::dragged) at its
// count and counts it; false (nothing added, count unchanged) for no program, a program without
// a usable record or a full list.
bool add(ProgramClipboards& clipboards, const Program* program);

// Refreshes the views that show (bank, slot) of the session's bank image: its bank grid, the bank
// manager's row while the manager shows that bank, and every other list that watches the image.
void refreshSlot(EditSession& session, int bank, int slot);

} // namespace DragList
