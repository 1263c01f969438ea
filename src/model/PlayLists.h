#pragma once
#include "model/PlayListClass.h"

#include <array>

// The instrument's four play lists as the system holds them: lists 1-4 are elements 0-3.
namespace Vir2Module {
extern std::array<PlayListClass, PlayListClass::Lists> PLAY_LIST;
// Every play list empty again.
void resetPlayListsForTests();
} // namespace Vir2Module
