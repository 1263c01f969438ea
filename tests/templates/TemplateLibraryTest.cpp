/*
 * Tests the template library's two sets, sequencer and filter. It covers applying a template to
 * the edit buffer and what then reaches the simulated instrument, and the file layout of start
 * marker, whole 1024-byte records and end marker. It also covers the backups of files a save would
 * shorten, deleting and clearing, the clipboards shared with the editor, adding whole banks, and
 * the row captions. Each test starts from the fixture's empty sets and application folder, adds
 * records from templateRecord or voiceRecord, and checks records, file bytes, notices or the
 * messages the instrument received after settle().
 */
#include "TemplateFixture.h"
#include "params/ParameterEntries.h"
#include "model/EditSession.h"

using TemplateLibrary::Kind;

namespace {

// The markers that open and close each file: a sequencer file is SS, its records, then SE; a
// filter file is FS, its records, then FE. Each marker is 13 bytes.
const QByteArray SS("Vir2SeqTempl>");
const QByteArray SE("<Vir2SeqTempl");
const QByteArray FS("Vir2FltTempl>");
const QByteArray FE("<Vir2FltTempl");

// The filter parameters a filter template lends, in the order they are sent: (record byte, NRPN).
constexpr std::pair<int, int> FilterParams[27] = {
    {85, 99},   {86, 100},  {98, 98},   {216, 129}, {217, 140}, {90, 93},   {91, 90},
    {92, 91},   {93, 92},   {94, 94},   {95, 95},   {96, 96},   {97, 97},   {189, 124},
    {190, 135}, {194, 125}, {195, 136}, {199, 126}, {200, 137}, {204, 127}, {205, 138},
    {209, 128}, {210, 139}, {179, 122}, {180, 133}, {184, 123}, {185, 134},
};

// True only when the parameter map has an entry for record byte n in one of the two sequencer
// groups; a byte without an entry counts as not a sequencer byte.
bool isSequencerByte(int n)
{
    const ParameterEntry* e = testCore().parameters.entry(n);
    return e && (e->description().groupCode == ParameterMap::GroupSeqSettings || e->description().groupCode == ParameterMap::GroupSeqSteps);
}

} // namespace

TEST_F(TemplateTest, SequencerTemplateChangesTheSequencerAndSendsOneEditBufferDump)
{
    // The starting edit has its sequencer off and its arpeggiator on, so the checks can see the
    // apply switch one on and the other off.
    QByteArray before = templateRecord(3, false, "My Own Sound");
    before[283] = char(1); // arpeggiator on
    setEdit(before);
    // The template's own sequencer flag is also off, yet byte 417 must come out as 1: the apply
    // turns the sequencer on rather than copying the template's flag.
    const QByteArray tmpl = templateRecord(40, false, "Seq Source");
    TemplateLibrary::addTemplate(sets, Kind::Sequencer, tmpl);
    ASSERT_TRUE(TemplateLibrary::applyTemplate(sets, testCore().editSession, Kind::Sequencer, 0));
    // settle() flushes the queued MIDI, so sim.received holds everything the apply sent.
    settle();

    const QByteArray after = edit().record();
    int sequencerBytes = 0;
    for (int n = 0; n < 1024; ++n) {
        SCOPED_TRACE(n);
        // Bytes 417 and 283 are tested first, so they escape the group rule below whatever group
        // the map gives them.
        if (n == 417)
            EXPECT_EQ(quint8(after[n]), 1) << "the sequencer is switched on";
        else if (n == 283)
            EXPECT_EQ(quint8(after[n]), 0) << "the arpeggiator is switched off";
        else if (isSequencerByte(n)) {
            // Sequencer-group bytes come from the template; every other byte, the name included,
            // keeps the edit's value.
            EXPECT_EQ(after[n], tmpl[n]);
            ++sequencerBytes;
        } else
            EXPECT_EQ(after[n], before[n]);
    }
    // Requiring more than 500 sequencer bytes keeps the loop from passing with few or none of its
    // bytes in the sequencer groups.
    EXPECT_GT(sequencerBytes, 500);
    EXPECT_EQ(edit().nameBytes(), QByteArray("My Own Sound").leftJustified(20, ' '));
    // The whole changed record leaves as a single edit-buffer dump, unlike the filter apply, which
    // sends parameter messages.
    ASSERT_EQ(sim.received.size(), 1) << "one edit-buffer dump, nothing else";
    EXPECT_EQ(sim.received[0], SimulatedInstrument::editBufferDump(after));
    EXPECT_EQ(sim.editBuffer, after);
    // The template itself is never changed, and applying again sends again.
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Sequencer, 0)->record(), tmpl);
    // A second apply of the same row sends again, even though the edit buffer already holds the
    // result, so two messages have arrived.
    ASSERT_TRUE(TemplateLibrary::applyTemplate(sets, testCore().editSession, Kind::Sequencer, 0));
    settle();
    EXPECT_EQ(sim.received.size(), 2);
}

