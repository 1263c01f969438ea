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
    commands.receiveWindow.setHandler(
        [&midi, &session](TransferKind transferKind) { BankReceiveWindow::showWindow(midi, session, transferKind); });
    commands.transmitWindow.setHandler([&midi, &session](CommandRegistry::TransferEnded transferEnded) {
        BankTransmitWindow::showWindow(midi, session, std::move(transferEnded));
    });
    // The OS update chooses its file through the platform's open dialog.
    commands.osUpdateWindow.setHandler([&midi, &session, &notices, &files] {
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
