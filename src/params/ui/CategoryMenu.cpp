#include "params/ui/CategoryMenu.h"

#include "model/Declaration_Module.h"
#include "params/MenuItem.h"

namespace Declaration_Module {

int PopCatMenu(const QString& tag, int bank, int program)
{
    const Vir2Module::MenuItem root = PopCatMenuItems(session().categoryNames());
    const int chosen = Vir2Module::valueMenuPresenter().popUp(root, 0);
    if (!root.offers(chosen))
        return -1;
    ApplyCatChoice(session(), tag, chosen, bank, program);
    return chosen;
}

} // namespace Declaration_Module
