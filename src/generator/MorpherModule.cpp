/*
 * Defines the shared morph step array; resetForTests nulls every slot.
 */
#include "generator/MorpherModule.h"

namespace MorpherModule {

std::array<P2_programPtr, MorphersUpper + 1> Morphers;

void resetForTests() { Morphers.fill(nullptr); }

} // namespace MorpherModule
