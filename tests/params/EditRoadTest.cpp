/*
 * Drives single-byte edits through the edit session and checks three results: the stored byte, the
 * last parameter group and the NRPN messages the fixture's MIDI sink records. User edits are
 * limited to the entry's range and sent as four controller messages. A user edit of the
 * arpeggiator or sequencer switch is preceded by switching the other one off. Edits made while an
 * EditSession::Applying guard is up are stored but not sent. Value menus go through a presenter
 * installed on the shared parameter map. Received changes through applyParameterChange keep the
 * given byte unclamped, ignore values outside 0-255 and send nothing.
 */
#include "EditRoadFixture.h"
#include "FreshCore.h"

#include "model/InitialProgram.h"
#include "model/EditSession.h"
#include "params/MenuItem.h"

namespace {

// Answers every menu with a fixed tag and keeps what it was shown.
class ChoosingPresenter : public ParameterMap::ValueMenuPresenter {
public:
    explicit ChoosingPresenter(int answer) : answer(answer) {}
    // The shift argument is ignored here; the root is copied into a member so a test can read the
    // offered tags after the menu call has returned.
    int popUp(const ParameterMap::MenuItem& root, int) override
    {
        shown = root;
        ++calls;
        return answer;
    }
    int answer;
    ParameterMap::MenuItem shown;
    int calls = 0;
};

class EditRoadTest : public EditRoad {
protected:
    // Each test's presenter lives on its own stack, so the shared core's map must stop pointing at
    // it before the next test runs.
    void TearDown() override
    {
        testCore().parameters.setValueMenuPresenter(nullptr);
        EditRoad::TearDown();
    }
};

TEST_F(EditRoadTest, OneEditChangesTheByteAndSendsOneNRPN)
{
    // Byte 99 carries number 107 and belongs to group 2, which the session records as the last
    // group touched.
    userSet(99, 100); // "Voice Volume"
    EXPECT_EQ(edit().byteAt(99), 100);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), 2);
    EXPECT_EQ(sent(), nrpn(107, 100));
}

TEST_F(EditRoadTest, NumberAndValueAboveOneByteAreSplit)
{
    // Worked split for number 1023 and value 200: CC 99 gets 1023/128 = 7, CC 98 gets 1023%128 =
    // 127, CC 6 gets 200/128 = 1 and CC 38 gets 200%128 = 72.
    userSet(1023, 200);
    EXPECT_EQ(sent(), nrpn(1023, 200));
    // 0x63 is controller 99 and 07 is the number's high part, 1023/128 = 7.
    EXPECT_EQ(sent().front(), bytesFromHex("B0 63 07"));
}

TEST_F(EditRoadTest, GlobalChannelIsUsed)
{
    // Channel 5 shows up as the low nibble of every status byte: 0xB0 becomes 0xB5 on all four
    // messages.
    testCore().midi.setChannel(5);
    userSet(0, 60);
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 4);
    for (const QByteArray& m : out)
        EXPECT_EQ(static_cast<unsigned char>(m.at(0)), 0xB5);
}

TEST_F(EditRoadTest, EchoGuardStoresButSendsNothing)
{
    {
        // The guard marks the session as applying a change that came from the instrument, so the
        // edit inside its scope is stored but not echoed back.
        EditSession::Applying guard(testCore().editSession, Origin::Instrument);
        userSet(99, 33);
    }
    EXPECT_EQ(edit().byteAt(99), 33);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, AnInnerScopeLeavesTheOuterGuardUp)
{
    {
        EditSession::Applying received(testCore().editSession, Origin::Instrument);
        // Showing a program opens and ends a scope of its own, as a received dump does.
        ASSERT_TRUE(testCore().editSession.replace(edit().recordCopy(), Origin::Instrument));
        EXPECT_TRUE(testCore().editSession.applying());
        userSet(99, 33);
        EXPECT_EQ(edit().byteAt(99), 33);
        EXPECT_TRUE(sent().isEmpty()) << "an edit after the inner scope is not sent back";
    }
    // Once the outer guard's scope ends, the session is no longer applying and the next user edit
    // is sent again.
    EXPECT_FALSE(testCore().editSession.applying());
    userSet(99, 34);
    EXPECT_EQ(sent(), nrpn(107, 34));
}

