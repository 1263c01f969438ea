#include "files/PreferenceFiles.h"

#include "files/WholeFiles.h"
#include "platform/Folders.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"

namespace PreferenceFiles {

namespace {

bool plainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

QString folderPath()
{
    const QString folder = platform::preferenceFolderPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

QByteArray load(const QString& name)
{
    const QString folder = folderPath();
    if (folder.size() < 6 || !plainFileName(name))
        return QByteArray();
    return WholeFiles::readOrEmpty(folder + name);
}

bool save(const QString& name, const QByteArray& block)
{
    const QString folder = folderPath();
    if (folder.size() < 6 || !plainFileName(name))
        return false;
    return platform::writeFileAtomically(folder + name, block); // creates the folder when missing
}

} // namespace PreferenceFiles
