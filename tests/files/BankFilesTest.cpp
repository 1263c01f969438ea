/*
 * Checks how the two bank files are read at start-up, written at quit and loaded from the menu.
 * Each test drives the DataFiles functions through the shared files and session state and checks
 * the banks, play lists, bank-view refreshes, notices and on-disk results against offsets spelled
 * out here. The fixture's startWith wipes the application folder and reloads, so every case starts
 * from the same empty state. Bank indexes 0-3 are the user banks shown as U1-U4, and 4-7 are the
 * factory banks shown as F1-F4.
 */
#include "FilesFixture.h"

#include "files/FactoryData.h"
#include "files/FileDialogs.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"

using namespace DataFiles;

namespace {

// The section markers, spelled out here so that a changed marker in the code fails the tests.
const QByteArray DataOpen("Vuzez12 Data>");
const QByteArray DataClose("<Vuzez12 Data");
const QByteArray ListsOpen("Vuzez12pList>");
const QByteArray ListsClose("<Vuzez12pList");

// Builds 320 bytes, which is the length allPlayLists returns for the session's play lists. Every
// byte is (i * 3 + seed) % 99, so each value stays below 99 and different seeds give different
// blocks.
QByteArray playListBlock(int seed)
{
    QByteArray block(320, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 3 + seed) % 99);
    return block;
}

// The marker with the lowest bit of byte i flipped.
QByteArray flipped(QByteArray marker, int i)
{
    // The marker is taken by value, so the caller's copy keeps its spelling, and the result keeps
    // the marker's length with only one bit changed.
    marker[i] = char(marker[i] ^ 0x01);
    return marker;
}

QByteArray allPlayLists()
{
    QByteArray lists;
    // Concatenates each play list's data-file bytes in order, giving the form that the play-list
    // section of a bank file holds.
    for (const auto& list : testCore().editSession.playLists())
        lists.append(list.dataFileBytes());
    return lists;
}

QByteArray builtInBank(int k)
{
    // 101376 is 99 slots of 1024 bytes, so built-in bank k is the k-th bank-sized slice of the
    // factory data.
    return FactoryData::makeFactoryBanks().mid(k * 101376, 101376);
}

} // namespace

class BankFiles : public FilesTest {
protected:
    // A fresh start-up with this "vir2k.dat" (and no factory file) in the application folder.
    void startWith(const QByteArray& userFile)
    {
        // The file list, the notices and the folder are cleared before the file is written, so
        // nothing left by an earlier case or loop pass can change what loadBankFiles finds.
        files.appFiles() = AppFolderFiles();
        notice.notices.clear();
        QDir(platform::appFolder()).removeRecursively();
        writeFile(appPath("vir2k.dat"), userFile);
        loadBankFiles(files);
    }
    static QByteArray bankData(int bank)
    {
        // Joins the 99 slots of one bank, 99 * 1024 = 101376 bytes, so a bank can be compared in
        // one step with builtInBank or with a slice of a file.
        QByteArray data;
        for (int p = 0; p < 99; ++p)
            data.append(slot(bank, p));
        return data;
    }
};

TEST_F(BankFiles, FirstStartTakesTheBuiltInBanksAndQuitWritesBothFiles)
{
    // With no files in the folder, both the user banks and the factory banks take the built-in
    // banks, and no notice is raised.
    loadBankFiles(files);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(bankData(k), builtInBank(k)) << "user bank " << k;
        EXPECT_EQ(bankData(4 + k), builtInBank(k)) << "factory bank " << k;
    }
    EXPECT_TRUE(notice.notices.isEmpty());

    ASSERT_TRUE(saveUserBanksAtQuit(files));
    ASSERT_TRUE(saveFactoryBanksAtQuit(files));
    // 405876 bytes is 13 + 405504 + 13 for the program data with its markers, plus 13 + 320 + 13
    // for the play-list section. The factory file's 405530 bytes leave out the play-list section.
    EXPECT_EQ(readFile(appPath("vir2k.dat")).size(), 405876);
    EXPECT_EQ(readFile(appPath("vir2factory.dat")).size(), 405530);
}

