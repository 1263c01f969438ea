/*
 * Tests for the program, bank, library and snapshot file dialogs. Each test scripts the fixture's
 * chooser with the paths it returns and the notice fixture with the user's answers. It then calls
 * one FileDialogs function and checks the files written, the edit buffer or bank slots, the
 * library rows, the MIDI that was sent and the exact notice texts. Most tests run a table of
 * cases, and every iteration clears notices and resets answers first, because the fixtures keep
 * what earlier calls left. LoggedWarnings catches Qt warnings raised during a bank load, so a
 * message built with a missing argument fails the test instead of only being logged.
 */
#include "FreshCore.h"
#include "TestLibrary.h"
#include "DialogFixture.h"
#include "model/EditSession.h"
#include "protocol/SysexProtocol.h"

using namespace FileDialogs;

namespace {

// The warnings Qt logs while it lives (a text built with a missing argument, for one).
class LoggedWarnings {
public:
    // Installs collect as Qt's process-wide message handler and keeps the previous one. It
    // publishes this object through the static current_ so the static handler can reach it.
    // Because current_ is a single pointer, a second live instance takes it over, and either
    // destructor then clears it.
    LoggedWarnings() : previous_(qInstallMessageHandler(&LoggedWarnings::collect)) { current_ = this; }
    ~LoggedWarnings()
    {
        // Restores the earlier handler before clearing current_, so no later message is routed to
        // a destroyed object.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    // Copies are refused because a copy's destructor would reinstall the handler and null current_
    // while the original still listens.
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;
    QStringList texts;

private:
    // Only warnings are recorded; other message types are dropped. Nothing is passed on to the
    // previous handler while an instance is installed.
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg && current_)
            current_->texts << text;
    }
    static inline LoggedWarnings* current_ = nullptr;
    QtMessageHandler previous_;
};

} // namespace

// Fixture for single-program and bank dialogs. editDump wraps the test record as an edit-buffer
// SysEx dump, and edit reads back what the session's edit buffer holds now.
class ProgramDialogs : public DialogTest {
protected:
    QByteArray record = patternRecord(21, 7, "Dialog Prog");
    QByteArray editDump() const { return protocol::SysexProtocol::editBufferDump(programWith(record)->record()); }
    QByteArray edit() const { return testCore().editSession.buffer().record(); }
};

