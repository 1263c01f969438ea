#pragma once
#include "model/P2_program.h"

#include <array>

// The parameter-group clipboard of the parameter panels' Copy, Paste and Reset commands: one
// clipboard per group code, each holding a whole copy of the program it was copied from.
namespace Extra_FunctionsModule {

constexpr int GroupBound = 20;
extern std::array<P2_programPtr, GroupBound + 1> Copy_Group;
extern std::array<bool, GroupBound + 1> Copy_OK_GRP;

// "Paste <group>": the group from its clipboard into the edit buffer, shown and sent as one
// edit-buffer dump. False, changing nothing, when the group was never copied.
bool PasteGroup(int group);
// "Reset <group>": the group from the program of the current bank slot into the edit buffer,
// shown and sent. False, changing nothing, when that slot holds no usable program.
bool ResetGroup(int group);

void resetForTests();

} // namespace Extra_FunctionsModule
