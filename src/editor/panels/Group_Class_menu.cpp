// The group menu of the panels of groups 1-14: copy the group's values to that group's
// clipboard, paste them back into the edit buffer, or reset them to the program stored in the
// current bank slot. Paste and reset show the edit buffer anew and send it as one edit-buffer
// dump; no parameter change is sent for the pasted values.
#include "editor/panels/Group_Class.h"

#include "model/EditSession.h"
#include "model/Extra_FunctionsModule.h"
#include "params/Vir2Module.h"
#include "params/ui/QMenuPresenter.h"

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

void Group_Class::PopParMenu(int x, int y)
{
    (void)y;
    const int g = GroupType;
    if (g < 1 || g >= 15)
        return; // the sliders, external input, sequencer and miscellaneous panels have none
    const QString name = Vir2Module::GrpName(g);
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
        session_.buffer().Copy_Fun_Group(session_.clipboards(), g);
        break;
    case TagPaste:
        Extra_FunctionsModule::PasteGroup(session_, g);
        break;
    case TagReset:
        Extra_FunctionsModule::ResetGroup(session_, g);
        break;
    default:
        break;
    }
}
