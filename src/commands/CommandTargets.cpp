#include "commands/CommandTargets.h"

#include "commands/CommandRegistry.h"

namespace CommandTargets {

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


} // namespace CommandTargets
