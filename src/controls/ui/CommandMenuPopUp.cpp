/*
 * Builds a temporary QMenu from a CommandMenu, runs it modally at a screen point, and maps the
 * QAction that comes back to its item's command.
 */
#include "controls/ui/CommandMenuPopUp.h"

#include "controls/ui/MenuText.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace CommandMenuPopUp {

std::function<void()> choose(const CommandMenu& menu, QPoint at)
{
    QMenu shown;
    // exec returns only the QAction, so each action is paired with the item it came from.
    std::vector<std::pair<const QAction*, const CommandMenuItem*>> actions;
    for (const CommandMenuItem& item : menu) {
        if (item.isSeparator()) {
            shown.addSeparator();
            continue;
        }
        QAction* action = shown.addAction(MenuText::asWritten(item.text));
        // Only checked items are made checkable, so unchecked items show no mark at all.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(bool(item.run));
        actions.emplace_back(action, &item);
    }
    const QAction* chosen = shown.exec(at);
    for (const auto& [action, item] : actions)
        if (chosen && action == chosen)
            return item->run;
    return {};
}

void run(const CommandMenu& menu, QPoint at)
{
    if (const std::function<void()> command = choose(menu, at))
        command();
}

} // namespace CommandMenuPopUp
