/*
 * Checks how a breeding table saves its settings to a per-channel preferences file and reads them
 * back. The file holds 1000 row-exclusion bytes, then 1000 group-switch bytes, then a 100-byte pad
 * block, and from 2200 bytes on a 100-byte parent pair. The fixture empties the preferences folder
 * before and after each test, so each test starts without settings files. The tests cover the file
 * layout, which file sizes a load accepts, one file per channel, and how a failed write shows up
 * in the quit-save results.
 */
#include "FreshCore.h"
#include "GeneratorFixture.h"
#include "app/App.h"
#include "files/PreferenceFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class SettingsFileTest : public GeneratorTest {
protected:
    SettingsFileTest() { QDir(PreferenceFiles::folderPath()).removeRecursively(); }
    ~SettingsFileTest() override
    {
        QDir(PreferenceFiles::folderPath()).removeRecursively();
        // cleanPath drops the trailing separator that pathOf relies on, so this removes a plain
        // file that took the folder's name, as the failed-write test leaves one.
        QFile::remove(QDir::cleanPath(PreferenceFiles::folderPath()));
    }

    static QString pathOf(const char* name) { return PreferenceFiles::folderPath() + QLatin1String(name); }
    static QByteArray readBack(const char* name)
    {
        QFile f(pathOf(name));
        // A missing or unopenable file yields an empty array, so size checks fail instead of
        // reading garbage.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const char* name, const QByteArray& bytes)
    {
        // The folder must be recreated because the fixture removed it.
        QDir().mkpath(PreferenceFiles::folderPath());
        QFile f(pathOf(name));
        // ASSERT_TRUE here returns only from this helper; the calling test carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Byte i of the file holds (i * 13 + 1) & 0xFF.
    static QByteArray patterned(int size)
    {
        // For example, byte 10 is (10 * 13 + 1) & 0xFF = 131, and byte 20 is 261 & 0xFF = 5.
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char((i * 13 + 1) & 0xFF);
        return b;
    }
};

TEST_F(SettingsFileTest, SaveWritesTheThreeBlocksAndALoadTakesThemBack)
{
    gen.setRowExcluded(0, true);
    gen.setRowExcluded(298, true);
    gen.setExclusionByte(500, 9); // beyond the rows: written as held
    gen.setGroupSwitch(100, true);
    gen.setPadBlock(QByteArray("Pad1").leftJustified(100, '\0'));
    ASSERT_TRUE(gen.saveSettings(BreedingTable::GeneratorChannel));
    EXPECT_TRUE(QFileInfo(PreferenceFiles::folderPath()).isDir()) << "the folder is created";
    const QByteArray file = readBack("soundGen.prfn");
    ASSERT_EQ(file.size(), 2100);
    EXPECT_EQ(file.mid(0, 1000), gen.rowExclusions());
    EXPECT_EQ(file.mid(1000, 1000), gen.groupSwitches());
    EXPECT_EQ(file.mid(2000, 100), gen.padBlock());
    EXPECT_FALSE(QFileInfo::exists(pathOf("soundMorph.prfn")));

    BreedingTable fresh;
    // The parent pair is preset to 0x33, so an unchanged pair after loading shows that nothing was
    // read into it.
    fresh.setParentPair(0x33, QByteArray(60, '\x33'), 0x33, 0x33, 0x33, 0x33, 0x33, 0x33);
    const QByteArray pair = fresh.parentPair();
    ASSERT_TRUE(fresh.loadSettings(BreedingTable::GeneratorChannel));
    EXPECT_EQ(fresh.rowExclusions().left(299), gen.rowExclusions().left(299));
    // A load takes only the first 299 exclusion bytes, so byte 500, set to 9 before saving, stays
    // 0 in the fresh table.
    EXPECT_EQ(fresh.rowExclusions().at(500), 0) << "bytes beyond the rows are not read";
    EXPECT_EQ(fresh.groupSwitches(), gen.groupSwitches());
    EXPECT_EQ(fresh.padBlock(), gen.padBlock());
    EXPECT_EQ(fresh.parentPair(), pair) << "a 2100-byte file holds no parent pair";
    EXPECT_FALSE(fresh.settingsTried()) << "the caller sets it";
}

TEST_F(SettingsFileTest, OnlyFilesHoldingEverySectionAreTaken)
{
    // A file under 2100 bytes or over LongestSettingsFile is refused and changes nothing. From
    // 2100 bytes the three blocks are taken, and from 2200 bytes the parent pair comes from bytes
    // 2100 to 2199.
    const struct {
        qint64 size;
        bool taken, momDad;
    } cases[] = {
        {0, false, false},    {999, false, false},  {1000, false, false}, {2099, false, false},
        {2100, true, false},  {2199, true, false},  {2200, true, true},   {3000, true, true},
        {BreedingTable::LongestSettingsFile, true, true},
        {BreedingTable::LongestSettingsFile + 1, false, false},
    };
    for (const auto& c : cases) {
        // Every block held before: 0x44 where a settings file reaches, the switches beyond
        // them on.
        BreedingTable g;
        // Loading a 2200-byte all-0x44 file first fills every block, the parent pair included, so
        // a refused load can be caught by comparing against `before`.
        write("soundMorph.prfn", QByteArray(2200, '\x44'));
        ASSERT_TRUE(g.loadSettings(BreedingTable::MorpherChannel));
        for (int i = 0; i < BreedingTable::FilterBytes; ++i)
            g.setExclusionByte(i, 0x44);
        for (int i = 121; i < BreedingTable::ButtonBytes; ++i)
            g.setGroupSwitch(i, true);
        const BreedingTable before = g;
        const QByteArray file = patterned(int(c.size));
        write("soundMorph.prfn", file);
        EXPECT_EQ(g.loadSettings(BreedingTable::MorpherChannel), c.taken) << c.size;
        if (!c.taken) {
            EXPECT_EQ(g.rowExclusions(), before.rowExclusions()) << c.size;
            EXPECT_EQ(g.groupSwitches(), before.groupSwitches()) << c.size;
            EXPECT_EQ(g.padBlock(), before.padBlock()) << c.size;
            EXPECT_EQ(g.parentPair(), before.parentPair()) << c.size;
            continue;
        }
        EXPECT_EQ(g.rowExclusions().left(299), file.left(299)) << c.size;
        EXPECT_EQ(g.rowExclusions().mid(299), QByteArray(701, '\x44')) << c.size;
        EXPECT_EQ(g.groupSwitches().left(121), file.mid(1000, 121)) << c.size;
        EXPECT_EQ(g.groupSwitches().mid(121), QByteArray(879, '\x01')) << c.size;
        EXPECT_EQ(g.padBlock(), file.mid(2000, 100)) << c.size;
        EXPECT_EQ(g.parentPair(), c.momDad ? file.mid(2100, 100) : QByteArray(100, '\x44')) << c.size;
    }
}

TEST_F(SettingsFileTest, EachChannelKeepsItsOwnFile)
{
    BreedingTable morph;
    gen.setRowExcluded(3, true);
    morph.setRowExcluded(4, true);
    // Channel 77 writes soundGen.prfn and 88 writes soundMorph.prfn, each holding only its own
    // table's exclusions.
    ASSERT_TRUE(gen.saveSettings(77));
    ASSERT_TRUE(morph.saveSettings(88));
    EXPECT_EQ(readBack("soundGen.prfn").at(3), 1);
    EXPECT_EQ(readBack("soundGen.prfn").at(4), 0);
    EXPECT_EQ(readBack("soundMorph.prfn").at(4), 1);
    EXPECT_EQ(readBack("soundMorph.prfn").at(3), 0);

    EXPECT_FALSE(gen.saveSettings(55));
    EXPECT_FALSE(gen.loadSettings(55));
    // Exactly two files show that the refused channel 55 created none.
    EXPECT_EQ(QDir(PreferenceFiles::folderPath()).entryList(QDir::Files).size(), 2);
}

TEST_F(SettingsFileTest, AFailedWriteIsReportedAndShowsInTheQuitSummary)
{
    // The preferences folder's name taken by a plain file: nothing can be written there.
    QDir().mkpath(QFileInfo(QDir::cleanPath(PreferenceFiles::folderPath())).path());
    // A plain file at the folder's own path stops the folder from being created, so both the save
    // and the load fail.
    QFile blocker(QDir::cleanPath(PreferenceFiles::folderPath()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(gen.saveSettings(BreedingTable::GeneratorChannel));
    EXPECT_FALSE(gen.loadSettings(BreedingTable::GeneratorChannel));

    // The registered save sets the error text only when it fails, and its false result must appear
    // as a failed entry for soundGen.prfn among the results of runQuitSaves.
    testCore().quitSaves.add(QStringLiteral("soundGen.prfn"), [this](QString* error) {
        const bool ok = gen.saveSettings(BreedingTable::GeneratorChannel);
        if (!ok)
            *error = QStringLiteral("could not be written");
        return ok;
    });
    bool reported = false;
    for (const QuitSaves::SaveResult& r : App::runQuitSaves(testCore()))
        if (r.file == QLatin1String("soundGen.prfn"))
            reported = !r.ok;
    EXPECT_TRUE(reported);
}

} // namespace
