#include "MapFixture.h"
#include "params/ParameterEntries.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Seqen_Module.h"
#include "model/ZZZZZ_programs.h"

namespace {

using Declaration_Module::EVL_EDIT;

class DisplaySoundTest : public MapTest {};

TEST_F(DisplaySoundTest, EveryEntryTakesItsByteUnclamped)
{
    EVL_EDIT().SetData(patternRecord(11));
    EVL_EDIT().SetByte(91, 200); // above the cutoff's 164
    EVL_EDIT().Display_Sound();
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(testCore().parameters.ParV(i)->xValue, EVL_EDIT().Byte(i)) << i;
    EXPECT_EQ(testCore().parameters.ParV(91)->xValue, 200);
    EXPECT_EQ(testCore().parameters.ParV(1023)->xValue, (1023 * 7 + 11) & 0xFF);
}

TEST_F(DisplaySoundTest, DeviceDisplayShowsNameCategoryAndCurrentSlot)
{
    P2_program& edit = EVL_EDIT();
    edit.SetNameA(QStringLiteral("Warm Pad"));
    edit.SetCat(24);
    Declaration_Module::session().flags().currentBank = 4;
    Declaration_Module::session().flags().currentProgram = 11;
    edit.Display_Sound();
    EXPECT_EQ(view.lcd, (QStringList{QStringLiteral("Warm Pad            "), QStringLiteral("Pads"),
                                     QStringLiteral("F1 P 12")}));
}

TEST_F(DisplaySoundTest, ObserversAreToldOnceAsStoredData)
{
    EVL_EDIT().Display_Sound();
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(DisplaySoundTest, EntriesFollowTheSequencerLayout)
{
    EVL_EDIT().SetByte(414, 1);
    EVL_EDIT().Display_Sound();
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    for (int offset = 406; offset <= 413; ++offset)
        EXPECT_FALSE(testCore().parameters.ParV(offset)->Visible) << offset;
    EXPECT_TRUE(testCore().parameters.ParV(405)->Visible);

    EVL_EDIT().SetByte(414, 0);
    EVL_EDIT().Display_Sound();
    for (int offset = 406; offset <= 413; ++offset)
        EXPECT_TRUE(testCore().parameters.ParV(offset)->Visible) << offset;
}

TEST_F(DisplaySoundTest, EchoGuardIsUpThroughoutAndDownAfterwards)
{
    EVL_EDIT().Display_Sound();
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(view.unguarded.isEmpty()) << view.unguarded.join(", ").toStdString();
    EXPECT_FALSE(Declaration_Module::session().applying());

    // a plain flag: showing ends with the guard down even inside a guarded region
    EditSession::Applying outer(Declaration_Module::session(), Origin::Stored);
    EVL_EDIT().Display_Sound();
    EXPECT_FALSE(Declaration_Module::session().applying());
}

TEST_F(DisplaySoundTest, EchoGuardIsPutBackWhenARepaintFails)
{
    view.throwOn = QStringLiteral("replaced");
    EXPECT_THROW(EVL_EDIT().Display_Sound(), std::runtime_error);
    EXPECT_FALSE(Declaration_Module::session().applying());
}

TEST_F(DisplaySoundTest, SendingWithShowShowsTheProgramBeforeTheDump)
{
    P2_program other;
    other.SetData(patternRecord(3));
    EXPECT_TRUE(ZZZZZ::Send_Edit_Program(other, true));
    EXPECT_EQ(EVL_EDIT().Data(), other.Data());
    EXPECT_EQ(view.calls, QStringList{"replaced"});
    ASSERT_EQ(sent().size(), 1);

    view.calls.clear();
    midi.clear();
    EXPECT_TRUE(ZZZZZ::Send_Edit_Program(other, false));
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(DisplaySoundTest, SequencerLengthShowsTracksNineToSixteenOnlyInTheSixteenStepLayout)
{
    Seqen_Module::Set_Sequencer_Len(testCore().parameters, 1);
    EXPECT_FALSE(testCore().parameters.ParV(406)->Visible);
    EXPECT_FALSE(testCore().parameters.ParV(413)->Visible);
    Seqen_Module::Set_Sequencer_Len(testCore().parameters, 0);
    EXPECT_TRUE(testCore().parameters.ParV(406)->Visible);
    EXPECT_TRUE(testCore().parameters.ParV(413)->Visible);
    EXPECT_TRUE(view.calls.isEmpty());
}

} // namespace
