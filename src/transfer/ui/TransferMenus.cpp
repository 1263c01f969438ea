#include "transfer/ui/TransferMenus.h"

#include "commands/CommandTargets.h"
#include "files/Files_Module.h"
#include "files/ui/FileCommands.h"
#include "transfer/ui/M_REC.h"
#include "transfer/ui/M_TRN.h"
#include "transfer/ui/M_UP.h"
#include "transfer/ui/PstLoader.h"

namespace TransferMenus {

void install()
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    CommandTargets::setHandler(Target::M_REC, [](Call& c) { M_REC::ShowMe(c.a); });
    CommandTargets::setHandler(Target::M_TRN, [](Call& c) { M_TRN::ShowMe(c.whenDone); });
    // The OS update chooses its file through the platform's open dialog.
    CommandTargets::setHandler(Target::OSUpdater,
                               [](Call&) { VUD_FileL_Module::OSUPDATER(FileCommands::ChooseUpdateFile); });
    // "Load Sysex File" hands the banks it finds to the bank loader.
    Files_Module::setBankLoader([](const QByteArray& content) { VUD_FileL_Module::LoadSysexFileToBanks(content); });
}

} // namespace TransferMenus
