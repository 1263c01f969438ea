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
    SettingsFileTest() { QDir(App::path_Preferences()).removeRecursively(); }
    ~SettingsFileTest() override
    {
        QDir(App::path_Preferences()).removeRecursively();
        QFile::remove(QDir::cleanPath(App::path_Preferences()));
    }

    static QString pathOf(const char* name) { return App::path_Preferences() + QLatin1String(name); }
    static QByteArray readBack(const char* name)
    {
        QFile f(pathOf(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const char* name, const QByteArray& bytes)
    {
        QDir().mkpath(App::path_Preferences());
        QFile f(pathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Byte i of the file holds (i * 13 + 1) & 0xFF.
    static QByteArray patterned(int size)
    {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char((i * 13 + 1) & 0xFF);
        return b;
    }
};

TEST_F(SettingsFileTest, SaveWritesTheThreeBlocksAndALoadTakesThemBack)
{
    gen.set_ParFilter(0, true);
    gen.set_ParFilter(298, true);
    gen.GF_FILTER[500] = 9; // beyond the rows: written as held
    gen.set_ButFilter(100, true);
    gen.GF_PADSET.replace(0, 4, "Pad1");
    ASSERT_TRUE(gen.File_Save_Instance(GeneratParClass::GeneratorChannel));
    EXPECT_TRUE(QFileInfo(App::path_Preferences()).isDir()) << "the folder is created";
    const QByteArray file = readBack("soundGen.prfn");
    ASSERT_EQ(file.size(), 2100);
    EXPECT_EQ(file.mid(0, 1000), gen.GF_FILTER);
    EXPECT_EQ(file.mid(1000, 1000), gen.GF_BUTSET);
    EXPECT_EQ(file.mid(2000, 100), gen.GF_PADSET);
    EXPECT_FALSE(QFileInfo::exists(pathOf("soundMorph.prfn")));

    GeneratParClass fresh;
    fresh.GF_MOMDAD.fill('\x33');
    ASSERT_TRUE(fresh.File_Load_Instance(GeneratParClass::GeneratorChannel));
    EXPECT_EQ(fresh.GF_FILTER.left(299), gen.GF_FILTER.left(299));
    EXPECT_EQ(fresh.GF_FILTER.at(500), 0) << "bytes beyond the rows are not read";
    EXPECT_EQ(fresh.GF_BUTSET, gen.GF_BUTSET);
    EXPECT_EQ(fresh.GF_PADSET, gen.GF_PADSET);
    EXPECT_EQ(fresh.GF_MOMDAD, QByteArray(100, '\x33')) << "a 2100-byte file holds no parent pair";
    EXPECT_FALSE(fresh.Pref_Loaded) << "the caller sets it";
}

TEST_F(SettingsFileTest, OnlyFilesHoldingEverySectionAreTaken)
{
    const struct {
        qint64 size;
        bool taken, momDad;
    } cases[] = {
        {0, false, false},    {999, false, false},  {1000, false, false}, {2099, false, false},
        {2100, true, false},  {2199, true, false},  {2200, true, true},   {3000, true, true},
        {GeneratParClass::LongestSettingsFile, true, true},
        {GeneratParClass::LongestSettingsFile + 1, false, false},
    };
    for (const auto& c : cases) {
        const QByteArray file = patterned(int(c.size));
        write("soundMorph.prfn", file);
        GeneratParClass g;
        g.GF_FILTER.fill('\x44');
        g.GF_BUTSET.fill('\x44');
        g.GF_PADSET.fill('\x44');
        g.GF_MOMDAD.fill('\x44');
        const GeneratParClass before = g;
        EXPECT_EQ(g.File_Load_Instance(GeneratParClass::MorpherChannel), c.taken) << c.size;
        if (!c.taken) {
            EXPECT_EQ(g.GF_FILTER, before.GF_FILTER) << c.size;
            EXPECT_EQ(g.GF_BUTSET, before.GF_BUTSET) << c.size;
            EXPECT_EQ(g.GF_PADSET, before.GF_PADSET) << c.size;
            EXPECT_EQ(g.GF_MOMDAD, before.GF_MOMDAD) << c.size;
            continue;
        }
        EXPECT_EQ(g.GF_FILTER.left(299), file.left(299)) << c.size;
        EXPECT_EQ(g.GF_FILTER.mid(299), QByteArray(701, '\x44')) << c.size;
        EXPECT_EQ(g.GF_BUTSET.left(121), file.mid(1000, 121)) << c.size;
        EXPECT_EQ(g.GF_BUTSET.mid(121), QByteArray(879, '\x44')) << c.size;
        EXPECT_EQ(g.GF_PADSET, file.mid(2000, 100)) << c.size;
        EXPECT_EQ(g.GF_MOMDAD, c.momDad ? file.mid(2100, 100) : QByteArray(100, '\x44')) << c.size;
    }
}

TEST_F(SettingsFileTest, EachChannelKeepsItsOwnFile)
{
    GeneratParClass morph;
    gen.set_ParFilter(3, true);
    morph.set_ParFilter(4, true);
    ASSERT_TRUE(gen.File_Save_Instance(77));
    ASSERT_TRUE(morph.File_Save_Instance(88));
    EXPECT_EQ(readBack("soundGen.prfn").at(3), 1);
    EXPECT_EQ(readBack("soundGen.prfn").at(4), 0);
    EXPECT_EQ(readBack("soundMorph.prfn").at(4), 1);
    EXPECT_EQ(readBack("soundMorph.prfn").at(3), 0);

    EXPECT_FALSE(gen.File_Save_Instance(55));
    EXPECT_FALSE(gen.File_Load_Instance(55));
    EXPECT_EQ(QDir(App::path_Preferences()).entryList(QDir::Files).size(), 2);
}

TEST_F(SettingsFileTest, AFailedWriteIsReportedAndShowsInTheQuitSummary)
{
    // The preferences folder's name taken by a plain file: nothing can be written there.
    QDir().mkpath(QFileInfo(QDir::cleanPath(App::path_Preferences())).path());
    QFile blocker(QDir::cleanPath(App::path_Preferences()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(gen.File_Save_Instance(GeneratParClass::GeneratorChannel));
    EXPECT_FALSE(gen.File_Load_Instance(GeneratParClass::GeneratorChannel));

    testCore().quitSaves.add(QStringLiteral("soundGen.prfn"), [this](QString* error) {
        const bool ok = gen.File_Save_Instance(GeneratParClass::GeneratorChannel);
        if (!ok)
            *error = QStringLiteral("could not be written");
        return ok;
    });
    bool reported = false;
    for (const App::SaveResult& r : App::QuitSaves(testCore()))
        if (r.file == QLatin1String("soundGen.prfn"))
            reported = !r.ok;
    EXPECT_TRUE(reported);
}

} // namespace
