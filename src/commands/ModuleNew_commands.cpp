/*
 * Turns one numeric command code into one action. The switch handles the single codes, each
 * calling a command target or, for Send, sending the edit program. Codes it does not match then go
 * through the editor-page range, the sequencer range and finally LastChanged, and any other code
 * does nothing.
 */
#include "commands/CommandDispatch.h"
#include "commands/CommandTargets.h"
#include "model/Declaration_Module.h"
#include "model/ZZZZZ_programs.h"

namespace ModuleNew {

// The exact codes come first, so Genetics, Morpher and PhantomBanks never reach the sequencer
// toolbar although they lie in its range.
void RouteCommand(int code)
{
    using namespace CommandTargets;
    switch (static_cast<CommandCode>(code)) {
    case CommandCode::Receive: CommandTargets::invoke(Target::RequestEditBuffer); return;
    // Send is the only code that skips the command targets and calls ZZZZZ::Send_Edit_Program
    // directly.
    case CommandCode::Send: ZZZZZ::Send_Edit_Program(Declaration_Module::EVL_EDIT(), true); return;
    case CommandCode::Snapshot: CommandTargets::invoke(Target::AddSnapshot); return;
    case CommandCode::Write: CommandTargets::invoke(Target::WriteDialog); return;
    case CommandCode::Genetics: CommandTargets::invoke(Target::OrganizeEdit, GeneratorMode); return;
    case CommandCode::Global: CommandTargets::invoke(Target::GlobalSettings); return;
    case CommandCode::Morpher: CommandTargets::invoke(Target::OrganizeEdit, MorpherMode); return;
    // Returning here keeps these two codes out of the range checks below, so they do nothing.
    case CommandCode::Nothing76:
    case CommandCode::Nothing74: return;
    case CommandCode::Piano: CommandTargets::invoke(Target::Piano); return;
    case CommandCode::PhantomBanks: CommandTargets::invoke(Target::PhantomBanks); return;
    case CommandCode::Banks: CommandTargets::invoke(Target::OrganizeEdit, BankMode); return;
    default: break;
    }
    // An editor page gets an index counted from EditorPageFirst, so EditorPageFirst itself opens
    // page 0 and the next code opens page 1. The sequencer toolbar gets the raw code instead.
    if (code >= codeNumber(CommandCode::EditorPageFirst) && code <= codeNumber(CommandCode::EditorPageLast))
        CommandTargets::invoke(Target::EditorPage, code - codeNumber(CommandCode::EditorPageFirst));
    else if (code >= codeNumber(CommandCode::SequencerFirst) && code <= codeNumber(CommandCode::SequencerLast))
        CommandTargets::invoke(Target::SequencerToolbar, code);
    else if (code == codeNumber(CommandCode::LastChanged))
        CommandTargets::invoke(Target::LastChangedPage);
}

} // namespace ModuleNew
