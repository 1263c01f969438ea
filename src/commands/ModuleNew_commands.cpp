#include "commands/CommandDispatch.h"
#include "commands/CommandTargets.h"
#include "commands/ModPop.h"

namespace ModuleNew {

// The exact codes come first, so Genetics, Morpher and PhantomBanks never reach the sequencer
// toolbar although they lie in its range.
void RouteCommand(int code)
{
    using CommandTargets::Target;
    switch (static_cast<CommandCode>(code)) {
    case CommandCode::Receive: ModPop::EditorsListMenu(QStringLiteral("Receive")); return;
    case CommandCode::Send: ModPop::EditorsListMenu(QStringLiteral("Send")); return;
    case CommandCode::Snapshot: ModPop::AccessPRO(code, 0, 0); return;
    case CommandCode::Write: ModPop::EditorsListMenu(QStringLiteral("Write")); return;
    case CommandCode::Genetics: ModPop::AccessPRO(code, 0, 0); return;
    case CommandCode::Global: ModPop::EditorsListMenu(QStringLiteral("Global")); return;
    case CommandCode::Morpher: ModPop::AccessPRO(code, 0, 0); return;
    case CommandCode::Nothing76:
    case CommandCode::Nothing74: return;
    case CommandCode::Piano: ModPop::EditorsListMenu(QStringLiteral("Piano")); return;
    case CommandCode::PhantomBanks: ModPop::AccessPRO(code, 0, 0); return;
    case CommandCode::Banks: ModPop::EditorsListMenu(QStringLiteral("Banks")); return;
    default: break;
    }
    if (code >= codeNumber(CommandCode::EditorPageFirst) && code <= codeNumber(CommandCode::EditorPageLast))
        CommandTargets::invoke(Target::EditorPage, code - codeNumber(CommandCode::EditorPageFirst));
    else if (code >= codeNumber(CommandCode::SequencerFirst) && code <= codeNumber(CommandCode::SequencerLast))
        CommandTargets::invoke(Target::SequencerToolbar, code);
    else if (code == codeNumber(CommandCode::LastChanged))
        CommandTargets::invoke(Target::LastChangedPage);
}

} // namespace ModuleNew