// Walks every open and save dialog once and checks that exactly one chooser was shown, with the
// right save flag, title, filter list and suggested name.
TEST_F(ProgramDialogs, EachDialogShowsItsTitleTypesAndName)
{
    // Banks, a snapshot and a library program are filled in first, since the save functions refuse
    // to show a dialog when there is nothing to save.
    fillBanks(0, 7);
    testCore().snapshots.add(*programWith(record));
    testLibrary().addQuietly(*programWith(record), 3);
    // The first filter entry joins the type names with ';' and lists all their patterns, and each
    // single type follows on its own.
    const QStringList program{"Vir 2 Program;Raw Sysex Data (*.p_2p *.syx)", "Vir 2 Program (*.p_2p)", "Raw Sysex Data (*.syx)"};
    const QStringList bank{"Vir 2 Program Bank;Raw Sysex Data (*.p_2b *.syx)", "Vir 2 Program Bank (*.p_2b)",
                           "Raw Sysex Data (*.syx)"};
    const QStringList library{"Vir 2 Program Library (*.p_2l)"};
    const QStringList import{"Vir 2 Program Library;Vir 2 Program Bank;Vir 2 Program;Raw Sysex Data "
                             "(*.p_2l *.p_2b *.p_2p *.syx)",
                             "Vir 2 Program Library (*.p_2l)", "Vir 2 Program Bank (*.p_2b)", "Vir 2 Program (*.p_2p)",
                             "Raw Sysex Data (*.syx)"};
    struct Case {
        std::function<void()> run;
        bool save;
        const char* title;
        QStringList filters;
        const char* suggested;
    } const cases[] = {
        {[&] { saveProgramAs(files, editDump(), "Dialog Prog"); }, true, "Save Vir 2 Program", program, "Dialog Prog"},
        {[this] { loadProgramIntoEditBuffer(files); }, false, "Load Vir 2 Program", program, ""},
        {[this] { loadBankAs(files, 1); }, false, "Load Vir 2 Program Bank", bank, ""},
        {[this] { saveBankAs(files, 5, "Vir 2 Bank F2"); }, true, "Save Vir 2 Program Bank", bank, "Vir 2 Bank F2"},
        {[this] { saveLibraryAs(files, testLibrary()); }, true, "Save Vir 2 Program Library", library, ""},
        {[this] { saveSnapshotsAs(files, testCore().snapshots); }, true, "Save Vir 2 Program Library", library, ""},
        {[this] { importIntoLibrary(files, testLibrary()); }, false, "Load Vir 2 Programs", import, ""},
        {[this] { loadSnapshots(files, testCore().snapshots); }, false, "Load Vir 2 Programs", library, ""},
    };
    // No chooser answer is scripted, so each dialog ends without a chosen file.
    for (const Case& c : cases) {
        chooser.shown.clear();
        c.run();
        ASSERT_EQ(chooser.shown.size(), 1) << c.title;
        EXPECT_EQ(chooser.shown[0].save, c.save) << c.title;
        EXPECT_EQ(chooser.shown[0].title, c.title);
        EXPECT_EQ(chooser.shown[0].filters, c.filters) << c.title;
        EXPECT_EQ(chooser.shown[0].suggested, c.suggested) << c.title;
    }
    // With no file chosen, nothing is written to the folder and nothing is told to the user.
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_TRUE(notice.notices.isEmpty());
}

// Saves the edit dump to a file, checks that the file holds exactly that dump, then loads it back
// into the edit buffer.
TEST_F(ProgramDialogs, SingleProgramRoundTrip)
{
    chooser.answers = {path("one.p_2p")};
    ASSERT_TRUE(saveProgramAs(files, editDump(), "Dialog Prog"));
    EXPECT_EQ(readFile(path("one.p_2p")), editDump());

    chooser.answers = {path("one.p_2p")};
    loadProgramIntoEditBuffer(files);
    EXPECT_EQ(edit(), record);
    // Sent MIDI is only visible after flush; the load must send the new edit buffer to the
    // instrument as one dump.
    midi.flush();
    EXPECT_EQ(midi.sent(), QList<QByteArray>{editDump()});
}

// Every malformed program file leaves the edit buffer untouched and produces exactly one notice.
// The cases are 1176 bytes, two short of a 1178-byte dump, then a changed header byte, four
// trailing bytes, a status byte inside the data, a file too short, and an empty file.
TEST_F(ProgramDialogs, ProgramFilesOfAnotherLengthOrMakerLoadNothingAndSayWhy)
{
    QByteArray foreign = editDump();
    foreign[2] = char(0x2D);
    const QByteArray before = edit();
    const QString notAProgram = "\"bad.p_2p\" was not loaded: it does not hold a single Vir 2 program. Choose a "
                                "program file (.p_2p) or a SysEx file (.syx) that holds one program dump.";
    const struct Case {
        QByteArray content;
        QString told;
    } cases[] = {
        {QByteArray(1176, '\x22'), notAProgram},
        {foreign, notAProgram},
        {editDump() + QByteArray(4, 'x'), notAProgram},
        {[this] {
             QByteArray d = editDump();
             d[500] = char(0x8C); // a status byte among the packed data
             return d;
         }(),
         notAProgram},
        {QByteArray("abcd"), "\"bad.p_2p\" was not loaded: the file is too short to hold Vir 2 data."},
        {QByteArray(), "\"bad.p_2p\" was not loaded: the file is empty."},
    };
    for (const Case& c : cases) {
        notice.notices.clear();
        chooser.answers = {fileWith("bad.p_2p", c.content)};
        loadProgramIntoEditBuffer(files);
        EXPECT_EQ(edit(), before);
        EXPECT_EQ(notice.notices, QStringList{c.told});
    }
    // None of the failed loads may send anything to the instrument.
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
}

