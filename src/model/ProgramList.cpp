/*
 * Stores and fetches program pointers by index in a growable list; a negative or unreached index
 * reads as null.
 */
#include "model/ProgramList.h"

namespace ProgramList {

void put(std::vector<ProgramPtr>& list, int index, ProgramPtr program)
{
    if (index < 0)
        return;
    // Growing to index + 1 fills the gap with nulls: put at 5 into a list of 2 leaves 2-4 null.
    if (std::size_t(index) >= list.size())
        list.resize(std::size_t(index) + 1);
    list[std::size_t(index)] = std::move(program);
}

ProgramPtr at(const std::vector<ProgramPtr>& list, int index)
{
    if (index < 0 || std::size_t(index) >= list.size())
        return nullptr;
    return list[std::size_t(index)];
}

} // namespace ProgramList