TEST_F(BankFiles, AllBanksFileHasItsLayout)
{
    fillBanks(0, 3);
    const QByteArray content = allBanksFileContent(testCore().editSession);
    ASSERT_EQ(content.size(), AllBanksFileBytes);
    EXPECT_EQ(content.mid(0, 13), DataOpen);
    EXPECT_EQ(content.mid(13, 1024), slot(0, 0));
    // Slot 5 of bank 2 lies (2 * 99 + 5) * 1024 = 207872 bytes into the program data, which starts
    // after the 13-byte start marker.
    EXPECT_EQ(content.mid(13 + (2 * 99 + 5) * 1024, 1024), slot(2, 5));
    EXPECT_EQ(content.mid(405517, 13), DataClose);
    EXPECT_EQ(content.mid(405530, 13), ListsOpen);
    EXPECT_EQ(content.mid(405543, 320), allPlayLists());
    EXPECT_EQ(content.mid(405863, 13), ListsClose);

    fillBanks(4, 7);
    const QByteArray factory = factoryFileContent(testCore().editSession);
    ASSERT_EQ(factory.size(), FactoryFileBytes);
    // The factory file puts its first slot at the same offset 13 as the user file, behind a start
    // marker of the same length.
    EXPECT_EQ(factory.mid(13, 1024), slot(4, 0));
    EXPECT_EQ(factory.mid(405517, 13), DataClose);
}

TEST_F(BankFiles, BothFilesRoundTripByteForByte)
{
    fillBanks(0, 7);
    for (int k = 0; k < 4; ++k)
        testCore().editSession.playLists()[k].loadDataFileBlock(k, playListBlock(5));
    const QByteArray lists = allPlayLists();
    ASSERT_TRUE(saveUserBanksAtQuit(files));
    ASSERT_TRUE(saveFactoryBanksAtQuit(files));
    const QByteArray userFile = readFile(appPath("vir2k.dat"));
    const QByteArray factoryFile = readFile(appPath("vir2factory.dat"));

    std::vector<QByteArray> before;
    for (int b = 0; b < 8; ++b)
        before.push_back(bankData(b));
    // The session and its play lists are reset so that the values compared after loadBankFiles can
    // only have come from the two files.
    freshSessionState();
    testCore().editSession.playLists() = PlayLists();

    loadBankFiles(files);
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(bankData(b), before[std::size_t(b)]) << "bank " << b;
    EXPECT_EQ(allPlayLists(), lists);
    EXPECT_TRUE(notice.notices.isEmpty());

    ASSERT_TRUE(saveUserBanksAtQuit(files));
    ASSERT_TRUE(saveFactoryBanksAtQuit(files));
    // Saving again right after the reload must give both files byte for byte, so a load and save
    // loses and adds nothing.
    EXPECT_EQ(readFile(appPath("vir2k.dat")), userFile);
    EXPECT_EQ(readFile(appPath("vir2factory.dat")), factoryFile);
}

TEST_F(BankFiles, StartUpLoadRefreshesEveryBankView)
{
    loadBankFiles(files);
    // The expected order has the factory banks refreshed before the user banks.
    EXPECT_EQ(bankViews.updated, (std::vector<int>{4, 5, 6, 7, 0, 1, 2, 3}));
}

TEST_F(BankFiles, ShortUserContentCountsAsNoFile)
{
    // 1000 bytes count as no file: the built-in banks; the bytes that were there are reported
    // and kept.
    loadUserBanksAtStart(files, QByteArray(1000, 'x'));
    EXPECT_EQ(bankData(0), builtInBank(0));
    EXPECT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(userFileDamaged(files));
    // An empty content is simply no file.
    notice.notices.clear();
    files.appFiles() = AppFolderFiles();
    loadUserBanksAtStart(files, QByteArray());
    EXPECT_TRUE(notice.notices.isEmpty());
    EXPECT_FALSE(userFileDamaged(files));
}

