#include "FreshCore.h"
#include "TestLibrary.h"
#include "FilesFixture.h"
#include "model/EditSession.h"
#include "protocol/SysexProtocol.h"

using namespace DataFiles;
using namespace ProgramCategories;

namespace {

// The section markers, spelled out here so that a changed marker in the code fails the tests.
const QByteArray LibraryOpen("Vuzez12 Libr>");
const QByteArray LibraryClose("<Vuzez12 Libr");

// A record whose first 13 bytes spell the library's end marker.
QByteArray markerLed(int seed, int category)
{
    QByteArray r = patternRecord(seed, category);
    r.replace(0, LibraryClose.size(), LibraryClose);
    return r;
}

QByteArray names(int category)
{
    QByteArray all;
    for (int j = 0; j < testLibrary().count(category); ++j)
        all.append(testLibrary().programAt(category, j)->nameBytes().trimmed()).append(',');
    return all;
}

} // namespace

class LibraryStore : public FilesTest {
protected:
    // Adds programs named by the letters of text to category.
    static void addNamed(int category, const char* text)
    {
        for (const char* c = text; *c; ++c)
            testLibrary().addQuietly(*programWith(patternRecord(*c, category, QByteArray(1, *c))), category);
    }
};

TEST_F(LibraryStore, AddingCopiesTheProgramUnderTheCategory)
{
    auto source = programWith(patternRecord(1, 9));
    testLibrary().showCategory(3);
    libraryView.displayed.clear();
    ASSERT_TRUE(testLibrary().add(*source, 3));
    ASSERT_EQ(testLibrary().count(3), 1);
    EXPECT_EQ(testLibrary().programAt(3, 0)->byteAt(377), 3);
    EXPECT_EQ(source->byteAt(377), 9);
    EXPECT_NE(testLibrary().programAt(3, 0).get(), source.get());
    source->setByteAt(500, 1);
    EXPECT_NE(testLibrary().programAt(3, 0)->byteAt(500), 1);
    // The current category is shown again; another category only gets its count label.
    EXPECT_EQ(libraryView.displayed, std::vector<int>{3});
    ASSERT_TRUE(testLibrary().add(*source, 4));
    EXPECT_EQ(libraryView.counted, std::vector<int>{4});
    EXPECT_EQ(testLibrary().countLabel(4), "(1)");
    EXPECT_EQ(testLibrary().countLabel(5), "-");
    EXPECT_TRUE(testLibrary().hasChanged());
}

TEST_F(LibraryStore, EditBufferGoesIntoTheCurrentCategory)
{
    testLibrary().showCategory(3);
    libraryView.displayed.clear();
    testCore().editSession.buffer().setCategory(12);
    ASSERT_TRUE(testLibrary().addEditBuffer());
    EXPECT_EQ(testLibrary().programAt(3, 0)->byteAt(377), 3);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(377), 12);
}

TEST_F(LibraryStore, UnusableProgramsAndFullCategoriesAreRefused)
{
    Program empty;
    Program longer;
    longer.setRecord(QByteArray(1025, 'x'));
    EXPECT_FALSE(testLibrary().add(empty, 0));
    EXPECT_FALSE(testLibrary().add(longer, 0));
    EXPECT_FALSE(testLibrary().add(*programWith(patternRecord(1)), 32));
    EXPECT_FALSE(testLibrary().add(*programWith(patternRecord(1)), -1));
    EXPECT_EQ(testLibrary().count(0), 0);
    EXPECT_TRUE(libraryView.displayed.empty());
    EXPECT_FALSE(testLibrary().hasChanged());

    const auto program = programWith(patternRecord(2));
    for (int i = 0; i < Library::PlacesPerCategory; ++i)
        ASSERT_TRUE(testLibrary().addQuietly(*program, 5));
    EXPECT_FALSE(testLibrary().add(*program, 5));
    EXPECT_EQ(testLibrary().count(5), Library::PlacesPerCategory);
}

