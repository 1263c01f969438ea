#include "controls/DialogNotice.h"

#include "controls/MOKBox.h"
#include "model/Declaration_Module.h"


void DialogNotice::Notice(const QString& text)
{
    ZZZZZ::MOKBox(text, false, true, false);
}

int DialogNotice::Question(const QString& text, bool showCancel, bool showOK, bool showNO)
{
    ZZZZZ::MOKBox(text, showCancel, showOK, showNO);
    return Declaration_Module::OKSelect;
}
