/*
 * Maps file paths between system bytes and QString without loss. Valid UTF-8 is decoded, and every
 * other byte is kept as a lone low surrogate U+DC80 to U+DCFF, so nativePath gives the same bytes
 * back. The other functions take QString paths, turn them into those bytes and call the POSIX file
 * calls on them directly, so names that are not valid UTF-8 can still be checked, listed, created,
 * followed and removed.
 */
#include "platform/NativeFiles.h"

#include <QDir>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char16_t KeptByteBase = 0xDC00; // a kept byte b (0x80-0xFF) is U+DC00 + b
constexpr int MaxLinks = 40;              // as the system allows in one path

// The length of the valid UTF-8 sequence at bytes[i] and its code point; 0 when there is none.
int utf8Sequence(const QByteArray& bytes, qsizetype i, char32_t& code)
{
    const auto byte = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms (for example, E0 80 80 gives 0, below 0x800), values past U+10FFFF and
    // surrogates are rejected, so their bytes are kept one by one.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

bool isKeptByte(char16_t unit) { return unit >= KeptByteBase + 0x80 && unit <= KeptByteBase + 0xFF; }

} // namespace

QString pathFromNative(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t code = 0;
        const int length = utf8Sequence(bytes, i, code);
        // Bytes 61 FF 62 give "a", U+DCFF, "b". A sequence cut short, such as E2 82 at the end,
        // keeps both of its bytes one by one.
        if (length == 0) {
            text.append(QChar(char16_t(KeptByteBase + static_cast<unsigned char>(bytes[i]))));
            ++i;
            continue;
        }
        text.append(QString::fromUcs4(&code, 1));
        i += length;
    }
    return text;
}

QByteArray nativePath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0; // the first unit not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // A kept byte is a low surrogate that follows no high one.
        if (!isKeptByte(unit) || (i > 0 && QChar::isHighSurrogate(path[i - 1].unicode())))
            continue;
        // The ordinary text before the kept byte is encoded first, then the byte itself is
        // written, so U+DCFF becomes 0xFF.
        bytes += QStringView(path).mid(start, i - start).toUtf8();
        bytes += char(unit - KeptByteBase);
        start = i + 1;
    }
    bytes += QStringView(path).mid(start).toUtf8();
    return bytes;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b" gives "/a", "/a" gives "/", and "a" gives ".".
    return slash <= 0 ? (slash == 0 ? QStringLiteral("/") : QStringLiteral(".")) : path.left(slash);
}

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Only kept bytes make the two encodings differ, so this is true when the path holds one.
bool keepsForeignBytes(const QString& path) { return nativePath(path) != path.toUtf8(); }

QString shownPath(const QString& path)
{
    // For display: QString::fromUtf8 turns each kept byte into a replacement character.
    return keepsForeignBytes(path) ? QString::fromUtf8(nativePath(path)) : path;
}

FileStatus fileStatus(const QString& path)
{
    FileStatus status;
    const QByteArray native = nativePath(path);
    struct stat info {};
    if (native.isEmpty())
        return status;
    // lstat sees the link itself and stat sees its target, so a link to nothing has isLink set but
    // exists false.
    status.isLink = ::lstat(native.constData(), &info) == 0 && S_ISLNK(info.st_mode);
    if (::stat(native.constData(), &info) != 0)
        return status;
    status.exists = true;
    status.regular = S_ISREG(info.st_mode);
    status.folder = S_ISDIR(info.st_mode);
    status.size = status.regular ? qint64(info.st_size) : 0;
    return status;
}

bool anythingAt(const QString& path)
{
    struct stat info {};
    const QByteArray native = nativePath(path);
    // lstat does not follow links, so a link to nothing still counts.
    return !native.isEmpty() && ::lstat(native.constData(), &info) == 0;
}

QString finalTarget(const QString& path)
{
    QString current = path;
    for (int step = 0; step < MaxLinks; ++step) {
        const QByteArray native = nativePath(current);
        struct stat info {};
        if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        // The buffer is one byte longer than st_size (or 4096 when the size reads 0), so a result
        // that fills it shows the target was cut, and the link is not followed.
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(native.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return current;
        target.truncate(length);
        const QString next = pathFromNative(target);
        // A relative target is read from the link's folder: "/x/l" pointing to "t" gives "/x/t".
        current = next.startsWith(QLatin1Char('/')) ? next : folderOf(current) + QLatin1Char('/') + next;
    }
    return path; // a loop of links: nothing to write through
}

bool makeFolders(const QString& folder)
{
    const QByteArray native = nativePath(QDir::cleanPath(folder));
    // Visits each prefix that ends before a slash, and the whole path last: "/a/b" checks "/a"
    // then "/a/b" and creates each one that is missing.
    for (qsizetype at = native.startsWith('/') ? 1 : 0; at <= native.size(); ++at) {
        if (at < native.size() && native[at] != '/')
            continue;
        const QByteArray part = native.left(at);
        struct stat info {};
        if (part.isEmpty() || ::stat(part.constData(), &info) == 0)
            continue;
        // EEXIST is accepted because the folder may have appeared since the stat.
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return false;
    // errno is set so that a caller reading it sees why a path that exists but is not a folder
    // failed.
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

QStringList folderEntries(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(nativePath(folder).constData());
    if (!dir)
        return names;
    // Names are decoded with pathFromNative, so each can be passed back to these functions and
    // reach the same entry. A folder that cannot be opened gives an empty list.
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << pathFromNative(name);
    }
    ::closedir(dir);
    return names;
}

bool removeFile(const QString& path) { return ::unlink(nativePath(path).constData()) == 0; }

QString specialFileReason(const QString& path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file gives an empty reason, as does a path that
    // cannot be read.
    if (::stat(nativePath(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return QString();
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("it is a FIFO (named pipe), not a regular file");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("it is a socket, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("it is a device, not a regular file");
    return QStringLiteral("it is not a regular file");
}

} // namespace platform
