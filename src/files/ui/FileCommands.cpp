#include "files/ui/FileCommands.h"

#include "app/CommandTargets.h"
#include "editor/EditorTargets.h"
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
    Files_Module::F_LOAD(Files_Module::RawSysexData, QString(), 0);
    const QString path = VUD_FileL_Module::FILEMANFileName;
    if (path.isEmpty())
        return false;
    if (name)
        *name = QFileInfo(path).fileName();
    if (bytes)
        *bytes = Files_Module::FILEMANData;
    return true;
}

void install()
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    FileChooser::install(&chooser());

    CommandTargets::setHandler(Target::LoadAllDialog,
                               [](Call&) { Files_Module::F_LOAD(Files_Module::AllBanksData, QString(), 0); });
    CommandTargets::setHandler(Target::SaveAllDialog,
                               [](Call&) { Files_Module::F_SAVE(Files_Module::AllBanksData, QString()); });
    CommandTargets::setHandler(Target::LoadProgramDialog, [](Call&) { File_Manager::Load_RAM_Program_As(); });
    CommandTargets::setHandler(Target::SaveProgramDialog,
                               [](Call& c) { File_Manager::Save_Single_Program_As(c.data, c.text); });

    EditorTargets::F_LOAD = [](int code, const QString& name, int target, int n) {
        Files_Module::F_LOAD(code, name, target, n);
    };
    EditorTargets::F_SAVE = [](int code, const QString& name, int n, const QString& text) {
        Files_Module::F_SAVE(code, name, n, text);
    };
    EditorTargets::Load_Single_Bank_As = [](int bank, const QString&) {
        File_Manager::Load_Single_Bank_As(bank);
        return true;
    };
    EditorTargets::Save_Single_Bank_As = [](int bank, const QString& name) {
        return File_Manager::Save_Single_Bank_As(bank, name);
    };
}

} // namespace FileCommands
