#include "FilesFixture.h"

#include "platform/AtomicFile.h"

using namespace VUD_FileL_Module;

namespace {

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
        EXPECT_EQ(GET_DATA_FROM_FILE(S, E, c.content), c.payload) << c.what;
}

TEST(MarkerContainer, OneByteMarkersFindTheFirstDump)
{
    const QByteArray f0(1, char(0xF0)), f7(1, char(0xF7));
    QByteArray content = QByteArray(20, 'x') + f0 + "data" + f7 + "tail" + f7;
    EXPECT_EQ(GET_DATA_FROM_FILE(f0, f7, content), QByteArray("data"));
}

TEST(MarkerContainer, RecordSectionSurvivesTheEndMarkerInsideAProgramName)
{
    QByteArray records = patternRecord(1) + patternRecord(2, 0, E) + patternRecord(3);
    const QByteArray content = S + records + E + "trailing";
    // Taken literally the section ends inside the second record's name...
    EXPECT_EQ(GET_DATA_FROM_FILE(S, E, content).size(), 1024 + 378);
    // ...the record reader finds the marker at a record boundary instead.
    EXPECT_EQ(RecordSection(S, E, content), records);
}

TEST(MarkerContainer, RecordSectionKeepsAPayloadWithATrailingRemainder)
{
    // 2,500 bytes and no marker at a record boundary: the payload stands, whole records count.
    const QByteArray payload(2500, 'r');
    const QByteArray content = S + payload + E;
    EXPECT_EQ(RecordSection(S, E, content), payload);
    EXPECT_EQ(WholeRecords(payload).size(), 2u);
}

class WholeFiles : public FilesTest {};

TEST_F(WholeFiles, OpenFileAnswersEmptyForMissingAndEmptyFiles)
{
    const QString missing = appPath("missing.bin");
    EXPECT_TRUE(ZZZZZ::Open_File(missing).isEmpty());
    const QString empty = appPath("empty.bin");
    writeFile(empty, QByteArray());
    EXPECT_TRUE(ZZZZZ::Open_File(empty).isEmpty());
    QByteArray content("x");
    EXPECT_TRUE(ZZZZZ::Read_File(missing, content));
    EXPECT_TRUE(content.isEmpty());
}

TEST_F(WholeFiles, ReadFileTellsAnUnreadableItemFromAMissingOne)
{
    const QString folder = appPath("a-folder");
    QDir().mkpath(folder);
    QByteArray content;
    QString error;
    EXPECT_FALSE(ZZZZZ::Read_File(folder, content, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(WholeFiles, SaveSettingsReplacesTheWholeContent)
{
    const QString path = appPath("settings.bin");
    ASSERT_TRUE(ZZZZZ::Save_Settings(path, QByteArray(100, 'a')));
    ASSERT_TRUE(ZZZZZ::Save_Settings(path, "short"));
    EXPECT_EQ(readFile(path), QByteArray("short"));
}

TEST_F(WholeFiles, SaveSettingsReportsAFailedWrite)
{
    // A folder stands where the file should go: the write cannot succeed.
    const QString path = appPath("blocked.bin");
    QDir().mkpath(path);
    QString error;
    EXPECT_FALSE(ZZZZZ::Save_Settings(path, "data", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}
