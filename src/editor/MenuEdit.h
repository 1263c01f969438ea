#pragma once
#include "controls/MenuTable.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenuBar;

// The menu bar of the editor window: eleven top-level menus (two untitled and empty), 64 command
// items, four submenus, 16 separators and seven items without a caption, each entry with a
// unique name, in the form of MenuTable; each item binds to the window's handler of the same name.
namespace MenuEdit {

// The table's form and its builder, shared with the other windows' bars.
using Kind = MenuTable::Kind;
using Role = MenuTable::Role;
using Entry = MenuTable::Entry;
using MenuTable::build;
using MenuTable::keySequence;

// Every entry of the bar in building order: each top-level menu followed by its entries, each
// submenu title followed by its items.
const std::vector<Entry>& entries();

// Builds the bar: the menus with their titles, the command items with their captions and
// shortcuts. Untitled menus and items without a caption carry no command and are not shown.
// Where the platform has no application menu, "Preferences" goes to the Edit menu (Quit stays
// in File, About in Help). Each command item is bound to `handler(name)`. Returns the command
// items by name.
std::map<QString, QAction*> build(QMenuBar* bar, const std::function<void(const QString& name)>& handler);

} // namespace MenuEdit
