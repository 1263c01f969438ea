/*
 * Drives the typed load and save commands (loadByType, saveByType) for each DataKind against a
 * fixture whose chooser and notice record what was shown and answer from queued values. The
 * commands use those answers in call order, so each test queues them before the call; with none
 * queued, the chooser returns no file. The TypeCodes fixture seeds user banks and four templates
 * so that saved files have content. The tests then read the written files back, compare bank and
 * template records byte for byte, and check the exact titles, filters and messages the user sees.
 */
#include "DialogFixture.h"
#include "model/EditSession.h"

using namespace TypedFileCommands;
using enum TypedFileCommands::DataKind;

namespace {

// One row per data kind: the name used in the dialog titles, and the extension that forms the
// filter and the default suffix on save.
struct CodeRow {
    DataKind kind;
    const char* name;
    const char* extension;
};
// Both the title and filter test and the cancel test walk these five rows, so the cancel test
// expects ten dialogs: one load and one save per row.
const CodeRow Codes[] = {
    {AllBanksData, "Vir 2 Program Library", ".p_2l"},
    {SequencerTemplates, "Vir 2 Sequencer Templates", ".p2sq"},
    {RawSysexData, "Raw Sysex Data", ".syx"},
    {ArpTemplates, "Vir 2 Arp Templates", ".p2ap"},
    {FilterTemplates, "Vir 2 Filter Templates", ".p2ft"},
};

} // namespace

class TypeCodes : public DialogTest {
protected:
    // Seeds user banks 0 to 3 and four templates: two sequencer, one filter and one arpeggiator,
    // each from a distinct pattern seed so that round trips can tell the records apart.
    TypeCodes()
    {
        fillBanks(0, 3);
        sets.append(TemplateSets::Kind::Sequencer, patternRecord(40, 1, "Seq A"));
        sets.append(TemplateSets::Kind::Sequencer, patternRecord(41, 2, "Seq B"));
        sets.append(TemplateSets::Kind::Filter, patternRecord(50, 3, "Flt A"));
        sets.append(TemplateSets::Kind::Arpeggiator, patternRecord(60, 4, "Arp A"));
    }
    // Copies a set's records in index order, so a test can compare a whole set, order included,
    // before and after a load.
    QList<QByteArray> templates(TemplateSets::Kind set) const
    {
        QList<QByteArray> records;
        for (int i = 0; i < sets.count(set); ++i)
            records.append(sets.at(set, i)->record());
        return records;
    }
};

TEST_F(TypeCodes, EachCodeOffersItsTypeUnderItsTitles)
{
    // No answers are queued, so each load and save dialog is shown and gives no file; both dialogs
    // must carry the same single filter, e.g. "Raw Sysex Data (*.syx)" for the raw sysex row.
    for (const CodeRow& row : Codes) {
        // Cleared per row so that shown holds exactly this row's two dialogs.
        chooser.shown.clear();
        loadByType(files, sets, row.kind);
        saveByType(files, sets, row.kind);
        ASSERT_EQ(chooser.shown.size(), 2) << int(row.kind);
        const QStringList filter{QStringLiteral("%1 (*%2)").arg(row.name, row.extension)};
        EXPECT_FALSE(chooser.shown[0].save);
        EXPECT_EQ(chooser.shown[0].title, QStringLiteral("Load ") + row.name);
        EXPECT_EQ(chooser.shown[0].filters, filter);
        EXPECT_TRUE(chooser.shown[1].save);
        EXPECT_EQ(chooser.shown[1].title, QStringLiteral("Save %1 As").arg(row.name));
        EXPECT_EQ(chooser.shown[1].filters, filter);
        EXPECT_EQ(typeOf(row.kind)->dotExtension, row.extension);
    }
    chooser.shown.clear();
    loadByType(files, sets, DataKind(5));
    saveByType(files, sets, DataKind(7));
    EXPECT_TRUE(chooser.shown.isEmpty()) << "a value outside the enumeration shows no dialog";
}

