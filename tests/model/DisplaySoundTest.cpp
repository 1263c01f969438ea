#include "MapFixture.h"
#include "params/ParameterEntries.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Seqen_Module.h"
#include "model/ZZZZZ_programs.h"

namespace {


class DisplaySoundTest : public MapTest {};

TEST_F(DisplaySoundTest, EveryEntryTakesItsByteUnclamped)
{
    testCore().editSession.buffer().SetData(patternRecord(11));
    testCore().editSession.buffer().SetByte(91, 200); // above the cutoff's 164
    testCore().editSession.buffer().Display_Sound(testCore().editSession);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(testCore().parameters.ParV(i)->xValue, testCore().editSession.buffer().Byte(i)) << i;
    EXPECT_EQ(testCore().parameters.ParV(91)->xValue, 200);
    EXPECT_EQ(testCore().parameters.ParV(1023)->xValue, (1023 * 7 + 11) & 0xFF);
}

TEST_F(DisplaySoundTest, DeviceDisplayShowsNameCategoryAndCurrentSlot)
{
    P2_program& edit = testCore().editSession.buffer();
    edit.SetNameA(QStringLiteral("Warm Pad"));
    edit.SetCat(24);
    testCore().editSession.flags().currentBank = 4;
    testCore().editSession.flags().currentProgram = 11;
    edit.Display_Sound(testCore().editSession);
    EXPECT_EQ(view.lcd, (QStringList{QStringLiteral("Warm Pad            "), QStringLiteral("Pads"),
                                     QStringLiteral("F1 P 12")}));
}

TEST_F(DisplaySoundTest, ObserversAreToldOnceAsStoredData)
{
    testCore().editSession.buffer().Display_Sound(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(DisplaySoundTest, EntriesFollowTheSequencerLayout)
{
    testCore().editSession.buffer().SetByte(414, 1);
    testCore().editSession.buffer().Display_Sound(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    for (int offset = 406; offset <= 413; ++offset)
        EXPECT_FALSE(testCore().parameters.ParV(offset)->Visible) << offset;
    EXPECT_TRUE(testCore().parameters.ParV(405)->Visible);

    testCore().editSession.buffer().SetByte(414, 0);
    testCore().editSession.buffer().Display_Sound(testCore().editSession);
    for (int offset = 406; offset <= 413; ++offset)
        EXPECT_TRUE(testCore().parameters.ParV(offset)->Visible) << offset;
}

TEST_F(DisplaySoundTest, EchoGuardIsUpThroughoutAndDownAfterwards)
{
    testCore().editSession.buffer().Display_Sound(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(view.unguarded.isEmpty()) << view.unguarded.join(", ").toStdString();
    EXPECT_FALSE(testCore().editSession.applying());

    // a plain flag: showing ends with the guard down even inside a guarded region
    EditSession::Applying outer(testCore().editSession, Origin::Stored);
    testCore().editSession.buffer().Display_Sound(testCore().editSession);
    EXPECT_FALSE(testCore().editSession.applying());
}

TEST_F(DisplaySoundTest, EchoGuardIsPutBackWhenARepaintFails)
{
    view.throwOn = QStringLiteral("replaced");
    EXPECT_THROW(testCore().editSession.buffer().Display_Sound(testCore().editSession), std::runtime_error);
    EXPECT_FALSE(testCore().editSession.applying());
}

TEST_F(DisplaySoundTest, SendingWithShowShowsTheProgramBeforeTheDump)
{
    P2_program other;
    other.SetData(patternRecord(3));
    EXPECT_TRUE(ZZZZZ::Send_Edit_Program(testCore().editSession, other, true));
    EXPECT_EQ(testCore().editSession.buffer().Data(), other.Data());
    EXPECT_EQ(view.calls, QStringList{"replaced"});
    ASSERT_EQ(sent().size(), 1);

    view.calls.clear();
    midi.clear();
    EXPECT_TRUE(ZZZZZ::Send_Edit_Program(testCore().editSession, other, false));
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
