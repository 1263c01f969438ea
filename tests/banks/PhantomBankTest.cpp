/*
 * Tests for phantom bank rows. They cover reading and writing the path list as raw bytes, loading
 * bank files of many shapes into a row, and saving through Save As or through the question asked
 * on a switch. They also cover rows whose file is missing, filling a row from a user bank,
 * offspring or initial programs, and dumping a row to the simulated instrument. All tests share
 * the core reached through testCore() and testPhantoms(). buildFreshCore() replaces that core, so
 * a test that calls it must point the notices, and the file chooser where needed, at its recorders
 * again.
 */
#include "TestPhantoms.h"
#include "sim/CoreRoad.h"
#include "PhantomTestData.h"
#include "FreshCore.h"
#include "ScriptedChooser.h"
#include "TestMidi.h"
#include "sim/SimulatedInstrument.h"

#include "platform/AppPaths.h"
#include "banks/PhantomBanks.h"
#include "banks/PhantomBankFiles.h"
#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "midi/MidiTraffic.h"
#include "midi/BankSendQueue.h"
#include "model/EditSession.h"
#include "platform/AtomicFile.h"
#include "platform/MidiClient.h"
#include "platform/NativeFiles.h"
#include "platform/OutputQueue.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::UserNotice;

namespace {

using phantom_test::record;
using ScriptedNotice = RecordingNotice;

// Wraps a record in a new shared Program, ready to be put into a phantom slot or a user bank slot.
ProgramPtr programOf(const QByteArray& data)
{
    auto p = std::make_shared<Program>();
    p->setRecord(data);
    return p;
}

// A bank file of count messages: program dumps (bank byte bankByte) of record(i), or dumps of
// another length.
QByteArray bankFile(int count, int bankByte = 0, int messageBytes = DataFiles::ProgramDumpBytes)
{
    // Each message is cut from the simulated instrument. For example, bankFile(120) gives 120
    // program dumps for slots 0 to 119, and bankFile(99, 5) gives 99 dumps with bank byte 5.
    QByteArray content;
    for (int i = 0; i < count; ++i) {
        // Any messageBytes other than a program dump's length gives edit-buffer dumps. The slot
        // byte is i % 128, so it wraps only after 128 messages.
        if (messageBytes == DataFiles::ProgramDumpBytes)
            content += SimulatedInstrument::programDump(bankByte, i % 128, record(i, "Loaded"));
        else
            content += SimulatedInstrument::editBufferDump(record(i, "Edit"));
    }
    return content;
}

// Each test gets its own temporary folder. Notices are recorded and answered from `notice`, and
// file dialogs are answered from `chooser`.
class PhantomBankTest : public ::testing::Test {
protected:
    PhantomBankTest()
    {
        // The members are built before this body runs, so the core is given pointers to live
        // objects.
        testCore().notices.setTarget(&notice);
        testCore().files.setChooser(&chooser);
    }
    ~PhantomBankTest() override
    {
        // Detached before the members are destroyed, so the shared core never keeps a pointer into
        // a finished fixture.
        testCore().files.setChooser(nullptr);
        testCore().notices.setTarget(nullptr);
    }
    // A path inside this test's temporary folder.
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        // A failed ASSERT returns only from this helper, so the test goes on with the file
        // unwritten.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Row 0 shown from a complete bank file.
    void showLoaded(const QString& path)
    {
        // 99 program dumps, bank byte 0, records named "Loaded".
        write(path, bankFile(99));
        testPhantoms().recordPath(path, 0);
        // With no row marked as shown, the switch below shows row 0 from the path just recorded.
        testPhantoms().forgetShownRow();
        ASSERT_TRUE(testPhantoms().switchToRow(0));
    }

    QTemporaryDir dir;
    ScriptedNotice notice;
    ScriptedChooser chooser; // answers nothing (a cancel) unless a test gives it paths
};

} // namespace