TEST_F(TypeCodes, SavedNamesGetTheDefaultExtensionOnlyWhenTheyEndInNoKnownOne)
{
    struct Case {
        DataKind kind;
        const char* typed;
        const char* written;
    } const cases[] = {
        {SequencerTemplates, "Bass", "Bass.p2sq"},
        {SequencerTemplates, "Bass.p2sq", "Bass.p2sq"},
        {SequencerTemplates, "Bass.P2SQ", "Bass.P2SQ"},
        {FilterTemplates, "Lead", "Lead.p2ft"},
        {AllBanksData, "Everything", "Everything.p_2l"},
        {AllBanksData, "Everything.p_2l", "Everything.p_2l"},
        {AllBanksData, "Everything.vir2", "Everything.vir2"},
        {RawSysexData, "Dump.p_2b", "Dump.p_2b"},
        {RawSysexData, "Dump.m_m", "Dump.m_m"},
        {RawSysexData, "Dump.syx", "Dump.syx"},
        {RawSysexData, "Dump.txt", "Dump.txt.syx"},
        {ArpTemplates, "Arp.p2sq", "Arp.p2sq.p2ap"},
    };
    // Worked cases: ".txt" is not recognised, so "Dump.txt" becomes "Dump.txt.syx"; "Bass.P2SQ"
    // ends in the sequencer extension in other case and is kept; "Arp.p2sq" still gets ".p2ap"
    // because another type's template extension does not stop the default.
    for (const Case& c : cases) {
        // The folder is emptied and recreated for each case, so that filesInFolder lists only the
        // file this case wrote.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        chooser.answers = {path(QLatin1String(c.typed))};
        // saveByType returns the path it actually wrote, with the added extension, and that path
        // must name the file found on disk.
        const QString written = saveByType(files, sets, c.kind);
        EXPECT_EQ(filesInFolder(), QStringList{QLatin1String(c.written)}) << c.typed;
        EXPECT_EQ(written, path(QLatin1String(c.written)));
    }
    // ".m_s" counts as known while ".p2sq" does not, which is why a template extension only
    // protects a name when saving its own type.
    EXPECT_TRUE(isKnownExtension(".m_s"));
    EXPECT_FALSE(isKnownExtension(".p2sq"));
    EXPECT_FALSE(isKnownExtension("p_2p"));
}

TEST_F(TypeCodes, AllBanksDataRoundTrip)
{
    // Kept as saved so the load can be shown to bring these exact records back.
    const QList<QByteArray> saved = allBanks();
    chooser.answers = {path("all")};
    EXPECT_EQ(saveByType(files, sets, AllBanksData), path("all.p_2l"));
    const QByteArray file = readFile(path("all.p_2l"));
    EXPECT_EQ(file, DataFiles::allBanksFileContent(testCore().editSession));

    // Refills the banks, then gives bank 1 records seeded 9000 to 9098, so the banks differ from
    // the file and the load has something to restore.
    fillBanks(0, 3);
    for (int p = 0; p < 99; ++p)
        testCore().editSession.bankImage().setSlot(1, p, programWith(patternRecord(9000 + p)));
    // Cleared so that the final check sees only view updates caused by this load.
    bankViews.updated.clear();
    chooser.answers = {path("all.p_2l")};
    // The load asks before it replaces the user banks; Ok lets it go on, and the question must be
    // the text FileDialogs builds for that path.
    notice.answers = {platform::UserNotice::Ok};
    const ChosenFile loaded = loadByType(files, sets, AllBanksData);
    EXPECT_EQ(notice.questions, QStringList{FileDialogs::allBanksReplaceQuestion(path("all.p_2l"))});
    EXPECT_EQ(allBanks(), saved);
    // The chosen file's raw bytes come back to the caller as well as being applied.
    EXPECT_EQ(loaded.content, file);
    EXPECT_EQ(loaded.path, path("all.p_2l"));
    EXPECT_FALSE(bankViews.updated.empty());
}

