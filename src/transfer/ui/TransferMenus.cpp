#include "transfer/ui/TransferMenus.h"

#include "editor/EditorTargets.h"
#include "transfer/ui/M_REC.h"
#include "transfer/ui/M_TRN.h"

namespace TransferMenus {

void install()
{
    EditorTargets::M_REC = [](int kind) { M_REC::ShowMe(kind); };
    EditorTargets::M_TRN = [] { M_TRN::ShowMe(); };
}

} // namespace TransferMenus