// Saves bank 2 and loads the file into bank 0, which shows that the bank byte inside each dump
// does not decide the target bank.
TEST_F(ProgramDialogs, BankRoundTripIgnoresTheBankByte)
{
    fillBanks(0, 7);
    QList<QByteArray> u3;
    for (int p = 0; p < 99; ++p)
        u3.append(slot(2, p));
    chooser.answers = {path("u3.p_2b")};
    ASSERT_TRUE(saveBankAs(files, 2, "Vir 2 Bank U3"));
    const QByteArray file = readFile(path("u3.p_2b"));
    // 99 dumps of 1178 bytes each give 116622 bytes.
    ASSERT_EQ(file.size(), 116622);
    EXPECT_EQ(quint8(file[4]), 2) << "the dumps carry the saved bank";
    // The file holds what a transmit of the bank sends.
    const QList<QByteArray> dumps = BankSendQueue::bankDumps(testCore().editSession, 2);
    ASSERT_EQ(dumps.size(), 99);
    // The saved file must be byte-identical to the dumps a bank transmit would send, joined in
    // order.
    EXPECT_EQ(dumps.join(), file);

    bankViews.updated.clear();
    chooser.answers = {path("u3.p_2b")};
    loadBankAs(files, 0);
    for (int p = 0; p < 99; ++p)
        EXPECT_EQ(slot(0, p), u3[p]) << p;
    // Only the target bank's view is refreshed, and nothing goes out over MIDI.
    EXPECT_EQ(bankViews.updated, std::vector<int>{0});
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty()) << "a loaded bank changes nothing on the instrument";
}

// A bank file must hold exactly 99 dumps. The cases are 98 dumps, 100 dumps, a full-length file
// with no SysEx messages (counted as 0), a file too short, and one byte over MaxSysexFileBytes,
// which is refused before it is read.
TEST_F(ProgramDialogs, BankFilesThatAreNotNinetyNineDumpsLoadNothingAndSayWhy)
{
    fillBanks(0, 7);
    const QByteArray file = DataFiles::bankFileContent(testCore().editSession, 4, 4);
    const QList<QByteArray> banks = allBanks();
    const auto holds = [](int messages) {
        return QStringLiteral("\"bad.p_2b\" was not loaded: a program bank file holds exactly 99 program dumps, and "
                              "this file holds %1 SysEx messages. Choose a program bank file (.p_2b) or a SysEx file "
                              "(.syx) of one bank.")
            .arg(messages);
    };
    const struct Case {
        QByteArray content;
        QString told;
    } cases[] = {
        {file.left(98 * 1178), holds(98)},
        {file + file.left(1178), holds(100)},
        {QByteArray(116622, '\x10'), holds(0)},
        {QByteArray("abcd"), "\"bad.p_2b\" was not loaded: the file is too short to hold Vir 2 data."},
        {QByteArray(DataFiles::MaxSysexFileBytes + 1, '\x10'),
         "This file was not read: it is 4,194,305 bytes long, and a SysEx file of more than 4,194,304 bytes is far "
         "larger than any file of the Vir 2 (a set of all its banks, an operating-system update). Choose the Vir 2's "
         "own file."},
    };
    for (const Case& c : cases) {
        notice.notices.clear();
        chooser.answers = {fileWith("bad.p_2b", c.content)};
        loadBankAs(files, 1);
        // A refused file must leave every bank exactly as it was.
        EXPECT_EQ(allBanks(), banks);
        EXPECT_EQ(notice.notices, QStringList{c.told});
    }
}

