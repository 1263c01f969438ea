#include "commands/CommandTargets.h"

#include <array>

namespace CommandTargets {

namespace {
std::array<Handler, std::size_t(Target::Count)> handlers;

std::size_t slot(Target t) { return std::size_t(t); }
} // namespace

void setHandler(Target target, Handler handler)
{
    if (target < Target::Count)
        handlers[slot(target)] = std::move(handler);
}

bool hasHandler(Target target)
{
    return target < Target::Count && bool(handlers[slot(target)]);
}

Handler handler(Target target)
{
    return hasHandler(target) ? handlers[slot(target)] : Handler();
}

bool invoke(Target target, Call& call)
{
    if (!hasHandler(target))
        return false;
    // A copy, so a handler may replace itself while it runs.
    const Handler h = handlers[slot(target)];
    h(call);
    return true;
}

bool invoke(Target target, int a, int b)
{
    Call call;
    call.a = a;
    call.b = b;
    return invoke(target, call);
}

const char* name(Target target)
{
    switch (target) {
    case Target::ShowMainWindow: return "ShowMainWindow";
    case Target::OrganizeEdit: return "OrganizeEdit";
    case Target::EditorPage: return "EditorPage";
    case Target::LastChangedPage: return "LastChangedPage";
    case Target::RequestEditBuffer: return "RequestEditBuffer";
    case Target::AddSnapshot: return "AddSnapshot";
    case Target::SnapshotWindow: return "SnapshotWindow";
    case Target::WriteDialog: return "WriteDialog";
    case Target::GlobalSettings: return "GlobalSettings";
    case Target::Piano: return "Piano";
    case Target::XYPad: return "XYPad";
    case Target::BankManager: return "BankManager";
    case Target::PhantomBanks: return "PhantomBanks";
    case Target::MidiSetup: return "MidiSetup";
    case Target::SaveAllDialog: return "SaveAllDialog";
    case Target::LoadAllDialog: return "LoadAllDialog";
    case Target::RenameDialog: return "RenameDialog";
    case Target::SaveProgramDialog: return "SaveProgramDialog";
    case Target::LoadProgramDialog: return "LoadProgramDialog";
    case Target::PhantomProgram: return "PhantomProgram";
    case Target::LibraryProgram: return "LibraryProgram";
    case Target::PatchMaker: return "PatchMaker";
    case Target::Seq_Lib_Win: return "Seq_Lib_Win";
    case Target::Flt_Lib_Win: return "Flt_Lib_Win";
    case Target::M_TRN: return "M_TRN";
    case Target::M_REC: return "M_REC";
    case Target::Set_Rename: return "Set_Rename";
    case Target::F_LOAD: return "F_LOAD";
    case Target::F_SAVE: return "F_SAVE";
    case Target::Load_Single_Bank_As: return "Load_Single_Bank_As";
    case Target::Save_Single_Bank_As: return "Save_Single_Bank_As";
    case Target::Load_Library_Import_As: return "Load_Library_Import_As";
    case Target::Save_Library_As: return "Save_Library_As";
    case Target::OSUpdater: return "OSUpdater";
    case Target::HelpPage: return "HelpPage";
    case Target::PlayNoteON: return "PlayNoteON";
    case Target::Preferences: return "Preferences";
    case Target::AboutBox: return "AboutBox";
    case Target::Quit: return "Quit";
    case Target::Count: break;
    }
    return "?";
}

void resetForTests()
{
    for (Handler& h : handlers)
        h = nullptr;
}

} // namespace CommandTargets
