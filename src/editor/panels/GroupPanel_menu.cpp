// The group_ menu of the panels of groups 1-14: copy the group_'s values to that group_'s
// clipboard, paste them back into the edit buffer, or reset them to the program stored in the
// current bank slot. Paste and reset show the edit buffer anew and send it as one edit-buffer
// dump; no parameter change is sent for the pasted values.
#include "editor/panels/GroupPanel.h"

#include "model/EditSession.h"
#include "model/GroupClipboard.h"
#include "params/ParameterMap.h"
#include "params/ui/QtValueMenuPresenter.h"

#include <QAction>
#include <QMenu>

namespace {

enum MenuTag { TagCopy = 1, TagPaste = 2, TagReset = 4 };

QAction* addItem(QMenu& menu, const QString& text, int tag)
{
    QAction* action = menu.addAction(text);
    action->setData(tag);
    return action;
}

} // namespace

void GroupPanel::popUpGroupMenu(int x, int y)
{
    (void)y;
    const int g = group_;
    if (g < 1 || g >= 15)
        return; // the sliders, external input, sequencer and miscellaneous panels have none
    const QString name = ParameterMap::groupTitle(g);
    QMenu menu(this);
    addItem(menu, QStringLiteral("Copy ") + name, TagCopy);
    addItem(menu, QStringLiteral("Paste ") + name, TagPaste);
    menu.addSeparator();
    addItem(menu, QStringLiteral("Reset ") + name, TagReset);

    const QAction* chosen = menu.exec(ParamControl::takePopupPosition() - QPoint(x, 0));
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case TagCopy:
        session_.buffer().copyGroup(session_.clipboards(), g);
        break;
    case TagPaste:
        GroupClipboard::pasteGroup(session_, g);
        break;
    case TagReset:
        GroupClipboard::resetGroup(session_, g);
        break;
    default:
        break;
    }
}
