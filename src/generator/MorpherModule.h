#pragma once
#include "model/P2_program.h"

#include <array>

// The steps of the last morph: programs 0 to 100 lead from program A to program B. Only the
// generator's morph writes them (a new program object for every step of every morph); the
// morpher panel sends the step the user is on and the graph draws it. Indexes 101-127 stay
// empty.
namespace MorpherModule {

constexpr int MorphersUpper = 127;
constexpr int LastStep = 100;

extern std::array<P2_programPtr, MorphersUpper + 1> Morphers;

void resetForTests();

} // namespace MorpherModule
