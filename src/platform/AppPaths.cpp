#include "platform/AppPaths.h"

#include "platform/AtomicFile.h"
#include "platform/Folders.h"


namespace AppPaths {

QString appFolderPath()
{
    return platform::appFolder() + QLatin1Char('/');
}

QString localPath(const QUrl& item)
{
    return item.isLocalFile() ? item.toLocalFile() : QString();
}

bool isLocalFileItem(const QUrl& item)
{
    return !localPath(item).isEmpty();
}

bool saveWholeFile(const QString& path, const QByteArray& data, QString* error)
{
    return platform::writeFileAtomically(path, data, error);
}

} // namespace AppPaths