TEST_F(LibraryStore, RemovingClosesUpInOrder)
{
    addNamed(2, "ABC");
    testLibrary().remove(0, 2);
    EXPECT_EQ(names(2), "B,C,");
    testLibrary().remove(5, 2);
    EXPECT_EQ(testLibrary().count(2), 2);

    addNamed(4, "ABCD");
    testLibrary().removeMany({2, 0, 9, 2}, 4);
    EXPECT_EQ(names(4), "B,D,");
    testLibrary().removeMany({}, 4);
    EXPECT_EQ(names(4), "B,D,");
}

TEST_F(LibraryStore, RemovingOneProgramLeavesTheOthersByteForByte)
{
    // A kept record that begins with the empty-slot mark stays as it is.
    QByteArray marked = patternRecord(5, 1);
    marked[0] = char(255);
    Program raw;
    setRawRecord(raw, marked);
    addNamed(1, "A");
    testLibrary().addQuietly(raw, 1);
    addNamed(1, "C");
    testLibrary().removeMany({0}, 1);
    ASSERT_EQ(testLibrary().count(1), 2);
    EXPECT_EQ(testLibrary().programAt(1, 0)->record(), marked);
}

TEST_F(LibraryStore, ClearingAndNewLibrary)
{
    addNamed(7, "AB");
    addNamed(30, "Z");
    testLibrary().showCategory(7);
    testLibrary().clearCategory(7);
    EXPECT_EQ(testLibrary().count(7), 0);
    EXPECT_EQ(libraryView.cleared, 1);
    EXPECT_EQ(testLibrary().countLabel(7), "-");

    // An empty library: "Nothing in the Library!", no question, the display reset.
    testLibrary().startNew([] { return true; });
    EXPECT_EQ(notice.notices, QStringList{"Nothing in the Library!"});
    EXPECT_TRUE(notice.questions.isEmpty());
    EXPECT_EQ(testLibrary().count(30), 1);
    EXPECT_FALSE(testLibrary().hasPrograms());
}

TEST_F(LibraryStore, NewLibraryEmptiesOnlyOnceTheLibraryIsSaved)
{
    addNamed(3, "AB");
    int saves = 0;
    // Cancel: nothing changes.
    notice.answers = {platform::UserNotice::Cancel};
    testLibrary().startNew([&] { ++saves; return true; });
    EXPECT_EQ(testLibrary().count(3), 2);
    EXPECT_EQ(notice.questions, QStringList{"Would you like to save changes to the library?"});
    // OK but the save did not happen (cancelled dialog): the library stays.
    notice.answers = {platform::UserNotice::Ok};
    testLibrary().startNew([&] { ++saves; return false; });
    EXPECT_EQ(testLibrary().count(3), 2);
    // OK and saved: emptied.
    notice.answers = {platform::UserNotice::Ok};
    testLibrary().startNew([&] { ++saves; return true; });
    EXPECT_EQ(testLibrary().count(3), 0);
    EXPECT_EQ(saves, 2);
}

class LibraryFiles : public LibraryStore {};

TEST_F(LibraryFiles, LibraryFileAppendsEachRecordToItsCategory)
{
    addNamed(3, "X");
    const QByteArray content =
        LibraryOpen + patternRecord(1, 3) + patternRecord(2, 3) + patternRecord(3, 0) + LibraryClose;
    ASSERT_TRUE(loadLibraryContent(testCore().notices, testLibrary(), content));
    EXPECT_EQ(testLibrary().count(3), 3);
    EXPECT_EQ(testLibrary().programAt(3, 1)->record(), patternRecord(1, 3));
    EXPECT_EQ(testLibrary().programAt(0, 0)->record(), patternRecord(3, 0));
    EXPECT_EQ(libraryView.displayed, std::vector<int>{0});
    EXPECT_EQ(libraryView.counted.size(), 26u);
}