TEST_F(EditRoadTest, DismissedValueMenuChangesNothing)
{
    const QByteArray before = edit().recordCopy();
    // With no presenter installed the menu is dismissed, so the whole record and the MIDI output
    // stay as they were.
    entry(281).requestValueMenu(); // default presenter dismisses
    EXPECT_EQ(edit().recordCopy(), before);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, ValueMenuChoiceIsStoredAndSent)
{
    // The presenter answers tag 3, which the Mode menu offers, so the choice goes the same way as
    // a user edit: stored at byte 281 and sent as number 321.
    ChoosingPresenter p(3);
    testCore().parameters.setValueMenuPresenter(&p);
    entry(281).requestValueMenu(); // arpeggiator "Mode"
    EXPECT_EQ(p.calls, 1);
    EXPECT_EQ(edit().byteAt(281), 3);
    EXPECT_EQ(sent(), nrpn(321, 3));
}

TEST_F(EditRoadTest, ValueMenuOffersOnlyTheEntrysRange)
{
    ChoosingPresenter p(20);
    testCore().parameters.setValueMenuPresenter(&p);
    const int before = edit().byteAt(74);
    entry(74).requestValueMenu(); // "P. B. Range Up", 0-12
    std::vector<int> upTo12;
    for (int v = 0; v <= 12; ++v)
        upTo12.push_back(v);
    EXPECT_EQ(p.shown.tags(), upTo12);
    // The menu offers only tags 0-12, so the answer 20 is treated as a dismissal and the byte
    // keeps its earlier value.
    EXPECT_EQ(edit().byteAt(74), before); // 20 is not offered: taken as dismissed
    EXPECT_TRUE(sent().isEmpty());

    // A sequencer track destination (0-142) is offered 0-142, not 0-148.
    entry(399).requestValueMenu();
    // Byte 399's range ends at 142, so the destination menu is cut there instead of offering its
    // full 0-148.
    EXPECT_FALSE(p.shown.offers(143));
    EXPECT_TRUE(p.shown.offers(142));
}

TEST_F(EditRoadTest, ValuesOutsideTheRangeAreLimitedBeforeStoringAndSending)
{
    // A user value above the maximum is clamped before storing, so 20 becomes 12 and exactly that
    // 12 is sent.
    userSet(74, 20);
    EXPECT_EQ(edit().byteAt(74), 12);
    EXPECT_EQ(sent(), nrpn(75, 12));
    midi.clear();
    userSet(276, 5); // tempo starts at 30
    // Below the minimum the value is raised to it: 5 becomes 30.
    EXPECT_EQ(edit().byteAt(276), 30);
    EXPECT_EQ(sent(), nrpn(327, 30));
}

TEST_F(EditRoadTest, ArpeggiatorOnSwitchesTheSequencerOffFirst)
{
    // setByteAt writes the program directly without going through the session, so this setup sends
    // nothing by itself.
    edit().setByteAt(417, 1);
    userSet(283, 1);
    EXPECT_EQ(edit().byteAt(417), 0);
    EXPECT_EQ(edit().byteAt(283), 1);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), 14); // the edited byte's group comes last
    // The sequencer's switch-off (number 331, value 0) goes out before the arpeggiator's switch-on
    // (number 320, value 1).
    EXPECT_EQ(sent(), nrpn(331, 0) + nrpn(320, 1));
}

TEST_F(EditRoadTest, SequencerOnSwitchesTheArpeggiatorOffFirst)
{
    edit().setByteAt(283, 1);
    userSet(417, 1);
    EXPECT_EQ(edit().byteAt(283), 0);
    EXPECT_EQ(edit().byteAt(417), 1);
    EXPECT_EQ(sent(), nrpn(320, 0) + nrpn(331, 1));
}

TEST_F(EditRoadTest, SwitchingOffLeavesTheOtherAlone)
{
    edit().setByteAt(283, 1);
    edit().setByteAt(417, 1);
    // Turning one switch off only sends that switch's own NRPN; the other switch keeps its value.
    userSet(283, 0);
    EXPECT_EQ(edit().byteAt(417), 1);
    EXPECT_EQ(sent(), nrpn(320, 0));
}

