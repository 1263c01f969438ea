/*
 * Tests the platform file helpers. writeFileAtomically replaces a file whole or not at all,
 * creating missing folders, and it keeps permissions and symbolic links. removeInterruptedWrites
 * deletes only the temporary files of saves that were killed. writeFailureReason turns an errno
 * into words a user can act on. The system's file size limit is used to make writes fail part-way.
 */
#include "FileSizeLimit.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

TEST(AtomicFile, WritesReadsAndReportsFailure)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/sub/file.dat";
    // The sub folder does not exist yet; the write creates it.
    ASSERT_TRUE(platform::writeFileAtomically(path, "first"));
    ASSERT_TRUE(platform::writeFileAtomically(path, "second"));
    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(path, data));
    EXPECT_EQ(data, "second");

    QString error;
    EXPECT_FALSE(platform::readWholeFile(dir.path() + "/missing", data, &error));
    EXPECT_FALSE(error.isEmpty());

    // A plain file where a folder is needed makes the next write fail with an error text.
    QFile blocker(dir.path() + "/plain");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(platform::writeFileAtomically(dir.path() + "/plain/inside.dat", "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(AtomicFile, AWriteTheDiskTakesOnlyInPartFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/settings.ini";
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(platform::writeFileAtomically(path, old));
    QString error;
    {
        // The limit of 4096 bytes holds only inside this block. The 3000-byte old file fits under
        // it; the 6000 new bytes do not.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(platform::writeFileAtomically(path, QByteArray(6000, 'n'), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(path, data));
    EXPECT_EQ(data, old);
}

// A save killed half-way (here by the system's file size limit, which ends the process) leaves
// the old file whole and its own temporary file beside it. The next start's clean-up removes
// that leftover, and no file of the user's, whatever it is called.
TEST(AtomicFile, OnlyTheLeftoversOfKilledSavesAreRemoved)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/vir2k.dat";
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(platform::writeFileAtomically(path, old));
    // The names look like temporary files or backups but differ from a leftover of this path's
    // save: a different suffix, a suffix one letter short or long, a hyphen inside it, or another
    // file's name. All of them must survive the clean-up.
    const QStringList usersFiles = {"vir2k.dat.backup", "vir2k.dat.Backup", "vir2k.dat.AbCdEf", "vir2k.dat.bak",
                                    "vir2k.dat.vir2edit-saving-AbCdE", "vir2k.dat.vir2edit-saving-AbCdEfG",
                                    "vir2k.dat.vir2edit-saving-AbC-Ef", "other.dat.vir2edit-saving-AbCdEf"};
    for (const QString& name : usersFiles) {
        QFile file(dir.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's");
    }
    // Runs in the child process of EXPECT_EXIT. Core dumps are turned off, and SIGXFSZ is given
    // its default action, so passing the size limit kills the process. _Exit(0) is reached only if
    // the write was not killed, and then the exit check fails.
    const auto saveAndBeKilled = [&] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit size{};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &size);
        platform::writeFileAtomically(path, QByteArray(6000, 'n'));
        std::_Exit(0);
    };
    EXPECT_EXIT(saveAndBeKilled(), testing::KilledBySignal(SIGXFSZ), "");

    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(path, data));
    EXPECT_EQ(data, old);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    // The old file and the killed save's temporary file, beside the user's files.
    ASSERT_EQ(before.size(), usersFiles.size() + 2) << before.join(", ").toStdString();

    // Given the saved paths, it returns the paths of the files it removed.
    const QStringList removed = platform::removeInterruptedWrites({path});
    ASSERT_EQ(removed.size(), 1) << removed.join(", ").toStdString();
    EXPECT_TRUE(removed[0].startsWith(path + ".vir2edit-saving-")) << removed[0].toStdString();
    QStringList after = usersFiles;
    after << "vir2k.dat";
    after.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), after);
    for (const QString& name : usersFiles) {
        ASSERT_TRUE(platform::readWholeFile(dir.path() + "/" + name, data));
        EXPECT_EQ(data, "the user's") << name.toStdString();
    }
}

