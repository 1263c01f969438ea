#include "EditRoadFixture.h"
#include "FreshCore.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "params/MenuItem.h"

namespace {

// Answers every menu with a fixed tag and keeps what it was shown.
class ChoosingPresenter : public Vir2Module::ValueMenuPresenter {
public:
    explicit ChoosingPresenter(int answer) : answer(answer) {}
    int popUp(const Vir2Module::MenuItem& root, int) override
    {
        shown = root;
        ++calls;
        return answer;
    }
    int answer;
    Vir2Module::MenuItem shown;
    int calls = 0;
};

class EditRoadTest : public EditRoad {
protected:
    void TearDown() override
    {
        testCore().parameters.setValueMenuPresenter(nullptr);
        EditRoad::TearDown();
    }
};

TEST_F(EditRoadTest, OneEditChangesTheByteAndSendsOneNRPN)
{
    userSet(99, 100); // "Voice Volume"
    EXPECT_EQ(edit().Byte(99), 100);
    EXPECT_EQ(entry(99).xValue, 100);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, 2);
    EXPECT_EQ(sent(), nrpn(107, 100));
}

TEST_F(EditRoadTest, NumberAndValueAboveOneByteAreSplit)
{
    userSet(1023, 200);
    EXPECT_EQ(sent(), nrpn(1023, 200));
    EXPECT_EQ(sent().front(), bytesFromHex("B0 63 07"));
}

TEST_F(EditRoadTest, GlobalChannelIsUsed)
{
    testCore().midi.MIDI_CH = 5;
    userSet(0, 60);
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 4);
    for (const QByteArray& m : out)
        EXPECT_EQ(static_cast<unsigned char>(m.at(0)), 0xB5);
}

TEST_F(EditRoadTest, EchoGuardStoresButSendsNothing)
{
    {
        EditSession::Applying guard(testCore().editSession, Origin::Instrument);
        userSet(99, 33);
    }
    EXPECT_EQ(edit().Byte(99), 33);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, DismissedValueMenuChangesNothing)
{
    const QByteArray before = edit().GetData();
    entry(281).RequestValueMenu(); // default presenter dismisses
    EXPECT_EQ(edit().GetData(), before);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, ValueMenuChoiceIsStoredAndSent)
{
    ChoosingPresenter p(3);
    testCore().parameters.setValueMenuPresenter(&p);
    entry(281).RequestValueMenu(); // arpeggiator "Mode"
    EXPECT_EQ(p.calls, 1);
    EXPECT_EQ(edit().Byte(281), 3);
    EXPECT_EQ(entry(281).xCaption, QStringLiteral("Assign"));
    EXPECT_EQ(sent(), nrpn(321, 3));
}

TEST_F(EditRoadTest, ValueMenuOffersOnlyTheEntrysRange)
{
    ChoosingPresenter p(20);
    testCore().parameters.setValueMenuPresenter(&p);
    const int before = edit().Byte(74);
    entry(74).RequestValueMenu(); // "P. B. Range Up", 0-12
    std::vector<int> upTo12;
    for (int v = 0; v <= 12; ++v)
        upTo12.push_back(v);
    EXPECT_EQ(p.shown.tags(), upTo12);
    EXPECT_EQ(edit().Byte(74), before); // 20 is not offered: taken as dismissed
    EXPECT_TRUE(sent().isEmpty());

    // A sequencer track destination (0-142) is offered 0-142, not 0-148.
    entry(399).RequestValueMenu();
    EXPECT_FALSE(p.shown.offers(143));
    EXPECT_TRUE(p.shown.offers(142));
}

TEST_F(EditRoadTest, ValuesOutsideTheRangeAreLimitedBeforeStoringAndSending)
{
    userSet(74, 20);
    EXPECT_EQ(edit().Byte(74), 12);
    EXPECT_EQ(sent(), nrpn(75, 12));
    midi.clear();
    userSet(276, 5); // tempo starts at 30
    EXPECT_EQ(edit().Byte(276), 30);
    EXPECT_EQ(sent(), nrpn(327, 30));
}

TEST_F(EditRoadTest, ArpeggiatorOnSwitchesTheSequencerOffFirst)
{
    edit().SetByte(417, 1);
    userSet(283, 1);
    EXPECT_EQ(edit().Byte(417), 0);
    EXPECT_EQ(edit().Byte(283), 1);
    EXPECT_EQ(entry(417).xValue, 0);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, 14); // the edited byte's group comes last
    EXPECT_EQ(sent(), nrpn(331, 0) + nrpn(320, 1));
}

TEST_F(EditRoadTest, SequencerOnSwitchesTheArpeggiatorOffFirst)
{
    edit().SetByte(283, 1);
    userSet(417, 1);
    EXPECT_EQ(edit().Byte(283), 0);
    EXPECT_EQ(edit().Byte(417), 1);
    EXPECT_EQ(sent(), nrpn(320, 0) + nrpn(331, 1));
}

