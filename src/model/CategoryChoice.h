#pragma once
#include "model/ListKind.h"
#include "model/ProgramCategories.h"
#include "params/MenuItem.h"

class EditSession;

// The category menu of a program and what a choice from it does.
namespace CategoryChoice {

// The category menu as data: a root holding 26 items in category order, the text of item c
// names[c] and its tag c.
ParameterMap::MenuItem menu(const ProgramCategories::CategoryNames& names);
// Applies a category chosen from the menu for the session's edit buffer (EditBuffer: the edit
// buffer takes the category and is sent and shown) or a slot of its bank image (BankSlot: the
// slot's program takes it and is written to that slot of the instrument; outside the instrument's
// slots only the bank image's program takes it). Every list that names the slot hears of it.
// Returns false, changing nothing, for any other list, a category outside 0-25, or a slot without
// a usable program. The rename and write dialogs handle their choice themselves.
bool apply(EditSession& session, ListKind list, int category, int bank, int program);

} // namespace CategoryChoice
