#include "Waits.h"
#include "ui/ModalAnswerer.h"

#include "app/ui/FolderInUse.h"
#include "platform/FolderLock.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A file of the folder as the user left it: its bytes and when it was last written.
struct FileOnDisk {
    QByteArray content;
    QDateTime modified;
    bool operator==(const FileOnDisk&) const = default;
};

QMap<QString, FileOnDisk> filesIn(const QString& folder)
{
    QMap<QString, FileOnDisk> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(path, {f.readAll(), QFileInfo(path).lastModified()});
    }
    return files;
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The editor program run on a home folder of its own (data and config folders inside it),
// with the in-memory MIDI backend and no screen.
class EditorRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef VIR2EDIT_PROGRAM
        GTEST_SKIP() << "the editor program is not built";
#endif
        ASSERT_TRUE(home.isValid());
    }
    void TearDown() override
    {
        for (QProcess* p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(GenerousWaitMs);
            }
            delete p;
        }
    }

    QString dataFolder() const { return home.path() + "/data/Vir2Edit/Vir2Edit"; }
    QString lockFile() const { return dataFolder() + '/' + QLatin1String(platform::FolderLock::FileName); }

    QProcess* start()
    {
        auto* p = new QProcess;
        started.push_back(p);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VIR2_MIDI_BACKEND", "memory");
        env.remove("VIR2_EXIT_AFTER_FIRST_PAINT");
        p->setProcessEnvironment(env);
#ifdef VIR2EDIT_PROGRAM
        p->start(QStringLiteral(VIR2EDIT_PROGRAM), {});
#endif
        EXPECT_TRUE(p->waitForStarted(GenerousWaitMs));
        return p;
    }
    // Whether the lock file names the process as its holder, within the generous wait.
    bool holds(const QProcess* p) const
    {
        const QByteArray pid = QByteArray::number(p->processId());
        for (int waited = 0; waited < GenerousWaitMs; waited += 50) {
            QFile lock(lockFile());
            if (lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed() == pid)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    QTemporaryDir home;
    std::vector<QProcess*> started;
};

} // namespace

// A second start on a data folder another editor holds says so and ends at once, without
// reading or writing any file of the folder: a save killed before it ended stays (a start
// removes it), and every file keeps its bytes and time.
TEST_F(EditorRuns, ASecondStartOnTheFolderEndsAtOnceAndTouchesNoFile)
{
    put(dataFolder() + "/Vir2lib.ini", "Vuzez12 Libr>" + QByteArray(1500, 'l') + "<Vuzez12 Libr");
    put(dataFolder() + "/vir2k.dat", QByteArray(5000, 'k'));
    put(dataFolder() + "/vir2pro.ini", "1\n2\n");
    put(dataFolder() + "/vir2k.dat.vir2edit-saving-AbCdEf", "a save that was killed");
    platform::FolderLock running(dataFolder()); // the editor that runs on the folder
    ASSERT_EQ(running.take(), platform::FolderLock::Outcome::Taken);
    const QMap<QString, FileOnDisk> before = filesIn(home.path());

    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(GenerousWaitMs)) << "the second start did not end";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), FolderInUse::ExitCode);
    const QString said = QString::fromLocal8Bit(second->readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("Vir2Edit is already running with the data folder \"%1\"").arg(dataFolder())))
        << said.toStdString();
    EXPECT_EQ(filesIn(home.path()), before);
}

// Two editors started on one folder: the second ends at once, naming the first; once the first
// has ended without letting go (killed), the next start takes the folder over.
TEST_F(EditorRuns, OneEditorHoldsTheFolderAndACrashedOnesLockIsTakenOver)
{
    QProcess* first = start();
    ASSERT_TRUE(holds(first));

    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(GenerousWaitMs)) << "the second start did not end";
    EXPECT_EQ(second->exitCode(), FolderInUse::ExitCode);
    EXPECT_TRUE(QString::fromLocal8Bit(second->readAllStandardError())
                    .contains(QStringLiteral("(process %1)").arg(first->processId())));
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill(); // a crash: the lock file stays behind
    ASSERT_TRUE(first->waitForFinished(GenerousWaitMs));
    ASSERT_TRUE(QFileInfo::exists(lockFile()));
    QProcess* third = start();
    EXPECT_TRUE(holds(third));
    EXPECT_EQ(third->state(), QProcess::Running);
}

// Where a screen shows it, the second start says it in the application's message box too.
TEST(FolderInUse, TheSecondStartSaysItInAMessageBox)
{
    QTemporaryDir folder;
    platform::FolderLock running(folder.path());
    ASSERT_EQ(running.take(), platform::FolderLock::Outcome::Taken);
    platform::FolderLock second(folder.path());
    ModalAnswerer answers;
    answers.clickButton("&OK");
    EXPECT_FALSE(FolderInUse::takeOrTell(second, true));
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].contains(FolderInUse::message(folder.path(), ::getpid())))
        << answers.seen()[0].toStdString();
}