TEST_F(LibraryFiles, PartialRecordsAndUnshownCategories)
{
    // 2,500 bytes: two records filed, and the file counts as not loaded completely.
    const QByteArray payload = patternRecord(1, 2) + patternRecord(2, 2) + QByteArray(452, 'r');
    EXPECT_FALSE(loadLibraryContent(testCore().notices, testLibrary(), LibraryOpen + payload + LibraryClose));
    EXPECT_EQ(testLibrary().count(2), 2);

    // A category byte of 40 (or 26-31) is filed under category 0 and stored as 0.
    const QByteArray content = LibraryOpen + patternRecord(4, 1) + patternRecord(5, 1) + patternRecord(6, 40)
                               + patternRecord(7, 27) + LibraryClose;
    ASSERT_TRUE(loadLibraryContent(testCore().notices, testLibrary(), content));
    EXPECT_EQ(testLibrary().count(1), 2);
    ASSERT_EQ(testLibrary().count(0), 2);
    EXPECT_EQ(testLibrary().programAt(0, 0)->byteAt(377), 0);
    EXPECT_EQ(testLibrary().count(27), 0);

    // No whole record: nothing filed; no section: false.
    EXPECT_FALSE(
        loadLibraryContent(testCore().notices, testLibrary(), LibraryOpen + QByteArray(500, 'r') + LibraryClose));
    EXPECT_FALSE(loadLibraryContent(testCore().notices, testLibrary(), QByteArray(300, 'r')));
    EXPECT_FALSE(loadLibraryContent(testCore().notices, testLibrary(), LibraryOpen + LibraryClose));
}

TEST_F(LibraryFiles, LibraryFileRoundTripsByteForByte)
{
    addNamed(0, "AB");
    addNamed(25, "C");
    addNamed(3, "D");
    addNamed(29, "E"); // not saved: no view shows category 29
    const QByteArray content = libraryFileContent(testLibrary());
    ASSERT_EQ(content.size(), 26 + 4 * 1024);
    EXPECT_EQ(content.mid(13, 1024), testLibrary().programAt(0, 0)->record());
    EXPECT_EQ(content.mid(13 + 2 * 1024, 1024), testLibrary().programAt(3, 0)->record());
    EXPECT_EQ(content.mid(13 + 3 * 1024, 1024), testLibrary().programAt(25, 0)->record());

    emptyTestLibrary();
    ASSERT_TRUE(loadLibraryContent(testCore().notices, testLibrary(), content));
    EXPECT_EQ(libraryFileContent(testLibrary()), content);
}

TEST_F(LibraryFiles, SysexFileIsFiledAsTheUserAnswers)
{
    fillBanks(0, 0);
    testCore().editSession.bankImage().setSlot(0, 1, programWith(patternRecord(9, 40)));
    QByteArray bank = bankFileContent(testCore().editSession, 0, 0);
    bank.append(protocol::SysexProtocol::editBufferDump(testCore().editSession.bankImage().slot(0, 2)->record()));

    // NO: every program into the category on show, with that category.
    testLibrary().showCategory(7);
    notice.answers = {platform::UserNotice::No};
    ASSERT_TRUE(loadSysexIntoLibrary(testCore().notices, testLibrary(), bank));
    EXPECT_EQ(notice.questions, QStringList{"Sort bank programs into corresponding library categories?"});
    ASSERT_EQ(testLibrary().count(7), 99);
    for (int j = 0; j < 99; ++j)
        ASSERT_EQ(testLibrary().programAt(7, j)->byteAt(377), 7);
    EXPECT_EQ(libraryView.visibility, (std::vector<bool>{false, true}));

    // OK: each into its own category; a byte above 25 counts as 0.
    emptyTestLibrary();
    notice.answers = {platform::UserNotice::Ok};
    ASSERT_TRUE(loadSysexIntoLibrary(testCore().notices, testLibrary(), bank));
    EXPECT_EQ(testLibrary().count(0), 4 + 1); // slots 0, 26, 52, 78 and the one with byte 40
    EXPECT_EQ(testLibrary().count(2), 4);

    // Cancel: nothing.
    emptyTestLibrary();
    notice.answers = {platform::UserNotice::Cancel};
    EXPECT_FALSE(loadSysexIntoLibrary(testCore().notices, testLibrary(), bank));
    EXPECT_EQ(testLibrary().count(0), 0);
}

