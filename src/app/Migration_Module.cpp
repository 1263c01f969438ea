#include "app/Migration_Module.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Unbuffered, so a write the disk takes only in part is seen here: through the buffer such a
    // failure can go unnoticed and an empty or cut file would replace the old one.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.write(data) == data.size() && file.commit();
    if (!written) {
        if (error)
            *error = QStringLiteral("Could not write \"%1\": %2").arg(path, file.errorString());
        file.cancelWriting();
    }
    return written;
}

} // namespace Migration_Module