// A save replaces the file the way a user set it up: with its permissions, and through a link.
TEST(AtomicFile, ASaveKeepsPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString target = dir.path() + "/elsewhere/vir2k.dat";
    const QString link = dir.path() + "/vir2k.dat";
    ASSERT_TRUE(platform::writeFileAtomically(target, "first"));
    // Not what a new file gets: the group may write, others may not read.
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(target, shared));
    ASSERT_TRUE(QFile::link(target, link));

    // The save goes through the link. The link must remain a link, and the target must take the
    // new content.
    ASSERT_TRUE(platform::writeFileAtomically(link, "second"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(target, data));
    EXPECT_EQ(data, "second");
    using P = QFileDevice::Permission;
    // Compares only the nine mode bits, masking out Qt's user-specific permission flags.
    const QFileDevice::Permissions modeBits = {P::ReadOwner, P::WriteOwner, P::ExeOwner, P::ReadGroup, P::WriteGroup,
                                              P::ExeGroup,  P::ReadOther,  P::WriteOther, P::ExeOther};
    EXPECT_EQ(QFileInfo(target).permissions() & modeBits, shared);
    // No temporary file is left beside the link or beside the target, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"vir2k.dat"});
    EXPECT_EQ(QDir(dir.path() + "/elsewhere").entryList(QDir::Files | QDir::Hidden), QStringList{"vir2k.dat"});
}

// A failed save says what went wrong in words a user can act on, never "Unknown error".
TEST(AtomicFile, FailedWritesSayWhatFailed)
{
    QTemporaryDir dir;
    QString error;

    // The file would exceed the size the system allows.
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(platform::writeFileAtomically(dir.path() + "/big.dat", QByteArray(6000, 'n'), &error));
    }
    EXPECT_TRUE(error.contains("too large")) << error.toStdString();
    EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();

    // The folder cannot exist: a plain file stands where it would be.
    QFile blocker(dir.path() + "/plain");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The missing folder is named in full in the error text.
    EXPECT_FALSE(platform::writeFileAtomically(dir.path() + "/plain/sub/inside.dat", "x", &error));
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
    EXPECT_TRUE(error.contains(dir.path() + "/plain/sub")) << error.toStdString();

    // A folder stands where the file would be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    EXPECT_FALSE(platform::writeFileAtomically(dir.path() + "/taken", "x", &error));
    EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();
    // The text starts with the quoted path it could not write.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Could not write \"%1/taken\": ").arg(dir.path())))
        << error.toStdString();
}

TEST(AtomicFile, EachKindOfFailureHasItsOwnWords)
{
    // A path used only inside the words; nothing is written there.
    const QString path = QStringLiteral("/home/user/banks/vir2k.dat");
    const struct {
        int errorNumber;
        const char* says;
    } cases[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "quota"},
        {EACCES, "no permission to write in the folder \"/home/user/banks\""},
        {EPERM, "no permission"},
        {EROFS, "read-only"},
        {EFBIG, "too large"},
        {ENOENT, "the folder \"/home/user/banks\" does not exist"},
        {ENOTDIR, "does not exist"},
        {EISDIR, "a folder of that name"},
    };
    // Each errno has its own text. EACCES and ENOENT name the parent folder of the path.
    for (const auto& c : cases)
        EXPECT_TRUE(platform::writeFailureReason(c.errorNumber, path).contains(QLatin1String(c.says)))
            << c.errorNumber << ": " << platform::writeFailureReason(c.errorNumber, path).toStdString();
    // Without words of its own: the system's text, unless it says nothing.
    EXPECT_EQ(platform::writeFailureReason(EBUSY, path, "Device or resource busy"), "Device or resource busy.");
    // "Unknown error" from the system is never passed on, for errno 0 or otherwise.
    EXPECT_FALSE(platform::writeFailureReason(0, path, "Unknown error").contains("Unknown error"));
    EXPECT_FALSE(platform::writeFailureReason(EBUSY, path, "Unknown error").contains("Unknown error"));
}
