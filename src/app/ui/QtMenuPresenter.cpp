/*
 * Presents program menus as Qt menus: a value menu returns the chosen item's stored int, a command
 * menu returns the chosen command as a callable.
 */
#include "app/ui/QtMenuPresenter.h"

#include "controls/ui/CommandMenuPopUp.h"
#include "params/ui/QtValueMenuPresenter.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

int QtMenuPresenter::popUp(const ParameterMap::MenuItem& root, std::optional<QPoint> at)
{
    QMenu menu;
    ParamControl::buildMenu(menu, root);
    const QAction* chosen = menu.exec(at.value_or(QCursor::pos()));
    // -1 when the menu is dismissed.
    return chosen ? chosen->data().toInt() : -1;
}

std::function<void()> QtMenuPresenter::choose(const CommandMenu& menu, std::optional<QPoint> at)
{
    return CommandMenuPopUp::choose(menu, at.value_or(QCursor::pos()));
}
