/*
 * Appends an independent copy of a usable program at the drag list's next place, then advances the
 * list's count.
 */
#include "model/DragList.h"

#include "model/EditSession.h"
#include "model/ProgramList.h"

namespace DragList {

bool add(ProgramClipboards& clipboards, const Program* program)
{
    int& count = clipboards.draggedCount;
    if (!program || !program->isUsable() || count < 0 || count >= DragListPlaces)
        return false;
    auto copy = std::make_shared<Program>();
    copy->copyFrom(*program);
    ProgramList::put(clipboards.dragged, count, std::move(copy));
    // Counted only after the put; e.g. a count of 3 fills place 3 and becomes 4.
    ++count;
    return true;
}

} // namespace DragList