TEST_F(TemplateTest, FilterTemplateStoresAndSendsItsTwentySevenParameters)
{
    // voiceRecord keeps every value within its parameter's range. Because each range with an entry
    // spans at least two values, seeds 5 and 6 give different values for each such byte, so every
    // filter byte visibly changes.
    const QByteArray before = voiceRecord(5);
    setEdit(before);
    // The instrument starts from the same record, so its edit buffer can be compared whole once
    // the parameter messages arrive.
    sim.editBuffer = before;
    const QByteArray tmpl = voiceRecord(6);
    TemplateLibrary::addTemplate(sets, Kind::Filter, tmpl);
    ASSERT_TRUE(TemplateLibrary::applyTemplate(sets, testCore().editSession, Kind::Filter, 0));
    settle();

    QByteArray expected = before;
    for (const auto& [offset, nrpn] : FilterParams)
        expected[offset] = tmpl[offset];
    EXPECT_EQ(edit().record(), expected) << "the 27 filter bytes change, nothing else";
    EXPECT_EQ(sim.editBuffer, expected) << "and the instrument follows";

    // Each of the 27 parameters goes as four messages, 108 in all, in FilterParams order.
    ASSERT_EQ(sim.received.size(), 27 * 4);
    for (int k = 0; k < 27; ++k) {
        SCOPED_TRACE(k);
        // Byte 2 of each message carries a 7-bit part. The first two give the NRPN as high * 128 +
        // low, and the last two give the value. For entry 0 the NRPN parts are 0 and 99, so 0 *
        // 128 + 99 = 99.
        auto data = [&](int m) { return int(quint8(sim.received[k * 4 + m].at(2))); };
        EXPECT_EQ(data(0) * 128 + data(1), FilterParams[k].second);
        EXPECT_EQ(data(2) * 128 + data(3), quint8(tmpl[FilterParams[k].first]));
    }
}

// With one template in each set, rows -1, 1 and 5 are all outside it. Both apply and copy refuse
// them, nothing is sent, and the edit buffer is unchanged.
TEST_F(TemplateTest, NothingIsAppliedOutsideTheSet)
{
    TemplateLibrary::addTemplate(sets, Kind::Sequencer, templateRecord(1));
    TemplateLibrary::addTemplate(sets, Kind::Filter, templateRecord(1));
    const QByteArray before = edit().record();
    for (Kind kind : {Kind::Sequencer, Kind::Filter})
        for (int row : {-1, 1, 5}) {
            EXPECT_FALSE(TemplateLibrary::applyTemplate(sets, testCore().editSession, kind, row));
            EXPECT_FALSE(TemplateLibrary::copyTemplate(sets, testCore().editSession, kind, row));
        }
    settle();
    EXPECT_TRUE(sim.received.isEmpty());
    EXPECT_EQ(edit().record(), before);
}

