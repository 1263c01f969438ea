/*
 * Drops files of every kind on the editor, a bank grid, the bank list and the library grid, and
 * checks for each target whether the load happens, what state changes, what MIDI goes out and what
 * the user is told. Each case starts from freshState, which fills all eight banks and empties the
 * library, and compares a State taken before and after. Later tests cover short library sections,
 * empty paths, play lists during an all-banks load, partly damaged banks, oversized SysEx and the
 * library's report of dumps it did not file.
 */
#include "TestLibrary.h"
#include "DialogFixture.h"
#include "model/EditSession.h"
#include "protocol/SysexProtocol.h"
#include "midi/MidiTraffic.h"

using namespace FileDialogs;

namespace {

// Skip still performs the drop, so a case can be run for coverage without fixing its outcome in
// the test.
enum Expect { N, Y, Skip }; // not loaded, loaded, not checked
// Where a file is dropped: the three drop targets, and the library grid, which takes its drops
// through loadDroppedLibraryFile.
enum class On { Editor, BankGrid, BankList, Library };
// Must match the number of On values: the drop loop turns each index 0..3 into On(t), and index 3
// is treated as the library below.
constexpr int Targets = 4;
// Indexed by int(On), so the order has to follow the enumerators.
const char* const TargetNames[Targets] = {"the editor", "a bank grid", "the bank list", "the library"};

// A drop of the file at path there.
bool drop(const QString& path, On on, int bank)
{
    // The three drop targets share loadDroppedFile and differ only in the DropTarget passed; bank
    // is used as the grid's bank.
    switch (on) {
    case On::Editor: return loadDroppedFile(testCore().editSession, testCore().notices, path, DropTarget::Editor, bank);
    case On::BankGrid: return loadDroppedFile(testCore().editSession, testCore().notices, path, DropTarget::BankGrid, bank);
    case On::BankList: return loadDroppedFile(testCore().editSession, testCore().notices, path, DropTarget::BankList, bank);
    case On::Library: break;
    }
    // The library grid goes through its own loader, which takes no bank, so the bank argument is
    // ignored for On::Library.
    return loadDroppedLibraryFile(testCore().notices, testLibrary(), path);
}
constexpr int DropBank = 5; // a factory bank shown in the bank manager

// Sets the record into a Program first and dumps that program's record, so the bytes come from the
// program as it holds them.
QByteArray dumpOf(const QByteArray& record) { return protocol::SysexProtocol::editBufferDump(programWith(record)->record()); }

QByteArray bankFileOf(int seed)
{
    // 99 programs, one per slot, with seeds seed..seed+98 and categories cycling through 0..25, so
    // every slot of the dropped bank differs from the pattern fillBanks puts there.
    std::vector<ProgramPtr> programs;
    for (int p = 0; p < 99; ++p)
        programs.push_back(programWith(patternRecord(seed + p, p % 26)));
    return DataFiles::bankFileOf(programs, 3);
}

} // namespace

class DroppedFiles : public DialogTest {
protected:
    // Every drop starts from the same known state, so a refused drop can be checked by comparing
    // the whole State.
    void freshState()
    {
        freshSessionState();
        emptyTestLibrary();
        // Filling all eight banks makes a load into any bank show up as a changed record.
        fillBanks(0, 7);
        // Flushing before clearing drops MIDI queued during setup, so midi.sent() afterwards holds
        // only what the drop sent.
        midi.flush();
        midi.clear();
        notice.notices.clear();
        notice.questions.clear();
        // Two Ok answers cover any question a drop may ask.
        notice.answers = {platform::UserNotice::Ok, platform::UserNotice::Ok};
    }
    // The edit buffer's record, every record of banks 0-7 (792 entries) and the number of library
    // programs.
    struct State {
        QByteArray edit;
        QList<QByteArray> banks;
        int library;
        bool operator==(const State&) const = default;
    };
    // Taken before and after each drop; equality means the drop changed none of the three.
    static State state() { return {testCore().editSession.buffer().record(), allBanks(), libraryCount()}; }
};

