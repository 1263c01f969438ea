/*
 * Defines the four global play lists and a test reset that replaces each one with a
 * default-constructed list.
 */
#include "model/PlayLists.h"

namespace Vir2Module {
std::array<PlayListClass, PlayListClass::Lists> PLAY_LIST;

void resetPlayListsForTests()
{
    for (PlayListClass& list : PLAY_LIST)
        list = PlayListClass();
}
} // namespace Vir2Module
