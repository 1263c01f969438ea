#pragma once
#include "model/ListKind.h"

class EditSession;

namespace CategoryMenu {

// The category menu of the session: its 26 category names in category order, popped up at the pointer (or
// at the position the caller set with ParamControl::setPopupPosition) through the value menus'
// presenter of the parameter entries its edit buffer is shown in (none before the parameter
// map is loaded: the menu is dismissed). The choice acts by list: EditBuffer gives the
// session's edit buffer the category and sends it whole to the instrument's edit buffer;
// BankSlot gives the program in bank slot (bank, program) the category and writes it into that
// slot of the instrument. For RenameDialog and WriteDialog (which keep the category until they
// are confirmed) and any other list the choice is only returned.
// Returns the chosen category 0-25, or -1 when the menu is dismissed (nothing changes then).
int popUpCategories(EditSession& session, ListKind list, int bank, int program);

} // namespace CategoryMenu