TEST_F(BankFiles, DamagedUserFileFillsTheInitialProgramAndIsKeptBeforeItIsReplaced)
{
    fillBanks(0, 3);
    const QByteArray good = allBanksFileContent(testCore().editSession);
    // Cutting the file at 200000 bytes leaves far less than four banks behind the start marker and
    // drops both end markers.
    const QByteArray damaged = good.left(200000);
    writeFile(appPath("vir2k.dat"), damaged);
    freshSessionState();

    loadBankFiles(files);
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 99; ++p)
            ASSERT_EQ(slot(b, p), InitialProgram::initialProgram()) << b << "/" << p;
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("\"vir2k.dat\" is damaged"));
    EXPECT_TRUE(notice.notices[0].contains("vir2k.dat.bak"));

    ASSERT_TRUE(saveUserBanksAtQuit(files));
    // The quit save moves the damaged bytes into "vir2k.dat.bak" and writes a full-size file in
    // their place.
    EXPECT_EQ(readFile(appPath("vir2k.dat.bak")), damaged);
    EXPECT_EQ(readFile(appPath("vir2k.dat")).size(), 405876);

    // Later saves of the same run leave the backup alone.
    fillBanks(0, 3);
    // A second save in the same run must not overwrite the backup with the newly written good
    // file.
    ASSERT_TRUE(saveUserBanksAtQuit(files));
    EXPECT_EQ(readFile(appPath("vir2k.dat.bak")), damaged);
}

TEST_F(BankFiles, DamagedFactoryFileTakesTheBuiltInBanks)
{
    // Exactly 1000 bytes: parsed, and refused for its size.
    const QByteArray damaged = DataOpen + QByteArray(974, 'd') + DataClose;
    // 13 + 974 + 13 = 1000 bytes, so both markers are present but the data between them is far
    // short of four banks.
    ASSERT_EQ(damaged.size(), 1000);
    loadFactoryBanksAtStart(files, damaged);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bankData(4 + k), builtInBank(k));
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("vir2factory.dat"));
    EXPECT_TRUE(factoryFileDamaged(files));

    // The same bytes are put where the factory file belongs before the quit save, so the backup
    // can be compared with them.
    writeFile(appPath("vir2factory.dat"), damaged);
    ASSERT_TRUE(saveFactoryBanksAtQuit(files));
    EXPECT_EQ(readFile(appPath("vir2factory.dat.bak")), damaged);
}