TEST_F(DroppedFiles, EveryFormatOnEveryTarget)
{
    const QByteArray program = patternRecord(500, 4, "Drop Prog");
    const QByteArray raw = patternRecord(501, 4, "Raw Prog");
    // A valid edit-buffer dump with its second byte changed, which the row below names another
    // maker's dump.
    QByteArray otherMaker = dumpOf(program);
    otherMaker[1] = char(0x02);
    const QByteArray bank = bankFileOf(600);
    const QByteArray four = fourBanks(3000);
    // Banks patterned from seed 3000, framed as an all-banks file; the bank-list check below
    // compares the first 396 bank records with these bytes.
    const QByteArray allData = DataFiles::frame(DataFiles::DataStart, four, DataFiles::DataEnd);
    const QByteArray library = DataFiles::frame(DataFiles::LibraryStart,
                                                       patternRecord(700, 3, "Lib A") + patternRecord(701, 9, "Lib B"),
                                                       DataFiles::LibraryEnd);
    // Banks 0-3 are filled before the SysEx is made so it holds real programs; freshState refills
    // the banks before each drop.
    fillBanks(0, 3);
    const QByteArray allSysex = DataFiles::allBanksSysex(testCore().editSession);
    const QByteArray text = "Nothing but words, and none of them is data of the instrument.";

    struct Row {
        const char* what;
        QString file; // the dropped path
        Expect expect[Targets]; // editor, bank grid, bank list, library
        // Only read for the library target, where a refusal may be silent unless this is set.
        bool libraryTells; // a refusal on the library grid says why
    } const rows[] = {
        {"edit-buffer dump", fileWith("p.p_2p", dumpOf(program)), {Y, N, N, Y}, false},
        {"raw program record", fileWith("r.p_2p", raw), {Y, N, N, Y}, false},
        {"program bank", fileWith("b.p_2b", bank), {N, Y, N, Y}, false},
        {"all-banks data", fileWith("a.vir2", allData), {N, N, Y, Skip}, false},
        {"library", fileWith("l.p_2l", library), {N, N, N, Y}, false},
        {"all banks as SysEx", fileWith("s.syx", allSysex), {N, N, N, Y}, false},
        {"another maker's dump", fileWith("o.p_2p", otherMaker), {N, N, N, Skip}, false},
        {"1176 foreign bytes", fileWith("f.p_2p", QByteArray(1176, '\x22')), {N, N, N, N}, true},
        {"bank of 98 dumps", fileWith("b98.p_2b", bank.left(98 * 1178)), {N, N, N, Y}, false},
        {"all-banks data a record short", fileWith("s.vir2", allData.left(13) + allData.mid(13 + 1024)), {N, N, N, Skip}, false},
        {"plain text", fileWith("t.p_2l", text), {N, N, N, N}, true},
        {"empty file", fileWith("e.p_2l", QByteArray()), {N, N, N, N}, true},
        {"one byte", fileWith("1.p_2b", QByteArray(1, char(0xF0))), {N, N, N, N}, true},
        {"nine bytes", fileWith("9.p_2b", QByteArray(9, char(0xF0))), {N, N, N, N}, true},
        {"too large", oversizedFile("huge.p_2l"), {N, N, N, N}, true},
        {"a folder", dir.path(), {N, N, N, N}, true},
        {"no such file", path("missing.p_2p"), {N, N, N, N}, true},
    };
    // Every row is dropped on every target, each from a fresh state.
    for (const Row& row : rows) {
        for (int t = 0; t < Targets; ++t) {
            freshState();
            const State before = state();
            const bool loaded = drop(row.file, On(t), DropBank);
            const std::string where = std::string(row.what) + " on " + TargetNames[t];
            // The drop has already run; only its result and effects go unchecked.
            if (row.expect[t] == Skip)
                continue;
            EXPECT_EQ(loaded, row.expect[t] == Y) << where;
            // Any MIDI the drop queued is sent before midi.sent() is read.
            midi.flush();
            if (row.expect[t] == N) {
                EXPECT_EQ(state(), before) << where;
                EXPECT_TRUE(midi.sent().isEmpty()) << where;
                // A refusal is told in exactly one notice, except a refusal on the library grid
                // when the row says it stays silent.
                if (t != 3 || row.libraryTells) {
                    EXPECT_EQ(notice.notices.size(), 1) << where;
                }
                continue;
            }
            EXPECT_TRUE(notice.notices.isEmpty()) << where;
            const State after = state();
            switch (t) {
            case 0:
                // The raw record file loads as itself; every other editor row is the dump of
                // program.
                EXPECT_EQ(after.edit, row.file.endsWith("r.p_2p") ? raw : program) << where;
                EXPECT_EQ(midi.sent().size(), 1) << "the program is sent as the edit buffer";
                EXPECT_EQ(after.banks, before.banks);
                break;
            case 1:
                // Bank 5 must now hold the bank file's programs: slot p has seed 600 + p and
                // category p % 26.
                for (int p = 0; p < 99; ++p)
                    EXPECT_EQ(slot(DropBank, p), patternRecord(600 + p, p % 26)) << where << p;
                EXPECT_TRUE(midi.sent().isEmpty()) << "a factory bank's image only";
                break;
            case 2:
                // 396 records of 1024 bytes: banks 0-3 take the file's four banks in order.
                for (int i = 0; i < 396; ++i)
                    EXPECT_EQ(after.banks[i], four.mid(i * 1024, 1024)) << where << i;
                break;
            case 3:
                // Only growth is checked, since the number a file adds differs by format.
                EXPECT_GT(after.library, before.library) << where;
                EXPECT_EQ(after.banks, before.banks);
                break;
            }
        }
    }
}

