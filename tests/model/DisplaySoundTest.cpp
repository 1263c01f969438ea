/*
 * Checks how showAsStored puts the edit buffer before the recording view. The display gets the
 * padded name, the category name and the slot label, and observers get a single "replaced" call
 * while no MIDI goes out. The session's applying() echo guard is up for the whole repaint and
 * comes down afterwards, even when the repaint throws. sendToEditBuffer repaints only when asked
 * to show and sends exactly one dump either way.
 */
#include "MapFixture.h"
#include "params/ParameterEntries.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

namespace {


class DisplaySoundTest : public MapTest {};

TEST_F(DisplaySoundTest, DeviceDisplayShowsNameCategoryAndCurrentSlot)
{
    Program& edit = testCore().editSession.buffer();
    edit.setName(QStringLiteral("Warm Pad"));
    edit.setCategory(24);
    testCore().editSession.flags().setCurrentBank(4);
    testCore().editSession.flags().setCurrentProgram(11);
    edit.showAsStored(testCore().editSession);
    // Category 24 reads as "Pads", and bank 4, program 11 labels as "F1 P 12" because slot numbers
    // are shown one-based.
    EXPECT_EQ(view.lcd, (QStringList{QStringLiteral("Warm Pad            "), QStringLiteral("Pads"),
                                     QStringLiteral("F1 P 12")}));
}

TEST_F(DisplaySoundTest, ObserversAreToldOnceAsStoredData)
{
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(DisplaySoundTest, EchoGuardIsUpThroughoutAndDownAfterwards)
{
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    EXPECT_EQ(view.calls, (QStringList{"replaced"}));
    EXPECT_TRUE(view.unguarded.isEmpty()) << view.unguarded.join(", ").toStdString();
    EXPECT_FALSE(testCore().editSession.applying());

    // Showing inside a guarded region leaves the region guarded to its end.
    {
        // Applying is a scoped guard, so a nested show must not lower it before this block ends.
        EditSession::Applying outer(testCore().editSession, Origin::Stored);
        testCore().editSession.buffer().showAsStored(testCore().editSession);
        EXPECT_TRUE(testCore().editSession.applying());
    }
    EXPECT_FALSE(testCore().editSession.applying());
}

TEST_F(DisplaySoundTest, EchoGuardIsPutBackWhenARepaintFails)
{
    // The recording view throws when it records a call whose text equals throwOn, which here is
    // the repaint.
    view.throwOn = QStringLiteral("replaced");
    EXPECT_THROW(testCore().editSession.buffer().showAsStored(testCore().editSession), std::runtime_error);
    // The guard comes back down even though the exception left showAsStored early.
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
    // Without show the edit buffer stays as it is, so no observer is told, yet the dump is still
    // sent.
    EXPECT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, other, false));
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(sent().size(), 1);
}

} // namespace
