#include "platform/AtomicFile.h"
#include "platform/Backups.h"
#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "platform/NativeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes bytes to a file named by raw bytes, past Qt's own path handling.
void writeRaw(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

// Removes a file or a folder with all it holds, by its raw name (QDir passes over names that are
// not UTF-8, so a temporary folder holding them would stay behind).
void removeRaw(const QByteArray& path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        for (const QString& entry : platform::folderEntries(platform::pathFromNative(path)))
            removeRaw(path + '/' + platform::nativePath(entry));
        ::rmdir(path.constData());
    } else {
        ::unlink(path.constData());
    }
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A path's bytes come back from its text as they were, UTF-8 or not; for UTF-8 names the text
// is the system's own.
TEST(NativePaths, EveryNameKeepsItsBytes)
{
    const QByteArray names[] = {
        "/home/user/banks/Bank 1.syx",
        "/home/user/B\xc3\xa4nke/\xe2\x82\xac \xf0\x9f\x8e\xb9.syx", // UTF-8: ä, €, a piano
        "/home/user/na\xe9me.syx",                                    // Latin-1: not UTF-8
        "/home/user/\xff\xfe\x80.syx",
        "/home/user/cut\xe2\x82.syx",  // a sequence cut short
        "/home/user/\xc0\xaf.syx",     // an overlong "/"
        "/home/user/\xed\xb3\xa9.syx", // an encoded surrogate
    };
    for (const QByteArray& bytes : names) {
        const QString text = platform::pathFromNative(bytes);
        EXPECT_EQ(platform::nativePath(text), bytes) << bytes.toHex().constData();
        if (QFile::encodeName(QFile::decodeName(bytes)) == bytes) {
            EXPECT_EQ(text, QFile::decodeName(bytes));
            EXPECT_FALSE(platform::keepsForeignBytes(text));
        } else {
            EXPECT_TRUE(platform::keepsForeignBytes(text)) << bytes.toHex().constData();
        }
    }
}

// A file whose name is not UTF-8 is read and written through its kept path, and the write
// replaces that very file.
TEST(NativePaths, AFileNamedInAnotherEncodingIsReadAndWritten)
{
    QTemporaryDir dir;
    const QByteArray raw = QFile::encodeName(dir.path()) + "/Bank na\xe9me.syx";
    writeRaw(raw, "old content");
    const QString path = platform::pathFromNative(raw);

    EXPECT_TRUE(platform::fileStatus(path).regular);
    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(path, data));
    EXPECT_EQ(data, "old content");
    ASSERT_TRUE(platform::writeFileAtomically(path, "new content"));
    ASSERT_TRUE(platform::readWholeFile(path, data));
    EXPECT_EQ(data, "new content");
    EXPECT_EQ(platform::folderEntries(dir.path()), QStringList{path.mid(dir.path().size() + 1)});
    removeRaw(raw);
}

// Writing through a chain of links replaces the file at its end; every link stays a link.
TEST(NativePaths, AWriteThroughAChainOfLinksReachesTheFileAtItsEnd)
{
    QTemporaryDir dir;
    const QString real = dir.path() + "/store/real.dat";
    ASSERT_TRUE(platform::writeFileAtomically(real, "old"));
    ASSERT_EQ(::symlink("store/real.dat", QFile::encodeName(dir.path() + "/middle.dat").constData()), 0);
    ASSERT_EQ(::symlink((dir.path() + "/middle.dat").toUtf8().constData(),
                        QFile::encodeName(dir.path() + "/first.dat").constData()),
              0);

    ASSERT_TRUE(platform::writeFileAtomically(dir.path() + "/first.dat", "new"));
    EXPECT_EQ(readFile(real), "new");
    EXPECT_TRUE(QFileInfo(dir.path() + "/first.dat").isSymLink());
    EXPECT_TRUE(QFileInfo(dir.path() + "/middle.dat").isSymLink());
    EXPECT_EQ(readFile(dir.path() + "/first.dat"), "new");
}

// A FIFO in a file's place is never opened for reading (which would wait for a writer for
// ever), never backed up and never replaced: it is refused with a reason.
TEST(NativePaths, AFifoIsRefusedAndLeftAsItIs)
{
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/vir2pro.ini";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    QByteArray data;
    QString error;
    EXPECT_FALSE(platform::readWholeFile(fifo, data, &error));
    EXPECT_TRUE(error.contains("FIFO")) << error.toStdString();
    EXPECT_FALSE(platform::keepBackup(fifo, nullptr, &error));
    EXPECT_TRUE(error.contains("FIFO")) << error.toStdString();
    EXPECT_FALSE(platform::writeFileAtomically(fifo, "text", &error));
    EXPECT_TRUE(error.contains("FIFO")) << error.toStdString();
    EXPECT_TRUE(platform::fileStatus(fifo).special());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"vir2pro.ini"});
}

