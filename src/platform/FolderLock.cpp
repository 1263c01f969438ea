/*
 * Holds the folder's exclusive flock. take() opens or creates the lock file and locks it without
 * waiting, and only on success keeps the descriptor in fd_, which release() and the destructor
 * unlock and close. holder() opens the file anew, so it reads whichever run last wrote its number.
 */
#include "platform/FolderLock.h"

#include "platform/NativeFiles.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock::FolderLock(const QString& folder)
    : folder_(folder), path_(folder + QLatin1Char('/') + QLatin1String(FileName))
{
}

FolderLock::~FolderLock() { release(); }

FolderLock::Outcome FolderLock::take()
{
    // Already held: no second descriptor is opened.
    if (fd_ >= 0)
        return Outcome::Taken;
    // O_NOFOLLOW refuses a link standing at the lock path.
    const int fd = ::open(nativePath(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        failure_ = QStringLiteral("the lock file \"%1\" could not be made: %2")
                       .arg(shownPath(path_), qt_error_string(errno));
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // These mean another descriptor holds the lock; any other errno is a real failure.
        if (error == EWOULDBLOCK || error == EAGAIN)
            return Outcome::HeldByAnother;
        failure_ = QStringLiteral("the lock file \"%1\" could not be locked: %2")
                       .arg(shownPath(path_), qt_error_string(error));
        return Outcome::Failed;
    }
    fd_ = fd;
    // Whatever an earlier run left in the file goes: it now names this run.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // The lock stays held even if truncating or writing fails; only the number is then missing.
    if (::ftruncate(fd_, 0) == 0)
        (void)!::pwrite(fd_, pid.constData(), size_t(pid.size()), 0);
    return Outcome::Taken;
}

void FolderLock::release()
{
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

qint64 FolderLock::holder() const
{
    // O_NONBLOCK keeps open from hanging on a FIFO; unreadable or non-numeric text yields 0.
    const int fd = ::open(nativePath(path_).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return 0;
    char text[32] = {};
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return got > 0 ? QByteArray(text, int(got)).trimmed().toLongLong() : 0;
}

} // namespace platform
