#include "AppFixture.h"
#include "files/PreferenceFiles.h"

#include <QStandardPaths>

namespace {

class PreferencesTest : public AppTest {
protected:
    PreferencesTest() { settings = platform::Settings(); }

    platform::Settings& settings = testCore().settings;

    static QStringList prefLines(int wheel, int knob)
    {
        QStringList l{"c0", "c1", "c2", "c3", "c4", "c5", QString::number(wheel), QString::number(knob)};
        for (int k = 2; k <= 20; ++k)
            l << QString::number(k * 10);
        return l;
    }
};

TEST_F(PreferencesTest, NoFileKeepsTheStartValuesAndClosingWritesTheFile)
{
    EXPECT_TRUE(PreferencesFile::read(settings));
    EXPECT_EQ(settings.preference(0), 1); // a notch up raises
    EXPECT_EQ(settings.preference(1), 0);

    ASSERT_TRUE(PreferencesFile::write(settings));
    const QStringList lines = linesOf(readFile(PreferencesFile::path()));
    ASSERT_EQ(lines.size(), 27);
    for (int j = 0; j < 6; ++j)
        EXPECT_TRUE(lines[j].isEmpty());
    EXPECT_EQ(lines[6], "-1"); // "Scroll Up to Increase values"
    EXPECT_EQ(lines[7], "0");
    for (int j = 8; j < 27; ++j)
        EXPECT_EQ(lines[j], "0");
}

TEST_F(PreferencesTest, ReadsAndRoundTripsTheTextsAndNumbers)
{
    writeFile(PreferencesFile::path(), joinLines(prefLines(-1, 2)));
    ASSERT_TRUE(PreferencesFile::read(settings));
    EXPECT_EQ(settings.preference(0), 1); // the file's "Scroll Up to Increase values"
    EXPECT_EQ(settings.preference(1), 2);
    EXPECT_EQ(settings.preference(20), 200);
    EXPECT_EQ(settings.preferenceText(5), "c5");
    ASSERT_TRUE(PreferencesFile::write(settings));
    EXPECT_EQ(readFile(PreferencesFile::path()), joinLines(prefLines(-1, 2)));
}

TEST_F(PreferencesTest, OddValuesAreCorrectedAndExtraLinesIgnored)
{
    // The file's wheel line by its sign (1 a notch down raises); 0 would freeze the wheel and
    // reads as the start-up step.
    const struct {
        int wheel, knob, expectedWheel, expectedKnob;
    } cases[] = {
        {0, 0, 1, 0}, {5, 1, -1, 1}, {-7, 2, 1, 2}, {1, 3, -1, 2}, {-1, -4, 1, 0},
    };
    for (const auto& c : cases) {
        QStringList lines = prefLines(c.wheel, c.knob);
        for (int i = 0; i < 30; ++i)
            lines << "extra"; // 57 lines: more than are ever read
        writeFile(PreferencesFile::path(), joinLines(lines));
        ASSERT_TRUE(PreferencesFile::read(settings));
        EXPECT_EQ(settings.preference(0), c.expectedWheel) << c.wheel;
        EXPECT_EQ(settings.preference(1), c.expectedKnob) << c.knob;
        EXPECT_EQ(settings.preference(2), 20);
    }
}

// Notches of the wheel, up positive, times the wheel step.
TEST_F(PreferencesTest, WheelStepFollowsTheDirection)
{
    settings.setPreference(0, 1);
    EXPECT_EQ(settings.wheelStepped(10, 1), 11);
    EXPECT_EQ(settings.wheelStepped(10, -1), 9);
    EXPECT_EQ(settings.wheelStepped(10, 3), 13);
    EXPECT_EQ(settings.wheelStepped(10, 0), 10);
    settings.setPreference(0, -1);
    EXPECT_EQ(settings.wheelStepped(10, 1), 9);
}

TEST_F(PreferencesTest, BinaryPreferenceFiles)
{
    const QString folder = PreferenceFiles::folderPath();
    ASSERT_TRUE(folder.endsWith("/Tavrin/"));
    EXPECT_EQ(QDir::cleanPath(folder), platform::preferenceFolder());
    QDir(folder).removeRecursively();

    // Never written: empty, and reading creates no folder.
    EXPECT_TRUE(PreferenceFiles::load("soundGen.prfn").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));

    // Saving creates the folder, then the file; a shorter block replaces the whole content.
    ASSERT_TRUE(PreferenceFiles::save("soundGen.prfn", QByteArray(2100, '\x07')));
    EXPECT_EQ(PreferenceFiles::load("soundGen.prfn"), QByteArray(2100, '\x07'));
    ASSERT_TRUE(PreferenceFiles::save("soundGen.prfn", QByteArray(100, '\x01')));
    EXPECT_EQ(PreferenceFiles::load("soundGen.prfn"), QByteArray(100, '\x01'));

    // Only plain file names inside the folder.
    EXPECT_FALSE(PreferenceFiles::save("../escape.prfn", QByteArray(4, 'x')));
    EXPECT_TRUE(PreferenceFiles::load("../soundGen.prfn").isEmpty());
}

} // namespace
