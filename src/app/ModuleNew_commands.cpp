#include "app/CommandDispatch.h"
#include "app/CommandTargets.h"
#include "app/ModPop.h"
#include "app/ModuleNew.h"

namespace ModuleNew {

// The router of command codes that buttons and the page bar send. The exact codes come first,
// so 503, 505 and 508 never reach the sequencer toolbar although they lie in 500-520.
void RouteCommand(int code)
{
    using CommandTargets::Target;
    switch (code) {
    case 71: ModPop::EditorsListMenu(QStringLiteral("Receive")); return;
    case 70: ModPop::EditorsListMenu(QStringLiteral("Send")); return;
    case 800: ModPop::AccessPRO(800, 0, 0); return;
    case 104: ModPop::EditorsListMenu(QStringLiteral("Write")); return;
    case 503: ModPop::AccessPRO(503, 0, 0); return;
    case 106: ModPop::EditorsListMenu(QStringLiteral("Global")); return;
    case 505: ModPop::AccessPRO(505, 0, 0); return;
    case 76:
    case 74: return;
    case 200: ModPop::EditorsListMenu(QStringLiteral("Piano")); return;
    case 508: ModPop::AccessPRO(508, 0, 0); return;
    case 99: ModPop::EditorsListMenu(QStringLiteral("Banks")); return;
    default: break;
    }
    if (code >= 1000 && code <= 1020)
        CommandTargets::invoke(Target::EditorPage, code - 1000);
    else if (code >= 500 && code <= 520)
        CommandTargets::invoke(Target::SequencerToolbar, code);
    else if (code == 776)
        CommandTargets::invoke(Target::LastChangedPage);
}

} // namespace ModuleNew
