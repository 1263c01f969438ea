#pragma once
#include "model/Program.h"

#include <vector>

// The growable program lists (clipboards, drag lists, the top offspring): a list holds its
// programs at indexes 0 to its count - 1, and a place it does not reach reads as no program.
namespace ProgramList {

// Puts program at index of list, growing the list when needed (a negative index is ignored).
void put(std::vector<ProgramPtr>& list, int index, ProgramPtr program);
// The entry at index, null when the list is shorter (or the index negative).
ProgramPtr at(const std::vector<ProgramPtr>& list, int index);

} // namespace ProgramList