// Damaged dumps inside an otherwise whole bank file keep their old slot contents, and the notice
// counts the damaged slots with correct singular and plural.
TEST_F(ProgramDialogs, DamagedDumpsOfABankFileLeaveTheirSlotsAndAreCounted)
{
    fillBanks(0, 7);
    const QByteArray whole = DataFiles::bankFileContent(testCore().editSession, 4, 4);
    const QList<QByteArray> before = allBanks();
    const auto damage = [&](std::initializer_list<int> which) {
        // Each dump is 1178 bytes, so p * 1178 + 2 is the header byte of dump p. For example, dump
        // 50 is damaged at offset 58902.
        QByteArray file = whole;
        for (int p : which)
            file[p * 1178 + 2] = char(0x2D); // another maker's header
        return file;
    };
    const struct Case {
        QByteArray content;
        std::vector<int> damaged;
        QString told;
    } cases[] = {
        {damage({7}), {7},
         "\"dmg.p_2b\" holds damaged program dumps: 1 slot kept its old program, the other 98 slots were loaded. "
         "To replace the damaged ones too, load an undamaged copy of the bank file."},
        {damage({0, 50, 98}), {0, 50, 98},
         "\"dmg.p_2b\" holds damaged program dumps: 3 slots kept their old programs, the other 96 slots were loaded. "
         "To replace the damaged ones too, load an undamaged copy of the bank file."},
        {whole, {}, {}},
    };
    for (const Case& c : cases) {
        // The session is reset and refilled for each case, so slots loaded into bank 1 by an
        // earlier case cannot match by accident.
        freshSessionState();
        fillBanks(0, 7);
        notice.notices.clear();
        chooser.answers = {fileWith("dmg.p_2b", c.content)};
        {
            // Warnings are collected only while the load runs; a notice built from a template with
            // a missing argument would show up here.
            LoggedWarnings warnings;
            loadBankAs(files, 1);
            EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join("; ").toStdString();
        }
        for (int p = 0; p < 99; ++p) {
            const bool damaged = std::find(c.damaged.begin(), c.damaged.end(), p) != c.damaged.end();
            // allBanks lists the banks in a row of 99 slots each, so bank 1 slot p sits at index
            // 99 + p. Damaged slots keep that old program, and every other slot matches bank 4,
            // which the file was made from.
            EXPECT_EQ(slot(1, p), damaged ? before[99 + p] : slot(4, p)) << p;
        }
        // A case with no text expects no notice at all.
        EXPECT_EQ(notice.notices, c.told.isEmpty() ? QStringList() : QStringList{c.told});
    }
}

// An empty program in the last slot makes the bank incomplete, so the save refuses before any
// chooser is shown.
TEST_F(ProgramDialogs, AnIncompleteBankIsNotSaved)
{
    fillBanks(0, 3);
    testCore().editSession.bankImage().setSlot(3, 98, std::make_shared<Program>());
    EXPECT_FALSE(saveBankAs(files, 3, "Vir 2 Bank U4"));
    EXPECT_TRUE(chooser.shown.isEmpty());
    EXPECT_EQ(notice.notices, QStringList{"Program Bank not complete!"});
}

// Writing to a path that cannot be written fails with a notice, and another file already in the
// folder keeps its content.
TEST_F(ProgramDialogs, AFailedWriteIsToldAndTheOldFileStays)
{
    const QString existing = fileWith("kept.p_2p", "old content");
    chooser.answers = {unwritablePath("one.p_2p")};
    EXPECT_FALSE(saveProgramAs(files, editDump(), "x"));
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].startsWith("Could not write"));
    EXPECT_EQ(readFile(existing), "old content");
}

// --- library and snapshots ---

class LibraryDialogs : public DialogTest {
protected:
    // Categories and names of the programs filed, category by category in library order.
    static QStringList libraryContents()
    {
        // Lists every category row, including rows no view shows, as "category:name" in library
        // order.
        QStringList rows;
        for (int c = 0; c < Library::CategoryRows; ++c)
            for (int j = 0; j < testLibrary().count(c); ++j)
                rows << QStringLiteral("%1:%2").arg(c).arg(QString::fromLatin1(testLibrary().programAt(c, j)->nameBytes().trimmed()));
        return rows;
    }
    // Files a named pattern record under the given category without refreshing the view.
    static void file(int seed, int category, const char* name)
    {
        testLibrary().addQuietly(*programWith(patternRecord(seed, category, name)), category);
    }
};

