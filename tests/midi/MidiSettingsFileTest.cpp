/*
 * Tests the plain-text MIDI settings file. It holds up to ten lines: three port numbers
 * (instrument, output, keyboard), three names (instrument, keyboard, output) and four on/off
 * switches. read fills the session's ports and switches and returns false for a damaged file,
 * leaving the session as it was. write reports a failure through a notice, and sets a damaged file
 * aside as .bak. saveIfChanged writes only when the settings differ from the last write. Each test
 * starts and ends with no file, backup or folder at the path.
 */
#include "Recorders.h"
#include "TestMidi.h"
#include "midi/MidiSettingsFile.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "platform/AtomicFile.h"
#include "midi/MidiSession.h"
#include "FreshCore.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using Port = PortChoice::Port;

namespace {

QString path() { return MidiSettingsFile::settingsPath(); }

// The read's result is ignored, so a missing file gives empty bytes.
QByteArray fileBytes(const QString& p)
{
    QByteArray data;
    platform::readWholeFile(p, data);
    return data;
}

class MidiSettingsFileTest : public ::testing::Test {
protected:
    // The folder is removed too, because one test makes a folder at the file's path.
    void SetUp() override
    {
        QDir(path()).removeRecursively();
        QFile::remove(path());
        QFile::remove(path() + ".bak");
    }
    void TearDown() override
    {
        QDir(path()).removeRecursively();
        QFile::remove(path());
        QFile::remove(path() + ".bak");
    }
    void save(const QByteArray& text) { ASSERT_TRUE(platform::writeFileAtomically(path(), text)); }

    // Constructing it resets the MIDI module state.
    TestMidi midi; // resets the MIDI module state
    CoreNotice notice;
};

// What the file gave: the six port values and the four switches.
struct Read {
    int in, out, kbd;
    std::string inName, kbdName, outName;
    bool clock, realTime, sysex, xp;
};

// Takes a snapshot of the current session so a whole case can be compared field by field.
Read current()
{
    MidiSession& session = testCore().midi;
    return {session.ports().number(Port::Instrument),           session.ports().number(Port::Output),           session.ports().number(Port::Keyboard),
            session.ports().name(Port::Instrument).toStdString(), session.ports().name(Port::Keyboard).toStdString(), session.ports().name(Port::Output).toStdString(),
            session.switches().clockThru(),                  session.switches().realTimeControlUpdate(),                 session.switches().sysexParameterMessages(),
            testCore().midi.switches().furtherSwitch()};
}

void expectRead(const Read& got, const Read& want)
{
    EXPECT_EQ(got.in, want.in);
    EXPECT_EQ(got.out, want.out);
    EXPECT_EQ(got.kbd, want.kbd);
    EXPECT_EQ(got.inName, want.inName);
    EXPECT_EQ(got.kbdName, want.kbdName);
    EXPECT_EQ(got.outName, want.outName);
    EXPECT_EQ(got.clock, want.clock);
    EXPECT_EQ(got.realTime, want.realTime);
    EXPECT_EQ(got.sysex, want.sysex);
    EXPECT_EQ(got.xp, want.xp);
}

// Switches are written as "on" or "off", and non-ASCII names as UTF-8. Reading into a fresh core
// restores all ten values.
TEST_F(MidiSettingsFileTest, WrittenInTheReadersLayoutAndReadBack)
{
    MidiSession& session = testCore().midi;
    session.ports().setNumber(Port::Instrument, 1);
    session.ports().setNumber(Port::Output, 0);
    session.ports().setNumber(Port::Keyboard, -1);
    session.ports().setName(Port::Instrument, "Vir 2:MIDI Out");
    session.ports().setName(Port::Keyboard, "");
    session.ports().setName(Port::Output, QString::fromUtf8("Gerät:Ausgang"));
    session.switches().setClockThru(true);
    session.switches().setRealTimeControlUpdate(false);
    session.switches().setSysexParameterMessages(false);
    testCore().midi.switches().setFurtherSwitch(true);
    ASSERT_TRUE(MidiSettingsFile::write(testCore().midi, testCore().notices));
    EXPECT_EQ(fileBytes(path()),
              QString::fromUtf8("1\n0\n-1\nVir 2:MIDI Out\n\nGerät:Ausgang\non\noff\noff\non\n").toUtf8());

    buildFreshCore();
    ASSERT_TRUE(MidiSettingsFile::read(testCore().midi));
    expectRead(current(), {1, 0, -1, "Vir 2:MIDI Out", "", "Gerät:Ausgang", true, false, false, true});
}

// Switch lines that are missing, or that hold texts other than on or off in any letter case, leave
// the fresh core's values. Numbers keep their leading sign and integer part, and "abc" reads as 0.
// CR LF and bare CR line ends both work. A file of 42 lines, or one of 70 KiB, is rejected whole.
TEST_F(MidiSettingsFileTest, ReadingTakesWhatIsThereAndNothingFromADamagedFile)
{
    struct Case {
        const char* what;
        QByteArray text;
        Read expected;
    };
    // Ten setting lines plus 31 "extra" lines make 41, the longest accepted file; one line more
    // gives 42.
    QByteArray lines41 = "2\n3\n4\nA:a\nB:b\nC:c\non\non\non\non\n";
    for (int i = 10; i < 41; ++i)
        lines41 += "extra\n";
    const Read untouched = {0, 0, 0, "", "", "", false, false, false, false};
    const Case cases[] = {
        {"six lines", "1\n2\n3\nIn:x\nKbd:y\nOut:z\n", {1, 2, 3, "In:x", "Kbd:y", "Out:z", false, true, false, false}},
        {"switches off", "1\n2\n3\na\nb\nc\noff\noff\noff\noff\n", {1, 2, 3, "a", "b", "c", false, false, false, false}},
        {"other texts", "1\n2\n3\na\nb\nc\nyes\nmaybe\nno\n1\n", {1, 2, 3, "a", "b", "c", false, true, false, false}},
        {"upper case", "1\n2\n3\na\nb\nc\nON\nOFF\nOn\noN\n", {1, 2, 3, "a", "b", "c", true, false, true, true}},
        {"CR LF line ends", "7\r\n8\r\n9\r\nIn:x\r\n\r\nOut:z\r\non\r\n", {7, 8, 9, "In:x", "", "Out:z", true, true, false, false}},
        {"CR line ends", "7\r8\r9\rIn:x\r\rOut:z\r", {7, 8, 9, "In:x", "", "Out:z", false, true, false, false}},
        {"numbers as written by hand", " -1\n3.7\nabc\n", {-1, 3, 0, "", "", "", false, true, false, false}},
        {"empty file", "", {0, 0, 0, "", "", "", false, true, false, false}},
        {"41 lines", lines41, {2, 3, 4, "A:a", "B:b", "C:c", true, true, true, true}},
        {"42 lines", lines41 + "one more\n", untouched},
        {"too large to be this file", QByteArray(70 * 1024, 'x'), untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildFreshCore();
        save(c.text);
        MidiSettingsFile::read(testCore().midi);
        expectRead(current(), c.expected);
    }
}

// A missing file counts as success and changes nothing already set.
TEST_F(MidiSettingsFileTest, MissingFileChangesNothing)
{
    testCore().midi.ports().setName(Port::Instrument, "kept");
    testCore().midi.switches().setClockThru(true);
    EXPECT_TRUE(MidiSettingsFile::read(testCore().midi));
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), "kept");
    EXPECT_TRUE(testCore().midi.switches().clockThru());
}