TEST_F(EditRoadTest, UnderTheGuardTheOtherSwitchIsNotTouched)
{
    edit().setByteAt(417, 1);
    {
        EditSession::Applying guard(testCore().editSession, Origin::Instrument);
        // Under the guard the edit is taken as received, so the arpeggiator goes on while the
        // sequencer stays on and nothing is sent.
        userSet(283, 1);
    }
    EXPECT_EQ(edit().byteAt(283), 1);
    EXPECT_EQ(edit().byteAt(417), 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, BytesWithoutTheirOwnNumberAreStoredButNeverSent)
{
    struct Case {
        int offset;
        int nrpn;
        int value;
        int group;
    };
    const Case cases[] = {
        {375, 0, 1, 15},    // "S1 Latch": number unknown, 0 would be oscillator 1's pitch
        {376, 0, 1, 15},    // "S2 Latch"
        {380, 860, 65, 100}, // a name character: 860 is a sequencer step on the instrument
        {377, 0, 5, 101},   // the category
        {420, 0, 0, 0},     // no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // Each case still stores the byte and sets its group, but no message goes out because the
        // byte has no usable number of its own.
        userSet(c.offset, c.value);
        EXPECT_EQ(edit().byteAt(c.offset), c.value);
        EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), c.group);
        EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(EditRoadTest, OffsetsOutsideTheRecordDoNothing)
{
    const QByteArray before = edit().recordCopy();
    // Offsets 1024 and -1 lie outside the 1024-byte record; they neither change it nor send
    // anything.
    userSet(1024, 1);
    userSet(-1, 1);
    EXPECT_EQ(edit().recordCopy(), before);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, AppliedValueOutsideTheRangeIsStoredAsGiven)
{
    // applyParameterChange is the receiving path: it writes the byte without the range limit that
    // user edits get, and it sends nothing.
    edit().applyParameterChange(testCore().editSession.flags(), 74, 20, &testCore().parameters);
    EXPECT_EQ(edit().byteAt(74), 20);
    // A received NRPN above a knob's range: the byte kept.
    edit().applyParameterChange(testCore().editSession.flags(), 8, 200, &testCore().parameters); // oscillator 1 "Level", 0-127
    EXPECT_EQ(edit().byteAt(8), 200);
    edit().applyParameterChange(testCore().editSession.flags(), 276, 255, &testCore().parameters); // "BPM", 30-250
    EXPECT_EQ(edit().byteAt(276), 255);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, ReceivedValuesAboveOneByteAreIgnored)
{
    edit().applyParameterChange(testCore().editSession.flags(), 99, 40, &testCore().parameters);
    testCore().editSession.flags().setLastParameterGroup(0);
    // Any value outside one byte (0-255) leaves the byte untouched. Resetting the group to 0
    // beforehand shows that these ignored values do not set it either.
    for (int v : {256, 300, 16383, -1}) {
        edit().applyParameterChange(testCore().editSession.flags(), 99, v, &testCore().parameters);
        EXPECT_EQ(edit().byteAt(99), 40) << v;
    }
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), 0);
    // 255 is still one byte, so it is stored even though it lies above the Voice Volume range of
    // 0-127.
    edit().applyParameterChange(testCore().editSession.flags(), 99, 255, &testCore().parameters);
    EXPECT_EQ(edit().byteAt(99), 255);
}

TEST_F(EditRoadTest, LastChangedGroup)
{
    edit().applyParameterChange(testCore().editSession.flags(), 380, 65, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), 100);
    edit().applyParameterChange(testCore().editSession.flags(), 377, 3, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), 101);
    // Byte 511 has no described entry, so its group reads 0.
    edit().applyParameterChange(testCore().editSession.flags(), 511, 0, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), 0);
    // Byte 600 lies among the sequencer steps, whose entries carry group 19.
    edit().applyParameterChange(testCore().editSession.flags(), 600, 7, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup(), 19);
}

TEST_F(EditRoadTest, ReadingsAsValueTexts)
{
    // A stand-alone Program built from the initial record, so the value texts are read without
    // going through the edit session.
    Program p;
    p.setRecord(InitialProgram::initialProgram());
    p.setByteAt(281, 2);
    p.setByteAt(285, 6);
    p.setByteAt(85, 2);
    p.setByteAt(86, 0);
    EXPECT_EQ(p.arpModeText(), QStringLiteral("Mode: Up + Down"));
    EXPECT_EQ(p.arpClockDivText(), QStringLiteral(" : 1/16"));
    EXPECT_EQ(p.filterRouteText(), QStringLiteral("Route:  F1 + F2"));
    EXPECT_EQ(p.filterMixText(), QStringLiteral("Mix: S: 127 P: 0"));
    // Mode value 9 lies beyond the mode names, so only the "Mode: " label is left.
    p.setByteAt(281, 9);
    EXPECT_EQ(p.arpModeText(), QStringLiteral("Mode: "));
}

TEST_F(EditRoadTest, InitialProgramLiesWithinEveryEntrysRange)
{
    const QByteArray basic = InitialProgram::makeBasicProgram();
    ASSERT_EQ(basic.size(), 1024);
    // For every one of the 1024 bytes, the basic program's value lies within its entry's range,
    // read as an unsigned byte.
    for (int n = 0; n < 1024; ++n) {
        const ParameterEntry& e = entry(n);
        const int v = static_cast<unsigned char>(basic.at(n));
        EXPECT_GE(v, e.description().minValue) << "byte " << n << " " << e.description().captionText.toStdString();
        EXPECT_LE(v, e.description().maxValue) << "byte " << n << " " << e.description().captionText.toStdString();
    }
}

} // namespace