TEST_F(LibraryFiles, SysexFileOfEditDumpsFilesNothing)
{
    fillBanks(0, 0);
    const QByteArray edits = protocol::SysexProtocol::editBufferDump(testCore().editSession.bankImage().slot(0, 0)->record())
                             + protocol::SysexProtocol::editBufferDump(testCore().editSession.bankImage().slot(0, 1)->record());
    notice.answers = {platform::UserNotice::Ok};
    EXPECT_FALSE(loadSysexIntoLibrary(testCore().notices, testLibrary(), edits));
    EXPECT_FALSE(loadSysexIntoLibrary(testCore().notices, testLibrary(), "no messages at all"));
    EXPECT_TRUE(notice.questions.isEmpty()) << "a content without program dumps asks nothing";
    EXPECT_TRUE(libraryView.gridVisible);
}

TEST_F(LibraryFiles, FullCategoryStopsTheSysexReaderAndShowsTheGridAgain)
{
    const auto program = programWith(patternRecord(1));
    for (int i = 0; i < Library::PlacesPerCategory - 1; ++i)
        testLibrary().addQuietly(*program, 0);
    fillBanks(0, 0);
    notice.answers = {platform::UserNotice::No};
    EXPECT_TRUE(loadSysexIntoLibrary(testCore().notices, testLibrary(), bankFileContent(testCore().editSession, 0, 0)));
    EXPECT_EQ(testLibrary().count(0), Library::PlacesPerCategory);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("is full"));
    EXPECT_TRUE(libraryView.gridVisible);
    EXPECT_FALSE(libraryView.counted.empty());
}

TEST_F(LibraryFiles, StartUpFileAndQuitSave)
{
    // No file: nothing loaded, nothing written for an untouched empty library.
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(0), 0);
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    EXPECT_FALSE(QFileInfo::exists(appPath("Vir2lib.ini")));

    // One program of category 3: 1050 bytes.
    addNamed(3, "A");
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    const QByteArray file = readFile(appPath("Vir2lib.ini"));
    EXPECT_EQ(file.size(), 1050);

    // Read back behind what the category holds; reading is not a change.
    emptyTestLibrary();
    addNamed(3, "XY");
    testLibrary().setChanged(false);
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(names(3), "X,Y,A,");
    EXPECT_FALSE(testLibrary().hasChanged());
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(LibraryFiles, EmptiedLibraryIsWrittenAsTheTwoMarkers)
{
    addNamed(3, "AB");
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    emptyTestLibrary();
    loadLibraryAtStart(files, testLibrary());
    ASSERT_EQ(testLibrary().count(3), 2);
    testLibrary().removeMany({0, 1}, 3);
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    EXPECT_EQ(readFile(appPath("Vir2lib.ini")), LibraryOpen + LibraryClose);
    // Read again: under 100 bytes, the library starts empty.
    emptyTestLibrary();
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(3), 0);
}

TEST_F(LibraryFiles, DamagedLibraryFileIsKeptBeforeItIsReplaced)
{
    // The end marker is missing: every whole record still loads.
    const QByteArray damaged = LibraryOpen + patternRecord(1, 3) + patternRecord(2, 4);
    writeFile(appPath("Vir2lib.ini"), damaged);
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(3), 1);
    EXPECT_EQ(testLibrary().count(4), 1);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("Vir2lib.ini.bak"));
    EXPECT_TRUE(libraryFileDamaged(files));

    addNamed(5, "N");
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    EXPECT_EQ(readFile(appPath("Vir2lib.ini.bak")), damaged);
    EXPECT_EQ(readFile(appPath("Vir2lib.ini")).size(), 26 + 3 * 1024);
}


TEST_F(LibraryFiles, AWholeFileThatOverfillsACategorySaysSoAndNotThatItHoldsOtherBytes)
{
    const auto program = programWith(patternRecord(1, 3));
    for (int i = 0; i < Library::PlacesPerCategory - 1; ++i)
        testLibrary().addQuietly(*program, 3);
    writeFile(appPath("Vir2lib.ini"), LibraryOpen + patternRecord(2, 3) + patternRecord(3, 3) + LibraryClose);
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(3), Library::PlacesPerCategory);
    ASSERT_EQ(notice.notices.size(), 2);
    EXPECT_TRUE(notice.notices[0].contains("is full"));
    EXPECT_TRUE(notice.notices[1].contains("not every program could be loaded")) << notice.notices[1].toStdString();
    EXPECT_FALSE(notice.notices[1].contains("bytes before or behind"));
}


