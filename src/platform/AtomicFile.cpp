#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>

#include "platform/Backups.h"
#include "platform/NativeFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A save writes the new content into a file of its own beside the file it replaces, named after
// that file with this mark and random letters and digits: no name a user would give a file.
constexpr char TemporaryMark[] = ".vir2edit-saving-";
constexpr qsizetype TemporaryMarkLength = sizeof TemporaryMark - 1;
constexpr int TemporaryRandomLength = 6;

bool isLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The name of the file whose write made a temporary file named entry (both as the file system's
// bytes): entry without the mark and the six letters or digits at its end; empty when entry is no
// such name.
QByteArray replacedNameOf(const QByteArray& entry)
{
    const qsizetype stem = entry.size() - TemporaryMarkLength - TemporaryRandomLength;
    if (stem <= 0 || entry.mid(stem, TemporaryMarkLength) != TemporaryMark)
        return {};
    const QByteArray random = entry.sliced(stem + TemporaryMarkLength);
    if (!std::all_of(random.begin(), random.end(), isLetterOrDigit))
        return {};
    return entry.left(stem);
}

// The first folder of path (its own folder, then upward) that exists.
QString nearestFolder(const QString& path)
{
    QFileInfo info(QFileInfo(path).absolutePath());
    while (!fileStatus(info.absoluteFilePath()).exists && !info.isRoot() && info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    return QDir::toNativeSeparators(shownPath(info.absoluteFilePath()));
}

// Makes a new file beside path, named after it with the save mark and random characters, open
// for writing; only its owner may use it while privateFile is set. Returns its descriptor (and
// its path in name), or -1 with errno set when no such file could be made.
int openTemporaryFile(const QString& path, bool privateFile, QString& name)
{
    static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int Tries = 100;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        name = path + QLatin1String(TemporaryMark);
        for (int i = 0; i < TemporaryRandomLength; ++i)
            name += QLatin1Char(Characters[QRandomGenerator::global()->bounded(int(sizeof Characters) - 1)]);
        errno = 0;
        const int fd = ::open(nativePath(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              privateFile ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Which file a path names: its device and its number there.
using FileIdentity = std::pair<quint64, quint64>;
enum class FollowLinks { No, Yes };
std::optional<FileIdentity> identityOf(const QString& path, FollowLinks follow)
{
    const QByteArray native = nativePath(path);
    struct stat info {};
    if (native.isEmpty()
        || (follow == FollowLinks::Yes ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info)) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

// Writes all of data to fd; false (errno set) when the system took less.
bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        errno = 0;
        const ssize_t wrote = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (errno == 0)
                errno = ENOSPC;
            return false;
        }
        done += wrote;
    }
    return true;
}

} // namespace

QString writeFailureReason(int errorNumber, const QString& path, const QString& systemText)
{
    const QString folder = QDir::toNativeSeparators(shownPath(QFileInfo(path).absolutePath()));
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
                         .arg(QDir::toNativeSeparators(shownPath(path)), writeFailureReason(errorNumber, path, systemText));
        return false;
    };

    const QString folder = QFileInfo(path).absolutePath();
    errno = 0;
    if (!makeFolders(folder))
        return fail(errno == EEXIST || anythingAt(folder) ? ENOTDIR : (errno ? errno : ENOENT), QString());

    // A link stays a link, and so does every link of a chain: the file the chain ends at is
    // replaced.
    const QString target = savedFile(path);
    const FileStatus old = fileStatus(target);
    if (old.folder)
        return fail(EISDIR, QString());
    if (old.special())
        return fail(0, specialFileReason(target) + QStringLiteral(", so it was left as it is"));
    const QByteArray nativeTarget = nativePath(target);
    if (old.exists && ::access(nativeTarget.constData(), W_OK) != 0)
        return fail(0, QStringLiteral("the file is read-only. Allow writing to it, or save under another name"));

    QString temporary;
    const int fd = openTemporaryFile(target, old.exists, temporary);
    if (fd < 0)
        return fail(errno, qt_error_string(errno));
    const QByteArray nativeTemporary = nativePath(temporary);
    const auto discard = [&] {
        ::close(fd);
        ::unlink(nativeTemporary.constData());
    };
    // Until the file is complete, only its owner may read it; then it takes the old file's
    // permissions.
    struct stat oldInfo {};
    if (old.exists && ::stat(nativeTarget.constData(), &oldInfo) == 0)
        ::fchmod(fd, oldInfo.st_mode & 07777);
    // A short write (full disk, size limit) must fail here, not be committed cut. Each step's
    // error number is taken at once, before anything else can change it.
    if (!writeAll(fd, data)) {
        const int writeError = errno;
        discard();
        return fail(writeError, qt_error_string(writeError));
    }
    // On the disk before it takes the old file's place (where the disk can say so).
    ::fsync(fd);
    ::close(fd);
    // One step: the old content or the new one, never neither.
    errno = 0;
    if (std::rename(nativeTemporary.constData(), nativeTarget.constData()) != 0) {
        const int renameError = errno;
        ::unlink(nativeTemporary.constData());
        return fail(renameError, qt_error_string(renameError));
    }
    return true;
}

QString savedFile(const QString& path) { return finalTarget(path); }

QStringList removeInterruptedWrites(const QStringList& paths)
{
    // By folder: the names of the files written there (bytes), and the names whose backups are.
    struct Written {
        QList<QByteArray> files;
        QStringList backedUp;
    };
    QMap<QString, Written> byFolder;
    // The files the paths name themselves (however spelt, through links too) are never leftovers,
    // whatever their names.
    std::set<FileIdentity> named;
    for (const QString& path : paths) {
        if (const auto identity = identityOf(path, FollowLinks::Yes))
            named.insert(*identity);
        // A save refuses a folder, a FIFO or a device before it makes its file: nothing beside
        // one is a save's.
        const QString saved = savedFile(path);
        const FileStatus target = fileStatus(saved);
        if (target.folder || target.special())
            continue;
        byFolder[folderOf(saved)].files << nativePath(fileNameOf(saved));
        // A backup is written under a name at which nothing stood, so beside path itself.
        byFolder[folderOf(path)].backedUp << fileNameOf(path);
    }
    QStringList removed;
    for (auto folder = byFolder.cbegin(); folder != byFolder.cend(); ++folder) {
        const Written& written = folder.value();
        for (const QString& entry : folderEntries(folder.key())) {
            const QByteArray name = replacedNameOf(nativePath(entry));
            if (name.isEmpty()
                || !(written.files.contains(name) || isBackupOfOneOf(pathFromNative(name), written.backedUp)))
                continue;
            const QString leftover = folder.key() + QLatin1Char('/') + entry;
            const FileStatus status = fileStatus(leftover);
            const auto identity = identityOf(leftover, FollowLinks::No);
            if (status.regular && !status.isLink && identity && !named.count(*identity) && removeFile(leftover))
                removed << leftover;
        }
    }
    return removed;
}

bool readWholeFile(const QString& path, QByteArray& data, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(shownPath(path)), reason);
        return false;
    };
    // Opened without waiting, so that a FIFO or a device in the file's place is found out and
    // refused, never waited on.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(qt_error_string(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        const QString reason = specialFileReason(path);
        return fail((reason.isEmpty() ? QStringLiteral("it is not a regular file") : reason)
                    + QStringLiteral(", so it was left as it is."));
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const QString reason = qt_error_string(errno);
            ::close(fd);
            return fail(reason);
        }
        bytes.append(buffer, qsizetype(got));
    }
    ::close(fd);
    data = bytes;
    return true;
}

} // namespace platform
