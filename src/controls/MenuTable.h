#pragma once
#include <QKeySequence>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenuBar;

// A window's menu bar written as a table: top-level menus, submenus, command items, separators
// and items without a caption, each entry with a unique name. An item does nothing by itself:
// its name binds it to the window's handler of the same name. Shortcuts are written as the
// instrument's editor always wrote them ("Cmd+Shift+G") and follow the platform's convention:
// Cmd is the Control key here and Command on macOS, Control is the Meta key, Option is Alt.
namespace MenuTable {

enum class Kind {
    Menu,      // top-level menu
    Submenu,   // submenu title inside a menu
    Item,      // command item
    Separator, // caption "-"
    Blank,     // item without a caption: no command
};

enum class Role { Plain, ApplicationMenu, Quit };

struct Entry {
    const char* name;
    const char* caption;  // "-" for a separator, empty for an untitled menu or blank item
    const char* shortcut; // empty for none
    const char* parent;   // menu or submenu the entry belongs to; empty for top-level menus
    Kind kind;
    Role role = Role::Plain;
};

// A shortcut text ("Cmd+Shift+Option+L", "Cmd+0", "Cmd+'") as a key sequence; empty for an
// empty text.
QKeySequence keySequence(const char* shortcut);

// Builds the bar from its entries: the menus with their titles, the command items with their
// captions and shortcuts. Untitled menus and items without a caption carry no command and are not
// shown. Where the platform has no application menu, "Preferences" goes to the Edit menu (Quit
// stays in File, About in Help). Each command item is bound to `handler(name)`. Returns the
// command items by name.
std::map<QString, QAction*> build(QMenuBar* bar, const std::vector<Entry>& entries,
                                  const std::function<void(const QString& name)>& handler);

} // namespace MenuTable