// The path list is kept as the bytes it was read from. Only blank lines and CR line ends are
// dropped, and a line break is added after the last line.
TEST_F(PhantomBankTest, PathListKeepsEveryPathAsItWasRead)
{
    QByteArray longList;
    // 120 lines for 99 rows (0 to 98), so 21 lines have no row.
    for (int i = 0; i < 120; ++i)
        longList += "/c/" + QByteArray::number(i) + ".p_2b\n";
    const QByteArray latin1Path = "/media/disk/b\xE4nke/gro\xDF.p_2b"; // not UTF-8
    struct Case {
        const char* what;
        QByteArray content;
        QString row0;
        QString row2;
        QString row98;
        QByteArray written; // what the list writes back
        // The one notice expected, or empty for none.
        QString told;
    };
    const Case cases[] = {
        {"CR LF line ends go, a blank line is an empty row (not written back), trailing blanks are the path's",
         "/a/one.p_2b\r\n\r\n/b/two.syx  \r\n", QStringLiteral("/a/one.p_2b"), QStringLiteral("/b/two.syx  "),
         QString(), "/a/one.p_2b\n/b/two.syx  \n", {}},
        {"blank lines at the end, and a path ending in a tab", "/a/one.p_2b\n\n/b/two.p_2b\t\n\n",
         QStringLiteral("/a/one.p_2b"), QStringLiteral("/b/two.p_2b\t"), QString(), "/a/one.p_2b\n/b/two.p_2b\t\n",
         {}},
        {"a last line without its line break", "/a/one.p_2b\n\n/b/two.p_2b", QStringLiteral("/a/one.p_2b"),
         QStringLiteral("/b/two.p_2b"), QString(), "/a/one.p_2b\n/b/two.p_2b\n", {}},
        {"more lines than rows: the rest are kept and the user is told", longList, QStringLiteral("/c/0.p_2b"),
         QStringLiteral("/c/2.p_2b"), QStringLiteral("/c/98.p_2b"), longList,
         QStringLiteral("\"vir2phan.ini\" lists 120 bank files and the path list shows the first 99. The other 21 "
                        "stay in the file: remove banks you no longer need with \"Remove Bank\", and they move up "
                        "at the next start.")},
        {"a path that is not UTF-8 keeps its bytes", "/a/one.p_2b\n" + latin1Path + "\n",
         QStringLiteral("/a/one.p_2b"), QString(), QString(), "/a/one.p_2b\n" + latin1Path + "\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so each case is judged on its own notices only.
        notice.notices.clear();
        testPhantoms().readPathList(c.content);
        // In the first case the lines are "/a/one.p_2b", "" and "/b/two.syx  ". Row 1 is therefore
        // empty and the second path lands in row 2.
        EXPECT_EQ(testPhantoms().pathOf(0), c.row0);
        EXPECT_EQ(testPhantoms().pathOf(2), c.row2);
        EXPECT_EQ(testPhantoms().pathOf(98), c.row98);
        // Rows run 0 to 98, so row 99 never holds a path.
        EXPECT_TRUE(testPhantoms().pathOf(99).isEmpty());
        EXPECT_EQ(testPhantoms().pathListContent(), c.written);
        EXPECT_EQ(notice.notices, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        // Recording the path a row holds (a bank shown from its file) leaves its bytes alone.
        testPhantoms().recordPath(testPhantoms().pathOf(1), 1);
        EXPECT_EQ(testPhantoms().pathListContent(), c.written);
    }

    // Empty rows are not kept; the rest, and the lines that had no row, move up at the next read.
    testPhantoms().readPathList(longList);
    testPhantoms().clearRow(1);
    const QByteArray saved = testPhantoms().pathListContent();
    // The 120 lines lose only row 1's line, which leaves 119.
    EXPECT_EQ(saved.count('\n'), 119);
    // "/c/1.p_2b" is gone, so row 0's line is followed directly by "/c/2.p_2b".
    EXPECT_TRUE(saved.startsWith("/c/0.p_2b\n/c/2.p_2b\n"));
    ASSERT_TRUE(testPhantoms().savePathList());
    // A new core stands for a new run. It has lost the notice target, so the target is set again
    // on the next line.
    buildFreshCore(); // a new run
    testCore().notices.setTarget(&notice);
    testPhantoms().loadPathList();
    // Every path after the removed one has moved up a row: row 98 now holds "/c/99.p_2b", the
    // first line that had no row before.
    EXPECT_EQ(testPhantoms().pathOf(1), QStringLiteral("/c/2.p_2b"));
    EXPECT_EQ(testPhantoms().pathOf(98), QStringLiteral("/c/99.p_2b"));
    EXPECT_EQ(testPhantoms().pathListContent(), saved);

    // A row the list read empty is not written back, whether or not "Remove Bank" took it off.
    testPhantoms().readPathList("/a/one.p_2b\n\n/b/two.p_2b\n");
    testPhantoms().clearRow(1);
    EXPECT_EQ(testPhantoms().pathListContent(), "/a/one.p_2b\n/b/two.p_2b\n");
    ASSERT_TRUE(testPhantoms().removeRow(1));
    EXPECT_EQ(testPhantoms().pathListContent(), "/a/one.p_2b\n/b/two.p_2b\n");
}

// A bank file whose name is not UTF-8 (a disk written by another system) opens from the list,
// and its changes are saved into that very file; the list keeps its bytes.
TEST_F(PhantomBankTest, ABankFileNamedInAnotherEncodingOpensAndSaves)
{
    // The folder in native encoding, then a file name in Latin-1 bytes, which is not valid UTF-8.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/B\xe4nke gro\xdf.p_2b"; // Latin-1
    const QByteArray other = QFile::encodeName(file("other.p_2b"));
    // Bank byte 5 tells this file's content apart from the Latin-1 file, which has bank byte 2.
    write(file("other.p_2b"), bankFile(99, 5));
    {
        // The raw bytes are turned into a QString path that names the very same file.
        const QString rawPath = platform::pathFromNative(raw);
        ASSERT_TRUE(platform::writeFileAtomically(rawPath, bankFile(99, 2)));
    }
    // The list holds the raw name bytes, as another system would have written them.
    const QByteArray list = raw + '\n' + other + '\n';
    testPhantoms().readPathList(list);
    testPhantoms().forgetShownRow();
    ASSERT_TRUE(testPhantoms().switchToRow(0));
    // Any notice is printed on failure, to show why the file was taken as missing.
    EXPECT_FALSE(testPhantoms().fileMissing(0)) << notice.notices.join('\n').toStdString();
    ASSERT_TRUE(testPhantoms().programAt(0, 3));
    EXPECT_EQ(testPhantoms().programAt(0, 3)->record(), record(3, "Loaded"));

    // Changed and saved on the switch: the file of that name takes the change, no other is made.
    testPhantoms().setProgram(0, 3, programOf(record(3, "Changed")));
    testPhantoms().setChanged(0);
    // The Yes answers the save question that the switch to row 1 asks.
    notice.answers = {UserNotice::Yes};
    ASSERT_TRUE(testPhantoms().switchToRow(1));
    QByteArray saved;
    ASSERT_TRUE(platform::readWholeFile(platform::pathFromNative(raw), saved));
    // The saved file is a full bank of 99 dumps, and it differs from the bank-2 content written
    // earlier.
    EXPECT_EQ(saved.size(), bankFile(99).size());
    EXPECT_NE(saved, bankFile(99, 2));
    // Only the two bank files are in the folder: the save made no second file next to the Latin-1
    // one.
    EXPECT_EQ(platform::folderEntries(dir.path()).size(), 2);
    // The list still writes back the Latin-1 bytes unchanged.
    EXPECT_EQ(testPhantoms().pathListContent(), list);
    ASSERT_TRUE(testPhantoms().switchToRow(0));
    EXPECT_EQ(testPhantoms().programAt(0, 3)->record(), record(3, "Changed"));
    platform::removeFile(platform::pathFromNative(raw)); // QTemporaryDir passes over such names
}

// A bank file on a disk that is not plugged in: its row stays in the list, shows that the file
// is missing and no programs, and is read again once the file is back; only "Remove Bank" takes
// the path off the list.
TEST_F(PhantomBankTest, AMissingBankFileKeepsItsRow)
{
    // The "usb" folder does not exist yet, so this file cannot be found.
    const QString path = file("usb/away.p_2b");
    const QString other = file("other.p_2b");
    write(other, bankFile(99));
    testPhantoms().readPathList((path + QLatin1Char('\n') + other + QLatin1Char('\n')).toUtf8());
    // Kept so later steps can check that the list never changes while the file is away.
    const QByteArray listed = testPhantoms().pathListContent();
    // A program left in row 0 from before. Once the row is shown with its file missing, the
    // program must not be usable.
    testPhantoms().setProgram(0, 3, programOf(record(3, "Stale")));
    testPhantoms().forgetShownRow();
    ASSERT_TRUE(testPhantoms().switchToRow(0));
    // Exactly one notice, naming the missing path.
    EXPECT_EQ(notice.notices,
              QStringList{QStringLiteral("Cannot locate file: \n") + path +
                          QStringLiteral("\nThe bank stays in the list and is read again when it is next shown; "
                                         "\"Remove Bank\" takes it off the list.")});
    EXPECT_EQ(testPhantoms().pathOf(0), path);
    EXPECT_TRUE(testPhantoms().fileMissing(0));
    EXPECT_FALSE(testPhantoms().programAt(0, 3)->isUsable()) << "the grid shows no programs of another time";
    EXPECT_EQ(testPhantoms().pathListContent(), listed);

    // Programs added to the bank are not written over the file once it is back: Save As is
    // offered instead (and cancelled here), and the switch waits.
    testPhantoms().setProgram(0, 0, programOf(record(9, "Added")));
    // Row 0 now holds an added program and is marked changed, and then the file comes back.
    testPhantoms().setChanged(0, true);
    QDir().mkpath(file("usb"));
    write(path, bankFile(99, 3));
    notice.answers = {UserNotice::Yes};
    // The Yes leads to a Save As dialog, and the chooser answers nothing. That counts as a cancel,
    // so the switch fails and row 0 stays shown.
    EXPECT_FALSE(testPhantoms().switchToRow(1));
    ASSERT_EQ(chooser.shown.size(), 1);
    EXPECT_TRUE(chooser.shown[0].save);
    // The file that came back still holds its own bank-3 content.
    EXPECT_EQ(WholeFiles::readOrEmpty(path), bankFile(99, 3));

    // Shown again with the file back, the bank is read and no longer missing.
    notice.answers = {UserNotice::No};
    // A No drops the changes, so the switch away succeeds. Switching back then reads the file
    // again.
    ASSERT_TRUE(testPhantoms().switchToRow(1));
    ASSERT_TRUE(testPhantoms().switchToRow(0));
    EXPECT_FALSE(testPhantoms().fileMissing(0));
    // The record comes from the file with bank byte 3, and records in bankFile are named "Loaded"
    // whatever the bank byte.
    EXPECT_EQ(testPhantoms().programAt(0, 3)->record(), record(3, "Loaded"));

    // Gone again, then removed by the user: only now does the path leave the list.
    QFile::remove(path);
    // The switch away and back finds the file gone again. The row is marked missing, but its path
    // stays listed.
    ASSERT_TRUE(testPhantoms().switchToRow(1));
    ASSERT_TRUE(testPhantoms().switchToRow(0));
    EXPECT_TRUE(testPhantoms().fileMissing(0));
    EXPECT_EQ(testPhantoms().pathListContent(), listed);
    testPhantoms().clearRow(0);
    EXPECT_FALSE(testPhantoms().fileMissing(0));
    // Only clearRow takes the path off, leaving just the other file's line.
    EXPECT_EQ(testPhantoms().pathListContent(), other.toUtf8() + '\n');
}

TEST_F(PhantomBankTest, SavedBankReadsBackByteForByte)
{
    // Row 3 holds a single program, in slot 5, and every other slot is empty.
    testPhantoms().setProgram(3, 5, programOf(record(5, "Keeper", 7)));
    const QString savePath = file("bank.p_2b");
    chooser.answers = {savePath};
    ASSERT_TRUE(PhantomBankFiles::savePhantomBankAs(testCore().files, testPhantoms(), 3));
    ASSERT_EQ(chooser.shown.size(), 1);
    EXPECT_TRUE(chooser.shown[0].save);
    EXPECT_EQ(chooser.shown[0].title, QStringLiteral("Save Vir 2 Program Bank"));
    EXPECT_EQ(chooser.shown[0].filters, FileDialogs::bankFilters());
    // A successful Save As clears the changed mark and moves the row to the new path.
    EXPECT_FALSE(testPhantoms().isChanged(3));
    EXPECT_EQ(testPhantoms().pathOf(3), savePath);

    const QByteArray written = WholeFiles::readOrEmpty(savePath);
    // 99 messages of 1178 bytes each make 116622 bytes.
    ASSERT_EQ(written.size(), 116622);
    // Message j starts at j × 1178, so message 5 starts at 5890.
    for (int j = 0; j < 99; ++j) {
        const QByteArray m = written.mid(j * 1178, 1178);
        // These header bytes are the same in every message. The fifth byte is 0 here even though
        // the row is 3.
        EXPECT_TRUE(m.startsWith(QByteArray("\xF0\x01\x2C\x02\x00", 5))) << j;
        // The sixth byte is the slot number.
        EXPECT_EQ(int(m[5]), j);
        EXPECT_EQ(quint8(m[1177]), 0xF7);
    }
    // Every slot is usable after the save: the empty ones hold the initial program.
    for (int j = 0; j < 99; ++j)
        EXPECT_TRUE(testPhantoms().programAt(3, j) && testPhantoms().programAt(3, j)->isUsable()) << j;

    // Loading the written bytes into row 7 gives back the program in slot 5. The row also keeps
    // the file's exact bytes.
    ASSERT_TRUE(testPhantoms().loadRow(7, written, savePath));
    EXPECT_EQ(testPhantoms().programAt(7, 5)->record(), record(5, "Keeper", 7));
    EXPECT_EQ(testPhantoms().rowFileData(7), written);
}

// Bank file content with message `slot` replaced by `message`.
QByteArray withMessage(int slot, const QByteArray& message)
{
    // Message `slot` spans bytes slot × 1178 to (slot + 1) × 1178. For slot 40 the splice keeps
    // bytes 0 to 47119, puts in the message, then continues from 48298, so a shorter message makes
    // the whole file shorter.
    const QByteArray whole = bankFile(99);
    return whole.left(slot * 1178) + message + whole.mid((slot + 1) * 1178);
}

// The program dump of slot with its header byte `at` set to `value`: a message of the same
// length from another maker or instrument.
QByteArray foreignDump(int slot, int at, char value)
{
    // Bank byte 0, slot `slot`, and a record named "Foreign", before one header byte is changed.
    QByteArray m = SimulatedInstrument::programDump(0, slot, record(slot, "Foreign"));
    m[at] = value;
    return m;
}

TEST_F(PhantomBankTest, BankFilesOfEveryShape)
{
    // The partial-load notice for a single slot that was not read, in a file named "new.p_2b".
    const QString notRead = QStringLiteral(
        "\"new.p_2b\" was loaded in part. 1 slot was not read: its message is not a program dump of the Vir 2, so "
        "the slot is empty. Load an undamaged copy of the bank file, or fill the empty slots: when the bank is "
        "saved, they get the initial program.");
    const QString notComplete = QStringLiteral("Program Bank not complete!");
    struct Case {
        const char* what;
        QByteArray content;
        bool loads;
        QList<int> emptySlots; // the slots left empty
        QString told;
    };
    // Only fewer than 99 program dumps is refused. More dumps are cut at 99, and slots whose
    // message is wrong are left empty.
    const Case cases[] = {
        {"99 dumps", bankFile(99), true, {}, {}},
        {"120 dumps: the first 99, and the rest are said", bankFile(120), true, {},
         QStringLiteral("\"new.p_2b\" was loaded in part. Its 21 messages after the 99th were left out: a bank "
                        "holds 99 programs.")},
        {"100 dumps", bankFile(100), true, {},
         QStringLiteral("\"new.p_2b\" was loaded in part. Its 1 message after the 99th was left out: a bank holds "
                        "99 programs.")},
        {"98 dumps", bankFile(98), false, {}, notComplete},
        {"another bank's dumps", bankFile(99, 1), true, {}, {}},
        {"edit-buffer dumps", bankFile(99, 0, DataFiles::EditDumpBytes), false, {}, notComplete},
        {"one short message among them", withMessage(40, QByteArray("\xF0\x01\x2C\x02\x00\x28\xF7", 7)), true, {40},
         notRead},
        {"another maker's message of 1178 bytes", withMessage(41, foreignDump(41, 1, 0x02)), true, {41}, notRead},
        {"another instrument's message of 1178 bytes", withMessage(42, foreignDump(42, 2, 0x2D)), true, {42}, notRead},
        {"an edit-buffer command in 1178 bytes", withMessage(43, foreignDump(43, 3, 0x03)), true, {43}, notRead},
        {"two messages not read and one left out", withMessage(5, foreignDump(5, 1, 0x02)).left(98 * 1178) +
             foreignDump(98, 2, 0x2D) + bankFile(2).right(1178), true, {5, 98},
         QStringLiteral("\"new.p_2b\" was loaded in part. 2 slots were not read: their messages are not program "
                        "dumps of the Vir 2, so the slots are empty. Its 1 message after the 99th was left out: a "
                        "bank holds 99 programs. Load an undamaged copy of the bank file, or fill the empty slots: "
                        "when the bank is saved, they get the initial program.")},
    };
    // The last case is built as 98 messages with slot 5 foreign, then a foreign-instrument dump as
    // message 98, then a 100th dump that is left out. That gives empty slots 5 and 98 and one
    // message dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh core for each case, so that the notices, chooser and row 0 do not carry over
        // from the case before.
        buildFreshCore();
        testCore().notices.setTarget(&notice);
        testCore().files.setChooser(&chooser);
        notice.notices.clear();
        // Row 0 starts changed, with an old path, so a refused load can be seen to leave both
        // alone.
        testPhantoms().setProgram(0, 0, programOf(record(77, "Before")));
        testPhantoms().setChanged(0, true);
        testPhantoms().recordPath(QStringLiteral("/old.p_2b"), 0);
        EXPECT_EQ(testPhantoms().loadRow(0, c.content, QStringLiteral("/new.p_2b")), c.loads);
        EXPECT_EQ(notice.notices, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        if (c.loads) {
            for (int i = 0; i < 99; ++i) {
                const ProgramPtr p = testPhantoms().programAt(0, i);
                // A slot whose message could not be taken is empty, not the old bank's program.
                if (c.emptySlots.contains(i))
                    EXPECT_FALSE(p && p->isUsable()) << i;
                else
                    EXPECT_EQ(p ? p->record() : QByteArray(), record(i, "Loaded")) << i;
            }
            // A successful load takes the new path and clears the changed mark.
            EXPECT_EQ(testPhantoms().pathOf(0), QStringLiteral("/new.p_2b"));
            EXPECT_FALSE(testPhantoms().isChanged(0));
        } else {
            // Refused: the row keeps its programs, file and unsaved changes.
            EXPECT_EQ(testPhantoms().programAt(0, 0)->record(), record(77, "Before"));
            EXPECT_EQ(testPhantoms().pathOf(0), QStringLiteral("/old.p_2b"));
            EXPECT_TRUE(testPhantoms().isChanged(0));
        }
    }
}

TEST_F(PhantomBankTest, SwitchingAwayFromUnsavedChanges)
{
    // Stayed means the switch was refused and row 0 remains shown with its changes.
    enum Outcome { Saved, Discarded, Stayed };
    struct Case {
        const char* what;
        platform::UserNotice::Answer answer;
        bool badPath;
        Outcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {"Yes", UserNotice::Yes, false, Saved, "Changes saved"},
        {"No", UserNotice::No, false, Discarded, nullptr},
        {"Cancel", UserNotice::Cancel, false, Stayed, nullptr},
        {"Yes, but the write fails", UserNotice::Yes, true, Stayed, " Bad file path - changes NOT saved!"},
    };
    for (const Case& c : cases) {
        buildFreshCore();
        testCore().notices.setTarget(&notice);
        testCore().files.setChooser(&chooser);
        // A fresh recorder clears the answers, questions and boxes of the case before. It is
        // assigned into the same object, so the target set above still points at it.
        notice = ScriptedNotice{};
        const QString path = file("shown.p_2b");
        showLoaded(path);
        write(file("other.p_2b"), bankFile(99));
        // Row 1 has a readable file to switch to.
        testPhantoms().recordPath(file("other.p_2b"), 1);
        testPhantoms().setProgram(0, 4, programOf(record(200, "Changed")));
        testPhantoms().setChanged(0, true);
        if (c.badPath) {
            // The file has become a folder: nothing may be written over it.
            QFile::remove(path);
            // A folder at the bank's path makes the save on Yes fail.
            QDir().mkpath(path);
        }
        notice.answers = {c.answer};

        const bool switched = testPhantoms().switchToRow(1);
        // One question, naming the file, with six trailing spaces that are part of the expected
        // text.
        EXPECT_EQ(notice.questions, QStringList{QStringLiteral("Save changes in the bank shown.p_2b") + QString(6, ' ')})
            << c.what;
        EXPECT_EQ(notice.boxes, std::vector{RecordingNotice::Box::Platform}) << c.what;
        if (c.message) {
            // Only the start of the first notice is checked. The failure text begins with a space.
            EXPECT_TRUE(notice.notices.value(0).startsWith(QString::fromLatin1(c.message))) << c.what;
        }
        EXPECT_EQ(switched, c.outcome != Stayed) << c.what;
        if (c.outcome == Stayed) {
            EXPECT_EQ(testPhantoms().selectedRow(), 0) << c.what;
            EXPECT_EQ(testPhantoms().shownRow(), 0) << c.what;
            EXPECT_EQ(testPhantoms().shownPath(), path) << c.what;
            EXPECT_TRUE(testPhantoms().isChanged(0)) << c.what;
            EXPECT_EQ(testPhantoms().programAt(0, 4)->record(), record(200, "Changed")) << c.what;
        } else {
            EXPECT_EQ(testPhantoms().shownRow(), 1) << c.what;
            EXPECT_EQ(testPhantoms().shownPath(), file("other.p_2b")) << c.what;
            const QByteArray onDisk = WholeFiles::readOrEmpty(path);
            // Slot 4's message starts at 4 × 1178 = 4712.
            const QByteArray slot4 = onDisk.mid(4 * 1178, 1178);
            // Only Saved writes the changed dump. Discarded leaves the "Loaded" dump of slot 4 on
            // disk.
            EXPECT_EQ(slot4 == SimulatedInstrument::programDump(0, 4, record(200, "Changed")), c.outcome == Saved)
                << c.what;
            EXPECT_FALSE(testPhantoms().isChanged(0) && c.outcome == Saved) << c.what;
        }
        // Clears the folder or file so the next case can write shown.p_2b again.
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

TEST_F(PhantomBankTest, SaveAsMovesTheShownBanksFileAndAFailedSaveKeepsItChanged)
{
    const QString path = file("first.p_2b");
    showLoaded(path);
    testPhantoms().setProgram(0, 1, programOf(record(300, "Edited")));
    testPhantoms().setChanged(0, true);
    // A folder whose name looks like a bank file.
    QDir().mkpath(file("folder.p_2b"));

    // Cancelled, a folder chosen, a place where no file can be made: still changed, still the
    // old file, and nothing written.
    const QString failures[] = {QString(), file("folder.p_2b"), file("first.p_2b/inside.p_2b")};
    for (const QString& chosen : failures) {
        SCOPED_TRACE(chosen.toStdString());
        notice.notices.clear();
        chooser.answers = {chosen};
        EXPECT_FALSE(PhantomBankFiles::savePhantomBankAs(testCore().files, testPhantoms(), 0));
        EXPECT_TRUE(testPhantoms().isChanged(0));
        EXPECT_EQ(testPhantoms().pathOf(0), path);
        EXPECT_EQ(testPhantoms().shownPath(), path);
        // A cancel is silent, while each failed write gives one notice.
        EXPECT_EQ(notice.notices.size(), chosen.isEmpty() ? 0 : 1) << "a failed write is reported";
    }
    EXPECT_TRUE(QFileInfo(file("folder.p_2b")).isDir());

    const QString savePath = file("second.p_2b");
    chooser.answers = {savePath};
    // Now the save works, and the row and the shown bank both move to second.p_2b.
    ASSERT_TRUE(PhantomBankFiles::savePhantomBankAs(testCore().files, testPhantoms(), 0));
    EXPECT_FALSE(testPhantoms().isChanged(0));
    EXPECT_EQ(testPhantoms().shownPath(), savePath);
    EXPECT_EQ(testPhantoms().pathOf(0), savePath);

    // A later Yes on a switch writes to the new file, not over the one saved away from.
    testPhantoms().setProgram(0, 2, programOf(record(301, "Later")));
    testPhantoms().setChanged(0, true);
    const QByteArray firstBefore = WholeFiles::readOrEmpty(path);
    notice.answers = {UserNotice::Yes};
    // Yes on the switch saves row 0 into second.p_2b.
    ASSERT_TRUE(testPhantoms().switchToRow(5));
    // first.p_2b, the file saved away from, keeps its bytes.
    EXPECT_EQ(WholeFiles::readOrEmpty(path), firstBefore);
    EXPECT_EQ(WholeFiles::readOrEmpty(savePath).mid(2 * 1178, 1178),
              SimulatedInstrument::programDump(0, 2, record(301, "Later")));
}

TEST_F(PhantomBankTest, LoadThroughTheOpenDialogTakesOnlyACompleteBank)
{
    const QString shown = file("shown.p_2b");
    showLoaded(shown);
    testPhantoms().setProgram(0, 7, programOf(record(900, "Unsaved")));
    testPhantoms().setChanged(0, true);
    notice.answer = UserNotice::No; // the changes may go once a bank replaces them
    // Three bytes, below the five a Vir 2 file needs.
    write(file("tiny.syx"), QByteArray("\xF0\x01\xF7", 3));
    write(file("short.p_2b"), bankFile(98));
    write(file("full.syx"), bankFile(99, 2));
    struct Case {
        const char* what;
        QString chosen;
        bool loads;
        QStringList notices;
    };
    const Case cases[] = {
        {"cancel", QString(), false, {}},
        {"under 5 bytes: never reaches the loader", file("tiny.syx"), false,
         {QStringLiteral("\"tiny.syx\" was not loaded: the file is too short to hold Vir 2 data.")}},
        {"98 messages", file("short.p_2b"), false, {QStringLiteral("Program Bank not complete!")}},
        {"a complete bank", file("full.syx"), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notice.notices.clear();
        chooser.shown.clear();
        chooser.answers = {c.chosen};
        notice.questions.clear();
        EXPECT_EQ(PhantomBankFiles::loadPhantomBankFrom(testCore().files, testPhantoms(), 0), c.loads);
        // Row 0 stays changed until a bank loads, so each case asks one question, the cancel
        // included.
        EXPECT_EQ(notice.questions.size(), 1);
        ASSERT_EQ(chooser.shown.size(), 1);
        EXPECT_FALSE(chooser.shown[0].save);
        EXPECT_EQ(chooser.shown[0].title, QStringLiteral("Load Vir 2 Program Bank"));
        EXPECT_EQ(chooser.shown[0].filters, FileDialogs::bankFilters());
        EXPECT_EQ(notice.notices, c.notices);
        // The row moves to the chosen file only when that file loads.
        const QString file = c.loads ? c.chosen : shown;
        EXPECT_EQ(testPhantoms().pathOf(0), file);
        EXPECT_EQ(testPhantoms().shownPath(), file) << "the next save on a switch goes to the bank's own file";
        EXPECT_EQ(testPhantoms().isChanged(0), !c.loads);
        // The bank from full.syx puts its "Loaded" record into slot 7. Any failure keeps the
        // unsaved program.
        EXPECT_EQ(testPhantoms().programAt(0, 7)->record(), c.loads ? record(7, "Loaded") : record(900, "Unsaved"));
    }
}

TEST_F(PhantomBankTest, NothingToSaveAndRemovedBanksAreNotWritten)
{
    const QString savePath = file("never.p_2b");
    chooser.answers = {savePath};
    // Row 2 holds nothing, so the notice is given and no dialog is opened.
    EXPECT_FALSE(PhantomBankFiles::savePhantomBankAs(testCore().files, testPhantoms(), 2));
    EXPECT_EQ(notice.notices, QStringList{QStringLiteral("Nothing to save.")});
    EXPECT_TRUE(chooser.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(savePath));

    // Removing the shown bank forgets its file: a later save cannot write over it.
    const QString path = file("removed.p_2b");
    showLoaded(path);
    const QByteArray before = WholeFiles::readOrEmpty(path);
    // Removing the row forgets both its path and the shown bank's path.
    testPhantoms().clearRow(0);
    EXPECT_TRUE(testPhantoms().pathOf(0).isEmpty());
    EXPECT_TRUE(testPhantoms().shownPath().isEmpty());
    testPhantoms().setProgram(0, 0, programOf(record(9, "New")));
    testPhantoms().setChanged(0, true);
    notice.answers = {UserNotice::Yes};
    chooser.answers.clear(); // the Save As offered for a bank without a file is cancelled
    // With no file to save into, Yes offers Save As. Its cancel stops the switch, and the removed
    // file keeps its bytes.
    EXPECT_FALSE(testPhantoms().switchToRow(1));
    ASSERT_EQ(chooser.shown.size(), 1);
    EXPECT_TRUE(chooser.shown[0].save);
    EXPECT_EQ(WholeFiles::readOrEmpty(path), before);
    EXPECT_TRUE(testPhantoms().isChanged(0));
}

TEST_F(PhantomBankTest, InitialProgramsFillOnlyUnusableSlots)
{
    // Returns how many slots were filled: all 99 of an empty row. Filling marks the row changed.
    EXPECT_EQ(testPhantoms().insertInitialPrograms(4), 99);
    EXPECT_TRUE(testPhantoms().isChanged(4));
    testPhantoms().setChanged(4, false);
    // With every slot now usable, nothing is filled and the row is not marked changed.
    EXPECT_EQ(testPhantoms().insertInitialPrograms(4), 0);
    EXPECT_FALSE(testPhantoms().isChanged(4));
}

TEST_F(PhantomBankTest, FillFromAUserBankSavesOrGivesTheRowBack)
{
    // User bank 1 holds records 400 to 498, one per slot.
    for (int i = 0; i < 99; ++i)
        testCore().editSession.bankImage().setSlot(1, i, programOf(record(400 + i, "User")));
    testCore().editSession.bankImage().setSlot(1, 50, nullptr); // a slot without a program object
    const QString path = file("kept.p_2b");
    showLoaded(path);
    testPhantoms().setProgram(0, 3, programOf(record(500, "Unsaved")));
    testPhantoms().setChanged(0, true);
    notice.answer = UserNotice::No; // the changes may go once the user bank replaces them

    // The chooser has no answer, so the save dialog counts as cancelled. Row 0 keeps its programs,
    // its changed mark and its path.
    EXPECT_FALSE(testPhantoms().copyUserBankToRow(testCore().editSession.bankImage(), 1, 0)); // the save dialog is cancelled
    EXPECT_EQ(testPhantoms().programAt(0, 3)->record(), record(500, "Unsaved"));
    EXPECT_TRUE(testPhantoms().isChanged(0));
    EXPECT_EQ(testPhantoms().pathOf(0), path);

    const QString savePath = file("fromU2.p_2b");
    chooser.answers = {savePath};
    // With a save path given, the user bank is copied in and saved to it, and the row takes the
    // new path.
    ASSERT_TRUE(testPhantoms().copyUserBankToRow(testCore().editSession.bankImage(), 1, 0));
    EXPECT_EQ(testPhantoms().programAt(0, 0)->record(), record(400, "User"));
    EXPECT_EQ(testPhantoms().programAt(0, 98)->record(), record(498, "User"));
    EXPECT_FALSE(testPhantoms().isChanged(0));
    EXPECT_EQ(testPhantoms().pathOf(0), savePath);
    // The file is still a full 99 × 1178 bytes, even though slot 50 of the user bank had no
    // program object.
    EXPECT_EQ(WholeFiles::readOrEmpty(savePath).size(), 116622);
}

TEST_F(PhantomBankTest, TopOffspringFillStopsAtTheLastSlotAndMarksTheBankChanged)
{
    std::vector<ProgramPtr> kids;
    for (int k = 0; k < 5; ++k)
        kids.push_back(programOf(record(600 + k, "Kid")));
    // Five programs from slot 96 of row 2: only slots 96, 97 and 98 exist, so 3 are placed and
    // kids 3 and 4 are not.
    EXPECT_EQ(testPhantoms().fillFromTopOffspring(kids, 5, 2, 96), 3);
    EXPECT_EQ(testPhantoms().programAt(2, 96)->record(), record(600, "Kid"));
    EXPECT_EQ(testPhantoms().programAt(2, 98)->record(), record(602, "Kid"));
    // Slot 99 is past the last slot and holds nothing.
    EXPECT_EQ(testPhantoms().programAt(2, 99), nullptr);
    EXPECT_TRUE(testPhantoms().isChanged(2));
}

TEST_F(PhantomBankTest, DumpIntoAUserBankOfTheSimulatedInstrument)
{
    TestMidi midi;
    SimulatedInstrument sim(midi.backend(), midi.clock());
    // Joins the editor's road to the simulated instrument's MIDI backend.
    SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    // Row 6 is filled except slots 10 (never set) and 20 (set below to an empty program). The
    // image of user bank 2 holds records 800 to 898.
    for (int i = 0; i < 99; ++i) {
        if (i != 10 && i != 20)
            testPhantoms().setProgram(6, i, programOf(record(700 + i, "Phantom")));
        testCore().editSession.bankImage().setSlot(2, i, programOf(record(800 + i, "Image")));
    }
    testPhantoms().setProgram(6, 20, std::make_shared<Program>()); // cleared: not usable
    // What the instrument holds in bank 2, slot 10, before the dump. Slot 10 is skipped, so it
    // must be left alone.
    const QByteArray kept = sim.banks[2][10];

    // Row 6 goes to user bank index 2, which the transfer names UserBank3.
    testPhantoms().dumpRowToUserBank(2, 6);
    EXPECT_EQ(testCore().midi.transfer().kind(), TransferKind::UserBank3);
    const QList<QByteArray>& queue = testCore().midi.transfer().sendQueue().dumps();
    // 99 slots minus the two unusable ones leaves 97 dumps.
    ASSERT_EQ(queue.size(), 97);
    for (const QByteArray& m : queue) {
        ASSERT_EQ(m.size(), 1178);
        // The fifth byte is the target bank, and the sixth is the slot, which is never one of the
        // skipped slots.
        EXPECT_EQ(int(m[4]), 2);
        EXPECT_NE(int(m[5]), 10);
        EXPECT_NE(int(m[5]), 20);
    }
    // Until the bank is reported sent, the image keeps what the instrument had.
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 0)->record(), record(800, "Image"));

    // The transmit sends the queue, one message after another.
    for (const QByteArray& m : queue)
        MidiTraffic::sendSysex(testCore().midi, m);
    // Flushes until the output queue is empty, for at most 200 rounds, so a stuck queue cannot
    // hang the test.
    for (int round = 0; round < 200 && testCore().midi.client().output().pending() > 0; ++round)
        midi.flush();
    // Lets the simulated instrument take in the messages that have arrived.
    sim.deliverDue();
    for (int i = 0; i < 99; ++i) {
        if (i == 10 || i == 20)
            continue;
        EXPECT_EQ(sim.banks[2][std::size_t(i)], record(700 + i, "Phantom")) << i;
    }
    EXPECT_EQ(sim.banks[2][10], kept);

    // The first call reports the 97 sent dumps and updates the image.
    EXPECT_EQ(testPhantoms().bankTransmitted(), 97);
    // Only the sent slots take the phantom records. Skipped slots 10 and 20 keep their image
    // records.
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 0)->record(), record(700, "Phantom"));
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 10)->record(), record(810, "Image"));
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 20)->record(), record(820, "Image"));
    EXPECT_EQ(testPhantoms().bankTransmitted(), 0); // reported once only
}