TEST_F(DroppedFiles, LibraryFilesUnderTwoHundredBytesStillReachTheReaders)
{
    freshState();
    // A short library section holds no whole record: the reader files nothing, but it is reached
    // (and shows the library again), unlike through the import dialog, which says the file is
    // too short.
    const QString shortLibrary = fileWith("short.p_2l", "Vuzez12 Libr>" + QByteArray(100, '\x01') + "<Vuzez12 Libr");
    // The dialog reads the path from the chooser's scripted answer.
    chooser.answers = {shortLibrary};
    importIntoLibrary(files, testLibrary());
    // The import dialog refuses before the library is shown again.
    EXPECT_TRUE(libraryView.displayed.empty());
    EXPECT_EQ(notice.notices, QStringList{"\"short.p_2l\" was not loaded: the file is too short to hold Vir 2 data."});
    notice.notices.clear();
    // The drop reaches the library reader, files nothing and so reports false, yet the library is
    // shown again.
    EXPECT_FALSE(drop(shortLibrary, On::Library, 0));
    EXPECT_FALSE(libraryView.displayed.empty());
    EXPECT_EQ(libraryCount(), 0);
    EXPECT_EQ(notice.notices.size(), 1) << "the section is damaged";
    EXPECT_TRUE(notice.questions.isEmpty());
}

TEST_F(DroppedFiles, AnEmptyPathDoesNothing)
{
    freshState();
    const State before = state();
    // Each target refuses an empty path without a notice and without changing state.
    for (const On on : {On::Editor, On::BankGrid, On::BankList, On::Library})
        EXPECT_FALSE(drop(QString(), on, 0));
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(DroppedFiles, AllBanksDataLeavesThePlayListsAlone)
{
    freshState();
    // withLists is taken while entry (0, 1) holds 42; the entry changed next is not in the file.
    testCore().editSession.playLists()[0].setEntry(0, 1, 42);
    const QByteArray before = MidiTraffic::sessionPlayListDump(testCore().editSession);
    const QByteArray withLists = DataFiles::allBanksFileContent(testCore().editSession);
    testCore().editSession.playLists()[0].setEntry(0, 2, 7);
    const QByteArray changed = MidiTraffic::sessionPlayListDump(testCore().editSession);
    // Ensures the second change shows in the dump, so the final comparison can tell the file's
    // lists from the session's.
    ASSERT_NE(changed, before);
    EXPECT_TRUE(loadDroppedFile(testCore().editSession, testCore().notices, fileWith("all.vir2", withLists), DropTarget::BankList, 0));
    // The lists after the load still hold the change made after the file was written, so the
    // file's play lists were not applied.
    EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession), changed);
}

TEST_F(DroppedFiles, ABankWithDamagedDumpsSaysHowManySlotsKeptTheirPrograms)
{
    freshState();
    QByteArray bank = bankFileOf(800);
    bank[40 * 1178 + 3] = char(0x03);                                        // dump 40 announces an edit buffer
    bank = bank.left(12 * 1178 + 600) + char(0xF7) + bank.mid(13 * 1178); // dump 12 cut short
    // The cut leaves dump 12 at 600 bytes plus 0xF7, 577 fewer than 1178, so dump 70 starts at 70
    // * 1178 - 577 = 81883; dump 40 was changed before the cut, so its offset still uses whole
    // dumps.
    const qsizetype dump70 = 70 * 1178 - (1178 - 601); // dump 12 now takes 601 bytes
    bank[dump70 + 300] = char(0x9A);                    // dump 70 with a status byte among its data
    const State before = state();
    EXPECT_TRUE(loadDroppedFile(testCore().editSession, testCore().notices, fileWith("dmg.p_2b", bank), DropTarget::BankGrid, DropBank));
    // The three damaged slots keep the records freshState put there; the other 96 take seed 800 +
    // p.
    for (int p = 0; p < 99; ++p)
        EXPECT_EQ(slot(DropBank, p),
                  p == 12 || p == 40 || p == 70 ? before.banks[DropBank * 99 + p] : patternRecord(800 + p, p % 26))
            << p;
    EXPECT_EQ(notice.notices,
              QStringList{"\"dmg.p_2b\" holds damaged program dumps: 3 slots kept their old programs, the other 96 "
                          "slots were loaded. To replace the damaged ones too, load an undamaged copy of the bank file."});
}

