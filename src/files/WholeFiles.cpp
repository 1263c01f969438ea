#include "files/WholeFiles.h"

#include "platform/AtomicFile.h"

#include <QFileInfo>

namespace WholeFiles {

QByteArray readOrEmpty(const QString& path)
{
    QByteArray content;
    if (!read(path, content))
        return {};
    return content;
}

bool read(const QString& path, QByteArray& content, QString* error)
{
    content.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return true;
    if (!info.isFile()) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a file.").arg(path);
        return false;
    }
    if (info.size() == 0)
        return true;
    if (info.size() > MaxFileBytes) {
        if (error)
            *error = QStringLiteral("\"%1\" is too large to be read (%2 bytes).").arg(path).arg(info.size());
        return false;
    }
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes, error))
        return false;
    content = bytes;
    return true;
}

} // namespace WholeFiles
