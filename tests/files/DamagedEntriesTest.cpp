#include "DialogFixture.h"
#include "model/InitialProgram.h"

#include <functional>

using namespace DataFiles;

namespace {

const QByteArray LibraryOpen("Vuzez12 Libr>");
const QByteArray LibraryClose("<Vuzez12 Libr");

// The two programs of every file below (categories 1 and 2, in the library's order).
const QByteArray GoodOne = patternRecord(81, 1, "Good One");
const QByteArray GoodTwo = patternRecord(82, 2, "Good Two");

// An entry whose first byte is 255, the empty-slot mark of a bank file.
QByteArray damagedEntry(int seed)
{
    QByteArray record = patternRecord(seed, 3, "Lost");
    record[0] = char(255);
    return record;
}

// The entries of a file: the two programs with one or three damaged entries among them.
const struct EntryCase {
    const char* what;
    QByteArray entries;
    const char* unread; // what the user is told of them
} EntryCases[] = {
    {"one damaged entry", GoodOne + damagedEntry(90) + GoodTwo, "1 entry could not be read"},
    {"three damaged entries", damagedEntry(91) + GoodOne + damagedEntry(92) + GoodTwo + damagedEntry(93),
     "3 entries could not be read"},
};

QList<QByteArray> libraryRecords()
{
    QList<QByteArray> records;
    for (int c = 0; c < Library::CategoryRows; ++c)
        for (int j = 0; j < testLibrary().count(c); ++j)
            records.append(testLibrary().programAt(c, j)->record());
    return records;
}

QList<QByteArray> snapshotRecords()
{
    QList<QByteArray> records;
    for (int i = 0; i < testCore().snapshots.count(); ++i)
        records.append(testCore().snapshots.program(i)->record());
    return records;
}

QList<QByteArray> templateRecords(const TemplateSets& sets, TemplateSets::Kind kind)
{
    QList<QByteArray> records;
    for (int i = 0; i < sets.count(kind); ++i)
        records.append(sets.at(kind, i)->record());
    return records;
}

} // namespace

class DamagedEntries : public DialogTest {};

// A file the user opens into the library, the snapshot list or a template set: its damaged entries
// are told with their number, and the other entries load, none of them in a damaged entry's
// place.
TEST_F(DamagedEntries, UserOpenedFilesTellTheirNumberAndLoadTheOtherEntries)
{
    using TypedFileCommands::DataKind;
    const struct Reader {
        const char* what;
        const char* file;
        QByteArray open, close;
        std::function<void(const QString& path)> load;
        std::function<QList<QByteArray>()> taken;
        const char* told; // <file>: the file's name, <unread>: its damaged entries
    } readers[] = {
        {"the library import", "import.p_2l", LibraryOpen, LibraryClose,
         [this](const QString& path) {
             chooser.answers = {path};
             FileDialogs::importIntoLibrary(files, testLibrary());
         },
         [] { return libraryRecords(); },
         "The library file is damaged: <unread>; only the programs that could be read were added to the library."},
        {"a library file dropped on the library", "dropped.p_2l", LibraryOpen, LibraryClose,
         [](const QString& path) {
             FileDialogs::loadDroppedLibraryFile(testCore().notices, testLibrary(), path);
         },
         [] { return libraryRecords(); },
         "The library file is damaged: <unread>; only the programs that could be read were added to the library."},
        {"the snapshot list's load", "snapshots.p_2l", LibraryOpen, LibraryClose,
         [this](const QString& path) {
             chooser.answers = {path};
             FileDialogs::loadSnapshots(files, testCore().snapshots);
         },
         [] { return snapshotRecords(); }, "\"<file>\" is damaged: 2 programs could be loaded, <unread>."},
        {"the sequencer templates' load", "seq.p2sq", "Vir2SeqTempl>", "<Vir2SeqTempl",
         [this](const QString& path) {
             chooser.answers = {path};
             TypedFileCommands::loadByType(files, sets, DataKind::SequencerTemplates);
         },
         [this] { return templateRecords(sets, TemplateSets::Kind::Sequencer); },
         "\"<file>\" is damaged: 2 templates could be loaded, <unread>."},
        {"the filter templates' load", "flt.p2ft", "Vir2FltTempl>", "<Vir2FltTempl",
         [this](const QString& path) {
             chooser.answers = {path};
             TypedFileCommands::loadByType(files, sets, DataKind::FilterTemplates);
         },
         [this] { return templateRecords(sets, TemplateSets::Kind::Filter); },
         "\"<file>\" is damaged: 2 templates could be loaded, <unread>."},
    };
    for (const Reader& r : readers) {
        for (const EntryCase& e : EntryCases) {
            SCOPED_TRACE(std::string(r.what) + ", " + e.what);
            emptyTestLibrary();
            testCore().snapshots.clear();
            sets = TemplateSets();
            notice.notices.clear();
            r.load(fileWith(QLatin1String(r.file), r.open + e.entries + r.close));
            EXPECT_EQ(r.taken(), (QList<QByteArray>{GoodOne, GoodTwo}));
            EXPECT_FALSE(r.taken().contains(InitialProgram::initialProgram()));
            const QString told = QString::fromLatin1(r.told)
                                     .replace(QLatin1String("<file>"), QLatin1String(r.file))
                                     .replace(QLatin1String("<unread>"), QLatin1String(e.unread));
            EXPECT_EQ(notice.notices, QStringList{told});
        }
    }
}