TEST_F(DroppedFiles, SysexFilesFarLargerThanTheInstrumentsAreRefusedWithAMessage)
{
    // Reading the message below, this file is 4,194,305 bytes, one past the limit.
    const QString huge = fileWith("huge.syx", QByteArray(DataFiles::MaxSysexFileBytes + 1, char(0xF7)));
    // Only the bank grid and the library grid are checked here.
    for (const On on : {On::BankGrid, On::Library}) {
        const char* target = TargetNames[int(on)];
        freshState();
        const State before = state();
        EXPECT_FALSE(drop(huge, on, DropBank)) << target;
        EXPECT_EQ(state(), before) << target;
        ASSERT_EQ(notice.notices.size(), 1) << target;
        // The byte count is written with thousands separators.
        EXPECT_TRUE(notice.notices[0].startsWith("This file was not read: it is 4,194,305 bytes long")) << target;
        EXPECT_TRUE(notice.questions.isEmpty()) << target;
    }
}

TEST_F(DroppedFiles, ASysexFileOnTheLibrarySaysWhatItDidNotFile)
{
    QByteArray damaged = bankFileOf(900);
    damaged[40 * 1178 + 3] = char(0x03);                                             // dump 40 announces an edit buffer
    damaged = damaged.left(12 * 1178 + 600) + char(0xF7) + damaged.mid(13 * 1178); // dump 12 cut short
    // The first 600 bytes of a whole dump closed early with 0xF7.
    const QByteArray cutDump = bankFileOf(950).left(600) + char(0xF7);
    // One whole dump of 1178 bytes; byte 700 lies inside it.
    QByteArray statusInside = bankFileOf(970).left(1178);
    statusInside[700] = char(0xC5); // a status byte among the packed data
    const QByteArray globals = QByteArray::fromHex("F0012C0F0102F7");
    const QByteArray identity = QByteArray::fromHex("F07E00060201F7");

    struct Row {
        const char* what;
        QByteArray content;
        bool asks;      // "Sort bank programs into corresponding library categories?"
        int filed;
        QString notice; // what the user is told, empty for nothing
    } const rows[] = {
        {"a bank with two damaged dumps", damaged, true, 97,
         "The file holds damaged program dumps: 2 were not filed in the library, the other 97 were. Load an "
         "undamaged copy of the file to file them too."},
        {"one damaged dump beside a whole one", cutDump + bankFileOf(960).left(1178), true, 1,
         "The file holds damaged program dumps: 1 was not filed in the library, the other 1 was. Load an undamaged "
         "copy of the file to file them too."},
        {"only damaged dumps", cutDump + cutDump, false, 0,
         "The file holds only damaged program dumps (2): nothing was filed in the library. Load an undamaged copy "
         "of the file."},
        {"a dump with a status byte among its data beside a whole one", statusInside + bankFileOf(980).left(1178), true,
         1,
         "The file holds damaged program dumps: 1 was not filed in the library, the other 1 was. Load an undamaged "
         "copy of the file to file them too."},
        {"SysEx without programs", globals + identity, false, 0,
         "\"none.syx\" was not loaded: it holds no Vir 2 programs."},
        {"edit-buffer dumps only", dumpOf(patternRecord(990)) + dumpOf(patternRecord(991)) + globals, false, 0,
         "\"none.syx\" was not loaded: it holds only edit-buffer dumps (2): no programs to file in the library."},
    };
    // Each row is dropped on the library under the same file name, so the name in the expected
    // notices is always none.syx.
    for (const Row& row : rows) {
        freshState();
        // A single answer, for the sorting question asked only when some program is filed.
        notice.answers = {platform::UserNotice::Ok};
        const bool loaded = drop(fileWith("none.syx", row.content), On::Library, 0);
        // A library drop counts as loaded only when at least one program was filed.
        EXPECT_EQ(loaded, row.filed > 0) << row.what;
        EXPECT_EQ(libraryCount(), row.filed) << row.what;
        EXPECT_EQ(notice.questions.size(), row.asks ? 1 : 0) << row.what;
        EXPECT_EQ(notice.notices, QStringList{row.notice}) << row.what;
        midi.flush();
        // Filing programs in the library sends nothing to the instrument.
        EXPECT_TRUE(midi.sent().isEmpty()) << row.what;
    }
}
