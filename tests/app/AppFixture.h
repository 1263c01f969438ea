/*
 * Fixture and file helpers for the application tests. AppTest empties the application and
 * preference folders, resets the core's live-edit flag, category names and preferences, and points
 * notices at a RecordingNotice. Its destructor detaches that notice again.
 */
#pragma once
#include "RecordingNotice.h"
#include "FileSizeLimit.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "app/App.h"
#include "app/SettingsFile.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "files/PreferencesFile.h"
#include "files/DataFiles.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "model/DragList.h"
#include "params/ParameterMap.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
// Files of the application and preference folders, written and read whole.
inline QString appPath(const QString& name) { return platform::appFile(name); }

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // ASSERT_TRUE returns only from this helper, not from the calling test, which carries on after
    // a failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    // Example: "a\nb\n" splits to a, b and an empty entry, giving [a, b]; "a\n\n" gives [a, ""],
    // so a blank last line is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the last line's own line end
    return lines;
}

// Every line, the last included, ends with end, so linesOf(joinLines(lines)) returns lines when
// none holds a line break and all are Latin-1.
inline QByteArray joinLines(const QStringList& lines, const char* end = "\n")
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + end;
    return out;
}

// A fresh run of the application on an empty application folder: module state as it is when
// the program loads (category names empty), nothing installed.
class AppTest : public ::testing::Test {
protected:
    AppTest()
    {
        clearFolder(platform::appFolder());
        clearFolder(platform::preferenceFolder());
        // The preference folder itself is then removed, so each test starts without one.
        QDir(platform::preferenceFolder()).removeRecursively();
        testCore().editSession.flags().setLiveEdit(false);
        testCore().editSession.categoryNames().fill(QString());
        for (int k = 0; k <= platform::Settings::ControlBound; ++k)
            testCore().settings.setPreference(k, 0);
        testCore().notices.setTarget(&notice);
    }
    ~AppTest() override
    {
        // Detaching here keeps the next test from reaching this test's destroyed RecordingNotice.
        testCore().notices.setTarget(nullptr);
        testCore().commands.setMenuPresenter(nullptr);
    }

    static void clearFolder(const QString& folder)
    {
        QDir dir(folder);
        // Empties the folder but keeps it; a missing folder lists nothing and stays missing.
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (f.isDir())
                QDir(f.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(f.absoluteFilePath());
        }
    }

    // Start-up without widgets; the MIDI start-up is only counted.
    void startUp()
    {
        App::StartHooks hooks;
        hooks.midiStartUp = [this] { ++midiStartUps; };
        App::runStartUp(testCore(), hooks);
    }

    TestMidi midi;
    RecordingNotice notice;
    int midiStartUps = 0;
};
