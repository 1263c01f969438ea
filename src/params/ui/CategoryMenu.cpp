#include "params/ui/CategoryMenu.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "params/MenuItem.h"
#include "params/ParameterEntries.h"

namespace Declaration_Module {

int PopCatMenu(EditSession& session, const QString& tag, int bank, int program)
{
    const Vir2Module::MenuItem root = PopCatMenuItems(session.categoryNames());
    // Popped up through the presenter of the entries the edit buffer is shown in.
    const ParameterEntries* shown = session.entries();
    const int chosen = shown ? shown->valueMenus().popUp(root, 0) : -1;
    if (!root.offers(chosen))
        return -1;
    ApplyCatChoice(session, tag, chosen, bank, program);
    return chosen;
}

} // namespace Declaration_Module