TEST_F(TemplateTest, SetsAreSavedAndReadBackByteForByte)
{
    struct Case {
        Kind kind;
        const char* file;
        QByteArray start, end;
    };
    for (const Case& c : {Case{Kind::Sequencer, "Rur2izavod.ini", SS, SE}, Case{Kind::Filter, "Vir2fltlib.ini", FS, FE}}) {
        SCOPED_TRACE(c.file);
        // The three 1024-byte records, the middle one with its sequencer off, must appear in the
        // file unchanged between the two markers, with no count or separator.
        const QByteArray records = templateRecord(1) + templateRecord(2, false) + templateRecord(3);
        for (int i = 0; i < 3; ++i)
            TemplateLibrary::addTemplate(sets, c.kind, records.mid(i * 1024, 1024));
        ASSERT_TRUE(TemplateLibrary::saveFile(sets, testCore().notices, c.kind));
        const QByteArray file = readFile(appPath(c.file));
        EXPECT_EQ(file, c.start + records + c.end);

        // Resetting and then loading proves the file reads back as three templates, and saving
        // again gives the identical bytes.
        TemplateLibrary::resetSet(sets, c.kind);
        EXPECT_EQ(TemplateLibrary::loadFile(sets, testCore().notices, c.kind), 3);
        ASSERT_TRUE(TemplateLibrary::saveFile(sets, testCore().notices, c.kind));
        EXPECT_EQ(readFile(appPath(c.file)), file);

        // An emptied set is written as the two markers, which read back as no templates.
        TemplateLibrary::resetSet(sets, c.kind);
        ASSERT_TRUE(TemplateLibrary::saveFile(sets, testCore().notices, c.kind));
        EXPECT_EQ(readFile(appPath(c.file)), c.start + c.end);
        EXPECT_EQ(TemplateLibrary::loadFile(sets, testCore().notices, c.kind), 0);
        EXPECT_EQ(TemplateLibrary::templateCount(sets, c.kind), 0);
    }
    // None of these files counts as damaged, so there is no notice and the save makes no backup.
    EXPECT_TRUE(notice.notices.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(appPath("Rur2izavod.ini.bak")));
}

TEST_F(TemplateTest, DamagedFileLoadsWhatItCanAndIsKeptBeforeItIsReplaced)
{
    // Cut off in the third record, without its end marker.
    const QByteArray damaged = SS + templateRecord(1) + templateRecord(2) + templateRecord(3).left(500);
    // The file ends 500 bytes into the third record and has no end marker. The two whole records
    // load, and the partial one is dropped.
    writeFile(appPath("Rur2izavod.ini"), damaged);
    EXPECT_EQ(TemplateLibrary::loadFile(sets, testCore().notices, Kind::Sequencer), 2);
    // A single notice is given while reading, and it names the backup that the next save will
    // make.
    ASSERT_EQ(notice.notices.size(), 1);
    EXPECT_TRUE(notice.notices[0].contains("Rur2izavod.ini.bak"));

    // Removing row 0 leaves only record 2, so the save writes start marker, record 2, end marker.
    TemplateLibrary::removeTemplate(sets, Kind::Sequencer, 0);
    ASSERT_TRUE(TemplateLibrary::saveFile(sets, testCore().notices, Kind::Sequencer));
    // Before replacing the file, the save kept the damaged bytes exactly as the .bak file.
    EXPECT_EQ(readFile(appPath("Rur2izavod.ini.bak")), damaged);
    EXPECT_EQ(readFile(appPath("Rur2izavod.ini")), SS + templateRecord(2) + SE);
    // The backup is kept once: a later save leaves it as it was.
    TemplateLibrary::resetSet(sets, Kind::Sequencer);
    // A further save of the emptied set leaves the backup as it was and adds no notice.
    ASSERT_TRUE(TemplateLibrary::saveFile(sets, testCore().notices, Kind::Sequencer));
    EXPECT_EQ(readFile(appPath("Rur2izavod.ini.bak")), damaged);
    EXPECT_EQ(notice.notices.size(), 1);
}

