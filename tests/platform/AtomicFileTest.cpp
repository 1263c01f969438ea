#include "FileSizeLimit.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

TEST(AtomicFile, WritesReadsAndReportsFailure)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/sub/file.dat";
    ASSERT_TRUE(platform::writeFileAtomically(path, "first"));
    ASSERT_TRUE(platform::writeFileAtomically(path, "second"));
    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(path, data));
    EXPECT_EQ(data, "second");

    QString error;
    EXPECT_FALSE(platform::readWholeFile(dir.path() + "/missing", data, &error));
    EXPECT_FALSE(error.isEmpty());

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
        FileSizeLimit limit(4096);
        EXPECT_FALSE(platform::writeFileAtomically(path, QByteArray(6000, 'n'), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    QByteArray data;
    ASSERT_TRUE(platform::readWholeFile(path, data));
    EXPECT_EQ(data, old);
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
    EXPECT_FALSE(platform::writeFileAtomically(dir.path() + "/plain/sub/inside.dat", "x", &error));
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
    EXPECT_TRUE(error.contains(dir.path() + "/plain/sub")) << error.toStdString();

    // A folder stands where the file would be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    EXPECT_FALSE(platform::writeFileAtomically(dir.path() + "/taken", "x", &error));
    EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Could not write \"%1/taken\": ").arg(dir.path())))
        << error.toStdString();
}

TEST(AtomicFile, EachKindOfFailureHasItsOwnWords)
{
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
    for (const auto& c : cases)
        EXPECT_TRUE(platform::writeFailureReason(c.errorNumber, path).contains(QLatin1String(c.says)))
            << c.errorNumber << ": " << platform::writeFailureReason(c.errorNumber, path).toStdString();
    // Without words of its own: the system's text, unless it says nothing.
    EXPECT_EQ(platform::writeFailureReason(EBUSY, path, "Device or resource busy"), "Device or resource busy.");
    EXPECT_FALSE(platform::writeFailureReason(0, path, "Unknown error").contains("Unknown error"));
    EXPECT_FALSE(platform::writeFailureReason(EBUSY, path, "Unknown error").contains("Unknown error"));
}
