#include "transfer/ui/TransferMenus.h"

#include "commands/CommandRegistry.h"
#include "files/FileSession.h"
#include "files/ui/FileCommands.h"
#include "transfer/ui/M_REC.h"
#include "transfer/ui/M_TRN.h"
#include "transfer/ui/M_UP.h"
#include "transfer/ui/PstLoader.h"

namespace TransferMenus {

void install(CommandRegistry& commands, MidiSession& midi, EditSession& session, platform::UserNotice& notices,
             FileSession& files)
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    commands.setHandler(Target::M_REC, [&midi, &session](Call& c) { M_REC::ShowMe(midi, session, c.a); });
    commands.setHandler(Target::M_TRN, [&midi, &session](Call& c) { M_TRN::ShowMe(midi, session, c.whenDone); });
    // The OS update chooses its file through the platform's open dialog.
    commands.setHandler(Target::OSUpdater, [&midi, &session, &notices, &files](Call&) {
        VUD_FileL_Module::OSUPDATER(midi, session, notices, [&files](QString* name, QByteArray* bytes) {
            return FileCommands::ChooseUpdateFile(files, name, bytes);
        });
    });
    // "Load Sysex File" hands the banks it finds to the bank loader.
    files.bankLoader = [&midi, &session, &notices](const QByteArray& content) {
        VUD_FileL_Module::LoadSysexFileToBanks(midi, session, notices, content);
    };
}

} // namespace TransferMenus
