#include "app/ui/QtMenuPresenter.h"

#include "params/ui/QtValueMenuPresenter.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

int QtMenuPresenter::popUp(const ParameterMap::MenuItem& root, std::optional<QPoint> at)
{
    QMenu menu;
    ParamControl::buildMenu(menu, root);
    const QAction* chosen = menu.exec(at.value_or(QCursor::pos()));
    return chosen ? chosen->data().toInt() : -1;
}
