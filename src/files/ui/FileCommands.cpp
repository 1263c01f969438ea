#include "files/ui/FileCommands.h"

#include "commands/CommandTargets.h"
#include "files/File_Manager.h"
#include "files/Files_Module.h"
#include "files/ui/QtFileChooser.h"

#include <QFileInfo>

namespace FileCommands {

QtFileChooser& chooser()
{
    static QtFileChooser dialogs;
    return dialogs;
}

bool ChooseUpdateFile(QString* name, QByteArray* bytes)
{
    Files_Module::SetFileDial(Files_Module::RawSysexData, Files_Module::OpenKind, QString());
    const QString path = VUD_FileL_Module::FILEMANFileName;
    if (path.isEmpty())
        return false;
    if (name)
        *name = QFileInfo(path).fileName();
    if (bytes)
        *bytes = Files_Module::FILEMANData;
    return true;
}

void install(Library& library, TemplateSets& templates)
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    FileChooser::install(&chooser());

    CommandTargets::setHandler(Target::LoadAllDialog,
                               [&templates](Call&) { Files_Module::F_LOAD(templates, Files_Module::AllBanksData, QString(), 0); });
    CommandTargets::setHandler(Target::SaveAllDialog,
                               [&templates](Call&) { Files_Module::F_SAVE(templates, Files_Module::AllBanksData, QString()); });
    CommandTargets::setHandler(Target::LoadProgramDialog, [](Call&) { File_Manager::Load_RAM_Program_As(); });
    CommandTargets::setHandler(Target::SaveProgramDialog,
                               [](Call& c) { File_Manager::Save_Single_Program_As(c.data, c.text); });

    CommandTargets::setHandler(Target::F_LOAD,
                               [&templates](Call& c) { Files_Module::F_LOAD(templates, c.a, c.text, c.b, c.c); });
    CommandTargets::setHandler(Target::F_SAVE,
                               [&templates](Call& c) { Files_Module::F_SAVE(templates, c.a, c.text, c.b, c.name); });
    CommandTargets::setHandler(Target::Load_Single_Bank_As, [](Call& c) {
        File_Manager::Load_Single_Bank_As(c.a);
        c.ok = true;
    });
    CommandTargets::setHandler(Target::Save_Single_Bank_As,
                               [](Call& c) { c.ok = File_Manager::Save_Single_Bank_As(c.a, c.text); });
    CommandTargets::setHandler(Target::Load_Library_Import_As,
                               [&library](Call&) { File_Manager::Load_Library_Import_As(library); });
    CommandTargets::setHandler(Target::Save_Library_As,
                               [&library](Call& c) { c.ok = File_Manager::Save_Library_As(library, c.text); });
}

} // namespace FileCommands
