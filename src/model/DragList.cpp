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
    ++count;
    return true;
}

void refreshSlot(EditSession& session, int bank, int slot)
{
    BankImage& image = session.bankImage();
    image.views().showSlot(bank, slot);
    image.refreshManagerRow(bank, slot, session.categoryNames());
    image.tellWatches(bank, slot);
}

} // namespace DragList
