#pragma once
#include "controls/ui/MenuTable.h"

#include <vector>

class EditorWindow;

// The menu bar of the editor window: eleven top-level menus (two untitled and empty), 64 command
// items, four submenus, 16 separators and seven items without a caption, each entry with a
// unique name and each item with its command, in the form of MenuTable.
namespace EditorMenus {

using Kind = MenuTable::Kind;
using Role = MenuTable::Role;
using Entry = MenuTable::Entry<EditorWindow>;
using MenuTable::keySequence;

// Every entry of the bar in building order: each top-level menu followed by its entries, each
// submenu title followed by its items.
const std::vector<Entry>& entries();

} // namespace EditorMenus