TEST_F(LibraryFiles, ARecordThatBeginsLikeTheEndMarkerEndsNothing)
{
    // A whole file: every record loads, nothing counts as damaged, the file is written back as
    // it was.
    const QByteArray file = LibraryOpen + patternRecord(1, 3) + markerLed(2, 3) + patternRecord(3, 3) + LibraryClose;
    writeFile(appPath("Vir2lib.ini"), file);
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(3), 3);
    EXPECT_FALSE(libraryFileDamaged(files));
    EXPECT_TRUE(notice.notices.isEmpty());
    testLibrary().setChanged(true);
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    EXPECT_EQ(readFile(appPath("Vir2lib.ini")), file);
    EXPECT_FALSE(QFileInfo::exists(appPath("Vir2lib.ini.bak")));

    // The same file cut short behind such a record: without an end marker that closes the file,
    // the first marker at a record boundary ends the section, so what follows it is not read as
    // programs; the file is kept before the shorter library replaces it.
    emptyTestLibrary();
    files.appFiles() = AppFolderFiles();
    notice.notices.clear();
    const QByteArray cut = LibraryOpen + patternRecord(1, 3) + markerLed(2, 3) + patternRecord(3, 3).left(700);
    writeFile(appPath("Vir2lib.ini"), cut);
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(3), 1);
    EXPECT_TRUE(libraryFileDamaged(files));
    ASSERT_EQ(notice.notices.size(), 1);
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    EXPECT_EQ(readFile(appPath("Vir2lib.ini.bak")), cut);
    EXPECT_EQ(readFile(appPath("Vir2lib.ini")), LibraryOpen + patternRecord(1, 3) + LibraryClose);
}

TEST_F(LibraryFiles, BytesBehindTheLastWholeRecordAreKeptBeforeTheFileIsReplaced)
{
    const QByteArray damaged =
        LibraryOpen + patternRecord(1, 3) + patternRecord(2, 3) + QByteArray(452, 'r') + LibraryClose;
    writeFile(appPath("Vir2lib.ini"), damaged);
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(3), 2);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(libraryFileDamaged(files));

    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    EXPECT_EQ(readFile(appPath("Vir2lib.ini.bak")), damaged);
    EXPECT_EQ(readFile(appPath("Vir2lib.ini")).size(), 26 + 2 * 1024);
}

// A "Vir2lib.ini" with bytes behind its end marker: its programs load and nothing behind the
// marker becomes one; the file is told and kept before the quit writes the programs alone.
TEST_F(LibraryFiles, BytesBehindTheEndMarkerAreNoProgramsButAreKept)
{
    const QByteArray programs = LibraryOpen + patternRecord(1, 3) + patternRecord(2, 3) + LibraryClose;
    const QByteArray file = programs + QByteArray(3000, '\0');
    writeFile(appPath("Vir2lib.ini"), file);
    loadLibraryAtStart(files, testLibrary());
    EXPECT_EQ(testLibrary().count(3), 2);
    EXPECT_EQ(testLibrary().count(0), 0);
    EXPECT_EQ(notice.notices, QStringList{"The library file \"Vir2lib.ini\" is damaged: it holds bytes before or "
                                          "behind its programs, which are not kept. It will be kept as "
                                          "\"Vir2lib.ini.bak\" before it is replaced."});
    ASSERT_TRUE(saveLibraryAtQuit(files, testLibrary()));
    EXPECT_EQ(readFile(appPath("Vir2lib.ini.bak")), file);
    EXPECT_EQ(readFile(appPath("Vir2lib.ini")), programs);
}