TEST_F(TypeCodes, TemplateRoundTrips)
{
    struct Case {
        DataKind kind;
        TemplateSets::Kind set;
        const char* file;
    } cases[] = {
        {SequencerTemplates, TemplateSets::Kind::Sequencer, "seq.p2sq"},
        {FilterTemplates, TemplateSets::Kind::Filter, "flt.p2ft"},
    };
    // Each case saves, checks the size, clears the set, loads the file back and compares the
    // records.
    for (Case& c : cases) {
        const QList<QByteArray> before = templates(c.set);
        chooser.answers = {path(QLatin1String(c.file))};
        saveByType(files, sets, c.kind);
        // Worked size: the 13-byte start marker plus the 13-byte end marker make 26, plus 1024 per
        // template, so two sequencer templates give 2074 bytes and one filter template gives 1050.
        EXPECT_EQ(readFile(path(QLatin1String(c.file))).size(), 26 + before.size() * 1024);
        // Clearing first means that matching records after the load must have come from the file.
        sets.clear(c.set);
        chooser.answers = {path(QLatin1String(c.file))};
        loadByType(files, sets, c.kind);
        EXPECT_EQ(templates(c.set), before) << c.file;
    }
    // Arpeggiator templates are saved but never loaded.
    chooser.answers = {path("arp"), path("arp.p2ap")};
    saveByType(files, sets, ArpTemplates);
    // A fresh set, so any arpeggiator template present after the load could only have come from
    // the file.
    sets = TemplateSets();
    const ChosenFile arp = loadByType(files, sets, ArpTemplates);
    EXPECT_EQ(sets.count(TemplateSets::Kind::Arpeggiator), 0);
    EXPECT_EQ(arp.content.size(), 26 + 1024) << "the bytes are read all the same";
}

// A template file loaded in part says so, and how many templates came; the whole ones it held
// are added all the same.
TEST_F(TypeCodes, DamagedTemplateFilesSayHowManyTemplatesCame)
{
    const QByteArray one = patternRecord(70, 1, "One");
    const QByteArray two = patternRecord(71, 2, "Two");
    const QByteArray three = patternRecord(72, 3, "Three");
    const struct Kind {
        DataKind kind;
        const char* file;
        QByteArray open;
        QByteArray close;
        TemplateSets::Kind set;
    } kinds[] = {
        {SequencerTemplates, "seq.p2sq", "Vir2SeqTempl>", "<Vir2SeqTempl", TemplateSets::Kind::Sequencer},
        {FilterTemplates, "flt.p2ft", "Vir2FltTempl>", "<Vir2FltTempl", TemplateSets::Kind::Filter},
    };
    // The set keeps growing across cases, so before is taken per case and only that case's
    // additions are expected on top of it.
    for (const Kind& k : kinds) {
        const struct Case {
            const char* what;
            QByteArray content;
            QList<QByteArray> added;
            QString told; // empty: the file is whole
        } cases[] = {
            {"whole", k.open + one + two + k.close, {one, two}, QString()},
            {"last template cut short", k.open + one + two.left(600) + k.close, {one},
             QStringLiteral("\"%1\" is damaged: 1 template could be loaded.")},
            {"bytes after the end marker", k.open + one + two + k.close + "trailing", {one, two}, QString()},
            {"a record's worth of bytes after the end marker", k.open + one + k.close + two, {one}, QString()},
            {"no end marker", k.open + one + two + three.left(100), {one, two},
             QStringLiteral("\"%1\" is damaged: 2 templates could be loaded.")},
            {"no start marker", one + two + k.close, {},
             QStringLiteral("\"%1\" is damaged: no template could be loaded.")},
        };
        // Worked case: "last template cut short" holds one full record and 600 bytes of the next,
        // so one template is added and the notice says 1. Bytes after the end marker, even a whole
        // record's worth, are ignored without a notice.
        for (const Case& c : cases) {
            const QList<QByteArray> before = templates(k.set);
            notice.notices.clear();
            chooser.answers = {fileWith(QLatin1String(k.file), c.content)};
            loadByType(files, sets, k.kind);
            EXPECT_EQ(templates(k.set), before + c.added) << k.file << ": " << c.what;
            // The expected text carries a %1 that is filled with the file name, e.g. "\"seq.p2sq\"
            // is damaged: ...".
            EXPECT_EQ(notice.notices, c.told.isEmpty() ? QStringList() : QStringList{c.told.arg(k.file)})
                << k.file << ": " << c.what;
        }
    }
}

