#pragma once
#include "RecordingNotice.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "TestMidi.h"
#include "model/Snapshots.h"
#include "model/PlayLists.h"
#include "files/TemplateSets.h"
#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "model/BankSlotWatch.h"
#include "model/BrowserSelectionAndPlayList.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>
// Records the whole banks the session's bank image told its lists of.
class RecordingBankViews : public BrowserSelectionAndPlayList {
public:
    std::vector<int> updated;

private:
    BankSlotWatch watch_{testCore().editSession.bankImage(), [this](int bank, int slot) {
                             if (slot == BankSlotWatch::WholeBank)
                                 updated.push_back(bank);
                         }};
};

class RecordingLibraryView : public LibraryView {
public:
    void showCategory(int category) override { displayed.push_back(category); }
    void setCountLabel(int category) override { counted.push_back(category); }
    void clearGrid() override { ++cleared; }
    void setGridVisible(bool visible) override
    {
        visibility.push_back(visible);
        gridVisible = visible;
    }
    std::vector<int> displayed;
    std::vector<int> counted;
    std::vector<bool> visibility;
    int cleared = 0;
    bool gridVisible = true;
};

class RecordingSnapshotView : public SnapshotView {
public:
    void addSnapshotRow(int index) override { rows.push_back(index); }
    void beep() override { ++beeps; }
    std::vector<int> rows;
    int beeps = 0;
};

// A usable record whose byte i holds (i * 7 + seed) & 0xFF, with a category and a name, so
// records differ in every byte and carry high bits throughout. Byte 0 is never 255.
inline QByteArray patternRecord(int seed, int category = 0, const QByteArray& name = "Pattern")
{
    QByteArray r(1024, '\0');
    for (int i = 0; i < r.size(); ++i)
        r[i] = char((i * 7 + seed) & 0xFF);
    if (quint8(r[0]) == 255)
        r[0] = 1;
    r[377] = char(category);
    const QByteArray padded = name.leftJustified(20, ' ', true);
    for (int k = 0; k < 20; ++k)
        r[378 + k] = padded[k];
    return r;
}

inline std::shared_ptr<Program> programWith(const QByteArray& record)
{
    auto p = std::make_shared<Program>();
    p->setRecord(record);
    return p;
}

// A fresh program, library, snapshot and template state, an empty application folder and
// recording views for each test.
class FilesTest : public ::testing::Test {
protected:
    // The session's template sets and file state.
    TemplateSets& sets = testCore().templates;
    FileSession& files = testCore().files;

    FilesTest()
    {
        QDir(platform::appFolder()).removeRecursively();
        testCore().notices.setTarget(&notice);
        testCore().editSession.bankImage().setBrowser(&bankViews);
        testLibrary().setView(&libraryView);
        testCore().snapshots.setView(&snapshotView);
    }
    ~FilesTest() override
    {
        testCore().notices.setTarget(nullptr);
        testCore().editSession.bankImage().setBrowser(nullptr);
        testLibrary().setView(nullptr);
        testCore().snapshots.setView(nullptr);
        QDir(platform::appFolder()).removeRecursively();
    }

    // The session's programs and flags as a fresh session holds them (the bank image still tells
    // the recording views), for a test that starts over within itself. The play lists stay.
    void freshSessionState()
    {
        EditSession& session = testCore().editSession;
        session.bankImage().clear();
        session.clipboards() = ProgramClipboards();
        session.flags() = SessionFlags();
        session.buffer().initialise();
    }

    // Fills banks first..last with pattern programs (seed from bank and slot).
    static void fillBanks(int first, int last)
    {
        for (int b = first; b <= last; ++b)
            for (int p = 0; p < 99; ++p)
                testCore().editSession.bankImage().setSlot(b, p, programWith(patternRecord(b * 99 + p, p % 26)));
    }

    static QString appPath(const char* name) { return platform::appFile(QString::fromLatin1(name)); }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The record of a bank-image slot (empty for a slot without a program).
    static QByteArray slot(int bank, int program)
    {
        const ConstProgramPtr p = testCore().editSession.bankImage().slot(bank, program);
        return p ? p->record() : QByteArray();
    }

    // Four banks of program data, records patterned from seed.
    static QByteArray fourBanks(int seed)
    {
        QByteArray data;
        for (int i = 0; i < 396; ++i)
            data.append(patternRecord(seed + i, i % 26));
        return data;
    }

    RecordingNotice notice;
    RecordingBankViews bankViews;
    RecordingLibraryView libraryView;
    RecordingSnapshotView snapshotView;
    TestMidi midi;
};
