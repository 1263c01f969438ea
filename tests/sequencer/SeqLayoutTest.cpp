#include "sequencer/SeqLayout.h"

#include <gtest/gtest.h>

using namespace SeqLayout;

// Every step byte of every track, in both layouts, leads back to its track and step.
TEST(SeqLayout, StepBytesLeadBackToTheirPlace)
{
    for (bool sixteen : {true, false}) {
        const int tracks = sixteen ? 16 : 8, steps = sixteen ? 16 : 32;
        for (int t = 0; t < tracks; ++t)
            for (int s = 0; s < steps; ++s) {
                SCOPED_TRACE(testing::Message() << "16-step " << sixteen << " track " << t << " step " << s);
                EXPECT_EQ(placeOf(firstValueByte(t, s), sixteen), (Place{t == 0 ? Note : Value, t, s}));
                EXPECT_EQ(placeOf(secondValueByte(t, s), sixteen), (Place{t == 0 ? Velocity : Slew, t, s}));
                for (int group = 0; group < steps / 8; ++group)
                    EXPECT_EQ(placeOf(restByte(t, group), sixteen), (Place{Rest, t, group}));
                EXPECT_EQ(placeOf(resetByte(t), sixteen), (Place{Reset, t, 0}));
            }
        for (int s = 0; s < 32; ++s)
            EXPECT_EQ(placeOf(noteSlewByte(s), sixteen), (Place{Slew, 0, s}));
    }
}

TEST(SeqLayout, BytesReadDifferentlyByTheTwoLayouts)
{
    struct Case {
        int offset;
        bool sixteen;
        Place place;
    };
    const Case cases[] = {
        {650, false, {Note, 0, 26}},      // note of step 27 of the note track
        {650, true, {Value, 8, 10}},      // value of step 11 of track index 8
        {486, false, {Rest, 0, 2}},       // rests of steps 17-24 of the note track
        {486, true, {Rest, 8, 0}},        // rests of steps 1-8 of track index 8
        {509, false, {Rest, 7, 3}},       // rests of steps 25-32 of track 7
        {896, false, {Velocity, 0, 16}},
        {1023, false, {Slew, 7, 31}},
        {1023, true, {Slew, 15, 15}},
        {470, false, {}},                 // reset bytes of tracks 8-15: no track in 32 steps
        {477, true, {Reset, 15, 0}},
        {420, true, {}},                  // bytes without an entry
        {510, true, {}},
        {511, false, {}},
        {414, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(placeOf(c.offset, c.sixteen), c.place);
    }
}

TEST(SeqLayout, RestBytesTravelUnderTheirEntriesNumbers)
{
    // 404 + T, 420 + T, 412 + T, 428 + T
    EXPECT_EQ(restNrpn(restByte(0, 0)), 404);
    EXPECT_EQ(restNrpn(restByte(0, 1)), 420);
    EXPECT_EQ(restNrpn(restByte(3, 2)), 415);
    EXPECT_EQ(restNrpn(restByte(7, 3)), 435);
}
