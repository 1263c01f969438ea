#include "transfer/ui/TransferMenus.h"

#include "commands/CommandTargets.h"
#include "files/FileSession.h"
#include "files/ui/FileCommands.h"
#include "transfer/ui/M_REC.h"
#include "transfer/ui/M_TRN.h"
#include "transfer/ui/M_UP.h"
#include "transfer/ui/PstLoader.h"

namespace TransferMenus {

void install(MidiSession& midi, FileSession& files)
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    CommandTargets::setHandler(Target::M_REC, [&midi](Call& c) { M_REC::ShowMe(midi, c.a); });
    CommandTargets::setHandler(Target::M_TRN, [&midi](Call& c) { M_TRN::ShowMe(midi, c.whenDone); });
    // The OS update chooses its file through the platform's open dialog.
    CommandTargets::setHandler(Target::OSUpdater,
                               [&midi, &files](Call&) {
                                   VUD_FileL_Module::OSUPDATER(midi, [&files](QString* name, QByteArray* bytes) {
                                       return FileCommands::ChooseUpdateFile(files, name, bytes);
                                   });
                               });
    // "Load Sysex File" hands the banks it finds to the bank loader.
    files.bankLoader = [&midi](const QByteArray& content) { VUD_FileL_Module::LoadSysexFileToBanks(midi, content); };
}

} // namespace TransferMenus
