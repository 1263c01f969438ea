/*
 * Turns each command target into its enumerator's own spelling, so messages and tests can name a
 * route in readable text rather than by its number in Target.
 */
#include "commands/CommandTargets.h"

namespace CommandTargets {

// Each enumerator has a case of its own, and the switch has no default, so a target added to
// Target without a case here falls through to the "?" below; compilers that check enumeration
// switches can warn about the missing case.
const char* name(Target target)
{
    switch (target) {
    case Target::ShowMainWindow: return "ShowMainWindow";
    case Target::EditorDisplayMode: return "EditorDisplayMode";
    case Target::EditorPage: return "EditorPage";
    case Target::LastChangedPage: return "LastChangedPage";
    case Target::RequestEditBuffer: return "RequestEditBuffer";
    case Target::AddSnapshot: return "AddSnapshot";
    case Target::SnapshotWindow: return "SnapshotWindow";
    case Target::WriteDialog: return "WriteDialog";
    case Target::GlobalSettings: return "GlobalSettings";
    case Target::Piano: return "Piano";
    case Target::XyPad: return "XyPad";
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
    case Target::SequencerTemplateWindow: return "SequencerTemplateWindow";
    case Target::FilterTemplateWindow: return "FilterTemplateWindow";
    case Target::TransmitWindow: return "TransmitWindow";
    case Target::ReceiveWindow: return "ReceiveWindow";
    case Target::RenameProgram: return "RenameProgram";
    case Target::OpenFileDialog: return "OpenFileDialog";
    case Target::SaveFileDialog: return "SaveFileDialog";
    case Target::LoadBankDialog: return "LoadBankDialog";
    case Target::SaveBankDialog: return "SaveBankDialog";
    case Target::ImportLibraryDialog: return "ImportLibraryDialog";
    case Target::SaveLibraryDialog: return "SaveLibraryDialog";
    case Target::OsUpdateWindow: return "OsUpdateWindow";
    case Target::HelpPage: return "HelpPage";
    case Target::PlayComputerKey: return "PlayComputerKey";
    case Target::Preferences: return "Preferences";
    case Target::AboutBox: return "AboutBox";
    case Target::Quit: return "Quit";
    // Count only marks how many targets there are; it is no route and has no name of its own.
    case Target::Count: break;
    }
    // Count, and any value outside the enumeration such as one cast from a stray integer, end
    // here.
    return "?";
}


} // namespace CommandTargets
