/*
 * Tests how SettingsFile and TextSettings read and write the settings file, using the shared test
 * core. Numbers are taken from the start of a line. A missing file changes nothing, and any line
 * end is accepted. An out-of-range channel or velocity is corrected. A written file has exactly 49
 * lines and reads back the same. A file that is too long or too large is refused, reported once,
 * and kept as a ".bak" copy by the next save, which later saves leave alone. A failed write leaves
 * the old file's bytes as they were.
 */
#include "AppFixture.h"
#include "FreshCore.h"

#include "files/TextSettings.h"
#include "midi/MidiSession.h"

using Port = PortChoice::Port;

namespace {

class SettingsFileTest : public AppTest {
protected:
    // This refers to the test core's own settings, so assigning platform::Settings() through it
    // resets them between reads within one test.
    platform::Settings& settings = testCore().settings;

    // A whole 49-line file with the given channel and velocity lines and category names
    // "Cat 0" ... "Cat 23".
    static QStringList fileLines(const QString& channel, const QString& velocity)
    {
        QStringList l;
        // Indices 0–1 are reserved text, and 2–4 are the instrument, output and keyboard port
        // numbers, which read back as 3, 4 and 5.
        l << "reserved one" << "reserved two" << "3" << "4" << "5";
        for (int c = 0; c < 24; ++c)
            l << QStringLiteral("Cat %1").arg(c);
        // After the 24 names (indices 5–28), index 29 holds the channel, 30–31 are blank, 32 holds
        // the velocity and 33 holds "77".
        l << channel << "" << "" << velocity << "77";
        // Padding to 48 entries puts "reserved last" at index 48, which makes 49 lines in all.
        while (l.size() < 48)
            l << "";
        l << "reserved last";
        return l;
    }
};

// Leading spaces and a sign are accepted, and reading stops at the first non-digit. No digits
// gives 0, and values beyond int range are clamped: "99999999999" gives 2147483647 and its
// negative gives the int minimum.
TEST_F(SettingsFileTest, NumbersAreTheDecimalNumberAtTheStartOfTheLine)
{
    const struct {
        const char* line;
        int value;
    } cases[] = {
        {"12", 12},      {"12abc", 12},  {"abc", 0},     {"7.9", 7},   {"-3", -3},
        {"  5", 5},      {"+8", 8},      {"", 0},        {"-", 0},     {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextSettings::numberAtStart(QString::fromLatin1(c.line)), c.value) << c.line;
}

TEST_F(SettingsFileTest, MissingFileChangesNothing)
{
    // These values are set before the read so that a Missing outcome can be shown to leave them as
    // they were.
    testCore().midi.setChannel(5);
    testCore().midi.keyboardPiano().setVelocity(90);
    testCore().editSession.categoryNames()[3] = "Kept";
    EXPECT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::Missing);
    EXPECT_EQ(testCore().midi.channel(), 5);
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 90);
    EXPECT_EQ(testCore().editSession.categoryNames()[3], "Kept");
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(SettingsFileTest, ReadsEveryValueAndAcceptsAnyLineEnd)
{
    // Each line end is read in turn (LF, CRLF, lone CR), with the settings reset before every
    // pass.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        settings = platform::Settings();
        writeFile(SettingsFile::path(), joinLines(fileLines("9", "64"), end));
        ASSERT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::Applied) << end;
        EXPECT_EQ(testCore().midi.ports().number(Port::Instrument), 3);
        EXPECT_EQ(testCore().midi.ports().number(Port::Output), 4);
        EXPECT_EQ(testCore().midi.ports().number(Port::Keyboard), 5);
        EXPECT_EQ(testCore().editSession.categoryNames()[0], "Cat 0");
        EXPECT_EQ(testCore().editSession.categoryNames()[23], "Cat 23");
        EXPECT_EQ(testCore().midi.channel(), 9);
        EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 64);
    }
}

TEST_F(SettingsFileTest, OutOfRangeChannelAndVelocityAreCorrected)
{
    const struct {
        const char* channel;
        int expectedChannel;
        const char* velocity;
        int expectedVelocity;
    } cases[] = {
        {"0", 0, "1", 1},      {"15", 15, "127", 127}, {"16", 0, "128", 100},
        {"-1", 0, "0", 100},   {"300", 0, "-5", 100},  {"x", 0, "", 100},
    };
    for (const auto& c : cases) {
        writeFile(SettingsFile::path(), joinLines(fileLines(c.channel, c.velocity)));
        ASSERT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::Applied);
        EXPECT_EQ(testCore().midi.channel(), c.expectedChannel) << c.channel;
        EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), c.expectedVelocity) << c.velocity;
    }
}

TEST_F(SettingsFileTest, EmptyAndShortFilesGiveZerosAndEmptyNames)
{
    // An empty file is still Applied: absent lines read as 0 or an empty name, and the velocity
    // read as 0 is corrected to 100.
    writeFile(SettingsFile::path(), QByteArray());
    ASSERT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::Applied);
    EXPECT_EQ(testCore().midi.ports().number(Port::Instrument), 0);
    EXPECT_TRUE(testCore().editSession.categoryNames()[0].isEmpty());
    EXPECT_EQ(testCore().midi.channel(), 0);
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 100);

    // 29 lines: the names are there, channel and velocity are not.
    settings = platform::Settings();
    testCore().midi.setChannel(7);
    // mid(0, 29) keeps indices 0–28, which are the ports and all 24 names, so the channel line is
    // absent and reads as 0, replacing the 7 set above.
    writeFile(SettingsFile::path(), joinLines(fileLines("9", "64").mid(0, 29)));
    ASSERT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::Applied);
    EXPECT_EQ(testCore().editSession.categoryNames()[23], "Cat 23");
    EXPECT_EQ(testCore().midi.channel(), 0);
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 100);
}

