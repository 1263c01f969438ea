/*
 * Exercises the library file across simulated runs. restart() empties the in-memory library,
 * clears its loaded flag and resets the application folder's file state, so the next loadOnce
 * behaves as a first read. Programs are added through the test library. saveAtQuit writes them
 * between start and end markers as back-to-back records grouped by category, and libraryRecords()
 * rebuilds the same byte sequence from memory for comparison. The tests pin that the file is read
 * at most once per run, that a run which never read it leaves it untouched, and that a damaged
 * file is backed up while its readable records survive.
 */
#include "TestLibrary.h"
#include "../files/FilesFixture.h"
#include "banks/LibraryFileLoading.h"

#include <QFileInfo>

using namespace ProgramCategories;

namespace {

// Start and end markers around every written library file. LS is 13 bytes, so the first record
// begins at offset 13 and the two markers add 26 bytes together.
const QByteArray LS = "Vuzez12 Libr>";
const QByteArray LE = "<Vuzez12 Libr";

// restart() must come before each simulated run's load; otherwise the loaded flag from the
// previous run would make loadOnce skip the read.
class LibraryFileLifecycle : public FilesTest {
protected:

    // A new run: nothing in memory, the file not yet read.
    void restart()
    {
        emptyTestLibrary();
        testLibrary().setFileLoaded(false);
        testCore().files.appFiles() = AppFolderFiles();
    }

    QByteArray libraryFile() const { return readFile(appPath("Vir2lib.ini")); }

