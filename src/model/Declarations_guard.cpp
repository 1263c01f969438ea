/*
 * Defines the echo guard flag, which starts lowered.
 */
#include "model/Declarations_guard.h"

namespace Declarations {

bool GONOT = false;

} // namespace Declarations
