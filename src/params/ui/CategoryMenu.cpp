#include "params/ui/CategoryMenu.h"

#include "model/CategoryChoice.h"
#include "model/EditSession.h"
#include "params/MenuItem.h"
#include "params/ParameterEntries.h"

namespace CategoryMenu {

int popUpCategories(EditSession& session, ListKind list, int bank, int program)
{
    const ParameterMap::MenuItem root = CategoryChoice::menu(session.categoryNames());
    // Popped up through the presenter of the entries the edit buffer is shown in.
    const ParameterEntries* shown = session.entries();
    const int chosen = shown ? shown->valueMenus().popUp(root, 0) : -1;
    if (!root.offers(chosen))
        return -1;
    CategoryChoice::apply(session, list, chosen, bank, program);
    return chosen;
}

} // namespace CategoryMenu
