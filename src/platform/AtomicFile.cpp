#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {

// A save writes the new content into a file of its own beside the file it replaces, named after
// that file with this mark and random letters and digits: no name a user would give a file.
constexpr char TemporaryMark[] = ".vir2edit-saving-";
constexpr int TemporaryRandomLength = 6;

// The first folder of path (its own folder, then upward) that exists.
QString nearestFolder(const QString& path)
{
    QFileInfo info(QFileInfo(path).absolutePath());
    while (!info.exists() && !info.isRoot() && info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    return QDir::toNativeSeparators(info.absoluteFilePath());
}

// Opens a new file beside path, named after it with the save mark and random characters, for
// writing (unbuffered); only its owner may use it while private is set. False, with errno
// set, when no such file could be made.
bool openTemporaryFile(const QString& path, bool privateFile, QFile& file)
{
    static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int Tries = 100;
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        QString name = path + QLatin1String(TemporaryMark);
        for (int i = 0; i < TemporaryRandomLength; ++i)
            name += QLatin1Char(Characters[QRandomGenerator::global()->bounded(int(sizeof Characters) - 1)]);
        file.setFileName(name);
        errno = 0;
        const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
        if (privateFile ? file.open(mode, owner) : file.open(mode))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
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

    // A link stays a link: the file it points to is replaced.
    const QFileInfo existing(path);
    const QString target = existing.isSymLink() ? existing.symLinkTarget() : path;
    const QFileInfo old(target);
    if (old.isDir())
        return fail(EISDIR, QString());
    if (old.exists() && !old.isWritable())
        return fail(0, QStringLiteral("the file is read-only. Allow writing to it, or save under another name"));

    QFile file;
    if (!openTemporaryFile(target, old.exists(), file))
        return fail(errno, file.errorString());
    const auto discard = [&file] {
        file.close();
        file.remove();
    };
    // Until the file is complete, only its owner may read it; then it takes the old file's
    // permissions.
    if (old.exists())
        file.setPermissions(old.permissions());
    // Unbuffered: a short write (full disk, size limit) must fail here, not be committed cut.
    // Each step's error number is taken at once, before anything else can change it.
    errno = 0;
    if (file.write(data) != data.size()) {
        const int writeError = errno;
        const QString text = file.errorString();
        discard();
        return fail(writeError, text);
    }
#ifdef Q_OS_UNIX
    // On the disk before it takes the old file's place (where the disk can say so).
    ::fsync(file.handle());
#endif
    file.close();
    // One step: the old content or the new one, never neither.
    errno = 0;
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        const int renameError = errno;
        file.remove();
        return fail(renameError, qt_error_string(renameError));
    }
    return true;
}

QStringList removeInterruptedWrites(const QString& folder, const QStringList& names)
{
    static const QRegularExpression leftover(QStringLiteral("^(.+)%1[A-Za-z0-9]{%2}$")
                                                 .arg(QRegularExpression::escape(QLatin1String(TemporaryMark)))
                                                 .arg(TemporaryRandomLength));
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
