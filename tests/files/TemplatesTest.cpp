#include "FilesFixture.h"

using namespace VUD_FileL_Module;

namespace {
const QByteArray SS("Vir2SeqTempl>");
const QByteArray SE("<Vir2SeqTempl");
} // namespace

class TemplateFiles : public FilesTest {};

TEST_F(TemplateFiles, SetsRoundTripByteForByte)
{
    const QByteArray records = patternRecord(1) + patternRecord(2) + patternRecord(3);
    Load_Sequencer_Templates(sets, SS + records + SE);
    ASSERT_EQ(sets.SEQ_COL_count, 3);
    const QByteArray file = Save_Sequencer_Templates(sets);
    EXPECT_EQ(file.size(), 3098);
    EXPECT_EQ(file, SS + records + SE);

    Load_Flt_Templates(sets, "Vir2FltTempl>" + records + "<Vir2FltTempl");
    EXPECT_EQ(Save_Flt_Templates(sets), "Vir2FltTempl>" + records + "<Vir2FltTempl");
}

TEST_F(TemplateFiles, LoadingAppendsWholeRecordsOnly)
{
    const QByteArray file = SS + patternRecord(1) + patternRecord(2) + QByteArray(452, 'x') + SE;
    Load_Sequencer_Templates(sets, file);
    EXPECT_EQ(sets.SEQ_COL_count, 2);
    Load_Sequencer_Templates(sets, file);
    EXPECT_EQ(sets.SEQ_COL_count, 4);
    EXPECT_EQ(sets.SEQ_COL[3]->Data(), patternRecord(2));
    Load_Sequencer_Templates(sets, SS + QByteArray(1023, 'x') + SE);
    EXPECT_EQ(sets.SEQ_COL_count, 4);
    // Another set's file has no matching markers.
    Load_Sequencer_Templates(sets, "Vir2FltTempl>" + patternRecord(5) + "<Vir2FltTempl");
    EXPECT_EQ(sets.SEQ_COL_count, 4);
    EXPECT_EQ(sets.FLT_COL_count, 0);
}

TEST_F(TemplateFiles, ARecordThatBeginsLikeTheEndMarkerEndsNothing)
{
    for (const QByteArray& end : {SE, QByteArray("<Vir2FltTempl")}) {
        QByteArray led = patternRecord(2);
        led.replace(0, end.size(), end);
        const QByteArray records = patternRecord(1) + led + patternRecord(3);
        const bool sequencer = end == SE;
        const QByteArray start = sequencer ? SS : QByteArray("Vir2FltTempl>");
        EXPECT_TRUE(sequencer ? Load_Sequencer_Templates(sets, start + records + end)
                              : Load_Flt_Templates(sets, start + records + end));
        EXPECT_EQ(sequencer ? Save_Sequencer_Templates(sets) : Save_Flt_Templates(sets), start + records + end);
        // Cut short: every whole record loads, and the file counts as damaged.
        EXPECT_FALSE(sequencer ? Load_Sequencer_Templates(sets, start + records.left(2500))
                               : Load_Flt_Templates(sets, start + records.left(2500)));
        EXPECT_EQ(sequencer ? sets.SEQ_COL_count : sets.FLT_COL_count, 5);
    }
}

TEST_F(TemplateFiles, EmptySetsGiveTheTwoMarkers)
{
    EXPECT_EQ(Save_Sequencer_Templates(sets), SS + SE);
    EXPECT_EQ(Save_Flt_Templates(sets).size(), 26);
    EXPECT_EQ(Save_Arp_Templates(sets), QByteArray("Vir2ArpTempl><Vir2ArpTempl"));
}

TEST_F(TemplateFiles, EmptySlotMarkBecomesTheInitialProgram)
{
    QByteArray record = patternRecord(4);
    record[0] = char(255);
    Load_Flt_Templates_Data(sets, record);
    ASSERT_EQ(sets.FLT_COL_count, 1);
    EXPECT_EQ(sets.FLT_COL[0]->Data(), Declaration_Module::InitialProgram());
}