TEST_F(BankFiles, FactoryFileWithAPlayListSectionIsAccepted)
{
    const QByteArray data = fourBanks(7);
    // The factory reader takes only the program data, and the play-list section behind it does not
    // count as damage.
    loadFactoryBanksAtStart(files, DataOpen + data + DataClose + ListsOpen + playListBlock(1) + ListsClose);
    EXPECT_EQ(bankData(4) + bankData(5) + bankData(6) + bankData(7), data);
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(BankFiles, PlayListsAndBanksAreReadApart)
{
    const QByteArray data = fourBanks(3);
    // Program data without play lists: banks loaded, lists initialised.
    loadUserBanksAtStart(files, DataOpen + data + DataClose);
    EXPECT_EQ(bankData(0) + bankData(1) + bankData(2) + bankData(3), data);
    // Without a play-list section, the lists are left at their initial 320 zero bytes.
    EXPECT_EQ(allPlayLists(), QByteArray(320, '\0'));

    // Play lists with damaged program data: lists loaded, banks hold the initial program.
    loadUserBanksAtStart(files,
                         DataOpen + data.left(5000) + DataClose + ListsOpen + playListBlock(9) + ListsClose);
    // The two sections are judged apart: the lists load even though the bank data is too short,
    // and the banks fall back to the initial program.
    EXPECT_EQ(allPlayLists(), playListBlock(9));
    EXPECT_EQ(slot(0, 0), InitialProgram::initialProgram());
}

TEST_F(BankFiles, AProgramNamedLikeTheEndMarkerDoesNotCutTheFileShort)
{
    fillBanks(0, 3);
    // One program carries the end marker in its name, inside the record, and the next one starts
    // with the marker's 13 bytes, right at a record boundary. Neither may be taken for the end of
    // the program data.
    auto odd = programWith(patternRecord(40, 3, DataClose));
    testCore().editSession.bankImage().setSlot(1, 20, odd);
    // A program whose first bytes spell the end marker stands at a record boundary.
    QByteArray leading = patternRecord(41, 4);
    leading.replace(0, 13, DataClose);
    testCore().editSession.bankImage().setSlot(2, 7, programWith(leading));
    testCore().editSession.playLists()[2].loadDataFileBlock(2, playListBlock(4));
    const QByteArray lists = allPlayLists();
    const QByteArray content = allBanksFileContent(testCore().editSession);
    const QByteArray data = userBanksData(testCore().editSession);
    freshSessionState();

    // The same content goes through the start-up read, then loadAllBanksContent, then the factory
    // start-up read, and each must keep all four banks.
    loadUserBanksAtStart(files, content);
    EXPECT_EQ(bankData(0) + bankData(1) + bankData(2) + bankData(3), data);
    EXPECT_EQ(allPlayLists(), lists);
    EXPECT_TRUE(notice.notices.isEmpty());
    EXPECT_FALSE(userFileDamaged(files));

    freshSessionState();
    ASSERT_TRUE(loadAllBanksContent(testCore().editSession, content));
    EXPECT_EQ(userBanksData(testCore().editSession), data);
    loadFactoryBanksAtStart(files, DataOpen + data + DataClose);
    EXPECT_EQ(factoryBanksData(testCore().editSession), data);
    EXPECT_TRUE(notice.notices.isEmpty());
}

// Four banks of program data count only with their end marker right behind them: a file that
// lost bytes inside its banks, or its end marker, is damaged for every reader of the program data
// (the start-up reads of both bank files, the menu load and the drop), however many bytes follow
// its start marker.
TEST_F(BankFiles, ProgramDataCountsOnlyWithItsEndMarkerWhereTheFormatPutsIt)
{
    fillBanks(0, 3);
    const QByteArray whole = allBanksFileContent(testCore().editSession);
    const QByteArray data = userBanksData(testCore().editSession);
    // In the first case, 405876 - 359 = 405517 bytes remain, so exactly 405504 bytes, four banks'
    // worth, follow the start marker. A count of bytes alone would take them for whole banks.
    const struct Case {
        const char* what;
        QByteArray content;
    } cases[] = {
        // 405,504 bytes behind the start marker, read before as four banks and garbled.
        {"359 bytes cut out of the middle of the banks", whole.left(200000) + whole.mid(200359)},
        {"no end marker and nothing behind the banks", DataOpen + data},
        {"the end marker one byte late", DataOpen + data + "x" + DataClose + ListsOpen + playListBlock(1) + ListsClose},
        {"the end marker with one bit flipped", DataOpen + data + flipped(DataClose, 3) + ListsOpen + playListBlock(1) + ListsClose},
    };
    for (const Case& c : cases) {
        // The start-up read of the user banks: told, the initial program, the file kept.
        startWith(c.content);
        // Every user slot holds the initial program, 99 of them per bank, rather than garbled
        // records read out of the damaged content.
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(bankData(b), InitialProgram::initialProgram().repeated(99)) << c.what << ": U" << b + 1;
        ASSERT_EQ(notice.notices.size(), 1) << c.what;
        EXPECT_TRUE(notice.notices[0].contains("\"vir2k.dat\" is damaged: its bank data")) << c.what;
        ASSERT_TRUE(saveUserBanksAtQuit(files)) << c.what;
        EXPECT_EQ(readFile(appPath("vir2k.dat.bak")), c.content) << c.what;

        // The start-up read of the factory banks: told, the built-in banks, the file kept.
        files.appFiles() = AppFolderFiles();
        notice.notices.clear();
        QDir(platform::appFolder()).removeRecursively();
        writeFile(appPath("vir2factory.dat"), c.content);
        loadBankFiles(files);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bankData(4 + k), builtInBank(k)) << c.what << ": F" << k + 1;
        ASSERT_EQ(notice.notices.size(), 1) << c.what;
        EXPECT_TRUE(notice.notices[0].contains("\"vir2factory.dat\" is damaged")) << c.what;
        ASSERT_TRUE(saveFactoryBanksAtQuit(files)) << c.what;
        EXPECT_EQ(readFile(appPath("vir2factory.dat.bak")), c.content) << c.what;

        // The menu load and the drop: refused, the banks as they were, the user told.
        fillBanks(0, 3);
        notice.notices.clear();
        bankViews.updated.clear();
        // The content is passed in directly, so this covers the menu load and the drop with the
        // same bytes.
        EXPECT_FALSE(FileDialogs::loadAllBanksFile(testCore().editSession, testCore().notices, appPath("all.p_2l"), c.content))
            << c.what;
        EXPECT_EQ(userBanksData(testCore().editSession), data) << c.what;
        EXPECT_TRUE(bankViews.updated.empty()) << c.what;
        EXPECT_EQ(notice.notices.size(), 1) << c.what;
    }
}

