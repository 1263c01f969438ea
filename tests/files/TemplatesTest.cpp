/*
 * Tests template files: a start marker, whole 1024-byte records, then an end marker, with a
 * separate marker pair for each template kind. Loading appends to the sets, and writing gives the
 * same bytes back.
 */
#include "FilesFixture.h"

using namespace DataFiles;

namespace {
// Marker pair for the sequencer kind. The filter and arp kinds use their own pairs, spelled out
// inline below.
const QByteArray SS("Vir2SeqTempl>");
const QByteArray SE("<Vir2SeqTempl");
} // namespace

class TemplateFiles : public FilesTest {};

TEST_F(TemplateFiles, SetsRoundTripByteForByte)
{
    const QByteArray records = patternRecord(1) + patternRecord(2) + patternRecord(3);
    loadSequencerTemplates(sets, SS + records + SE);
    ASSERT_EQ(sets.count(TemplateSets::Kind::Sequencer), 3);
    const QByteArray file = sequencerTemplatesContent(sets);
    // 3098 = three 1024-byte records plus two 13-byte markers.
    EXPECT_EQ(file.size(), 3098);
    EXPECT_EQ(file, SS + records + SE);

    loadFilterTemplates(sets, "Vir2FltTempl>" + records + "<Vir2FltTempl");
    EXPECT_EQ(filterTemplatesContent(sets), "Vir2FltTempl>" + records + "<Vir2FltTempl");
}

TEST_F(TemplateFiles, LoadingAppendsWholeRecordsOnly)
{
    // The 452 trailing bytes make no whole record and are dropped, so each load adds 2. Entry 3
    // shows that the second load appends after the first.
    const QByteArray file = SS + patternRecord(1) + patternRecord(2) + QByteArray(452, 'x') + SE;
    loadSequencerTemplates(sets, file);
    EXPECT_EQ(sets.count(TemplateSets::Kind::Sequencer), 2);
    loadSequencerTemplates(sets, file);
    EXPECT_EQ(sets.count(TemplateSets::Kind::Sequencer), 4);
    EXPECT_EQ(sets.at(TemplateSets::Kind::Sequencer, 3)->record(), patternRecord(2));
    // 1023 bytes is one short of a record, so nothing is added.
    loadSequencerTemplates(sets, SS + QByteArray(1023, 'x') + SE);
    EXPECT_EQ(sets.count(TemplateSets::Kind::Sequencer), 4);
    // Another set's file has no matching markers.
    loadSequencerTemplates(sets, "Vir2FltTempl>" + patternRecord(5) + "<Vir2FltTempl");
    EXPECT_EQ(sets.count(TemplateSets::Kind::Sequencer), 4);
    EXPECT_EQ(sets.count(TemplateSets::Kind::Filter), 0);
}

TEST_F(TemplateFiles, ARecordThatBeginsLikeTheEndMarkerEndsNothing)
{
    for (const QByteArray& end : {SE, QByteArray("<Vir2FltTempl")}) {
        QByteArray led = patternRecord(2);
        // The second record starts with the end marker's own bytes, yet the whole file still loads
        // all three records and writes back byte for byte.
        led.replace(0, end.size(), end);
        const QByteArray records = patternRecord(1) + led + patternRecord(3);
        const bool sequencer = end == SE;
        const QByteArray start = sequencer ? SS : QByteArray("Vir2FltTempl>");
        EXPECT_TRUE(sequencer ? loadSequencerTemplates(sets, start + records + end)
                              : loadFilterTemplates(sets, start + records + end));
        EXPECT_EQ(sequencer ? sequencerTemplatesContent(sets) : filterTemplatesContent(sets), start + records + end);
        // Cut short behind it: the first marker at a record boundary ends the section (what
        // follows is not read), and the file counts as damaged.
        EXPECT_FALSE(sequencer ? loadSequencerTemplates(sets, start + records.left(2500))
                               : loadFilterTemplates(sets, start + records.left(2500)));
        EXPECT_EQ(sequencer ? sets.count(TemplateSets::Kind::Sequencer) : sets.count(TemplateSets::Kind::Filter), 4);
    }
}

TEST_F(TemplateFiles, EmptySetsGiveTheTwoMarkers)
{
    EXPECT_EQ(sequencerTemplatesContent(sets), SS + SE);
    // 26 is the two 13-byte filter markers with nothing between them.
    EXPECT_EQ(filterTemplatesContent(sets).size(), 26);
    EXPECT_EQ(arpTemplatesContent(sets), QByteArray("Vir2ArpTempl><Vir2ArpTempl"));
}

// A record that begins with the empty-slot mark is a damaged entry: it is counted and left out,
// never taken as the initial program.
TEST_F(TemplateFiles, EmptySlotMarkIsADamagedEntryNotTheInitialProgram)
{
    QByteArray record = patternRecord(4);
    record[0] = char(255);
    // The *Data loaders take records with no markers and return how many entries they left out.
    EXPECT_EQ(loadFilterTemplatesData(sets, patternRecord(3) + record + patternRecord(5)), 1);
    ASSERT_EQ(sets.count(TemplateSets::Kind::Filter), 2);
    EXPECT_EQ(sets.at(TemplateSets::Kind::Filter, 0)->record(), patternRecord(3));
    EXPECT_EQ(sets.at(TemplateSets::Kind::Filter, 1)->record(), patternRecord(5));
    // Two marked records give 2 and add nothing.
    EXPECT_EQ(loadSequencerTemplatesData(sets, record + record), 2);
    EXPECT_EQ(sets.count(TemplateSets::Kind::Sequencer), 0);
}
