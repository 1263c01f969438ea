#include "TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Run as a child of the test below: tells where its temporary home is, with a file written in it.
TEST(TemporaryHome, ChildTellsItsHome)
{
    if (qEnvironmentVariableIsEmpty("VIR2_TELL_TEMPORARY_HOME"))
        GTEST_SKIP() << "run by TemporaryHome.IsGoneWhenTheTestProgramEnds only";
    const QString home = temporaryHome().path();
    QDir().mkpath(home + "/data/vir2edit-tests");
    QFile file(home + "/data/vir2edit-tests/vir2k.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("banks");
    file.close();
    printf("home=%s\n", qPrintable(home));
    fflush(stdout);
}

// Each test runs as a program of its own: its temporary home must not outlive it.
TEST(TemporaryHome, IsGoneWhenTheTestProgramEnds)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VIR2_TELL_TEMPORARY_HOME", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TemporaryHome.ChildTellsItsHome"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().constData();
    QString home;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("home="))
            home = QString::fromLocal8Bit(line.mid(5));
    ASSERT_FALSE(home.isEmpty());
    EXPECT_NE(home, temporaryHome().path());
    EXPECT_FALSE(QFileInfo::exists(home)) << qPrintable(home);
}

} // namespace