// Saves four programs across three categories and imports the file into an emptied library; rows
// and order must come back the same.
TEST_F(LibraryDialogs, LibraryRoundTrip)
{
    file(1, 5, "Five A");
    file(2, 0, "Zero");
    file(3, 5, "Five B");
    file(4, 25, "Last");
    const QStringList before = libraryContents();
    chooser.answers = {path("lib.p_2l")};
    ASSERT_TRUE(saveLibraryAs(files, testLibrary()));
    // Two 13-byte markers plus four 1024-byte records: 26 + 4096 bytes.
    EXPECT_EQ(readFile(path("lib.p_2l")).size(), 26 + 4 * 1024);

    emptyTestLibrary();
    chooser.answers = {path("lib.p_2l")};
    importIntoLibrary(files, testLibrary());
    EXPECT_EQ(libraryContents(), before);
    // A library file goes straight to the library reader, so the bank-sorting question is never
    // asked.
    EXPECT_TRUE(notice.questions.isEmpty()) << "a library file is not offered to the SysEx reader";
}

// A snapshot save over a file that holds more than the list writes is kept first as "<name>.bak":
// more records, or bytes before its start marker that the save would drop.
TEST_F(LibraryDialogs, ASnapshotSaveKeepsAFileThatHeldMoreFirst)
{
    // Each case saves the same one-snapshot list over a file that held something different. Only
    // files with more records, or with bytes before the start marker, are first copied to ".bak".
    const QByteArray one = patternRecord(7, 1, "One");
    const QByteArray two = patternRecord(8, 2, "Two");
    const QByteArray open("Vuzez12 Libr>"), close("<Vuzez12 Libr");
    const struct Case {
        const char* what;
        QByteArray before;
        bool kept;
    } cases[] = {
        {"as many records", open + two + close, false},
        {"more records", open + one + two + two + close, true},
        {"bytes before the start marker", "notes of mine" + open + two + close, true},
    };
    Snapshots& snapshots = testCore().snapshots;
    snapshots.add(*programWith(one));
    for (const Case& c : cases) {
        // The earlier case's backup is removed so that a missing ".bak" can be checked.
        QFile::remove(path("snaps.p_2l.bak"));
        chooser.answers = {fileWith("snaps.p_2l", c.before)};
        ASSERT_TRUE(saveSnapshotsAs(files, snapshots)) << c.what;
        // Whatever the file held before, it ends up as the two markers around the single record.
        EXPECT_EQ(readFile(path("snaps.p_2l")), open + one + close) << c.what;
        EXPECT_EQ(readFile(path("snaps.p_2l.bak")), c.kept ? c.before : QByteArray()) << c.what;
    }
}

// Snapshots are saved, loaded into a fresh list, and the same file is then imported into the
// library.
TEST_F(LibraryDialogs, SnapshotRoundTripAndSharedLayout)
{
    Snapshots& snapshots = testCore().snapshots;
    snapshots.add(*programWith(patternRecord(5, 2, "Snap A")));
    snapshots.add(*programWith(patternRecord(6, 9, "Snap B")));
    chooser.answers = {path("snaps.p_2l")};
    ASSERT_TRUE(saveSnapshotsAs(files, snapshots));
    EXPECT_EQ(readFile(path("snaps.p_2l")).size(), 26 + 2 * 1024);

    Snapshots loaded;
    // Two answers: the first serves loadSnapshots and the second serves the import that follows.
    chooser.answers = {path("snaps.p_2l"), path("snaps.p_2l")};
    loadSnapshots(files, loaded);
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.program(1)->nameBytes().trimmed(), "Snap B");
    // The snapshot file is a library file too.
    importIntoLibrary(files, testLibrary());
    // The import files each record under its own category byte, here 2 and 9.
    EXPECT_EQ(libraryContents(), (QStringList{"2:Snap A", "9:Snap B"}));
}

