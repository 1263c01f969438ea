/*
 * Tests ParameterEntry, the model behind one parameter control. show() limits a value to the
 * description's range and updates the shown value, knob frame and text without sending anything or
 * touching the edit buffer. edit() writes the byte and sends an NRPN, but an entry built outside
 * the map does so only after sendEditsTo() hands it an edit session. Entries taken from the
 * fixture refer to their ParameterMap row, while describeShown() and describeOwn() give an entry
 * its own description, which survives copying. Painting goes through a painter set on the core's
 * parameters, and only visible entries reach it.
 */
#include "EditRoadFixture.h"
#include "model/InitialProgram.h"

namespace {

class Entry : public EditRoad {};

// Counts the paints asked of the widgets' painter.
class CountingPainter : public ParameterEntryPainter {
public:
    // Keeps the value text as it stands at paint time, so a test can see that the value changed
    // before the paint was asked.
    void paint(ParameterEntry& e) override
    {
        ++paints;
        lastText = e.valueText();
    }
    int paints = 0;
    QString lastText;
};

TEST_F(Entry, ShowShowsAValueOutsideTheRangeAtItsLimit)
{
    // 200 is above 127, so it shows as 127 at the last frame, 54. -4 shows as 0 at frame 0.
    ParameterEntry& knob = entry(8); // "Level", 0-127
    knob.show(200);
    EXPECT_EQ(knob.shownValue(), 127);
    EXPECT_EQ(knob.knobFrame(), 54);
    EXPECT_EQ(knob.valueText(), QStringLiteral("127"));
    knob.show(-4);
    EXPECT_EQ(knob.shownValue(), 0);
    EXPECT_EQ(knob.knobFrame(), 0);
    EXPECT_EQ(knob.valueText(), QStringLiteral("0"));
    EXPECT_TRUE(sent().isEmpty());
    // The initial program's byte is masked to 0-255 so it compares with byteAt() whatever the sign
    // of the stored element.
    EXPECT_EQ(edit().byteAt(8), InitialProgram::initialProgram().at(8) & 0xFF);
}

TEST_F(Entry, ShowAndEditTakeTheRoadOfAnEdit)
{
    ParameterEntry& box = entry(72); // "Glide Mode", 0-3, NRPN 73
    // The value is shown before the edit, so this checks that edit() still writes and sends when
    // the value is already on screen.
    box.show(2);
    box.edit(2);
    EXPECT_EQ(edit().byteAt(72), 2);
    EXPECT_EQ(box.shownValue(), 2);
    EXPECT_EQ(box.valueText(), QStringLiteral("FixTime"));
    EXPECT_EQ(sent(), nrpn(73, 2));
}

TEST_F(Entry, KnobFrames)
{
    struct Frame {
        int min, max, value, frame;
    };
    // The expected frames fit (value − min) × 54 / (max − min) rounded to the nearest. For
    // example, 64 in 0-127 gives 27.2, so frame 27, and 126 gives 53.6, so frame 54.
    const Frame frames[] = {
        {0, 127, 0, 0},   {0, 127, 64, 27}, {0, 127, 126, 54}, {0, 127, 127, 54},
        {0, 3, 0, 0},     {0, 3, 1, 18},    {0, 3, 2, 36},     {0, 3, 3, 54},
        {30, 250, 30, 0}, {30, 250, 140, 27}, {30, 250, 250, 54},
        // Outside the range the frame stays at the ends.
        {0, 127, 300, 54}, {0, 127, -50, 0},
        // An empty range has only frame 0 (no division by zero).
        {5, 5, 5, 0},      {0, 0, 0, 0},
    };
    for (const Frame& f : frames) {
        ParameterEntry k;
        k.describeShown(0, ParameterMap::GroupOscillators, QStringLiteral("k"), 0, 40, 65, 65, f.min, f.max, ParameterMap::KindKnob,
                        ParameterMap::StyleNumber, 0);
        EXPECT_EQ(k.knobFrameOf(f.value), f.frame) << f.min << "-" << f.max << " at " << f.value;
    }
    // knobRange() is max − min. 220 and frame 27 at 140 match the 30-250 row above.
    ParameterEntry tempo = entry(276);
    EXPECT_EQ(tempo.knobRange(), 220);
    tempo.show(140);
    EXPECT_EQ(tempo.knobFrame(), 27);
}

TEST_F(Entry, InitializeAndReserve)
{
    ParameterEntry e;
    e.describeShown(7, ParameterMap::GroupFilter1, QStringLiteral("Cap"), 10, 40, 65, 30, 1, 9, ParameterMap::KindValueBox,
                    ParameterMap::StyleOnOff, 99);
    EXPECT_EQ(e.rectTop(), 24);
    EXPECT_FLOAT_EQ(e.description().placeTop, 24.0f);
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.hasPicture());
    EXPECT_EQ(e.knobRange(), 0); // only knobs keep a range

