#include "app/ui/MenuPresenterQt.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {

void fill(QMenu& menu, const Vir2Module::MenuItem& node)
{
    for (const Vir2Module::MenuItem& child : node.children) {
        if (child.isSubmenu()) {
            QMenu* sub = menu.addMenu(child.text);
            fill(*sub, child);
        } else if (child.text == QLatin1String("-")) {
            menu.addSeparator();
        } else {
            QAction* action = menu.addAction(child.text);
            action->setData(child.tag);
        }
    }
}

} // namespace

int MenuPresenterQt::popUp(const Vir2Module::MenuItem& root, std::optional<QPoint> at)
{
    QMenu menu;
    fill(menu, root);
    const QAction* chosen = menu.exec(at.value_or(QCursor::pos()));
    return chosen ? chosen->data().toInt() : -1;
}
