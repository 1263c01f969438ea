// The group_ menu of the panels of groups 1-14: copy the group_'s values to that group_'s
// clipboard, paste them back into the edit buffer, or reset them to the program stored in the
// current bank slot. Paste and reset show the edit buffer anew and send it as one edit-buffer
// dump; no parameter change is sent for the pasted values.
#include "editor/panels/GroupPanel.h"

#include "controls/ui/CommandMenuPopUp.h"
#include "model/EditSession.h"
#include "model/GroupClipboard.h"
#include "params/ParameterMap.h"
#include "params/ui/QtValueMenuPresenter.h"

void GroupPanel::popUpGroupMenu(int x, int y)
{
    (void)y;
    const int g = group_;
    if (g < 1 || g >= 15)
        return; // the sliders, external input, sequencer and miscellaneous panels have none
    const QString name = ParameterMap::groupTitle(g);
    const CommandMenu menu = {
        {QStringLiteral("Copy ") + name, [this, g] { session_.buffer().copyGroup(session_.clipboards(), g); }},
        {QStringLiteral("Paste ") + name, [this, g] { GroupClipboard::pasteGroup(session_, g); }},
        CommandMenuItem::separator(),
        {QStringLiteral("Reset ") + name, [this, g] { GroupClipboard::resetGroup(session_, g); }}};
    CommandMenuPopUp::run(menu, ParamControl::takePopupPosition() - QPoint(x, 0));
}