TEST_F(BankFiles, UnreadablePlayListsMarkTheFileDamaged)
{
    const QByteArray data = fourBanks(21);
    const struct Case {
        const char* what;
        QByteArray content;
        bool banksLoaded;
        const char* noticeText; // nullptr: the file is whole
    } cases[] = {
        {"no play-list section", DataOpen + data + DataClose, true, nullptr},
        {"fewer bytes behind the banks than the play lists hold", DataOpen + data + DataClose + playListBlock(3).left(319),
         true, nullptr},
        {"both play-list markers gone", DataOpen + data + DataClose + playListBlock(3), true,
         "its play lists are incomplete"},
        {"play-list section cut short", DataOpen + data + DataClose + ListsOpen + playListBlock(3).left(100), true,
         "its play lists are incomplete"},
        {"play lists one byte long",
         DataOpen + data + DataClose + ListsOpen + playListBlock(3) + "x" + ListsClose, true,
         "its play lists are incomplete"},
        {"both play-list markers with one bit flipped",
         DataOpen + data + DataClose + flipped(ListsOpen, 5) + playListBlock(3) + flipped(ListsClose, 0), true,
         "its play lists are incomplete"},
        {"bank data and play lists damaged",
         DataOpen + data.left(300000) + DataClose + ListsOpen + playListBlock(3).left(50), false,
         "its bank data and its play lists are incomplete"},
    };
    for (const Case& c : cases) {
        startWith(c.content);
        // banksLoaded tells whether the bank data must have been taken even though the play-list
        // part is damaged.
        EXPECT_EQ(userBanksData(testCore().editSession) == data, c.banksLoaded) << c.what;
        // The play lists stay at their initial zero bytes in every case, because no case holds a
        // whole play-list section.
        EXPECT_EQ(allPlayLists(), QByteArray(320, '\0')) << c.what;
        // The first two cases show that missing play-list markers with fewer than 320 bytes behind
        // the banks count as no section, while 320 bytes without markers count as damage.
        if (!c.noticeText) {
            EXPECT_TRUE(notice.notices.isEmpty()) << c.what;
            EXPECT_FALSE(userFileDamaged(files)) << c.what;
            continue;
        }
        ASSERT_EQ(notice.notices.size(), 1) << c.what;
        EXPECT_TRUE(notice.notices[0].contains(QLatin1String(c.noticeText))) << c.what;
        ASSERT_TRUE(saveUserBanksAtQuit(files)) << c.what;
        EXPECT_EQ(readFile(appPath("vir2k.dat.bak")), c.content) << c.what;
    }
}

