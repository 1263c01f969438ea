/*
 * Tests the marker-based section readers and the whole-file helpers. sectionBetween finds the
 * bytes between a start and an end marker. readRecordSection also counts 1024-byte records: it
 * reports whether a marker at a record boundary closed the section and whether the content was
 * that section alone. The WholeFilesTest cases cover reading missing, empty and unreadable paths,
 * and replacing a file atomically.
 */
#include "FilesFixture.h"

#include "platform/AtomicFile.h"

using namespace DataFiles;

namespace {

// These markers are spelled the same as the bank-file markers, so the container rules are tested
// on the real section shape.
const QByteArray S("Vuzez12 Data>");
const QByteArray E("<Vuzez12 Data");

struct PayloadCase {
    const char* what;
    QByteArray content;
    QByteArray payload;
};

} // namespace

TEST(MarkerContainer, PayloadFollowsTheMarkerRules)
{
    // Every malformed case gives an empty payload rather than a partial one.
    const PayloadCase cases[] = {
        {"plain section", S + "abc" + E, "abc"},
        {"junk around the section", "xx" + S + "abc" + E + "yy", "abc"},
        {"no start marker", "abc" + E, ""},
        {"no end marker", S + "abc", ""},
        {"end marker before the start marker", QByteArray(20, 'j') + E + S + "abc" + E, ""},
        {"start marker followed at once by the end marker", S + E, ""},
        {"junk, then an empty section", "j" + S + E, ""},
        {"end marker within the first 14 bytes is skipped", E + S + "abc" + E, "abc"},
        {"empty content", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sectionBetween(S, E, c.content), c.payload) << c.what;
}

TEST(MarkerContainer, OneByteMarkersFindTheFirstDump)
{
    // With one-byte markers the section ends at the first end marker after the start marker, so
    // "tail" and the second 0xF7 stay out.
    const QByteArray f0(1, char(0xF0)), f7(1, char(0xF7));
    QByteArray content = QByteArray(20, 'x') + f0 + "data" + f7 + "tail" + f7;
    EXPECT_EQ(sectionBetween(f0, f7, content), QByteArray("data"));
}

namespace {

// A record whose first 13 bytes spell the end marker: program data, not the end of a section.
QByteArray markerLedRecord(int seed)
{
    // Overwriting the first 13 bytes keeps the record at its full length, so it still lines up
    // with record boundaries.
    QByteArray r = patternRecord(seed);
    r.replace(0, E.size(), E);
    return r;
}

} // namespace

TEST(MarkerContainer, RecordSectionEndsAtTheMarkerThatClosesTheContent)
{
    const QByteArray r1 = patternRecord(1), r3 = patternRecord(3);
    const QByteArray named = patternRecord(2, 0, E), led = markerLedRecord(2);
    const QByteArray zeros(3000, '\0');
    // closed means a marker at a record boundary ended the section, and whole means the content
    // was nothing but that section.
    const struct {
        const char* what;
        QByteArray content;
        QByteArray payload;
        bool closed;
        bool whole;
    } cases[] = {
        {"plain section", S + r1 + r3 + E, r1 + r3, true, true},
        {"empty section", S + E, "", true, true},
        {"end marker inside a program name", S + r1 + named + r3 + E, r1 + named + r3, true, true},
        {"record led by the end marker inside", S + r1 + led + r3 + E, r1 + led + r3, true, true},
        {"record led by the end marker last", S + r1 + led + E, r1 + led, true, true},
        {"two such records in a row", S + led + led + E, led + led, true, true},
        // Bytes behind the end marker are not the section's, however many there are; the
        // section stands, but the file is more than the section.
        {"bytes behind the closing marker", S + r1 + E + "trailing", r1, true, false},
        {"3,000 zero bytes behind the closing marker", S + r1 + r3 + E + zeros, r1 + r3, true, false},
        {"a record behind the closing marker", S + r1 + E + r3, r1, true, false},
        {"a name with the marker, then zero bytes", S + named + E + zeros, named, true, false},
        {"bytes before the start marker", "leading" + S + r1 + E, r1, true, false},
        // The first marker at a record boundary ends the section when no marker closes the
        // content: what follows it is read as bytes behind the section.
        {"cut short behind a marker-led record", S + r1 + led + r3, r1, true, false},
        {"cut short right behind a marker-led record", S + r1 + led, r1, true, false},
        // Damaged: every record that can be read stays in the payload.
        {"cut short inside a record", S + r1 + r3.left(500), r1 + r3.left(500), false, false},
        {"part of a record before the closing marker", S + r1 + QByteArray(452, 'x') + E,
         r1 + QByteArray(452, 'x'), false, false},
        {"no end marker, zero bytes behind the records", S + r1 + zeros, r1 + zeros, false, false},
        {"no start marker", r1 + E, "", false, false},
    };
    for (const auto& c : cases) {
        const RecordSectionRead read = readRecordSection(S, E, c.content);
        EXPECT_EQ(read.payload, c.payload) << c.what;
        EXPECT_EQ(read.closed, c.closed) << c.what;
        EXPECT_EQ(read.whole, c.whole) << c.what;
        // recordSection must give the same payload as readRecordSection, even when the section is
        // damaged.
        EXPECT_EQ(recordSection(S, E, c.content), c.payload) << c.what;
    }
}

TEST(MarkerContainer, RecordSectionKeepsAPayloadWithATrailingRemainder)
{
    // 2,500 bytes and no marker at a record boundary: the payload stands, whole records count.
    const QByteArray payload(2500, 'r');
    const QByteArray content = S + payload + E;
    EXPECT_EQ(recordSection(S, E, content), payload);
    // 2500 bytes hold two whole 1024-byte records (2048 bytes) and a 452-byte remainder, which
    // wholeRecords leaves out.
    EXPECT_EQ(wholeRecords(payload).size(), 2u);
}

class WholeFilesTest : public FilesTest {};

TEST_F(WholeFilesTest, OpenFileAnswersEmptyForMissingAndEmptyFiles)
{
    const QString missing = appPath("missing.bin");
    EXPECT_TRUE(WholeFiles::readOrEmpty(missing).isEmpty());
    const QString empty = appPath("empty.bin");
    writeFile(empty, QByteArray());
    EXPECT_TRUE(WholeFiles::readOrEmpty(empty).isEmpty());
    QByteArray content("x");
    // A missing file reads as success with empty content, and any content passed in is cleared.
    EXPECT_TRUE(WholeFiles::read(missing, content));
    EXPECT_TRUE(content.isEmpty());
}

TEST_F(WholeFilesTest, ReadFileTellsAnUnreadableItemFromAMissingOne)
{
    const QString folder = appPath("a-folder");
    QDir().mkpath(folder);
    QByteArray content;
    QString error;
    // A folder fails the read and fills the error text, unlike a missing path.
    EXPECT_FALSE(WholeFiles::read(folder, content, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(WholeFilesTest, SaveSettingsReplacesTheWholeContent)
{
    const QString path = appPath("settings.bin");
    ASSERT_TRUE(platform::writeFileAtomically(path, QByteArray(100, 'a')));
    // The shorter second write leaves none of the first write's 100 bytes behind.
    ASSERT_TRUE(platform::writeFileAtomically(path, "short"));
    EXPECT_EQ(readFile(path), QByteArray("short"));
}

TEST_F(WholeFilesTest, SaveSettingsReportsAFailedWrite)
{
    // A folder stands where the file should go: the write cannot succeed.
    const QString path = appPath("blocked.bin");
    QDir().mkpath(path);
    QString error;
    // The failed write reports an error and leaves the folder standing at the path.
    EXPECT_FALSE(platform::writeFileAtomically(path, "data", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}