// Once a 50-line file fails to read, the next write keeps it as .bak and tells the user once,
// naming the backup. A later good write neither tells again nor replaces the backup.
TEST_F(MidiSettingsFileTest, DamagedFileIsKeptBesideTheNewOne)
{
    QByteArray damaged;
    for (int i = 0; i < 50; ++i)
        damaged += "line\n";
    save(damaged);
    EXPECT_FALSE(MidiSettingsFile::read(testCore().midi));
    testCore().midi.ports().setName(Port::Output, "Vir 2:In");
    ASSERT_TRUE(MidiSettingsFile::write(testCore().midi, testCore().notices));
    EXPECT_EQ(fileBytes(path() + ".bak"), damaged);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("vazadidid2.ini.bak"));
    ASSERT_TRUE(MidiSettingsFile::write(testCore().midi, testCore().notices));
    EXPECT_EQ(notice.notices.size(), 1) << "told once";
    EXPECT_EQ(fileBytes(path() + ".bak"), damaged) << "the backup is not replaced by a good file";
}

// A line break inside a name is written as a space, so the keyboard's line stays empty.
TEST_F(MidiSettingsFileTest, ANameNeverSpillsIntoTheNextLine)
{
    testCore().midi.ports().setName(Port::Instrument, "two\nlines");
    ASSERT_TRUE(MidiSettingsFile::write(testCore().midi, testCore().notices));
    buildFreshCore();
    MidiSettingsFile::read(testCore().midi);
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), "two lines");
    EXPECT_TRUE(testCore().midi.ports().name(Port::Keyboard).isEmpty());
}

// A folder at the file's path makes the write fail, and one notice names the file.
TEST_F(MidiSettingsFileTest, AFailedWriteIsReported)
{
    ASSERT_TRUE(QDir().mkpath(path())); // a folder where the file should be
    EXPECT_FALSE(MidiSettingsFile::write(testCore().midi, testCore().notices));
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("vazadidid2.ini"));
}

// The first save writes the file. A hand edit survives a save with no change since the last write,
// and after a change the file holds exactly settingsText.
TEST_F(MidiSettingsFileTest, SaveWritesOnlyWhatChanged)
{
    testCore().midi.ports().setName(Port::Output, "A:b");
    MidiSettingsFile::saveIfChanged(testCore().midi, testCore().notices);
    ASSERT_TRUE(QFile::exists(path()));
    QFile::remove(path());
    save("hand edited\n");
    MidiSettingsFile::saveIfChanged(testCore().midi, testCore().notices); // nothing changed since the last write
    EXPECT_EQ(fileBytes(path()), "hand edited\n");
    testCore().midi.ports().setName(Port::Output, "C:d");
    MidiSettingsFile::saveIfChanged(testCore().midi, testCore().notices);
    EXPECT_EQ(fileBytes(path()), MidiSettingsFile::settingsText(testCore().midi));
}

} // namespace