TEST_F(BankFiles, BytesOutsideTheTwoSectionsSurviveTheQuitSave)
{
    const QByteArray data = fourBanks(31);
    const QByteArray lead("bytes before the banks");
    const QByteArray mid("bytes between the sections");
    const QByteArray tail("bytes after the play lists");
    // An initial play-list section is 320 zero bytes between the two markers, and the quit save
    // writes it in place of a missing or unreadable section.
    const QByteArray initialLists = ListsOpen + QByteArray(320, '\0') + ListsClose;
    const struct Case {
        const char* what;
        QByteArray content;
        QByteArray saved; // the file after the quit save
        bool damaged;
    } cases[] = {
        {"whole sections",
         lead + DataOpen + data + DataClose + mid + ListsOpen + playListBlock(5) + ListsClose + tail,
         lead + DataOpen + data + DataClose + mid + ListsOpen + playListBlock(5) + ListsClose + tail, false},
        {"no play-list section", lead + DataOpen + data + DataClose + tail,
         lead + DataOpen + data + DataClose + initialLists + tail, false},
        {"play-list start marker with one bit flipped",
         lead + DataOpen + data + DataClose + mid + flipped(ListsOpen, 0) + playListBlock(5) + ListsClose + tail,
         lead + DataOpen + data + DataClose + mid + initialLists + tail, true},
        {"play-list end marker with one bit flipped",
         lead + DataOpen + data + DataClose + mid + ListsOpen + playListBlock(5) + flipped(ListsClose, 12) + tail,
         lead + DataOpen + data + DataClose + mid + initialLists + tail, true},
        {"both play-list markers with one bit flipped",
         lead + DataOpen + data + DataClose + flipped(ListsOpen, 0) + playListBlock(5) + flipped(ListsClose, 12) + tail,
         lead + DataOpen + data + DataClose + initialLists + tail, true},
    };
    for (const Case& c : cases) {
        startWith(c.content);
        EXPECT_EQ(userBanksData(testCore().editSession), data) << c.what;
        EXPECT_EQ(allPlayLists(),
                  c.damaged ? QByteArray(320, '\0') : c.saved.mid(c.saved.indexOf(ListsOpen) + 13, 320))
            << c.what;
        ASSERT_TRUE(saveUserBanksAtQuit(files)) << c.what;
        // The second save checks that saving is stable: the same file results, and the backup is
        // not written again.
        ASSERT_TRUE(saveUserBanksAtQuit(files)) << c.what << ": a second save";
        EXPECT_EQ(readFile(appPath("vir2k.dat")), c.saved) << c.what;
        // A damaged play-list section marks the file damaged even though its banks loaded.
        EXPECT_EQ(userFileDamaged(files), c.damaged) << c.what;
        if (!c.damaged) {
            EXPECT_TRUE(notice.notices.isEmpty()) << c.what;
            EXPECT_FALSE(QFile::exists(appPath("vir2k.dat.bak"))) << c.what;
            continue;
        }
        ASSERT_EQ(notice.notices.size(), 1) << c.what << ": told once";
        EXPECT_TRUE(notice.notices[0].contains("\"vir2k.dat\" is damaged: its play lists are incomplete")) << c.what;
        EXPECT_TRUE(notice.notices[0].contains("vir2k.dat.bak")) << c.what;
        EXPECT_EQ(readFile(appPath("vir2k.dat.bak")), c.content) << c.what;
    }
}