// Saving the snapshot list over a file with damaged entries keeps that file, even when the list
// holds as many programs as the file held entries.
TEST_F(DamagedEntries, ASnapshotSaveOverAFileWithDamagedEntriesKeepsIt)
{
    const QByteArray held = LibraryOpen + GoodOne + damagedEntry(94) + GoodTwo + LibraryClose;
    const QString target = fileWith(QStringLiteral("snapshots.p_2l"), held);
    for (const QByteArray& record : {GoodTwo, GoodOne, patternRecord(83)})
        testCore().snapshots.add(*programWith(record));
    chooser.answers = {target};
    ASSERT_TRUE(FileDialogs::saveSnapshotsAs(files, testCore().snapshots));
    EXPECT_EQ(readFile(target + ".bak"), held);
    EXPECT_EQ(readFile(target), snapshotFileContent(testCore().snapshots));
    EXPECT_EQ(notice.notices,
              QStringList{"\"snapshots.p_2l\" held more than the list saved over it, so it was kept as "
                          "\"snapshots.p_2l.bak\"."});
}

// In a bank file the first byte 255 marks an empty slot, as before: it reads as the initial
// program, the file is not called damaged, and its save keeps no backup.
TEST_F(DamagedEntries, BankFilesStillReadTheMarkAsAnEmptySlot)
{
    const struct BankFile {
        const char* file;
        QByteArray content;
        int bank; // the first bank the file fills
        std::function<bool()> damaged;
        std::function<bool()> save;
    } bankFiles[] = {
        {"vir2k.dat", builtInFactoryContent(), 0, [this] { return userFileDamaged(files); },
         [this] { return saveUserBanksAtQuit(files); }},
        {"vir2factory.dat", "Vuzez12 Data>" + fourBanks(7) + "<Vuzez12 Data", 4,
         [this] { return factoryFileDamaged(files); }, [this] { return saveFactoryBanksAtQuit(files); }},
    };
    for (const BankFile& b : bankFiles) {
        SCOPED_TRACE(b.file);
        QDir(platform::appFolder()).removeRecursively();
        QDir().mkpath(platform::appFolder());
        files.appFiles() = AppFolderFiles();
        notice.notices.clear();
        QByteArray content = b.content;
        const qsizetype slotFive = MarkerLength + 5 * RecordSize;
        content[slotFive] = char(255);
        writeFile(appPath(b.file), content);
        loadBankFiles(files);
        EXPECT_EQ(slot(b.bank, 5), InitialProgram::initialProgram());
        EXPECT_EQ(slot(b.bank, 6), content.mid(slotFive + RecordSize, RecordSize));
        EXPECT_TRUE(notice.notices.isEmpty()) << notice.notices.join('\n').toStdString();
        EXPECT_FALSE(b.damaged());
        ASSERT_TRUE(b.save());
        EXPECT_FALSE(QFileInfo::exists(appPath(b.file) + ".bak"));
    }
}
