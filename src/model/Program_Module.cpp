/*
 * Appends copies of programs to the drag list at its running count, and refreshes the views that
 * show one bank slot.
 */
#include "model/Program_Module.h"

#include "model/Declaration_Module.h"

namespace Program_Module {

bool DragProgram(ProgramClipboards& clipboards, const P2_program* program)
{
    int& count = clipboards.draggedCount;
    // Every check runs before the copy is made, so a refused program leaves both the list and the
    // count unchanged.
    if (!program || !program->OK() || count < 0 || count >= DragListPlaces)
        return false;
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(*program);
    Declaration_Module::PutInList(clipboards.dragged, count, std::move(copy));
    ++count;
    return true;
}

void BankList(EditSession& session, int bank, int slot)
{
    BankImage& image = session.bankImage();
    image.views().BankList(bank, slot);
    // The manager row is refreshed only while the manager flag is above zero.
    if (session.flags().bankManagerOpen > 0)
        image.refreshManagerRow(bank, slot, session.categoryNames());
}

} // namespace Program_Module