TEST_F(BankFiles, BytesAroundTheFactoryProgramDataSurviveTheQuitSave)
{
    const QByteArray data = fourBanks(41);
    const QByteArray lead("bytes before the banks");
    const QByteArray lists = ListsOpen + playListBlock(2) + ListsClose;
    // Bank 5 is the second factory bank, so slot 3 starts (99 + 3) * 1024 = 104448 bytes into the
    // factory program data, as the replace below computes.
    const QByteArray changed = patternRecord(900, 4, "Changed");
    const struct Case {
        const char* what;
        QByteArray before; // the bytes in front of the program data
        QByteArray after;  // the bytes behind it
    } cases[] = {
        {"program data alone", "", ""},
        {"ten trailing bytes", "", "0123456789"},
        {"one more record", "", patternRecord(77)},
        {"bytes in front and behind", lead, "tail"},
        {"a play-list section", "", lists},
        {"a play-list section in front", lists, ""},
    };
    for (const Case& c : cases) {
        files.appFiles() = AppFolderFiles();
        notice.notices.clear();
        QDir(platform::appFolder()).removeRecursively();
        const QByteArray content = c.before + DataOpen + data + DataClose + c.after;
        writeFile(appPath("vir2factory.dat"), content);
        loadBankFiles(files);
        EXPECT_EQ(factoryBanksData(testCore().editSession), data) << c.what;
        testCore().editSession.bankImage().setSlot(5, 3, programWith(changed));
        QByteArray saved = data;
        saved.replace((99 + 3) * 1024, 1024, changed);

        ASSERT_TRUE(saveFactoryBanksAtQuit(files)) << c.what;
        ASSERT_TRUE(saveFactoryBanksAtQuit(files)) << c.what << ": a second save";
        // Only the program data between the markers is rewritten, and the bytes in front and
        // behind, a play-list section included, come back unchanged.
        EXPECT_EQ(readFile(appPath("vir2factory.dat")), c.before + DataOpen + saved + DataClose + c.after) << c.what;
        EXPECT_TRUE(notice.notices.isEmpty()) << c.what;
        EXPECT_FALSE(factoryFileDamaged(files)) << c.what;
        EXPECT_FALSE(QFile::exists(appPath("vir2factory.dat.bak"))) << c.what;
    }
}