TEST_F(TypeCodes, AnEmptyTemplateSetShowsNoDialog)
{
    // Every set is emptied first; the checks show that an empty set is refused without asking the
    // chooser and without a notice.
    sets = TemplateSets();
    for (DataKind kind : {SequencerTemplates, FilterTemplates, ArpTemplates})
        saveByType(files, sets, kind);
    EXPECT_TRUE(chooser.shown.isEmpty());
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(TypeCodes, RawSysexGoesToTheBankLoaderOnlyForItsTarget)
{
    QList<QByteArray> handed;
    // The loader records what it is handed, so the test sees whether raw sysex content reached it.
    files.setBankLoader([&](const QString&, const QByteArray& content) { handed.append(content); });
    chooser.answers = {path("banks")};
    saveByType(files, sets, RawSysexData);
    const QByteArray file = readFile(path("banks.syx"));
    EXPECT_EQ(file.size(), 466813) << "four full user banks and the play lists";

    chooser.answers = {path("banks.syx")};
    const ChosenFile kept = loadByType(files, sets, RawSysexData); // the update file choice: the bytes go to the caller
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(kept.content, file);

    chooser.answers = {path("banks.syx")};
    // Only with the BankLoader destination is the content handed on, and exactly once.
    loadByType(files, sets, RawSysexData, SysexDestination::BankLoader);
    EXPECT_EQ(handed, QList<QByteArray>{file});
}

// "Save All Data as Sysex file" after a start on a "vir2k.dat" whose play lists hold a byte
// that is not 7-bit: the file holds the 396 program dumps and no play-list message, no message
// has a byte of 0x80 or above between F0 and F7, and the user is told; whole play lists are
// written as ever.
TEST_F(TypeCodes, ASysexFileLeavesDamagedPlayListsOutAndSaysSo)
{
    const QByteArray whole = DataFiles::allBanksFileContent(testCore().editSession);
    // lists is the offset just past the play-list start marker, so the byte changed below falls
    // inside the play-list data.
    const qsizetype lists = whole.indexOf(DataFiles::PlayListStart) + DataFiles::MarkerLength;
    QByteArray damaged = whole;
    // 0x93 is at or above 0x80, the range the loop below forbids inside a message.
    damaged[lists + 45] = char(0x93);
    const struct Case {
        const char* what;
        QByteArray stored;
        int playLists;
        QStringList told;
    } cases[] = {
        {"whole play lists", whole, 1, {}},
        {"a damaged play list", damaged, 0,
         {"The play lists are damaged (an entry holds a byte that is not 7-bit), so \"banks.syx\" was saved without "
          "them: it holds only the programs of the user banks."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case stores its own vir2k.dat and resets the app-folder files before reloading, so
        // the save works only from that stored content.
        writeFile(appPath("vir2k.dat"), c.stored);
        files.appFiles() = AppFolderFiles();
        DataFiles::loadBankFiles(files);
        notice.notices.clear();
        chooser.answers = {path("banks")};
        ASSERT_EQ(saveByType(files, sets, RawSysexData), path("banks.syx"));
        const SysexMessages messages(readFile(path("banks.syx")));
        int dumps = 0, playLists = 0;
        for (const QByteArray& m : messages) {
            // i runs from 1 to size-2, skipping the first and last byte of each message, the F0
            // and F7 the header comment names.
            for (qsizetype i = 1; i + 1 < m.size(); ++i)
                ASSERT_LT(quint8(m[i]), 0x80) << "a status byte inside a message";
            const auto kind = protocol::SysexProtocol::classify(m);
            dumps += kind == protocol::SysexProtocol::Kind::ProgramDump ? 1 : 0;
            playLists += quint8(m[3]) == 0x5C ? 1 : 0;
        }
        // 396 is four user banks of 99 programs each.
        EXPECT_EQ(dumps, 396);
        EXPECT_EQ(playLists, c.playLists);
        // The total must equal dumps plus play-list messages, so no other message can be in the
        // file.
        EXPECT_EQ(messages.size(), 396 + c.playLists);
        EXPECT_EQ(notice.notices, c.told);
    }
}

TEST_F(TypeCodes, ContentUnderTenBytesReachesNoReaderAndIsTold)
{
    QList<QByteArray> handed;
    files.setBankLoader([&](const QString&, const QByteArray& content) { handed.append(content); });
    // The two answers are used in order: nine bytes for the first load, ten for the second.
    chooser.answers = {fileWith("nine.syx", QByteArray(9, char(0xF0))), fileWith("ten.syx", QByteArray(10, char(0xF0)))};
    // Nine bytes is below the ten-byte floor: the content is still returned (size 9) but not
    // handed to the loader, and the user is told.
    EXPECT_EQ(loadByType(files, sets, RawSysexData, SysexDestination::BankLoader).content.size(), 9);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(notice.notices, QStringList{"\"nine.syx\" was not loaded: the file is too short to hold Vir 2 data."});
    notice.notices.clear();
    loadByType(files, sets, RawSysexData, SysexDestination::BankLoader);
    EXPECT_EQ(handed.size(), 1);
    EXPECT_TRUE(notice.notices.isEmpty());

    // Every kind with a reader says why such a file brought nothing.
    const QList<QByteArray> banks = allBanks();
    const struct Case {
        DataKind kind;
        const char* file;
        QByteArray content;
        const char* told;
    } cases[] = {
        {SequencerTemplates, "short.p2sq", "Vir2Seq", "\"short.p2sq\" was not loaded: the file is too short to hold Vir 2 data."},
        {SequencerTemplates, "empty.p2sq", "", "\"empty.p2sq\" was not loaded: the file is empty."},
        {FilterTemplates, "short.p2ft", "123456789", "\"short.p2ft\" was not loaded: the file is too short to hold Vir 2 data."},
        {AllBanksData, "empty.p_2l", "", "\"empty.p_2l\" was not loaded: the file is empty."},
    };
    for (const Case& c : cases) {
        notice.notices.clear();
        const QList<QByteArray> seqBefore = templates(TemplateSets::Kind::Sequencer);
        const QList<QByteArray> fltBefore = templates(TemplateSets::Kind::Filter);
        chooser.answers = {fileWith(QLatin1String(c.file), c.content)};
        loadByType(files, sets, c.kind);
        EXPECT_EQ(notice.notices, QStringList{QLatin1String(c.told)}) << c.file;
        EXPECT_EQ(templates(TemplateSets::Kind::Sequencer), seqBefore) << c.file;
        EXPECT_EQ(templates(TemplateSets::Kind::Filter), fltBefore) << c.file;
        EXPECT_EQ(allBanks(), banks) << c.file;
    }
}

TEST_F(TypeCodes, CancelledDialogsReadAndWriteNothing)
{
    QList<QByteArray> handed;
    files.setBankLoader([&](const QString&, const QByteArray& content) { handed.append(content); });
    const QList<QByteArray> banks = allBanks();
    for (const CodeRow& row : Codes) {
        // No answer is queued, so every dialog gives no file; the load asks for the BankLoader
        // destination to show that even that path hands nothing on.
        const ChosenFile loaded = loadByType(files, sets, row.kind, SysexDestination::BankLoader);
        EXPECT_TRUE(loaded.content.isEmpty()) << "a cancelled load leaves 0 bytes for the caller";
        EXPECT_FALSE(loaded.chosen());
        EXPECT_TRUE(saveByType(files, sets, row.kind).isEmpty());
    }
    // Five rows, with one load and one save dialog each, give ten.
    EXPECT_EQ(chooser.shown.size(), 10);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(allBanks(), banks);
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(TypeCodes, FailuresAreToldAndChangeNothing)
{
    QList<QByteArray> handed;
    files.setBankLoader([&](const QString&, const QByteArray& content) { handed.append(content); });
    const QList<QByteArray> banks = allBanks();

    // A file that cannot be read is an error the user sees, and no reader gets anything.
    chooser.answers = {dir.path(), oversizedFile("huge.syx")};
    loadByType(files, sets, AllBanksData);
    EXPECT_TRUE(loadByType(files, sets, RawSysexData, SysexDestination::BankLoader).content.isEmpty());
    EXPECT_EQ(notice.notices.size(), 2);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(allBanks(), banks);

    // A file that cannot be written is told, not passed over.
    notice.notices.clear();
    // The save cannot create this target, so it must report it with a notice that starts with
    // "Could not write".
    chooser.answers = {unwritablePath("all")};
    saveByType(files, sets, AllBanksData);
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].startsWith("Could not write")) << notice.notices[0].toStdString();

    // Banks that cannot be written out whole show no dialog and say why.
    notice.notices.clear();
    chooser.shown.clear();
    // A default-constructed Program in bank 2, slot 40 makes both savers stop before the chooser,
    // each with the same message.
    testCore().editSession.bankImage().setSlot(2, 40, std::make_shared<Program>());
    saveByType(files, sets, AllBanksData);
    saveByType(files, sets, RawSysexData);
    EXPECT_TRUE(chooser.shown.isEmpty());
    EXPECT_EQ(notice.notices, (QStringList{"Program Bank not complete!", "Program Bank not complete!"}));
}

TEST_F(TypeCodes, DamagedAndForeignFilesLeaveTheBanksAsTheyWereAndSaySo)
{
    const QByteArray whole = DataFiles::allBanksFileContent(testCore().editSession);
    const QList<QByteArray> banks = allBanks();
    fillBanks(0, 0); // same records again: nothing to tell apart, so change U1 first
    // Bank 0 gets records seeded from 7000, so current differs from the banks in the file and any
    // partial load would show.
    for (int p = 0; p < 99; ++p)
        testCore().editSession.bankImage().setSlot(0, p, programWith(patternRecord(7000 + p)));
    const QList<QByteArray> current = allBanks();
    // "a record missing" keeps the first 13 bytes and drops bytes 13 to 1036, so exactly 1024
    // bytes are gone.
    const QByteArray cases[] = {
        whole.left(whole.size() - 2000),           // cut short
        whole.left(13) + whole.mid(1037),           // a record missing
        QByteArray(405876, 'x'),                    // foreign bytes of the right size
        DataFiles::allBanksSysex(testCore().editSession), // another format
    };
    for (const QByteArray& content : cases) {
        notice.notices.clear();
        chooser.answers = {fileWith("damaged.p_2l", content)};
        loadByType(files, sets, AllBanksData);
        // Every case must leave the banks as current and give the same notice, which points to
        // "Save All Vir 2 Data".
        EXPECT_EQ(allBanks(), current);
        EXPECT_EQ(notice.notices, QStringList{"\"damaged.p_2l\" was not loaded: it does not hold the complete data of "
                                              "the four user banks. Choose a file saved with \"Save All Vir 2 Data\"."});
    }
    // Shows that the setup really changed the banks; without this, the equality checks above would
    // prove nothing.
    EXPECT_NE(current, banks);
}
