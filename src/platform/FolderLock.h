#pragma once
#include <QString>

namespace platform {

// One editor per data folder: the editor holds this lock on its data folder while it runs. The
// lock is the system's lock on the file "vir2edit.lock" in the folder, which the system lets go
// of when the process ends in any way, so the lock file a crashed run leaves behind is simply
// taken over by the next start. The file holds the process number of its holder, for messages.
class FolderLock {
public:
    static constexpr char FileName[] = "vir2edit.lock";
    enum class Outcome {
        Taken,         // this run holds the folder
        HeldByAnother, // another run (of this or another process) holds it
        Failed,        // the lock file could not be made or locked (a read-only folder, say)
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries to take the lock, once, without waiting.
    Outcome take();
    // Lets go of the lock (the destructor does too); the lock file stays.
    void release();

    const QString& folder() const { return folder_; }
    // The process number the holder wrote into the lock file; 0 when it says none.
    qint64 holder() const;
    // Why the lock could not be taken, after Failed.
    const QString& failure() const { return failure_; }

private:
    QString folder_;
    QString path_;
    int fd_ = -1;
    QString failure_;
};

} // namespace platform
