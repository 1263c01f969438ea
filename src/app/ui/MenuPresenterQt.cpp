/*
 * Shows a program menu tree as a modal QMenu at the given point, or at the cursor when none is
 * given.
 */
#include "app/ui/MenuPresenterQt.h"

#include "params/ui/QMenuPresenter.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

int MenuPresenterQt::popUp(const Vir2Module::MenuItem& root, std::optional<QPoint> at)
{
    QMenu menu;
    ParamControl::buildMenu(menu, root);
    const QAction* chosen = menu.exec(at.value_or(QCursor::pos()));
    // Dismissing the menu gives -1; otherwise the chosen item's stored int.
    return chosen ? chosen->data().toInt() : -1;
}
