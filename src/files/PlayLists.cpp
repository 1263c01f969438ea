/*
 * One shared array of PlayListClass::Lists play lists, defined here for all users.
 */
#include "files/PlayLists.h"

namespace Vir2Module {
std::array<PlayListClass, PlayListClass::Lists> PLAY_LIST;
} // namespace Vir2Module
