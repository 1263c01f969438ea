/*
 * Gives the application folder with a trailing slash, and reduces an item to its local file path,
 * or to nothing.
 */
#include "platform/AppPaths.h"

#include "platform/Folders.h"

namespace platform::AppPaths {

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

} // namespace platform::AppPaths