    ParameterEntry r;
    // A hidden, reserved description has no picture, NRPN 0 and value 0, but keeps its offset.
    r.describeOwn(ParamDescription::hidden(300, ParameterMap::GroupUnused, QStringLiteral("---not used"), 0, 0));
    EXPECT_FALSE(r.isVisible());
    EXPECT_FALSE(r.hasPicture());
    EXPECT_EQ(r.description().nrpnNumber, 0);
    EXPECT_EQ(r.shownValue(), 0);
    EXPECT_EQ(r.description().offset, 300);
}

TEST_F(Entry, MapEntriesReferToTheirRowsAndOthersKeepTheirOwn)
{
    // Address equality shows that map entries hold no copy of their row.
    for (int n : {0, 72, 276, 378, 1023})
        EXPECT_EQ(&entry(n).description(), ParameterMap::description(n)) << n;

    ParameterEntry copy;
    {
        ParameterEntry own;
        own.describeShown(7, ParameterMap::GroupFilter1, QStringLiteral("Own"), 10, 40, 65, 30, 1, 9, ParameterMap::KindValueBox,
                          ParameterMap::StyleOnOff, 99);
        // own is destroyed at the end of the block, so copy must carry its own description rather
        // than a reference to own's.
        copy = own;
    }
    EXPECT_EQ(copy.description().captionText, QStringLiteral("Own")); // outlives the entry it came from
    EXPECT_EQ(copy.description().nrpnNumber, 99);
}

TEST_F(Entry, ChangesGoWhereTheEntryWasToldToSendThem)
{
    ParameterEntry loose; // "Glide Mode", 0-3, NRPN 73, outside the map
    loose.describe(*ParameterMap::description(72));
    const int before = edit().byteAt(72);
    // The new value always differs from the current byte, so a dropped change can be told apart
    // from a write.
    loose.edit(before == 2 ? 1 : 2);
    EXPECT_EQ(edit().byteAt(72), before) << "an entry told nothing drops the change";
    EXPECT_TRUE(sent().isEmpty());

    loose.sendEditsTo(testCore().editSession);
    loose.edit(before == 2 ? 1 : 2);
    EXPECT_EQ(edit().byteAt(72), before == 2 ? 1 : 2);
    EXPECT_EQ(sent(), nrpn(73, before == 2 ? 1 : 2));
}

TEST_F(Entry, OnlyShownEntriesPaint)
{
    CountingPainter painter;
    // The painter is cleared again before the local goes out of scope. This also checks that,
    // without a painter, show() paints nothing.
    testCore().parameters.setPainter(&painter);
    entry(8).show(64);
    EXPECT_EQ(painter.paints, 1);
    EXPECT_EQ(painter.lastText, QStringLiteral("64"));
    // Offset 300 is reserved and hidden, so show() there must not reach the painter.
    entry(300).show(0); // reserved, hidden
    EXPECT_EQ(painter.paints, 1);
    testCore().parameters.setPainter(nullptr);
    entry(8).show(65);
    EXPECT_EQ(painter.paints, 1);
}

} // namespace
