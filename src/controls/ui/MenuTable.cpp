/*
 * Builds a Qt menu bar from a flat table walked in order, so each entry's parent menu must come
 * before it; menus are kept by name for later entries, items are returned by name, and where there
 * is no application menu Preferences is held back and added to the Edit menu at the end.
 */
#include "controls/ui/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace MenuTable {

namespace {

// The key code of a shortcut's last part: an apostrophe, or one letter (either case) or digit;
// anything else gives 0, which makes the sequence empty.
int keyOf(const QString& key)
{
    if (key == QLatin1String("'"))
        return Qt::Key_Apostrophe;
    if (key.size() == 1) {
        const QChar c = key.at(0).toUpper();
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            return Qt::Key_A + (c.unicode() - 'A');
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return Qt::Key_0 + (c.unicode() - '0');
    }
    return 0;
}

QAction::MenuRole menuRole(const Bound& e)
{
    if (e.role == Role::Quit)
        return QAction::QuitRole;
    if (e.role == Role::ApplicationMenu)
        return QLatin1String(e.name).endsWith(QLatin1String("About")) ? QAction::AboutRole
                                                                      : QAction::PreferencesRole;
    return QAction::NoRole; // never guess a role from the caption
}

} // namespace

QKeySequence keySequence(const char* shortcut)
{
    const QString text = QString::fromLatin1(shortcut);
    if (text.isEmpty())
        return {};
    const QStringList parts = text.split(QLatin1Char('+'));
    int modifiers = 0;
    // Every part but the last is a modifier, and an unknown word is skipped. Example:
    // "Cmd+Shift+G" gives Ctrl, Shift and key G, which Qt treats as Command on macOS.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString& m = parts[i];
        if (m == QLatin1String("Cmd"))
            modifiers |= Qt::CTRL;
        else if (m == QLatin1String("Control"))
            modifiers |= Qt::META;
        else if (m == QLatin1String("Option"))
            modifiers |= Qt::ALT;
        else if (m == QLatin1String("Shift"))
            modifiers |= Qt::SHIFT;
    }
    const int key = keyOf(parts.last());
    return key ? QKeySequence(modifiers | key) : QKeySequence();
}

std::map<QString, QAction*> build(QMenuBar* bar, const std::vector<Bound>& bar_entries)
{
    std::map<QString, QMenu*> menus;
    std::map<QString, QAction*> items;
    QAction* preferences = nullptr;
    for (const Bound& e : bar_entries) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        // Top-level menus have no parent; every other entry looks its parent up by name among the
        // menus built so far.
        QMenu* parent = e.kind == Kind::Menu ? nullptr : menus[QString::fromLatin1(e.parent)];
        switch (e.kind) {
        case Kind::Menu: {
            auto* menu = new QMenu(caption, bar);
            menu->setObjectName(name);
            menus[name] = menu;
            if (!caption.isEmpty()) // the two untitled menus hold nothing and are not shown
                bar->addMenu(menu);
            break;
        }
        case Kind::Submenu: {
            QMenu* sub = parent->addMenu(caption);
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name);
            menus[name] = sub;
            break;
        }
        case Kind::Separator:
            parent->addSeparator()->setObjectName(name);
            break;
        case Kind::Blank:
            break; // carries no command: not shown
        case Kind::Item: {
            auto* action = new QAction(caption, bar);
            action->setObjectName(name);
            action->setShortcut(keySequence(e.shortcut));
            // The shortcut works anywhere in the window holding the bar, not only while the menu
            // is open.
            action->setShortcutContext(Qt::WindowShortcut);
            action->setMenuRole(menuRole(e));
            if (e.run)
                QObject::connect(action, &QAction::triggered, bar, e.run);
            else
                action->setEnabled(false);
            items[name] = action;
#ifndef Q_OS_MACOS
            // No application menu here: Preferences goes to the Edit menu.
            if (e.role == Role::ApplicationMenu && action->menuRole() == QAction::PreferencesRole) {
                preferences = action;
                // Leaves the switch so the item is not added to its own menu here; it is still
                // returned in items.
                break;
            }
#endif
            parent->addAction(action);
            break;
        }
        }
    }
    // Only the last Preferences item is kept, and without a menu named EditMenu it joins no menu.
    if (preferences && menus.count(QStringLiteral("EditMenu"))) {
        QMenu* edit = menus[QStringLiteral("EditMenu")];
        edit->addSeparator();
        edit->addAction(preferences);
    }
    return items;
}

} // namespace MenuTable