TEST_F(LibraryFiles, ShortLibraryFileIsIgnored)
{
    writeFile(appPath("Vir2lib.ini"), LibraryOpen + QByteArray(73, 'x') + LibraryClose); // 99 bytes
    loadLibraryAtStart(files, testLibrary());
    EXPECT_TRUE(notice.notices.isEmpty());
    EXPECT_EQ(testLibrary().count(0), 0);
    EXPECT_TRUE(libraryView.displayed.empty());
}

class SnapshotStore : public FilesTest {};

TEST_F(SnapshotStore, AddingCopiesAndBeeps)
{
    Snapshots& snapshots = testCore().snapshots;
    auto edit = programWith(patternRecord(3));
    ASSERT_TRUE(snapshots.add(*edit));
    ASSERT_TRUE(snapshots.add(*edit));
    EXPECT_EQ(snapshots.count(), 2);
    EXPECT_NE(snapshots.program(0).get(), snapshots.program(1).get());
    edit->setByteAt(10, 99);
    EXPECT_EQ(snapshots.program(0)->record(), patternRecord(3));
    EXPECT_EQ(snapshotView.beeps, 2);
    // The view is asked for a row of each (the window's view adds them once the window exists).
    snapshots.add(*edit);
    EXPECT_EQ(snapshotView.rows, (std::vector<int>{0, 1, 2}));

    // After clearing, the next snapshot is number 1 again and the earlier ones are gone.
    snapshots.clear();
    snapshots.add(*edit);
    EXPECT_EQ(snapshots.program(1), nullptr);
    EXPECT_EQ(snapshots.count(), 1);

    EXPECT_FALSE(snapshots.add(Program()));
    EXPECT_EQ(snapshots.count(), 1);
}

TEST_F(SnapshotStore, SnapshotFileRoundTripsAndSharesTheLibraryLayout)
{
    Snapshots& taken = testCore().snapshots;
    for (int i = 0; i < 5; ++i)
        taken.add(*programWith(patternRecord(i, 30)));
    const QByteArray file = snapshotFileContent(taken);
    ASSERT_EQ(file.size(), 26 + 5 * 1024);

    // Loaded into a list of its own.
    Snapshots snapshots;
    snapshots.setView(&snapshotView);
    snapshotView.beeps = 0;
    ASSERT_TRUE(loadSnapshotContent(snapshots, file));
    EXPECT_EQ(snapshots.count(), 5);
    EXPECT_EQ(snapshotView.beeps, 5);
    EXPECT_EQ(snapshotFileContent(snapshots), file);

    // The same file loads into the library, each record by its category byte (30 counts as 0).
    ASSERT_TRUE(loadLibraryContent(testCore().notices, testLibrary(), file));
    EXPECT_EQ(testLibrary().count(0), 5);
    // And a library file into the snapshot list.
    EXPECT_TRUE(loadSnapshotContent(snapshots, libraryFileContent(testLibrary())));
    EXPECT_EQ(snapshots.count(), 10);

    Snapshots empty;
    EXPECT_TRUE(snapshotFileContent(empty).isEmpty());
    EXPECT_FALSE(loadSnapshotContent(empty, LibraryOpen + LibraryClose));

    // A record that begins like the end marker is a snapshot like any other.
    const QByteArray led = markerLed(7, 2);
    ASSERT_TRUE(
        loadSnapshotContent(empty, LibraryOpen + patternRecord(6, 2) + led + patternRecord(8, 2) + LibraryClose));
    ASSERT_EQ(empty.count(), 3);
    EXPECT_EQ(empty.program(1)->record(), led);
    EXPECT_EQ(empty.program(2)->record(), patternRecord(8, 2));
}

TEST(BankFileNames, DisplayNameIsSixteenBytes)
{
    EXPECT_EQ(bankDisplayName("/Users/a/Banks/Strings.syx"), "Strings         ");
    EXPECT_EQ(bankDisplayName("/x/Pads Collection 2014.p_2b"), "Pads Collection ");
    EXPECT_EQ(bankDisplayName("no-slash.syx"), QString(16, ' '));
    EXPECT_EQ(bankDisplayName(""), QString(16, ' '));
    EXPECT_EQ(bankDisplayName("/x/.syx"), ".syx            ");
}
