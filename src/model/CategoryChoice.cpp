/*
 * Builds the category menu and applies a chosen category either to the session's edit buffer,
 * which is then sent, or to a slot of the bank image.
 */
#include "model/CategoryChoice.h"

#include "model/BankImage.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

namespace CategoryChoice {

ParameterMap::MenuItem menu(const ProgramCategories::CategoryNames& names)
{
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    root.children.reserve(Program::CategoryCount);
    for (int c = 0; c < Program::CategoryCount; ++c)
        root.children.push_back(ParameterMap::MenuItem::item(names[std::size_t(c)], c));
    return root;
}

bool apply(EditSession& session, ListKind list, int category, int bank, int program)
{
    // Categories outside 0 to CategoryCount - 1 are rejected before anything changes.
    if (category < 0 || category >= Program::CategoryCount)
        return false;
    if (list == ListKind::EditBuffer) {
        Program& edit = session.buffer();
        edit.setCategory(category);
        return ProgramTransfer::sendToEditBuffer(session, edit, true);
    }
    if (list == ListKind::BankSlot) {
        BankImage& image = session.bankImage();
        const ConstProgramPtr slot = image.slot(bank, program);
        // An empty slot, or one without a usable program, is left as it is.
        if (!slot || !slot->isUsable())
            return false;
        // Outside the instrument's slots only the bank image's program changes.
        if (!BankImage::isInstrumentSlot(bank, program)) {
            image.changeSlot(bank, program, [category](Program& held) { held.setCategory(category); });
            return true;
        }
        // For an instrument slot the held program is not touched here: a copy takes the category
        // and writeToSlot is handed that copy.
        Program chosen;
        chosen.copyFrom(*slot);
        chosen.setCategory(category);
        ProgramTransfer::writeToSlot(session, chosen, bank, program);
        return true;
    }
    return false;
}

} // namespace CategoryChoice
