#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

namespace platform {

namespace {

// The first folder of path (its own folder, then upward) that exists.
QString nearestFolder(const QString& path)
{
    QFileInfo info(QFileInfo(path).absolutePath());
    while (!info.exists() && !info.isRoot() && info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    return QDir::toNativeSeparators(info.absoluteFilePath());
}

} // namespace

QString writeFailureReason(int errorNumber, const QString& path, const QString& systemText)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("the disk is full. Make room on it (or choose another disk) and save again.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("your share of the disk (quota) is used up. Make room on it and save again.");
#endif
    case EACCES:
    case EPERM:
        return QStringLiteral("there is no permission to write in the folder \"%1\". Choose another "
                              "folder, or allow writing there.")
            .arg(folder);
    case EROFS:
        return QStringLiteral("the disk holding \"%1\" is read-only. Choose another folder.").arg(folder);
    case EFBIG:
        return QStringLiteral("the file is too large for the disk or for the system's file size "
                              "limit.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder \"%1\" does not exist and could not be made (\"%2\" is the "
                              "nearest folder that does). Choose another folder.")
            .arg(folder, nearestFolder(path));
    case EISDIR:
        return QStringLiteral("a folder of that name is in the way. Choose another name.");
    case EIO:
        return QStringLiteral("the disk reported an input/output error. Check the disk and save again.");
    default:
        break;
    }
    if (!systemText.isEmpty() && systemText.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) != 0)
        return systemText + QLatin1Char('.');
    return errorNumber != 0 ? QStringLiteral("the system reported error %1.").arg(errorNumber)
                            : QStringLiteral("the system gave no reason.");
}

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error)
{
    auto fail = [&](int errorNumber, const QString& systemText) {
        if (error)
            *error = QStringLiteral("Could not write \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), writeFailureReason(errorNumber, path, systemText));
        return false;
    };

    const QString folder = QFileInfo(path).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return fail(errno == EEXIST || QFileInfo::exists(folder) ? ENOTDIR : (errno ? errno : ENOENT), QString());

    QSaveFile file(path);
    // Unbuffered: a short write (full disk, size limit) must fail here, not be committed cut.
    // Each step's error number is taken at once, before anything else can change it.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(errno, file.errorString());
    errno = 0;
    if (file.write(data) != data.size()) {
        const int writeError = errno;
        const QString text = file.errorString();
        file.cancelWriting();
        return fail(writeError, text);
    }
    errno = 0;
    if (!file.commit())
        return fail(errno, file.errorString());
    return true;
}

QStringList removeInterruptedWrites(const QString& folder, const QStringList& names)
{
    // The temporary file's name is the file's with six random letters appended after a dot.
    static const QRegularExpression leftover(QStringLiteral("^(.+)\\.[A-Za-z]{6}$"));
    QStringList removed;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = leftover.match(entry);
        if (m.hasMatch() && names.contains(m.captured(1)) && QFile::remove(dir.filePath(entry)))
            removed << entry;
    }
    return removed;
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
