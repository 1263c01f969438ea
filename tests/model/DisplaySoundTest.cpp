#include "MapFixture.h"
#include "params/ParameterEntries.h"
#include "model/SessionAccess.h"
#include "model/EditSession.h"
#include "model/SequencerLayout.h"
#include "model/ProgramTransfer.h"

namespace {


class DisplaySoundTest : public MapTest {};

TEST_F(DisplaySoundTest, EveryEntryTakesItsByteUnclamped)
{
    testCore().editSession.buffer().setRecord(patternRecord(11));
    testCore().editSession.buffer().setByteAt(91, 200); // above the cutoff's 164
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(testCore().parameters.entry(i)->shownValue, testCore().editSession.buffer().byteAt(i)) << i;
    EXPECT_EQ(testCore().parameters.entry(91)->shownValue, 200);
    EXPECT_EQ(testCore().parameters.entry(1023)->shownValue, (1023 * 7 + 11) & 0xFF);
}

TEST_F(DisplaySoundTest, DeviceDisplayShowsNameCategoryAndCurrentSlot)
{
    Program& edit = testCore().editSession.buffer();
    edit.setName(QStringLiteral("Warm Pad"));
    edit.setCategory(24);
    testCore().editSession.flags().currentBank = 4;
    testCore().editSession.flags().currentProgram = 11;
    edit.showAsStored(testCore().editSession);
    EXPECT_EQ(view.lcd, (QStringList{QStringLiteral("Warm Pad            "), QStringLiteral("Pads"),
                                     QStringLiteral("F1 P 12")}));
}

TEST_F(DisplaySoundTest, ObserversAreToldOnceAsStoredData)
{
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(DisplaySoundTest, EntriesFollowTheSequencerLayout)
{
    testCore().editSession.buffer().setByteAt(414, 1);
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    for (int offset = 406; offset <= 413; ++offset)
        EXPECT_FALSE(testCore().parameters.entry(offset)->visible) << offset;
    EXPECT_TRUE(testCore().parameters.entry(405)->visible);

    testCore().editSession.buffer().setByteAt(414, 0);
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    for (int offset = 406; offset <= 413; ++offset)
        EXPECT_TRUE(testCore().parameters.entry(offset)->visible) << offset;
}

TEST_F(DisplaySoundTest, EchoGuardIsUpThroughoutAndDownAfterwards)
{
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(view.unguarded.isEmpty()) << view.unguarded.join(", ").toStdString();
    EXPECT_FALSE(testCore().editSession.applying());

    // Showing inside a guarded region leaves the region guarded to its end.
    {
        EditSession::Applying outer(testCore().editSession, Origin::Stored);
        testCore().editSession.buffer().showAsStored(testCore().editSession);
        EXPECT_TRUE(testCore().editSession.applying());
    }
    EXPECT_FALSE(testCore().editSession.applying());
}

TEST_F(DisplaySoundTest, EchoGuardIsPutBackWhenARepaintFails)
{
    view.throwOn = QStringLiteral("replaced");
    EXPECT_THROW(testCore().editSession.buffer().showAsStored(testCore().editSession), std::runtime_error);
    EXPECT_FALSE(testCore().editSession.applying());
}

TEST_F(DisplaySoundTest, SendingWithShowShowsTheProgramBeforeTheDump)
{
    Program other;
    other.setRecord(patternRecord(3));
    EXPECT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, other, true));
    EXPECT_EQ(testCore().editSession.buffer().record(), other.record());
    EXPECT_EQ(view.calls, QStringList{"replaced"});
    ASSERT_EQ(sent().size(), 1);

    view.calls.clear();
    midi.clear();
    EXPECT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, other, false));
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(DisplaySoundTest, SequencerLengthShowsTracksNineToSixteenOnlyInTheSixteenStepLayout)
{
    SequencerLayout::followLayout(testCore().parameters, 1);
    EXPECT_FALSE(testCore().parameters.entry(406)->visible);
    EXPECT_FALSE(testCore().parameters.entry(413)->visible);
    SequencerLayout::followLayout(testCore().parameters, 0);
    EXPECT_TRUE(testCore().parameters.entry(406)->visible);
    EXPECT_TRUE(testCore().parameters.entry(413)->visible);
    EXPECT_TRUE(view.calls.isEmpty());
}

} // namespace
