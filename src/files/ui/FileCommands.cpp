/*
 * Connects the command registry's file commands to handlers that open the typed file dialogs, and
 * supplies the file choice for the operating-system update. install creates the Qt chooser, hands
 * its ownership to the file session and returns a reference to it. Each handler captures files,
 * library or templates by reference, so those objects must outlive the registry's handlers.
 */
#include "files/ui/FileCommands.h"

#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "files/FileSession.h"
#include "files/FileDialogs.h"
#include "files/TypedFileCommands.h"
#include "files/ui/QtFileChooser.h"

#include <QFileInfo>

#include <memory>

namespace FileCommands {

bool chooseUpdateFile(FileSession& files, QString* name, QByteArray* bytes)
{
    // The update file is chosen through the raw SysEx open dialog. name gets only the file name,
    // without its folder, and bytes gets the content the dialog read.
    const ChosenFile file = TypedFileCommands::openTypeDialog(files, TypedFileCommands::DataKind::RawSysexData);
    if (!file.chosen())
        return false;
    if (name)
        *name = QFileInfo(file.path).fileName();
    if (bytes)
        *bytes = file.content;
    return true;
}

QtFileChooser& install(CommandRegistry& commands, FileSession& files, Library& library, TemplateSets& templates)
{
    using TypedFileCommands::DataKind;
    auto dialogs = std::make_unique<QtFileChooser>();
    // The reference is taken before the unique pointer is moved into files, since the move leaves
    // dialogs empty.
    QtFileChooser& chooser = *dialogs;
    files.ownChooser(std::move(dialogs));

    commands.loadAllDialog.setHandler(
        [&files, &templates] { TypedFileCommands::loadByType(files, templates, DataKind::AllBanksData); });
    commands.saveAllDialog.setHandler(
        [&files, &templates] { TypedFileCommands::saveByType(files, templates, DataKind::AllBanksData); });
    commands.loadProgramDialog.setHandler([&files] { FileDialogs::loadProgramIntoEditBuffer(files); });
    commands.saveProgramDialog.setHandler([&files](const QByteArray& editBufferDump, const QString& suggestedName) {
        FileDialogs::saveProgramAs(files, editBufferDump, suggestedName);
    });

    commands.openFileDialog.setHandler([&files, &templates](DataKind kind, TypedFileCommands::SysexDestination destination) {
        TypedFileCommands::loadByType(files, templates, kind, destination);
    });
    commands.saveFileDialog.setHandler(
        [&files, &templates](DataKind kind) { TypedFileCommands::saveByType(files, templates, kind); });
    commands.loadBankDialog.setHandler([&files](int bank) {
        // The replace check is built from the bank and the session's notices each time the command
        // runs.
        FileDialogs::loadBankAs(files, bank, ProgramCommands::wholeBankReplaceCheck(files.notices(), bank));
    });
    commands.saveBankDialog.setHandler(
        [&files](int bank, const QString& suggestedName) { return FileDialogs::saveBankAs(files, bank, suggestedName); });
    commands.importLibraryDialog.setHandler([&files, &library] { FileDialogs::importIntoLibrary(files, library); });
    commands.saveLibraryDialog.setHandler([&files, &library] { return FileDialogs::saveLibraryAs(files, library); });
    return chooser;
}

} // namespace FileCommands