// A backup never replaces an earlier one: each takes the first free name.
TEST(Backups, EachBackupTakesTheFirstFreeName)
{
    const struct {
        const char* what;
        QStringList present;
        const char* next;
    } cases[] = {
        {"no backup yet", {}, "vir2k.dat.bak"},
        {"one backup", {"vir2k.dat.bak"}, "vir2k.dat.bak2"},
        {"two backups", {"vir2k.dat.bak", "vir2k.dat.bak2"}, "vir2k.dat.bak3"},
        {"a gap", {"vir2k.dat.bak", "vir2k.dat.bak3"}, "vir2k.dat.bak2"},
        {"a link to nothing in the way", {"@vir2k.dat.bak"}, "vir2k.dat.bak2"},
        {"a folder in the way", {"/vir2k.dat.bak"}, "vir2k.dat.bak2"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(platform::writeFileAtomically(dir.filePath("vir2k.dat"), "damaged"));
        for (const QString& name : c.present) {
            if (name.startsWith('@'))
                ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath(name.mid(1))));
            else if (name.startsWith('/'))
                ASSERT_TRUE(QDir(dir.path()).mkdir(name.mid(1)));
            else
                ASSERT_TRUE(platform::writeFileAtomically(dir.filePath(name), "earlier " + name.toUtf8()));
        }
        QString kept;
        ASSERT_TRUE(platform::keepBackup(dir.filePath("vir2k.dat"), &kept)) << c.what;
        EXPECT_EQ(kept, dir.filePath(c.next)) << c.what;
        EXPECT_EQ(readFile(kept), "damaged") << c.what;
        for (const QString& name : c.present) {
            if (!name.startsWith('@') && !name.startsWith('/')) {
                EXPECT_EQ(readFile(dir.filePath(name)), "earlier " + name.toUtf8()) << c.what;
            }
        }
    }
    EXPECT_TRUE(platform::isBackupOfOneOf("vir2k.dat.bak12", {"vir2k.dat"}));
    EXPECT_FALSE(platform::isBackupOfOneOf("vir2k.dat.bak1", {"vir2k.dat"}));
    EXPECT_FALSE(platform::isBackupOfOneOf("other.dat.bak2", {"vir2k.dat"}));
    // The whole name counts, as its bytes: no line feed after it, and a name that is not UTF-8 too.
    EXPECT_FALSE(platform::isBackupOfOneOf("vir2k.dat.bak\n", {"vir2k.dat"}));
    EXPECT_FALSE(platform::isBackupOfOneOf("vir2k.dat.bak2\n", {"vir2k.dat"}));
    const QString foreign = platform::pathFromNative("b\xE4nk.p_2b");
    EXPECT_TRUE(platform::isBackupOfOneOf(foreign + ".bak3", {foreign}));
}

// One run holds a data folder; a lock left by a run that ended without letting go (a crash
// leaves the file with its process number) is taken over.
TEST(FolderLock, OneHolderAtATimeAndALeftLockIsTakenOver)
{
    QTemporaryDir dir;
    const QString lockPath = dir.filePath(QString::fromLatin1(platform::FolderLock::FileName));
    // What a crashed run leaves: the file naming a process that is gone.
    ASSERT_TRUE(platform::writeFileAtomically(lockPath, "999999999\n"));

    platform::FolderLock first(dir.path());
    ASSERT_EQ(first.take(), platform::FolderLock::Outcome::Taken);
    EXPECT_EQ(first.holder(), qint64(::getpid()));

    platform::FolderLock second(dir.path());
    EXPECT_EQ(second.take(), platform::FolderLock::Outcome::HeldByAnother);
    EXPECT_EQ(second.holder(), qint64(::getpid())); // the refused start did not touch the file

    first.release();
    EXPECT_EQ(second.take(), platform::FolderLock::Outcome::Taken);

    // A folder where no lock file can be made: told, not taken.
    platform::FolderLock nowhere(dir.filePath("missing/folder"));
    EXPECT_EQ(nowhere.take(), platform::FolderLock::Outcome::Failed);
    EXPECT_FALSE(nowhere.failure().isEmpty());
}

// A data folder whose name is not UTF-8 is used as it is, not replaced by a folder of another
// name.
TEST(Folders, ADataFolderNamedInAnotherEncodingIsUsedAsItIs)
{
    QTemporaryDir dir;
    const QByteArray rawData = QFile::encodeName(dir.path()) + "/D\xe9p\xf4t";
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const bool testMode = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_DATA_HOME", rawData);
    const QString folder = platform::appFolder();
    qputenv("XDG_DATA_HOME", savedData);
    QStandardPaths::setTestModeEnabled(testMode);

    EXPECT_TRUE(platform::nativePath(folder).startsWith(rawData + '/')) << platform::nativePath(folder).constData();
    struct stat info {};
    EXPECT_EQ(::stat(platform::nativePath(folder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Nothing was made under the name the text would give.
    EXPECT_EQ(platform::folderEntries(dir.path()), QStringList{platform::pathFromNative("D\xe9p\xf4t")});
    ASSERT_TRUE(platform::writeFileAtomically(folder + "/vir2k.dat", "banks"));
    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(folder + "/vir2k.dat", data));
    EXPECT_EQ(data, "banks");
    removeRaw(rawData);
}