TEST_F(SettingsFileTest, WrittenFileHas49LinesAndRoundTrips)
{
    writeFile(SettingsFile::path(), joinLines(fileLines("11", "42")));
    ASSERT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::Applied);
    testCore().editSession.categoryNames()[2] = "Renamed";
    testCore().midi.setChannel(12);
    testCore().midi.keyboardPiano().setVelocity(99);
    // The output port set to -1 must come back as the text "-1" at index 3.
    testCore().midi.ports().setNumber(Port::Output, -1);
    ASSERT_TRUE(SettingsFile::write(testCore()));

    const QStringList lines = linesOf(readFile(SettingsFile::path()));
    ASSERT_EQ(lines.size(), 49);
    EXPECT_EQ(lines[0], "reserved one");
    EXPECT_EQ(lines[1], "reserved two");
    EXPECT_EQ(lines[3], "-1");
    EXPECT_EQ(lines[7], "Renamed");
    EXPECT_EQ(lines[29], "12");
    EXPECT_EQ(lines[32], "99");
    EXPECT_EQ(lines[48], "reserved last");
    for (int n : {31, 32})
        EXPECT_TRUE(lines[n - 1].isEmpty()) << n;
    for (int n = 35; n <= 48; ++n)
        EXPECT_TRUE(lines[n - 1].isEmpty()) << n;

    // The next run reads back what this one wrote.
    settings = platform::Settings();
    testCore().editSession.categoryNames().fill(QString());
    ASSERT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::Applied);
    EXPECT_EQ(testCore().editSession.categoryNames()[2], "Renamed");
    EXPECT_EQ(testCore().editSession.categoryNames()[23], "Cat 23");
    EXPECT_EQ(testCore().midi.channel(), 12);
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 99);
    // composeLines must produce the same list that write put on disk, so a read followed by a
    // compose loses nothing.
    EXPECT_EQ(SettingsFile::composeLines(testCore()), lines);
}

TEST_F(SettingsFileTest, ALineBreakInANameCannotShiftTheFile)
{
    // The embedded newline must not add a line; the written file still has exactly 49.
    testCore().editSession.categoryNames()[0] = "Two\nLines";
    ASSERT_TRUE(SettingsFile::write(testCore()));
    EXPECT_EQ(linesOf(readFile(SettingsFile::path())).size(), 49);
}

TEST_F(SettingsFileTest, TooLongOrTooLargeFileIsNotTakenAndKeptBeforeItIsReplaced)
{
    QStringList tooMany = fileLines("9", "64");
    // 102 lines is well past the 49 the format has, and largeFile is one byte over MaxFileSize.
    while (tooMany.size() < 102)
        tooMany << "extra";
    const QByteArray longFile = joinLines(tooMany);
    const QByteArray largeFile(TextSettings::MaxFileSize + 1, 'x');
    for (const QByteArray& content : {longFile, largeFile}) {
        settings = platform::Settings();
        testCore().editSession.categoryNames().fill(QString());
        notice.notices.clear();
        // The copy is deleted before each pass because a kept copy is not replaced; otherwise the
        // second pass would find the first pass's content.
        QFile::remove(SettingsFile::path() + ".bak");
        writeFile(SettingsFile::path(), content);

        // A refused file is NotApplied: the names stay empty, the velocity keeps 100, and exactly
        // one notice names "vir2pro.ini".
        EXPECT_EQ(SettingsFile::read(testCore()), SettingsFile::ReadOutcome::NotApplied);
        EXPECT_TRUE(testCore().editSession.categoryNames()[0].isEmpty());
        EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 100);
        ASSERT_EQ(notice.notices.size(), 1);
        EXPECT_TRUE(notice.notices[0].contains("vir2pro.ini"));

        // The first save keeps the refused bytes as ".bak" and then writes a normal 49-line file.
        ASSERT_TRUE(SettingsFile::write(testCore()));
        EXPECT_EQ(readFile(SettingsFile::path() + ".bak"), content);
        EXPECT_EQ(linesOf(readFile(SettingsFile::path())).size(), 49);
        // Once kept, the copy is not replaced by the next save.
        ASSERT_TRUE(SettingsFile::write(testCore()));
        EXPECT_EQ(readFile(SettingsFile::path() + ".bak"), content);
    }
}

TEST_F(SettingsFileTest, FailedWriteIsReportedAndTheOldFileStaysWhole)
{
    const QByteArray old = joinLines(fileLines("3", "50"));
    writeFile(SettingsFile::path(), old);
    SettingsFile::read(testCore());
    QString error;
    {
        // The limit of 0 holds only inside this block. The write must return false and fill in
        // error, while the file on disk keeps the old bytes.
        FileSizeLimit limit(0);
        EXPECT_FALSE(SettingsFile::write(testCore(), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(SettingsFile::path()), old);
}

} // namespace
