#pragma once
#include "model/Program.h"

struct ProgramClipboards;

// The program drag list.
namespace DragList {

// Places of the drag list: 0 to 10000.
constexpr int DragListPlaces = 10001;
// Puts a new copy of program into the drag list (ProgramClipboards::dragged) at its
// count and counts it; false (nothing added, count unchanged) for no program, a program without
// a usable record or a full list.
bool add(ProgramClipboards& clipboards, const Program* program);

} // namespace DragList
