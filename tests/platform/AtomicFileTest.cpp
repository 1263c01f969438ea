#include "FileSizeLimit.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