// A template file the next save would write back with less than it holds is told when it is read
// and kept before the save: one under 100 bytes (not read) that is not the empty set's two
// markers, one with bytes before its start marker. An empty file and the two markers alone are
// what the save writes anyway.
TEST_F(TemplateTest, ShortFilesAndBytesBeforeTheStartMarkerAreKeptBeforeTheSaveReplacesThem)
{
    // The 99-byte case is 13 + 73 + 13 bytes, one under the 100 bytes the reader needs. "The other
    // set's markers" is 26 bytes of the wrong kind. Both load nothing and are kept, while the
    // right kind's two markers alone are not.
    const struct Case {
        const char* what;
        Kind kind;
        const char* file;
        QByteArray content;
        int loaded;
        bool kept;
    } cases[] = {
        {"the two markers alone", Kind::Sequencer, "Rur2izavod.ini", SS + SE, 0, false},
        {"an empty file", Kind::Filter, "Vir2fltlib.ini", "", 0, false},
        {"40 bytes of another kind", Kind::Sequencer, "Rur2izavod.ini", QByteArray(40, 'j'), 0, true},
        {"99 bytes", Kind::Filter, "Vir2fltlib.ini", FS + QByteArray(73, 'x') + FE, 0, true},
        {"the other set's markers", Kind::Sequencer, "Rur2izavod.ini", FS + FE, 0, true},
        {"bytes before the start marker", Kind::Sequencer, "Rur2izavod.ini", "leading" + SS + templateRecord(1) + SE,
         1, true},
        {"bytes before the start marker", Kind::Filter, "Vir2fltlib.ini", "x" + FS + templateRecord(2) + FE, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts over with no files, empty sets and no notices, so any backup or notice
        // comes from this case alone.
        QDir(platform::appFolder()).removeRecursively();
        sets = TemplateSets();
        notice.notices.clear();
        writeFile(appPath(c.file), c.content);
        EXPECT_EQ(TemplateLibrary::loadFile(sets, testCore().notices, c.kind), c.loaded);
        ASSERT_TRUE(TemplateLibrary::saveFile(sets, testCore().notices, c.kind));
        const QString backup = appPath(c.file) + ".bak";
        // A file the save would write back in the same form anyway gets no notice and no backup.
        if (!c.kept) {
            EXPECT_TRUE(notice.notices.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(backup));
            continue;
        }
        ASSERT_EQ(notice.notices.size(), 1);
        // The notice starts by calling the named file damaged and names its backup in quotes. The
        // backup holds the file's bytes as they were before the save.
        EXPECT_TRUE(notice.notices[0].startsWith(QStringLiteral("The template file \"%1\" is damaged").arg(c.file)));
        EXPECT_TRUE(notice.notices[0].contains(QStringLiteral("\"%1.bak\"").arg(c.file)));
        EXPECT_EQ(readFile(backup), c.content);
    }
}

TEST_F(TemplateTest, DeleteMovesLaterTemplatesUpAndClearEmptiesTheSet)
{
    for (int seed = 1; seed <= 4; ++seed)
        TemplateLibrary::addTemplate(sets, Kind::Filter, templateRecord(seed));
    // Removing row 1 of four moves seeds 3 and 4 up, leaving seeds 1, 3 and 4, which is what r ==
    // 0 ? 1 : r + 2 gives for rows 0 to 2.
    TemplateLibrary::removeTemplate(sets, Kind::Filter, 1);
    ASSERT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Filter, r)->record(), templateRecord(r == 0 ? 1 : r + 2));
    // Rows -1 and 3 lie outside the three templates left, so both removals do nothing.
    for (int r : {-1, 3})
        TemplateLibrary::removeTemplate(sets, Kind::Filter, r);
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 3);
    TemplateLibrary::resetSet(sets, Kind::Filter);
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 0);
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Filter, 0), nullptr);
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Sequencer), 0) << "the other set is untouched";
}

TEST_F(TemplateTest, ClipboardIsSharedWithTheEditorsSequencerCommands)
{
    // With nothing yet in the sequencer clipboard, the paste fails and adds no template.
    EXPECT_FALSE(TemplateLibrary::pasteTemplate(sets, testCore().editSession, Kind::Sequencer)) << "nothing copied yet";
    // The editor's copy-sequencer fills the clipboard the sequencer window pastes from.
    setEdit(templateRecord(9, true, "Edited"));
    // copySequencer fills the session's sequencer clipboard, and the sequencer set's paste adds
    // that whole record as its first template.
    edit().copySequencer(testCore().editSession.clipboards());
    ASSERT_TRUE(TemplateLibrary::pasteTemplate(sets, testCore().editSession, Kind::Sequencer));
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Sequencer, 0)->record(), templateRecord(9, true, "Edited"));
    // A filter template copied goes to the filter clipboard only.
    TemplateLibrary::addTemplate(sets, Kind::Filter, templateRecord(12));
    // Copying a filter template replaces only the filter clipboard, so the sequencer clipboard
    // still holds the edited record.
    ASSERT_TRUE(TemplateLibrary::copyTemplate(sets, testCore().editSession, Kind::Filter, 0));
    EXPECT_EQ(testCore().editSession.clipboards().filter->record(), templateRecord(12));
    EXPECT_EQ(testCore().editSession.clipboards().sequencer->record(), templateRecord(9, true, "Edited"));
}

