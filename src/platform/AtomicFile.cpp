#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered: a short write (full disk, size limit) must fail here, not be committed cut.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data) != data.size()
        || !file.commit()) {
        if (error)
            *error = QStringLiteral("Could not write \"%1\": %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

bool readWholeFile(const QString& path, QByteArray& data, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Could not read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    data = file.readAll();
    if (file.error() != QFile::NoError) {
        if (error)
            *error = QStringLiteral("Could not read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace platform
