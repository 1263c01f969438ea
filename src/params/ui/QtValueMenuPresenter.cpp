#include "params/ui/QtValueMenuPresenter.h"

#include "controls/ui/MenuText.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include <optional>

namespace ParamControl {

namespace {

std::optional<QPoint> nextPosition;

} // namespace

void setPopupPosition(QPoint globalPosition)
{
    nextPosition = globalPosition;
}

void clearPopupPosition()
{
    nextPosition.reset();
}

QPoint takePopupPosition()
{
    const QPoint at = nextPosition.value_or(QCursor::pos());
    nextPosition.reset();
    return at;
}

void buildMenu(QMenu& menu, const ParameterMap::MenuItem& root)
{
    for (const ParameterMap::MenuItem& child : root.children) {
        if (child.isSubmenu()) {
            QMenu* sub = menu.addMenu(MenuText::asWritten(child.text));
            buildMenu(*sub, child);
        } else if (child.text == QLatin1String("-") && child.tag < 0) {
            menu.addSeparator();
        } else {
            QAction* action = menu.addAction(MenuText::asWritten(child.text));
            action->setData(child.tag);
        }
    }
}

int QtValueMenuPresenter::popUp(const ParameterMap::MenuItem& root, int shift)
{
    const QPoint at = takePopupPosition() - QPoint(shift, 0);
    QMenu menu;
    buildMenu(menu, root);
    if (menu.isEmpty())
        return -1; // nothing to choose from

    // The choice is the action the menu returns, or one triggered anywhere in its tree (a
    // submenu's item, or an item triggered by code, which ends the menu as a click does).
    QPointer<QAction> chosen;
    QPointer<QMenu> guard(&menu);
    const auto actions = menu.findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->menu() || !action->data().isValid())
            continue;
        QObject::connect(action, &QAction::triggered, &menu, [&chosen, guard, action] {
            chosen = action;
            if (guard)
                guard->close();
        });
    }
    if (QAction* picked = menu.exec(at); picked && picked->data().isValid())
        chosen = picked;
    if (!chosen)
        return -1;
    bool ok = false;
    const int tag = chosen->data().toInt(&ok);
    return ok ? tag : -1;
}

} // namespace ParamControl
