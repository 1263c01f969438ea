#include "files/PreferenceFiles.h"

#include "files/ZZZZZ_files.h"
#include "platform/Folders.h"
#include "platform/Migration_Module.h"

namespace App {

namespace {

bool plainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

QString path_Preferences()
{
    const QString folder = platform::preferenceFolderPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

QByteArray Preference_File_Load_Bin(const QString& name)
{
    const QString folder = path_Preferences();
    if (folder.size() < 6 || !plainFileName(name))
        return QByteArray();
    return ZZZZZ::Open_File(folder + name);
}

bool Preference_File_Save_Bin(const QString& name, const QByteArray& block)
{
    const QString folder = path_Preferences();
    if (folder.size() < 6 || !plainFileName(name))
        return false;
    return Migration_Module::Save_File(folder + name, block); // creates the folder when missing
}

} // namespace App
