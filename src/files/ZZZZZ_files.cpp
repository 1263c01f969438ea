/*
 * Reads a file whole, with checks made through QFileInfo, and writes settings through
 * platform::writeFileAtomically. Open_File drops the error and gives empty bytes on any failure of
 * Read_File.
 */
#include "files/ZZZZZ_files.h"

#include "platform/AtomicFile.h"

#include <QFileInfo>

namespace ZZZZZ {

QByteArray Open_File(const QString& path)
{
    QByteArray content;
    if (!Read_File(path, content))
        return {};
    return content;
}

bool Read_File(const QString& path, QByteArray& content, QString* error)
{
    content.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return true;
    // Anything that exists but is not a file, such as a folder, is refused before it is opened.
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

bool Save_Settings(const QString& path, const QByteArray& content, QString* error)
{
    return platform::writeFileAtomically(path, content, error);
}

} // namespace ZZZZZ