    // Every record of categories 0-25 in file order.
    static QByteArray libraryRecords()
    {
        // Concatenates in category order, then place order, which is the order saveAtQuit writes,
        // so the result compares directly with the file body.
        QByteArray all;
        for (int c = 0; c < Library::ShownCategories; ++c)
            for (int j = 0; j < testLibrary().count(c); ++j)
                all += testLibrary().programAt(c, j)->record();
        return all;
    }
};

TEST_F(LibraryFileLifecycle, WrittenAtQuitAndReadBackByteForByte)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> programs; // (category, seed) in adding order
        std::vector<int> fileOrder;                // indexes into programs as the file holds them
    };
    // For "several categories" the file groups by category: both category 0 programs in adding
    // order (indexes 1 and 3), then category 7 (index 2), then category 25 (index 0), giving
    // fileOrder {1, 3, 2, 0}.
    const Case cases[] = {
        {"empty library", {}, {}},
        {"one program of category 3", {{3, 11}}, {0}},
        {"several categories", {{25, 1}, {0, 2}, {7, 3}, {0, 4}}, {1, 3, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the folder keeps one case's file from being read by the next case.
        QDir(platform::appFolder()).removeRecursively();
        restart();
        // Reading first marks the file as read; without that, saveAtQuit would not write (see
        // RunThatNeverReadTheFileWritesNothing).
        LibraryFileLoading::loadOnce(testCore().files, testLibrary());
        std::vector<QByteArray> records;
        for (const auto& [category, seed] : c.programs) {
            records.push_back(patternRecord(seed, category));
            ASSERT_TRUE(testLibrary().add(*programWith(records.back()), category));
        }
        ASSERT_TRUE(LibraryFileLoading::saveAtQuit(testCore().files, testLibrary()));
        QByteArray expected;
        for (int i : c.fileOrder)
            expected += records[std::size_t(i)];
        if (c.programs.empty()) {
            // An untouched empty library writes nothing.
            EXPECT_FALSE(QFileInfo::exists(appPath("Vir2lib.ini")));
            continue;
        }
        EXPECT_EQ(libraryFile(), LS + expected + LE);

        restart();
        LibraryFileLoading::loadOnce(testCore().files, testLibrary());
        EXPECT_EQ(libraryRecords(), expected);
        EXPECT_TRUE(notice.notices.isEmpty());
    }
}

TEST_F(LibraryFileLifecycle, ReadOnceHoweverOftenAsked)
{
    writeFile(appPath("Vir2lib.ini"), LS + patternRecord(1, 2) + patternRecord(2, 2) + LE);
    // Three calls still give two programs, not six, because only the first call reads.
    for (int i = 0; i < 3; ++i)
        LibraryFileLoading::loadOnce(testCore().files, testLibrary());
    EXPECT_EQ(testLibrary().count(2), 2);
    EXPECT_TRUE(LibraryFileLoading::libraryFileRead(testLibrary()));
}

TEST_F(LibraryFileLifecycle, FirstAddFromAnyWindowReadsTheFileFirst)
{
    const QByteArray old = patternRecord(1, 4);
    writeFile(appPath("Vir2lib.ini"), LS + old + LE);
    // The hook reads the file before the add, so the old record stays ahead of the added one in
    // the written file.
    LibraryFileLoading::loadBeforeFirstAdd(testCore().files, testLibrary());
    const QByteArray added = patternRecord(2, 4);
    ASSERT_TRUE(testLibrary().addQuietly(*programWith(added), 4));
    EXPECT_TRUE(LibraryFileLoading::libraryFileRead(testLibrary()));
    ASSERT_EQ(testLibrary().count(4), 2);
    // Opening the window afterwards reads nothing again.
    LibraryFileLoading::loadOnce(testCore().files, testLibrary());
    EXPECT_EQ(testLibrary().count(4), 2);
    ASSERT_TRUE(LibraryFileLoading::saveAtQuit(testCore().files, testLibrary()));
    EXPECT_EQ(libraryFile(), LS + old + added + LE);
}

TEST_F(LibraryFileLifecycle, RunThatNeverReadTheFileWritesNothing)
{
    const QByteArray file = LS + patternRecord(1, 4) + LE;
    writeFile(appPath("Vir2lib.ini"), file);
    // A program filed without the read hook (no window, no registration) is not written over
    // the file.
    ASSERT_TRUE(testLibrary().addQuietly(*programWith(patternRecord(9, 1)), 1));
    // The file was never marked read in this run, so saving leaves the existing bytes as they
    // were.
    ASSERT_TRUE(LibraryFileLoading::saveAtQuit(testCore().files, testLibrary()));
    EXPECT_EQ(libraryFile(), file);
}

TEST_F(LibraryFileLifecycle, EmptiedLibraryIsWrittenAsTheMarkersAlone)
{
    writeFile(appPath("Vir2lib.ini"), LS + patternRecord(1, 6) + patternRecord(2, 6) + LE);
    LibraryFileLoading::loadOnce(testCore().files, testLibrary());
    // Both places are removed; because the file had been read, saving still writes it, now as the
    // markers alone.
    testLibrary().removeMany({0, 1}, 6);
    ASSERT_TRUE(LibraryFileLoading::saveAtQuit(testCore().files, testLibrary()));
    EXPECT_EQ(libraryFile(), LS + LE);
    restart();
    LibraryFileLoading::loadOnce(testCore().files, testLibrary());
    EXPECT_EQ(libraryRecords(), QByteArray());
}

TEST_F(LibraryFileLifecycle, DamagedFileKeptAsBackupAndWhatCouldBeReadIsKept)
{
    // A record with category byte 40 and bytes behind the last whole record.
    const QByteArray readable = patternRecord(1, 3);
    QByteArray foreign = patternRecord(2, 3);
    // The altered record is still read but, with this category byte, is filed under category 0, as
    // checked below.
    foreign[377] = char(40);
    const QByteArray damaged = LS + readable + foreign + QByteArray(100, 'r') + LE;
    writeFile(appPath("Vir2lib.ini"), damaged);
    LibraryFileLoading::loadOnce(testCore().files, testLibrary());
    // The damage is reported by exactly one notice.
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_EQ(testLibrary().count(3), 1);
    EXPECT_EQ(testLibrary().count(0), 1); // filed under category 0, not dropped
    ASSERT_TRUE(LibraryFileLoading::saveAtQuit(testCore().files, testLibrary()));
    // The damaged bytes go to the .bak copy before the new file replaces them.
    EXPECT_EQ(readFile(appPath("Vir2lib.ini.bak")), damaged);
    const QByteArray written = libraryFile();
    // Two 1024-byte records plus the 26 marker bytes: the 100 trailing bytes are not kept.
    // Category 0 is written before category 3, so the readable record is the second one, at offset
    // 13 + 1024.
    ASSERT_EQ(written.size(), 26 + 2 * 1024);
    EXPECT_EQ(written.mid(13 + 1024, 1024), readable);
}

} // namespace
