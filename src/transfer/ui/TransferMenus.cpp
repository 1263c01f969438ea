/*
 * Connects the registry's receive, transmit and OS update commands, and the file session's SysEx
 * loading, to the transfer windows. Each handler only forwards its arguments to that window's
 * static entry point.
 */
#include "transfer/ui/TransferMenus.h"

#include "commands/CommandRegistry.h"
#include "files/FileSession.h"
#include "files/ui/FileCommands.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "transfer/ui/OsUpdateWindow.h"
#include "transfer/ui/BankLoaderWindow.h"

namespace TransferMenus {

void install(CommandRegistry& commands, MidiSession& midi, platform::UserNotice& notices,
             FileSession& files, const Windows& windows)
{
    // The captures bind the OwnedWindow objects and the sessions themselves, not the Windows
    // struct, so the struct may be a temporary. Every captured object must outlive the handlers.
    commands.receiveWindow.setHandler([&receive = windows.receive, &midi](TransferKind transferKind) {
        BankReceiveWindow::showWindow(receive, midi, transferKind);
    });
    commands.transmitWindow.setHandler([&transmit = windows.transmit](CommandRegistry::TransferEnded transferEnded) {
        BankTransmitWindow::showWindow(transmit, std::move(transferEnded));
    });
    // The OS update chooses its file through the platform's open dialog.
    commands.osUpdateWindow.setHandler([&midi, &notices, &files] {
        // The callback fills name and bytes and hands FileCommands::chooseUpdateFile's result back
        // to OsUpdateChooser::run, so the update file is chosen through the file session.
        OsUpdateChooser::run(midi, notices, [&files](QString* name, QByteArray* bytes) {
            return FileCommands::chooseUpdateFile(files, name, bytes);
        });
    });
    // "Load Sysex File" hands the banks it finds to the bank loader.
    files.setBankLoader([&loader = windows.loader, &notices](const QString& path, const QByteArray& content) {
        BankLoaderWindow::loadSysexFile(loader, notices, path, content);
    });
}

} // namespace TransferMenus