TEST_F(TemplateTest, BankLoadsTakeEveryWholeProgramInOrder)
{
    // Bank 0 is emptied first, so only slots 4 and 7 hold programs there.
    for (int p = 0; p < 99; ++p)
        testCore().editSession.bankImage().setSlot(0, p, nullptr);
    auto program = [](const QByteArray& record) {
        auto p = std::make_shared<Program>();
        p->setRecord(record);
        return p;
    };
    testCore().editSession.bankImage().setSlot(0, 4, program(templateRecord(4, true)));
    testCore().editSession.bankImage().setSlot(0, 7, program(templateRecord(7, false)));
    testCore().editSession.bankImage().setSlot(5, 98, program(templateRecord(98, true)));
    // Slots without a program are passed over.
    EXPECT_EQ(TemplateLibrary::addBank(sets, testCore().editSession, Kind::Filter, 0), 2);
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Filter, 1)->record(), templateRecord(7, false));
    // Every other slot of banks 1 to 7 gets a program whose sequencer is off; bank 5 slot 98 keeps
    // its sequencer-on program.
    for (int b = 1; b < 8; ++b)
        for (int p = 0; p < 99; ++p)
            if (b != 5 || p != 98)
                testCore().editSession.bankImage().setSlot(b, p, program(templateRecord(1, false)));
    // Only programs whose sequencer is on, bank by bank.
    EXPECT_EQ(TemplateLibrary::addActiveSequencers(sets, testCore().editSession), 2);
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Sequencer, 0)->record(), templateRecord(4, true));
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Sequencer, 1)->record(), templateRecord(98, true));
}

TEST_F(TemplateTest, RowTexts)
{
    QByteArray running = templateRecord(1, true, "Running");
    // Byte 414 is 0 in this record and 1 in the next, and the cases expect different field-4 texts
    // for the two.
    running[414] = char(0);
    TemplateLibrary::addTemplate(sets, Kind::Sequencer, running);
    QByteArray off = templateRecord(2, false, "Stopped");
    off[414] = char(1);
    TemplateLibrary::addTemplate(sets, Kind::Sequencer, off);
    TemplateLibrary::addTemplate(sets, Kind::Filter, templateRecord(3));
    const ProgramPtr f = TemplateLibrary::templateAt(sets, Kind::Filter, 0);
    struct Case {
        Kind kind;
        int row, field;
        QString text;
    };
    // Field 0 is the row counted from 1, and field 1 is the name padded to 20 characters. The
    // stopped record's field 4 begins with "*". A row past the set (sequencer row 2) and a field
    // past the last (filter field 5) both give empty text.
    const Case cases[] = {
        {Kind::Sequencer, 0, 0, "1"},
        {Kind::Sequencer, 1, 0, "2"},
        {Kind::Sequencer, 0, 1, "Running             "},
        {Kind::Sequencer, 0, 2, TemplateLibrary::templateAt(sets, Kind::Sequencer, 0)->categoryName(testCore().editSession.categoryNames())},
        {Kind::Sequencer, 0, 3, ""},
        {Kind::Sequencer, 0, 4, "Seq : 16 x 16"},
        {Kind::Sequencer, 1, 4, "*Seq : 32 x 8"},
        {Kind::Sequencer, 2, 1, ""},
        {Kind::Filter, 0, 3, f->filterRouteText()},
        {Kind::Filter, 0, 4, f->filterMixText()},
        {Kind::Filter, 0, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TemplateLibrary::captionOf(sets, testCore().editSession, c.kind, c.row, c.field), c.text) << c.row << "," << c.field;
    // The filter route text is compared against itself above, so its leading label is checked here
    // on its own.
    EXPECT_TRUE(f->filterRouteText().startsWith("Route: "));
}
