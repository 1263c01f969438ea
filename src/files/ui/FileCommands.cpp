#include "files/ui/FileCommands.h"

#include "commands/CommandRegistry.h"
#include "files/FileSession.h"
#include "files/File_Manager.h"
#include "files/Files_Module.h"
#include "files/ui/QtFileChooser.h"

#include <QFileInfo>

#include <memory>

namespace FileCommands {

bool ChooseUpdateFile(FileSession& files, QString* name, QByteArray* bytes)
{
    Files_Module::SetFileDial(files, Files_Module::RawSysexData, Files_Module::OpenKind, QString());
    const QString path = files.FILEMANFileName;
    if (path.isEmpty())
        return false;
    if (name)
        *name = QFileInfo(path).fileName();
    if (bytes)
        *bytes = files.FILEMANData;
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
        Files_Module::F_LOAD(files, templates, Files_Module::AllBanksData, QString(), 0);
    });
    commands.setHandler(Target::SaveAllDialog, [&files, &templates](Call&) {
        Files_Module::F_SAVE(files, templates, Files_Module::AllBanksData, QString());
    });
    commands.setHandler(Target::LoadProgramDialog, [&files](Call&) { File_Manager::Load_RAM_Program_As(files); });
    commands.setHandler(Target::SaveProgramDialog,
                        [&files](Call& c) { File_Manager::Save_Single_Program_As(files, c.data, c.text); });

    commands.setHandler(Target::F_LOAD, [&files, &templates](Call& c) {
        Files_Module::F_LOAD(files, templates, c.a, c.text, c.b, c.c);
    });
    commands.setHandler(Target::F_SAVE, [&files, &templates](Call& c) {
        Files_Module::F_SAVE(files, templates, c.a, c.text, c.b, c.name);
    });
    commands.setHandler(Target::Load_Single_Bank_As, [&files](Call& c) {
        File_Manager::Load_Single_Bank_As(files, c.a);
        c.ok = true;
    });
    commands.setHandler(Target::Save_Single_Bank_As,
                        [&files](Call& c) { c.ok = File_Manager::Save_Single_Bank_As(files, c.a, c.text); });
    commands.setHandler(Target::Load_Library_Import_As,
                        [&files, &library](Call&) { File_Manager::Load_Library_Import_As(files, library); });
    commands.setHandler(Target::Save_Library_As, [&files, &library](Call& c) {
        c.ok = File_Manager::Save_Library_As(files, library, c.text);
    });
    return chooser;
}

} // namespace FileCommands