// A program filed only in row 27, which no view shows, does not count, so both saves say "Nothing
// to save." and no chooser appears.
TEST_F(LibraryDialogs, NothingToSaveShowsNoDialog)
{
    // Programs only in the rows no view shows count as none.
    testLibrary().addQuietly(*programWith(patternRecord(1, 0, "Hidden")), 27);
    EXPECT_FALSE(saveLibraryAs(files, testLibrary()));
    EXPECT_FALSE(saveSnapshotsAs(files, testCore().snapshots));
    EXPECT_TRUE(chooser.shown.isEmpty());
    EXPECT_EQ(notice.notices, (QStringList{"Nothing to save.", "Nothing to save."}));
}

TEST_F(LibraryDialogs, CategoriesBeyondTheShownOnesAreFiledUnderTheFirst)
{
    // Category bytes 26, 40 and 255 all lie beyond the shown rows.
    QByteArray records = patternRecord(1, 26, "Twenty-six") + patternRecord(2, 40, "Forty") + patternRecord(3, 255, "Max");
    chooser.answers = {fileWith("odd.p_2l", "Vuzez12 Libr>" + records + "<Vuzez12 Libr")};
    importIntoLibrary(files, testLibrary());
    EXPECT_EQ(libraryContents().size(), 3);
    EXPECT_EQ(testLibrary().count(0), 3);
    // The program is filed under 0, and its stored category byte is rewritten to 0.
    EXPECT_EQ(testLibrary().programAt(0, 1)->category(), 0) << "the category byte is written back";
    EXPECT_TRUE(notice.questions.isEmpty());
}

// Import hands a bank file to the SysEx reader, which asks the sorting question; answering Ok
// files all 99 programs.
TEST_F(LibraryDialogs, ImportTakesSysexAndSingleProgramFiles)
{
    fillBanks(0, 0);
    const QByteArray bank = DataFiles::bankFileContent(testCore().editSession, 0, 0);
    const QByteArray single = protocol::SysexProtocol::editBufferDump(programWith(patternRecord(77, 12, "Single"))->record());

    notice.answers = {platform::UserNotice::Ok};
    chooser.answers = {fileWith("bank.p_2b", bank)};
    importIntoLibrary(files, testLibrary());
    EXPECT_EQ(notice.questions, QStringList{"Sort bank programs into corresponding library categories?"});
    EXPECT_EQ(libraryContents().size(), 99);

    emptyTestLibrary();
    chooser.answers = {fileWith("one.p_2p", single)};
    // A single edit-buffer dump holds no program dump, so no question is asked and the program
    // lands under its own category, 12.
    importIntoLibrary(files, testLibrary()); // no program dump, so no question: the single-program reader takes it
    EXPECT_EQ(libraryContents(), QStringList{"12:Single"});
}

// Of three 1024-byte records cut at 2 × 1024 + 300 bytes with no end marker, the two whole ones
// are filed and one notice is shown.
TEST_F(LibraryDialogs, ADamagedLibraryFileFilesWhatCanBeReadAndSaysSo)
{
    QByteArray records;
    for (int i = 0; i < 3; ++i)
        records += patternRecord(i, i + 1, "Damaged");
    // The third record is cut short and the end marker is gone.
    chooser.answers = {fileWith("cut.p_2l", "Vuzez12 Libr>" + records.left(2 * 1024 + 300))};
    importIntoLibrary(files, testLibrary());
    EXPECT_EQ(libraryContents(), (QStringList{"1:Damaged", "2:Damaged"}));
    EXPECT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.questions.isEmpty()) << "a library file is not offered to the SysEx reader";
}

