/*
 * Reads a file whole into a byte array, checking its platform file status first so that missing,
 * special and oversized files are sorted out before any bytes are read. readOrEmpty folds every
 * failure of read into an empty result.
 */
#include "files/WholeFiles.h"

#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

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
    const platform::FileStatus info = platform::fileStatus(path);
    // An empty path or a missing file counts as success with empty content.
    if (path.isEmpty() || !info.exists)
        return true;
    // A FIFO, a device or a folder in the file's place is never opened: reading it could wait
    // for ever.
    if (!info.regular) {
        if (error)
            *error = QStringLiteral("\"%1\" is not read: %2, so it was left as it is.")
                         .arg(platform::shownPath(path), platform::specialFileReason(path));
        return false;
    }
    if (info.size == 0)
        return true;
    if (info.size > MaxFileBytes) {
        if (error)
            *error = QStringLiteral("\"%1\" is too large to be read (%2 bytes).").arg(platform::shownPath(path)).arg(info.size);
        return false;
    }
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes, error))
        return false;
    // content is filled only after a complete read, so any failure leaves it cleared.
    content = bytes;
    return true;
}

} // namespace WholeFiles
