#pragma once
#include <QKeySequence>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenuBar;

// A window's menu bar written as one table: top-level menus, submenus, command items, separators
// and items without a caption, each entry with a unique name. A command item carries its
// command: choosing the item or typing its shortcut runs it on the window at once. Shortcuts
// are written in one form for every platform ("Cmd+Shift+G") and follow the platform's
// convention: Cmd is the Control key here and Command on macOS, Control is the Meta key, Option
// is Alt.
namespace MenuTable {

enum class Kind {
    Menu,      // top-level menu
    Submenu,   // submenu title inside a menu
    Item,      // command item
    Separator, // caption "-"
    Blank,     // item without a caption: no command
};

enum class Role { Plain, ApplicationMenu, Quit };

// One entry of window W's bar.
template <class W>
struct Entry {
    const char* name;
    const char* caption;  // "-" for a separator, empty for an untitled menu or blank item
    const char* shortcut; // empty for none
    const char* parent;   // menu or submenu the entry belongs to; empty for top-level menus
    Kind kind;
    // The item's command, run on the window; it tells whether it reports itself as handled.
    // An item without one is shown disabled.
    bool (*run)(W& window) = nullptr;
    Role role = Role::Plain;
};

// A shortcut text ("Cmd+Shift+Option+L", "Cmd+0", "Cmd+'") as a key sequence; empty for an
// empty text.
QKeySequence keySequence(const char* shortcut);

// An entry as the bar is built from it: its command bound to its window.
struct Bound {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* parent;
    Kind kind;
    Role role;
    std::function<void()> run; // empty: the item is disabled
};

// Builds the bar: the menus with their titles, the command items with their captions and
// shortcuts, each item's triggered running its command. Untitled menus and items without a
// caption carry no command and are not shown. Where the platform has no application menu,
// "Preferences" goes to the Edit menu (Quit stays in File, About in Help). Returns the command
// items by name.
std::map<QString, QAction*> build(QMenuBar* bar, const std::vector<Bound>& entries);

// Builds window's bar from its table. `around`, when given, runs each command (the window's
// own frame around a command, such as its error handling).
template <class W>
std::map<QString, QAction*> build(QMenuBar* bar, const std::vector<Entry<W>>& entries, W& window,
                                  std::function<void(const std::function<bool()>&)> around = {})
{
    std::vector<Bound> bound;
    bound.reserve(entries.size());
    for (const Entry<W>& e : entries) {
        std::function<void()> run;
        if (e.run && around)
            run = [command = e.run, &window, around] { around([command, &window] { return command(window); }); };
        else if (e.run)
            run = [command = e.run, &window] { command(window); };
        bound.push_back({e.name, e.caption, e.shortcut, e.parent, e.kind, e.role, std::move(run)});
    }
    return build(bar, bound);
}

// Runs the command of the item `name` (letter case aside) of a table on the window; false when
// no item of that name has a command, else what the command tells.
template <class W>
bool run(const std::vector<Entry<W>>& entries, const QString& name, W& window)
{
    for (const Entry<W>& e : entries)
        if (e.run && name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return e.run(window);
    return false;
}

} // namespace MenuTable