// A library file with bytes behind its end marker, through the library's Load and Import (one
// dialog) and the snapshot list's load: the file's programs are filed, nothing behind the end
// marker becomes a program, and nothing is said; a file whose section has no end marker is
// damaged and says so.
TEST_F(LibraryDialogs, BytesBehindALibraryFilesEndAreNotRead)
{
    // Five records under categories 1 to 5, and the rows the library should show for them.
    QByteArray records;
    QStringList five;
    for (int i = 0; i < 5; ++i) {
        records += patternRecord(40 + i, i + 1, "Kept " + QByteArray::number(i));
        five << QStringLiteral("%1:Kept %2").arg(i + 1).arg(i);
    }
    const QByteArray open("Vuzez12 Libr>"), close("<Vuzez12 Libr");
    const struct Case {
        const char* what;
        QByteArray content;
        // In the last case there is no end marker, so the 2048 zero bytes are read as two blank
        // records filed under category 0. This gives 7 rows, and because category 0 lists first,
        // the five come last.
        int filed; // the five programs among them
        bool told;
    } cases[] = {
        {"3,000 zero bytes behind", open + records + close + QByteArray(3000, '\0'), 5, false},
        {"a record behind", open + records + close + patternRecord(50, 7, "Behind"), 5, false},
        {"no end marker, zero bytes behind", open + records + QByteArray(2048, '\0'), 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyTestLibrary();
        notice.notices.clear();
        chooser.answers = {fileWith("junk.p_2l", c.content)};
        importIntoLibrary(files, testLibrary());
        EXPECT_EQ(libraryContents().size(), c.filed);
        // mid(filed - 5) skips the blank rows, so the five programs are compared in every case.
        EXPECT_EQ(libraryContents().mid(c.filed - 5), five) << "blank records are filed under the first category";
        EXPECT_EQ(notice.notices.size(), c.told ? 1 : 0) << notice.notices.join('\n').toStdString();

        // The same file loaded as snapshots; loadSnapshots returns how many it added, which must
        // equal what the library filed.
        Snapshots snapshots;
        notice.notices.clear();
        chooser.answers = {path("junk.p_2l")};
        EXPECT_EQ(loadSnapshots(files, snapshots), c.filed);
        EXPECT_EQ(notice.notices.size(), c.told ? 1 : 0) << notice.notices.join('\n').toStdString();
    }
    EXPECT_TRUE(notice.questions.isEmpty()) << "a library file is not offered to the SysEx reader";
}

// An import of a file under 200 bytes files nothing and says why, as the other open dialogs do.
TEST_F(LibraryDialogs, ShortFilesFileNothingAndSayWhy)
{
    // Every content here is under 200 bytes: 26 for the markers alone, 176 with 150 filler bytes,
    // and 199. All are refused as too short, and an empty file gets its own text.
    const QByteArray markersOnly = "Vuzez12 Libr><Vuzez12 Libr";
    const QString tooShort = QStringLiteral("was not loaded: the file is too short to hold Vir 2 data.");
    const struct Case {
        const char* name;
        QByteArray content;
        QString told;
    } cases[] = {
        {"m.p_2l", markersOnly, tooShort},
        {"s.p_2l", "Vuzez12 Libr>" + QByteArray(150, 'x') + "<Vuzez12 Libr", tooShort},
        {"199.syx", QByteArray(199, '\x10'), tooShort},
        {"empty.p_2l", QByteArray(), QStringLiteral("was not loaded: the file is empty.")},
    };
    for (const Case& c : cases) {
        notice.notices.clear();
        chooser.answers = {fileWith(c.name, c.content)};
        importIntoLibrary(files, testLibrary());
        EXPECT_TRUE(libraryContents().isEmpty()) << c.name;
        // The notice is the quoted file name, a space, then the reason.
        EXPECT_EQ(notice.notices, QStringList{QStringLiteral("\"%1\" ").arg(c.name) + c.told});
    }
    // Loading the markers-only file as snapshots adds nothing and asks no question.
    chooser.answers = {path("m.p_2l")};
    loadSnapshots(files, testCore().snapshots);
    EXPECT_EQ(testCore().snapshots.count(), 0);
    EXPECT_TRUE(notice.questions.isEmpty());
}
