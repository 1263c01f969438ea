#include "files/ui/FileCommands.h"

#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "files/FileSession.h"
#include "files/FileDialogs.h"
#include "files/TypedFileCommands.h"
#include "files/ui/QtFileChooser.h"
#include "model/SessionAccess.h"

#include <QFileInfo>

#include <memory>

namespace FileCommands {

bool chooseUpdateFile(FileSession& files, QString* name, QByteArray* bytes)
{
    TypedFileCommands::runTypeDialog(files, TypedFileCommands::RawSysexData, TypedFileCommands::OpenKind, QString());
    const QString path = files.typeDialogPath;
    if (path.isEmpty())
        return false;
    if (name)
        *name = QFileInfo(path).fileName();
    if (bytes)
        *bytes = files.typeDialogContent;
    return true;
}

QtFileChooser& install(CommandRegistry& commands, FileSession& files, Library& library, TemplateSets& templates)
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    auto dialogs = std::make_unique<QtFileChooser>();
    QtFileChooser& chooser = *dialogs;
    files.ownChooser(std::move(dialogs));

    commands.setHandler(Target::LoadAllDialog, [&files, &templates](Call&) {
        TypedFileCommands::loadByType(files, templates, TypedFileCommands::AllBanksData, QString(), 0);
    });
    commands.setHandler(Target::SaveAllDialog, [&files, &templates](Call&) {
        TypedFileCommands::saveByType(files, templates, TypedFileCommands::AllBanksData, QString());
    });
    commands.setHandler(Target::LoadProgramDialog, [&files](Call&) { FileDialogs::loadProgramIntoEditBuffer(files); });
    commands.setHandler(Target::SaveProgramDialog,
                        [&files](Call& c) { FileDialogs::saveProgramAs(files, c.data, c.text); });

    commands.setHandler(Target::OpenFileDialog, [&files, &templates](Call& c) {
        TypedFileCommands::loadByType(files, templates, c.a, c.text, c.b, c.c);
    });
    commands.setHandler(Target::SaveFileDialog, [&files, &templates](Call& c) {
        TypedFileCommands::saveByType(files, templates, c.a, c.text, c.b, c.name);
    });
    commands.setHandler(Target::LoadBankDialog, [&files](Call& c) {
        // A user bank holds the user's own programs: a bank file replaces them once the user agrees.
        constexpr int UserBanks = 4; // U1-U4; F1-F4 follow
        const int bank = c.a;
        std::function<bool()> replaceAllowed;
        if (bank >= 0 && bank < UserBanks)
            replaceAllowed = [&files, bank] {
                return ProgramCommands::allowedToReplace(files.notices(), bank, 0, SessionAccess::SlotsPerBank - 1);
            };
        FileDialogs::loadBankAs(files, bank, replaceAllowed);
        c.ok = true;
    });
    commands.setHandler(Target::SaveBankDialog,
                        [&files](Call& c) { c.ok = FileDialogs::saveBankAs(files, c.a, c.text); });
    commands.setHandler(Target::ImportLibraryDialog,
                        [&files, &library](Call&) { FileDialogs::importIntoLibrary(files, library); });
    commands.setHandler(Target::SaveLibraryDialog, [&files, &library](Call& c) {
        c.ok = FileDialogs::saveLibraryAs(files, library, c.text);
    });
    return chooser;
}

} // namespace FileCommands