TEST_F(BankFiles, MenuLoadReplacesOnlyCompleteUserBanks)
{
    fillBanks(0, 7);
    const QByteArray before = bankData(0);
    const QByteArray data = fourBanks(11);

    // One byte too many: refused as a whole.
    EXPECT_FALSE(loadAllBanksContent(testCore().editSession, DataOpen + data + "x" + DataClose));
    EXPECT_EQ(bankData(0), before);
    EXPECT_TRUE(bankViews.updated.empty());

    // A whole file: U1-U4 replaced, play lists and factory banks left as they were.
    const QByteArray factory = bankData(4);
    EXPECT_TRUE(loadAllBanksContent(testCore().editSession,
                                    DataOpen + data + DataClose + ListsOpen + playListBlock(2) + ListsClose));
    EXPECT_EQ(bankData(0) + bankData(1) + bankData(2) + bankData(3), data);
    EXPECT_EQ(bankData(4), factory);
    // The menu load takes no play lists from the file, so they keep their initial zero bytes.
    EXPECT_EQ(allPlayLists(), QByteArray(320, '\0'));
    // Only the four user banks are refreshed, in order.
    EXPECT_EQ(bankViews.updated, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BankFiles, EmptySlotMarkLoadsAsTheInitialProgram)
{
    QByteArray data = fourBanks(0);
    // A first byte of 255 marks slot 5 of bank 0 as empty.
    data[5 * 1024] = char(255);
    ASSERT_TRUE(loadUserBanksData(testCore().editSession, data));
    EXPECT_EQ(slot(0, 5), InitialProgram::initialProgram());
    EXPECT_EQ(slot(0, 6), data.mid(6 * 1024, 1024));
}

TEST_F(BankFiles, BankDataLoadFillsShortDataWithTheInitialProgram)
{
    // 10 * 1024 + 500 bytes give ten whole records and 500 left-over bytes. The partial eleventh
    // record is dropped, so slots 10 to 98 are filled with the initial program.
    loadBankData(testCore().editSession, 5, fourBanks(1).left(10 * 1024 + 500));
    EXPECT_EQ(slot(5, 9), patternRecord(10, 9 % 26));
    EXPECT_EQ(slot(5, 10), InitialProgram::initialProgram());
    EXPECT_EQ(slot(5, 98), InitialProgram::initialProgram());
    EXPECT_EQ(bankViews.updated, std::vector<int>{5});

    bankViews.updated.clear();
    // Bank numbers outside 0-7, 8 and -1 here and 9 for the redraw, are ignored: no view is
    // refreshed and bank 8 gets no slots.
    loadBankData(testCore().editSession, 8, fourBanks(1));
    loadBankData(testCore().editSession, -1, fourBanks(1));
    redrawBank(testCore().editSession, 9);
    EXPECT_TRUE(bankViews.updated.empty());
    EXPECT_EQ(testCore().editSession.bankImage().slot(8, 0), nullptr);
}

TEST_F(BankFiles, IncompleteSlotKeepsThePreviousFile)
{
    fillBanks(0, 3);
    ASSERT_TRUE(saveUserBanksAtQuit(files));
    const QByteArray previous = readFile(appPath("vir2k.dat"));
    // A default Program in one slot makes the banks incomplete, so the save is refused before the
    // file is touched.
    testCore().editSession.bankImage().setSlot(2, 4, std::make_shared<Program>());

    EXPECT_FALSE(saveUserBanksAtQuit(files));
    EXPECT_EQ(readFile(appPath("vir2k.dat")), previous);
    ASSERT_EQ(notice.notices.size(), 1);
    // Bank 2, slot 4 is named one-based as U3, program 05.
    EXPECT_TRUE(notice.notices[0].contains("U3 P 05"));
    EXPECT_TRUE(allBanksFileContent(testCore().editSession).isEmpty());
    EXPECT_TRUE(allBanksSysex(testCore().editSession).isEmpty());
}

TEST_F(BankFiles, FailedWriteAtQuitIsReported)
{
    fillBanks(0, 7);
    // A folder standing at the file's path makes the write fail.
    QDir().mkpath(appPath("vir2k.dat"));
    EXPECT_FALSE(saveUserBanksAtQuit(files));
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].startsWith("The user banks could not be saved."));
    // The other quit save does not depend on it.
    EXPECT_TRUE(saveFactoryBanksAtQuit(files));

    // A caller that gathers the failures gets the text instead of a second message.
    notice.notices.clear();
    QString error;
    // Passing an error string turns the notice into returned text, so the caller can report
    // several failures together.
    EXPECT_FALSE(saveUserBanksAtQuit(files, &error));
    EXPECT_TRUE(error.startsWith("The user banks could not be saved."));
    testCore().editSession.bankImage().setSlot(5, 1, std::make_shared<Program>());
    EXPECT_FALSE(saveFactoryBanksAtQuit(files, &error));
    // Bank 5, slot 1 is named F2, program 02.
    EXPECT_TRUE(error.contains("F2 P 02"));
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(BankFiles, UnreadableFileIsNeverReplaced)
{
    // Something that cannot be read stands where the bank file belongs.
    QDir().mkpath(appPath("vir2k.dat"));
    loadBankFiles(files);
    EXPECT_EQ(bankData(0), builtInBank(0));
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("could not be read"));

    notice.notices.clear();
    // The save is refused because the unreadable item cannot first be moved aside as a backup, and
    // the folder stays where it was.
    EXPECT_FALSE(saveUserBanksAtQuit(files));
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("could not be kept as a backup"));
    EXPECT_TRUE(QFileInfo(appPath("vir2k.dat")).isDir());
}
