#include "transfer/ui/TransferMenus.h"

#include "commands/CommandRegistry.h"
#include "files/FileSession.h"
#include "files/ui/FileCommands.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "transfer/ui/OsUpdateWindow.h"
#include "transfer/ui/BankLoaderWindow.h"

namespace TransferMenus {

void install(CommandRegistry& commands, MidiSession& midi, EditSession& session, platform::UserNotice& notices,
             FileSession& files)
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    commands.setHandler(Target::ReceiveWindow, [&midi, &session](Call& c) { BankReceiveWindow::showWindow(midi, session, c.a); });
    commands.setHandler(Target::TransmitWindow, [&midi, &session](Call& c) { BankTransmitWindow::showWindow(midi, session, c.whenDone); });
    // The OS update chooses its file through the platform's open dialog.
    commands.setHandler(Target::OsUpdateWindow, [&midi, &session, &notices, &files](Call&) {
        OsUpdateChooser::run(midi, session, notices, [&files](QString* name, QByteArray* bytes) {
            return FileCommands::chooseUpdateFile(files, name, bytes);
        });
    });
    // "Load Sysex File" hands the banks it finds to the bank loader.
    files.bankLoader = [&midi, &session, &notices](const QByteArray& content) {
        BankLoaderWindow::loadSysexFile(midi, session, notices, content);
    };
}

} // namespace TransferMenus
