/*
 * Thin wrappers over platform helpers: the application folder with a trailing slash, local-file
 * paths from URLs (empty for any other URL), and atomic file writes.
 */
#include "platform/Migration_Module.h"

#include "platform/AtomicFile.h"
#include "platform/Folders.h"


namespace Migration_Module {

QString app_App_Path()
{
    return platform::appFolder() + QLatin1Char('/');
}

QString GetFolderPath(const QUrl& item)
{
    return item.isLocalFile() ? item.toLocalFile() : QString();
}

bool Check_Path(const QUrl& item)
{
    return !GetFolderPath(item).isEmpty();
}

bool Save_File(const QString& path, const QByteArray& data, QString* error)
{
    return platform::writeFileAtomically(path, data, error);
}

} // namespace Migration_Module