TEST_F(EditRoadTest, SwitchingOffLeavesTheOtherAlone)
{
    edit().SetByte(283, 1);
    edit().SetByte(417, 1);
    userSet(283, 0);
    EXPECT_EQ(edit().Byte(417), 1);
    EXPECT_EQ(sent(), nrpn(320, 0));
}

TEST_F(EditRoadTest, UnderTheGuardTheOtherSwitchIsNotTouched)
{
    edit().SetByte(417, 1);
    {
        EditSession::Applying guard(testCore().editSession, Origin::Instrument);
        userSet(283, 1);
    }
    EXPECT_EQ(edit().Byte(283), 1);
    EXPECT_EQ(edit().Byte(417), 1);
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
        userSet(c.offset, c.value);
        EXPECT_EQ(edit().Byte(c.offset), c.value);
        EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, c.group);
        EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(EditRoadTest, OffsetsOutsideTheRecordDoNothing)
{
    const QByteArray before = edit().GetData();
    userSet(1024, 1);
    userSet(-1, 1);
    EXPECT_EQ(edit().GetData(), before);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, AppliedValueOutsideTheRangeIsStoredAsGivenAndShownLimited)
{
    edit().SetParamChange(testCore().editSession.flags(), 74, 20, &testCore().parameters);
    EXPECT_EQ(edit().Byte(74), 20);
    EXPECT_EQ(entry(74).xValue, 12);
    EXPECT_EQ(entry(74).xCaption, QStringLiteral("1 Octave"));
    // A received NRPN above a knob's range: the byte kept, the knob at its end, text and all.
    edit().SetParamChange(testCore().editSession.flags(), 8, 200, &testCore().parameters); // oscillator 1 "Level", 0-127
    EXPECT_EQ(edit().Byte(8), 200);
    EXPECT_EQ(entry(8).xValue, 127);
    EXPECT_EQ(entry(8).xCaption, QStringLiteral("127"));
    edit().SetParamChange(testCore().editSession.flags(), 276, 255, &testCore().parameters); // "BPM", 30-250
    EXPECT_EQ(edit().Byte(276), 255);
    EXPECT_EQ(entry(276).xCaption, QStringLiteral("250 bpm"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EditRoadTest, ReceivedValuesAboveOneByteAreIgnored)
{
    edit().SetParamChange(testCore().editSession.flags(), 99, 40, &testCore().parameters);
    testCore().editSession.flags().lastParameterGroup = 0;
    for (int v : {256, 300, 16383, -1}) {
        edit().SetParamChange(testCore().editSession.flags(), 99, v, &testCore().parameters);
        EXPECT_EQ(edit().Byte(99), 40) << v;
        EXPECT_EQ(entry(99).xValue, 40) << v;
    }
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, 0);
    edit().SetParamChange(testCore().editSession.flags(), 99, 255, &testCore().parameters);
    EXPECT_EQ(edit().Byte(99), 255);
}

TEST_F(EditRoadTest, LastChangedGroup)
{
    edit().SetParamChange(testCore().editSession.flags(), 380, 65, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, 100);
    edit().SetParamChange(testCore().editSession.flags(), 377, 3, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, 101);
    edit().SetParamChange(testCore().editSession.flags(), 511, 0, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, 0);
    edit().SetParamChange(testCore().editSession.flags(), 600, 7, &testCore().parameters);
    EXPECT_EQ(testCore().editSession.flags().lastParameterGroup, 19);
}

TEST_F(EditRoadTest, ReadingsAsValueTexts)
{
    P2_program p;
    p.SetData(Declaration_Module::InitialProgram());
    p.SetByte(281, 2);
    p.SetByte(285, 6);
    p.SetByte(85, 2);
    p.SetByte(86, 0);
    EXPECT_EQ(p.Arp_Mode(), QStringLiteral("Mode: Up + Down"));
    EXPECT_EQ(p.Arp_ClockDiv(), QStringLiteral(" : 1/16"));
    EXPECT_EQ(p.Filter_Route(), QStringLiteral("Route:  F1 + F2"));
    EXPECT_EQ(p.Filter_SerParMix(), QStringLiteral("Mix: S: 127 P: 0"));
    p.SetByte(281, 9);
    EXPECT_EQ(p.Arp_Mode(), QStringLiteral("Mode: "));
}

TEST_F(EditRoadTest, InitialProgramLiesWithinEveryEntrysRange)
{
    const QByteArray basic = Declaration_Module::makeBasicProgram();
    ASSERT_EQ(basic.size(), 1024);
    for (int n = 0; n < 1024; ++n) {
        const QrvVirCont& e = entry(n);
        const int v = static_cast<unsigned char>(basic.at(n));
        EXPECT_GE(v, e.description().Min) << "byte " << n << " " << e.description().Caption.toStdString();
        EXPECT_LE(v, e.description().Max) << "byte " << n << " " << e.description().Caption.toStdString();
    }
}

} // namespace
