/*
 * Checks the parameter map that App::loadParameterMap builds into the shared test core. Each byte
 * 0-1023 of the record gets one ParameterEntry, and each entry points at a constant description:
 * number, group, caption, range, control kind, display style and placement. Row tables compare
 * single entries field by field, while family tests derive whole repeated sections from their
 * first member by fixed strides. Set tests pin down exactly which bytes are hidden and which NRPN
 * numbers no entry claims. The static side of ParameterMap (offsetOfNrpn, sendsNrpn, groupTitle,
 * description) is checked too, including its agreement with a rebuilt map and a fresh
 * ParameterEntries set.
 */
#include "app/App.h"
#include "params/ParameterEntries.h"
#include "params/ParamDescription.h"
#include "FreshCore.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiSession.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class ParamMap : public ::testing::Test {
protected:
    // The map is rebuilt before each test, so values shown by an earlier test do not carry over.
    void SetUp() override
    {
        App::loadParameterMap(testCore());
    }
};

// One row as the instrument's tables give it (top as in the table; the entry keeps top - 16).
struct Row {
    int offset;
    int nrpn;
    int group;
    const char* caption;
    int min;
    int max;
    int kind;
    int style;
    int left;
    // The table's top; the entry is expected to hold it minus 16, so a top of 40 reads back as
    // rectTop 24.
    int top;
    int width;
    int height;
};

// Compares one entry with its row: visible, every description field, the integer rectangle and the
// float placeTop, and a shown value of 0 right after building.
void expectRow(const Row& r)
{
    SCOPED_TRACE(::testing::Message() << "offset " << r.offset);
    const ParameterEntry* e = testCore().parameters.entry(r.offset);
    // A failed ASSERT here only leaves expectRow; the calling test goes on with its next row.
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->description().offset, r.offset);
    EXPECT_EQ(e->description().nrpnNumber, r.nrpn);
    EXPECT_EQ(e->description().groupCode, r.group);
    EXPECT_EQ(e->description().captionText, QString::fromLatin1(r.caption));
    EXPECT_EQ(e->description().minValue, r.min);
    EXPECT_EQ(e->description().maxValue, r.max);
    EXPECT_EQ(e->description().controlKind, r.kind);
    EXPECT_EQ(e->description().displayStyle, r.style);
    EXPECT_EQ(e->rectLeft(), r.left);
    EXPECT_EQ(e->rectTop(), r.top - 16);
    EXPECT_EQ(e->rectWidth(), r.width);
    EXPECT_EQ(e->rectHeight(), r.height);
    EXPECT_FLOAT_EQ(e->description().placeTop, static_cast<float>(r.top - 16));
    EXPECT_EQ(e->shownValue(), 0);
}

TEST_F(ParamMap, OscillatorRows)
{
    const Row rows[] = {
        {0, 0, 1, "Pitch", 0, 120, 3, 13, 0, 40, 65, 65},
        {3, 54, 1, "Pitch", 0, 120, 3, 13, 0, 262, 65, 65},
        {7, 55, 1, "Fine", 0, 100, 3, 22, 68, 262, 65, 65},
        {8, 2, 1, "Level", 0, 127, 3, 0, 138, 40, 61, 65},
        {15, 57, 1, "Shape", 0, 32, 0, 14, 200, 293, 70, 34},
        {19, 59, 1, "Wave L", 0, 11, 0, 15, 344, 293, 64, 34},
        {27, 60, 1, "Wave R", 0, 11, 0, 15, 412, 293, 64, 34},
        {31, 58, 1, "Shape Mod", 0, 127, 3, 23, 274, 262, 65, 65},
        {35, 61, 1, "FM", 0, 255, 3, 0, 480, 262, 65, 65},
        {39, 62, 1, "AM", 0, 255, 3, 0, 548, 262, 65, 65},
        {40, 72, 1, "Osc 1 Sub", 0, 127, 3, 0, 868, 40, 65, 65},
        {43, 313, 16, "Gate Thresh.", 0, 127, 3, 0, 150, 40, 70, 65},
        {47, 63, 1, "Slop", 0, 127, 3, 0, 616, 262, 65, 65},
        {51, 64, 1, "Glide", 0, 127, 3, 0, 684, 262, 65, 65},
        {55, 65, 1, "Sync", 0, 1, 1, 12, 752, 265, 95, 20},
        {59, 66, 1, "Key On/Off", 0, 1, 1, 12, 752, 286, 95, 20},
        {63, 67, 1, "Note Reset", 0, 1, 1, 12, 752, 307, 95, 20},
        {72, 73, 1, "Glide Mode", 0, 3, 0, 9, 852, 142, 90, 34},
        {73, 74, 1, "Glide On/Off", 0, 1, 1, 12, 852, 117, 95, 20},
        {74, 75, 1, "P. B. Range Up", 0, 12, 0, 16, 852, 215, 90, 34},
        {75, 76, 1, "P. B. Range Dn", 0, 24, 0, 16, 852, 268, 90, 34},
    };
    for (const Row& r : rows)
        expectRow(r);
}

TEST_F(ParamMap, CharacterFilterAmpFeedbackDelayRows)
{
    const Row rows[] = {
        {76, 80, 3, "Air", 0, 127, 3, 0, 125, 40, 65, 65},
        {83, 314, 16, "Env FOL Atk", 0, 164, 3, 0, 45, 108, 65, 65},
        {84, 315, 16, "Env FOL Rel", 0, 127, 3, 0, 113, 108, 65, 65},
        {85, 99, 4, "Filter Route", 0, 3, 3, 26, 112, 40, 65, 65},
        {86, 100, 4, "Ser/Par Mix", 0, 127, 3, 25, 46, 40, 65, 65},
        {90, 93, 5, "Boost", 0, 127, 3, 0, 80, 40, 65, 65},
        {91, 90, 5, "Cutoff", 0, 164, 3, 0, 12, 108, 65, 65},
        {92, 91, 5, "Resonance", 0, 127, 3, 0, 80, 108, 65, 65},
        {95, 95, 6, "Resonance ", 0, 127, 3, 0, 80, 108, 65, 65},
        {98, 98, 4, "Norm BP", 0, 127, 3, 0, 80, 244, 65, 65},
        {99, 107, 2, "Voice Volume", 0, 127, 3, 0, 72, 40, 65, 65},
        {100, 310, 2, "Quad Velocity", 0, 127, 3, 0, 176, 40, 65, 65},
        {101, 105, 7, "Amount", 0, 254, 3, 21, 23, 40, 65, 65},
        {102, 106, 7, "Tune", 0, 48, 3, 0, 23, 108, 65, 65},
        {106, 236, 8, "Time", 0, 255, 3, 0, 641, 40, 65, 65},
        {110, 237, 8, "Time Sync", 0, 11, 0, 8, 683, 180, 80, 34},
        {122, 238, 8, "Sync", 0, 1, 1, 12, 653, 180, 20, 20},
        {130, 242, 8, "HP Freq", 0, 127, 3, 0, 709, 220, 65, 65},
        {138, 243, 8, "Pan", 0, 127, 3, 23, 745, 108, 65, 65},
        {142, 244, 8, "Buffer Length", 0, 1, 0, 27, 683, 294, 80, 65},
    };
    for (const Row& r : rows)
        expectRow(r);
}

// Both sync switches at 163 and 164 use control kind 101, as do the Repeat switches below.
TEST_F(ParamMap, LfoAndEnvelopeRows)
{
    const Row rows[] = {
        {143, 166, 9, "Frequency", 0, 255, 3, 0, 14, 86, 65, 65},
        {150, 197, 9, "Freq Sync", 0, 15, 0, 10, 701, 40, 60, 34},
        {154, 199, 9, "Shape", 0, 7, 0, 11, 641, 257, 120, 34},
        {158, 200, 9, "Amount", 0, 127, 3, 0, 709, 86, 65, 65},
        {162, 204, 9, "Destination", 0, 148, 0, 7, 641, 292, 120, 34},
        {163, 168, 9, "Sync", 0, 1, 101, 12, 14, 42, 58, 34},
        {164, 178, 9, "Sync", 0, 1, 101, 12, 223, 42, 58, 20},
        {170, 203, 9, "Note Reset", 0, 1, 1, 12, 641, 224, 120, 20},
        {174, 201, 9, "Slew", 0, 127, 3, 0, 641, 154, 65, 65},
        {178, 202, 9, "Phase", 0, 127, 3, 0, 709, 154, 65, 65},
        {179, 122, 5, "Env. Amount", 0, 254, 3, 21, 352, 40, 65, 65},
        {181, 111, 2, "Env. Amount", 0, 254, 3, 21, 276, 40, 65, 65},
        {196, 114, 2, "Attack", 0, 127, 3, 0, 140, 108, 65, 65},
        {198, 158, 11, "Attack", 0, 127, 3, 0, 216, 108, 65, 65},
        {213, 161, 11, "Release", 0, 127, 3, 0, 420, 108, 65, 65},
        {214, 152, 10, "Destination", 0, 148, 0, 7, 20, 118, 120, 32},
        {215, 163, 11, "Destination", 0, 148, 0, 7, 20, 118, 120, 32},
        {218, 118, 2, "Repeat", 0, 1, 101, 12, 4, 118, 65, 32},
        {220, 162, 11, "Repeat", 0, 1, 101, 12, 12, 73, 65, 32},
    };
    for (const Row& r : rows)
        expectRow(r);
}

TEST_F(ParamMap, ModulationArpeggiatorSliderRows)
{
    const Row rows[] = {
        {226, 246, 12, "Source", 0, 51, 0, 17, 4, 60, 108, 34},
        {233, 274, 12, "Source", 0, 51, 0, 17, 837, 60, 108, 34},
        {234, 278, 12, "Source", 0, 51, 0, 17, 4, 280, 108, 34},
        {249, 275, 12, "Amount", 0, 254, 3, 21, 861, 160, 63, 65},
        {250, 279, 12, "Amount", 0, 254, 3, 21, 28, 380, 63, 65},
        {266, 280, 12, "Destination", 0, 148, 0, 7, 4, 330, 108, 34},
        {273, 308, 12, "Destination", 0, 148, 0, 7, 837, 330, 108, 34},
        {274, 109, 13, "Amount", 0, 127, 3, 0, 23, 72, 65, 65},
        {276, 327, 14, "BPM", 30, 250, 3, 6, 18, 64, 70, 70},
        {277, 318, 18, "Key Mode", 0, 3, 0, 19, 76, 50, 80, 34},
        {278, 317, 18, "Retrigger", 0, 1, 1, 12, 76, 90, 80, 20},
        {279, 316, 18, "Gate Source", 0, 5, 0, 24, 76, 128, 80, 34},
        {281, 321, 14, "Mode", 0, 4, 0, 2, 130, 64, 90, 34},
        {282, 322, 14, "Range", 0, 2, 0, 3, 130, 102, 90, 34},
        {283, 320, 14, "On/Off", 0, 1, 1, 12, 12, 40, 90, 20},
        {285, 323, 14, "Clock Devide", 0, 10, 0, 5, 12, 139, 90, 34},
        {286, 324, 14, "Repeats", 0, 3, 0, 4, 130, 139, 90, 34},
        // The latches carry no parameter number: they are never sent one by one.
        {375, 0, 15, "S1 Latch", 0, 1, 1, 0, 128, 38, 80, 20},
        {376, 0, 15, "S2 Latch", 0, 1, 1, 0, 128, 58, 80, 20},
    };
    for (const Row& r : rows)
        expectRow(r);
}

// The instrument numbers its repeated sections by fixed steps: a typo in one member of a family
// (a swapped or shifted number) would send the change to another parameter on the instrument.
// Every member must equal the family's first member except for its offset, its number and its
// place, which step by the section's stride.
TEST_F(ParamMap, RepeatedSectionsStepTheirNumbersAndPlaces)
{
    // A family is a run of count consecutive offsets; member i must step its number, left and top
    // by i times the given strides.
    struct Family {
        int first;      // offset of the first member
        int count;
        int nrpnStep;
        int leftStep;
        int topStep;
    };
    // Worked example of the first family: byte 0 has number 0 and top 40, so byte 3 must have 0 +
    // 3 * 18 = 54 and top 40 + 3 * 74 = 262, as its row above states.
    const Family families[] = {
        // four oscillators: one panel row each, 74 pixels apart, numbers 18 apart
        {0, 4, 18, 0, 74},   {4, 4, 18, 0, 74},   {8, 4, 18, 0, 74},   {12, 4, 18, 0, 74},
        {16, 4, 18, 0, 74},  {24, 4, 18, 0, 74},  {28, 4, 18, 0, 74},  {32, 4, 18, 0, 74},
        {36, 4, 18, 0, 74},  {44, 4, 18, 0, 74},  {48, 4, 18, 0, 74},  {52, 4, 18, 0, 74},
        {56, 4, 18, 0, 74},  {60, 4, 18, 0, 74},
        // four delays: one column each, 209 pixels apart, numbers 10 apart
        {103, 4, 10, 209, 0}, {107, 4, 10, 209, 0}, {111, 4, 10, 209, 0}, {115, 4, 10, 209, 0},
        {119, 4, 10, 209, 0}, {123, 4, 10, 209, 0}, {127, 4, 10, 209, 0}, {135, 4, 10, 209, 0},
        // four LFOs: the same
        {143, 4, 10, 209, 0}, {147, 4, 10, 209, 0}, {151, 4, 10, 209, 0}, {155, 4, 10, 209, 0},
        {159, 4, 10, 209, 0}, {163, 4, 10, 209, 0}, {167, 4, 10, 209, 0}, {171, 4, 10, 209, 0},
        {175, 4, 10, 209, 0},
        // modulation slots: eight per panel row, 119 pixels apart, numbers 4 apart
        {226, 8, 4, 119, 0}, {234, 8, 4, 119, 0}, {242, 8, 4, 119, 0}, {250, 8, 4, 119, 0},
        {258, 8, 4, 119, 0}, {266, 8, 4, 119, 0},
        // sequencer track destinations: one label row each, 28 pixels apart
        {399, 15, 1, 0, 28},
    };
    for (const Family& f : families) {
        // Each member is compared with this first entry rather than with the member before it.
        const ParameterEntry* a = testCore().parameters.entry(f.first);
        for (int i = 1; i < f.count; ++i) {
            SCOPED_TRACE(::testing::Message() << "offset " << f.first + i);
            const ParameterEntry* e = testCore().parameters.entry(f.first + i);
            EXPECT_EQ(e->description().nrpnNumber, a->description().nrpnNumber + i * f.nrpnStep);
            EXPECT_EQ(e->rectLeft(), a->rectLeft() + i * f.leftStep);
            EXPECT_EQ(e->rectTop(), a->rectTop() + i * f.topStep);
            EXPECT_EQ(e->description().groupCode, a->description().groupCode);
            EXPECT_EQ(e->description().captionText, a->description().captionText);
            EXPECT_EQ(e->description().minValue, a->description().minValue);
            EXPECT_EQ(e->description().maxValue, a->description().maxValue);
            EXPECT_EQ(e->description().controlKind, a->description().controlKind);
            EXPECT_EQ(e->description().displayStyle, a->description().displayStyle);
            EXPECT_EQ(e->rectWidth(), a->rectWidth());
            // LFO 1's sync switch is the one taller member of its family.
            if (f.first != 163) {
                EXPECT_EQ(e->rectHeight(), a->rectHeight());
            }
        }
    }
    // The lower row of modulation slots sits 220 pixels below the upper row.
    for (int s = 0; s < 8; ++s) {
        // Offsets 226, 242 and 258 start the source, amount and destination rows; slot s + 8 must
        // lie 220 pixels below slot s, e.g. 226 at top 60 and 234 at top 280.
        for (int first : {226, 242, 258}) {
            EXPECT_EQ(testCore().parameters.entry(first + 8 + s)->rectTop(), testCore().parameters.entry(first + s)->rectTop() + 220)
                << first + s;
        }
    }
    // Source, amount and destination of slot s are numbers 246 + 4s, 247 + 4s and 248 + 4s.
    for (int s = 0; s < 16; ++s) {
        // Example for slot 7: byte 233 has number 274, byte 249 has 275 and byte 273 has 276 + 32
        // = 308.
        EXPECT_EQ(testCore().parameters.entry(226 + s)->description().nrpnNumber, 246 + 4 * s);
        EXPECT_EQ(testCore().parameters.entry(242 + s)->description().nrpnNumber, 247 + 4 * s);
        EXPECT_EQ(testCore().parameters.entry(258 + s)->description().nrpnNumber, 248 + 4 * s);
    }
}

// Each envelope owns a block of numbers (amplifier 111, filter 1 122, filter 2 133, envelope 4
// 144, envelope 5 155), laid out in the same order; the bytes run by parameter, then by envelope.
TEST_F(ParamMap, EnvelopeNumbersFollowTheirBlocks)
{
    // The index is the envelope's position in the byte run, not the order of the number blocks:
    // the amplifier is third in the bytes but owns the lowest block.
    const int blockOf[5] = {122, 133, 111, 144, 155}; // filter 1, filter 2, amp, env 4, env 5
    const int groupOf[5] = {5, 6, 2, 10, 11};
    struct Param {
        int first;
        int slot; // place within the block
        const char* caption;
    };
    const Param params[] = {
        {179, 0, "Env. Amount"}, {184, 1, "Velocity Amt"}, {189, 2, "Delay"},
        {194, 3, "Attack"},      {199, 4, "Decay"},        {204, 5, "Sustain"},
        {209, 6, "Release"},     {216, 7, "Repeat"},
    };
    for (const Param& p : params) {
        for (int env = 0; env < 5; ++env) {
            // Worked example: Attack starts at byte 194, so byte 196 (envelope index 2, the
            // amplifier) must carry 111 + 3 = 114 and group 2.
            const ParameterEntry* e = testCore().parameters.entry(p.first + env);
            SCOPED_TRACE(::testing::Message() << "offset " << p.first + env);
            EXPECT_EQ(e->description().nrpnNumber, blockOf[env] + p.slot);
            EXPECT_EQ(e->description().groupCode, groupOf[env]);
            EXPECT_EQ(e->description().captionText, QString::fromLatin1(p.caption));
        }
    }
    // The two destination bytes take the ninth place, slot 8, in the blocks of envelopes 4 and 5.
    EXPECT_EQ(testCore().parameters.entry(214)->description().nrpnNumber, 144 + 8);
    EXPECT_EQ(testCore().parameters.entry(215)->description().nrpnNumber, 155 + 8);
}

TEST_F(ParamMap, SequencerRows)
{
    // Among these, the reset flag bytes 478-509 carry a placement of -100, -100 at 10 by 10.
    const Row rows[] = {
        {398, 340, 17, "Notes On/Off", 0, 149, 1, 0, 12, 176, 100, 20},
        {399, 341, 17, "Seq Destination", 0, 142, 0, 7, 64, 228, 120, 18},
        {413, 355, 17, "Seq Destination", 0, 142, 0, 7, 64, 620, 120, 18},
        {414, 328, 17, "Seq Length", 0, 1, 0, 31, 12, 64, 80, 32},
        {415, 329, 17, "Play Mode", 0, 2, 0, 28, 12, 102, 80, 32},
        {416, 330, 17, "Direction", 0, 3, 0, 30, 110, 64, 80, 32},
        {417, 331, 17, "On/Off", 0, 1, 1, 12, 12, 40, 70, 20},
        {418, 332, 17, "Play Source", 0, 6, 0, 29, 110, 102, 80, 32},
        {419, 333, 17, "Env Trig / Step", 0, 1, 1, 0, 12, 150, 110, 20},
        {421, 335, 17, "Restart", 0, 1, 1, 0, 110, 40, 90, 20},
        {430, 372, 19, "Seq 1 Slew", 0, 255, 0, 0, 1000, 40, 100, 30},
        {461, 403, 19, "Seq 1 Slew", 0, 255, 0, 0, 1000, 970, 100, 30},
        {462, 356, 19, "Seq Reset1", 0, 255, 0, 0, 1000, 40, 100, 30},
        {477, 371, 19, "Seq Reset16", 0, 255, 0, 0, 1000, 490, 100, 30},
        {478, 404, 19, "Seq Rst Flag1", 0, 255, 0, 0, -100, -100, 10, 10},
        {494, 420, 19, "Seq Rst Flag1", 0, 255, 0, 0, -100, -100, 10, 10},
        {509, 435, 19, "Seq Rst Flag16", 0, 255, 0, 0, -100, -100, 10, 10},
        {512, 512, 19, "Seq 1 Step 1", 0, 255, 0, 0, 1000, 40, 100, 30},
        {528, 528, 19, "Seq 2 Step 1", 0, 255, 0, 0, 1000, 40, 100, 30},
        {767, 767, 19, "Seq 16 Step 16", 0, 255, 0, 0, 1000, 490, 100, 30},
        {768, 768, 19, "Seq 1 Vel 1", 0, 255, 0, 0, 1000, 40, 100, 30},
        {784, 784, 19, "Seq 2 Slew 1", 0, 255, 0, 0, 1000, 40, 100, 30},
        {1023, 1023, 19, "Seq 16 Slew 16", 0, 255, 0, 0, 1000, 490, 100, 30},
    };
    for (const Row& r : rows)
        expectRow(r);
}

TEST_F(ParamMap, SequencerStepFields)
{
    struct Fields {
        int offset, mode, track, index;
    };
    const Fields rows[] = {
        {398, 0, 0, 0},  {430, 2, 0, 0},   {461, 2, 0, 31},  {462, 5, 0, 0},
        {477, 5, 15, 0}, {478, 4, 0, 0},   {494, 4, 0, 0},   {509, 4, 15, 15},
        {512, 0, 0, 0},  {528, 3, 1, 0},   {768, 1, 0, 0},   {784, 2, 1, 0},
        {1023, 2, 15, 15},
    };
    for (const Fields& f : rows) {
        SCOPED_TRACE(f.offset);
        const ParameterEntry* e = testCore().parameters.entry(f.offset);
        EXPECT_EQ(e->description().seqMode, f.mode);
        EXPECT_EQ(e->description().seqTrack, f.track);
        EXPECT_EQ(e->description().seqIndex, f.index);
    }
    // Every step byte: its own number, its track and step counted from 1 in the caption.
    for (int n = 512; n <= 1023; ++n) {
        const ParameterEntry* e = testCore().parameters.entry(n);
        // Worked example for byte 784: (784 - 512) / 16 = 17, and 17 % 16 = 1, so the track is 1;
        // the step is 784 % 16 = 0, and the caption reads "Seq 2 Slew 1".
        const int track = (n - 512) / 16 % 16;
        const int step = n % 16;
        ASSERT_EQ(e->description().nrpnNumber, n);
        ASSERT_EQ(e->description().seqTrack, track);
        ASSERT_EQ(e->description().seqIndex, step);
        // Bytes below 768 are steps; from 768 on, track 0 holds velocities and every other track
        // holds slews.
        const QString kind = n < 768 ? QStringLiteral("Step") : (track == 0 ? QStringLiteral("Vel")
                                                                             : QStringLiteral("Slew"));
        ASSERT_EQ(e->description().captionText, QStringLiteral("Seq %1 %2 %3").arg(track + 1).arg(kind).arg(step + 1));
    }
}

TEST_F(ParamMap, ReservedAndBlankEntries)
{
    struct Hidden {
        int offset;
        int group;
        const char* caption;
        int min, max;
    };
    // Captions are compared character for character, trailing commas and leading spaces included.
    const Hidden rows[] = {
        {20, 0, "---V_UNUSED_1", 0, 0},
        {64, 0, "---V_OSC_UNUSED_1", 0, 0},
        {71, 0, "--- V_OSC_UNUSED_8", 0, 0},
        {81, 0, "---V_EFFECTS_UNUSED_1", 0, 0},
        {89, 0, "---V_FILTERS_UNUSED_3", 0, 0},
        {134, 0, "---V_DELAY_4_FILTER_UNUSED", 0, 0},
        {139, 0, "---V_DELAY_UNUSED_1,", 0, 0},
        {140, 0, "---V_DELAY_UNUSED_2", 0, 0},
        {141, 0, "---V_DELAY_UNUSED_3,", 0, 0},
        {225, 0, "---V_ENV_UNUSED_5", 0, 0},
        {275, 0, "  not used Noise Gate", 0, 1},
        {280, 0, "---M_SOUND_VERSION", 0, 0},
        {287, 0, "---not used", 0, 0},
        {372, 0, "---not used", 0, 0},
        {373, 0, "---V_DUMMY_MOD_SOURCE", 0, 0},
        {374, 0, "---V_DUMMY_MOD_DEST", 0, 0},
        {377, 101, "Category", 0, 127},
        // Bytes no table describes.
        {420, 0, "", 0, 0},
        {422, 0, "", 0, 0},
        {429, 0, "", 0, 0},
        {510, 0, "", 0, 0},
        {511, 0, "", 0, 0},
    };
    for (const Hidden& h : rows) {
        SCOPED_TRACE(h.offset);
        const ParameterEntry* e = testCore().parameters.entry(h.offset);
        ASSERT_NE(e, nullptr);
        // Hidden entries have no picture, number, control kind or display style, and their shown
        // value is 0.
        EXPECT_FALSE(e->isVisible());
        EXPECT_FALSE(e->hasPicture());
        EXPECT_EQ(e->description().groupCode, h.group);
        EXPECT_EQ(e->description().captionText, QString::fromLatin1(h.caption));
        EXPECT_EQ(e->description().minValue, h.min);
        EXPECT_EQ(e->description().maxValue, h.max);
        EXPECT_EQ(e->description().nrpnNumber, 0);
        EXPECT_EQ(e->description().controlKind, 0);
        EXPECT_EQ(e->description().displayStyle, 0);
        EXPECT_EQ(e->shownValue(), 0);
    }
}

TEST_F(ParamMap, NameCharacters)
{
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const ParameterEntry* e = testCore().parameters.entry(378 + i);
        EXPECT_EQ(e->description().captionText, QStringLiteral("Name Char ") + QString::number(i + 1));
        // These numbers, 858-877, are the same as those of sequencer step bytes; the reverse map
        // resolves them to the step bytes.
        EXPECT_EQ(e->description().nrpnNumber, 858 + i);
        EXPECT_EQ(e->description().groupCode, 100);
        EXPECT_EQ(e->description().minValue, 20);
        EXPECT_EQ(e->description().maxValue, 127);
        EXPECT_EQ(e->description().offset, 0);
        EXPECT_FALSE(e->isVisible());
    }
}

TEST_F(ParamMap, EveryEntryExistsAndHiddenSetIsExact)
{
    // The map answers null for offsets outside the record rather than an entry.
    EXPECT_EQ(testCore().parameters.entry(1024), nullptr);
    EXPECT_EQ(testCore().parameters.entry(-1), nullptr);
    std::set<int> hidden;
    for (int n = 0; n <= 1023; ++n) {
        const ParameterEntry* e = testCore().parameters.entry(n);
        ASSERT_NE(e, nullptr) << n;
        if (!e->isVisible())
            hidden.insert(n);
        // Bytes 0-397 are all described (a caption each), and so is every shown byte.
        if (n <= 397 || e->isVisible()) {
            EXPECT_FALSE(e->description().captionText.isEmpty()) << n;
        }
        if (e->isVisible()) {
            // A visible entry's description must name its own byte.
            EXPECT_EQ(e->description().offset, n);
        }
    }
    // The exact set of hidden bytes; any byte that turns hidden or visible makes the set
    // comparison fail.
    std::set<int> expected;
    auto addRange = [&](int a, int b) {
        for (int n = a; n <= b; ++n)
            expected.insert(n);
    };
    addRange(20, 23);
    addRange(64, 71);
    addRange(81, 82);
    addRange(87, 89);
    addRange(131, 134);
    addRange(139, 141);
    addRange(221, 225);
    expected.insert(275);
    expected.insert(280);
    addRange(287, 374);
    addRange(377, 397);
    expected.insert(420);
    addRange(422, 429);
    addRange(510, 511);
    EXPECT_EQ(hidden, expected);
}

TEST_F(ParamMap, GroupTitles)
{
    EXPECT_EQ(ParameterMap::groupTitle(1), QStringLiteral("OSCILLATORS"));
    EXPECT_EQ(ParameterMap::groupTitle(2), QStringLiteral("VOLTAGE CONTROLLED AMPLIFIER"));
    EXPECT_EQ(ParameterMap::groupTitle(5), QStringLiteral("FILTER 1 : LOW PASS"));
    EXPECT_EQ(ParameterMap::groupTitle(6), QStringLiteral("FILTER 2 : STATE VARIABLE"));
    EXPECT_EQ(ParameterMap::groupTitle(9), QStringLiteral("LOW FREQUENCY OSCILLATORS"));
    EXPECT_EQ(ParameterMap::groupTitle(18), QStringLiteral("MISCELLANEOUS"));
    // Group 20 shares the step sequencer's title.
    EXPECT_EQ(ParameterMap::groupTitle(20), ParameterMap::groupTitle(17));
    EXPECT_EQ(ParameterMap::groupTitle(17), QStringLiteral("STEP SEQUENCER"));
    EXPECT_EQ(ParameterMap::groupTitle(54), QStringLiteral("OSCILLATOR 4"));
    EXPECT_EQ(ParameterMap::groupTitle(61), QStringLiteral("LFO 1"));
    EXPECT_EQ(ParameterMap::groupTitle(66), QStringLiteral("GLIDE"));
    EXPECT_EQ(ParameterMap::groupTitle(67), QStringLiteral("MIXER"));
    EXPECT_EQ(ParameterMap::groupTitle(77), QStringLiteral("CLOCK"));
    // Codes without a title, including -1 and codes above the range, give an empty string.
    for (int c : {0, 19, 21, 55, 65, 100, 101, 130, 131, -1})
        EXPECT_TRUE(ParameterMap::groupTitle(c).isEmpty()) << c;
    int titled = 0;
    // Exactly 30 codes in 0..GroupTitleUpper have a title.
    for (int c = 0; c <= ParameterMap::GroupTitleUpper; ++c)
        titled += ParameterMap::groupTitle(c).isEmpty() ? 0 : 1;
    EXPECT_EQ(titled, 30);
}

TEST_F(ParamMap, ReverseMapPicksSequencerOverNameAndZeroOverReserved)
{
    // Number 0 maps to byte 0 even though every reserved byte also carries 0.
    EXPECT_EQ(ParameterMap::offsetOfNrpn(0), 0);
    // 858 resolves to the sequencer step byte 858, not to the first name character at byte 378.
    EXPECT_EQ(ParameterMap::offsetOfNrpn(858), 858);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(877), 877);
    // An unclaimed number also gives 0, the same answer as oscillator 1's pitch.
    EXPECT_EQ(ParameterMap::offsetOfNrpn(14), 0);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(72), 40);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(93), 90);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(244), 142);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(320), 283);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(327), 276);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(340), 398);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(435), 509);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(1023), 1023);
    // Numbers outside 0-1023 give 0.
    EXPECT_EQ(ParameterMap::offsetOfNrpn(1024), 0);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(-5), 0);
    // Every number an entry carries finds that entry, except the name characters' numbers.
    for (int n = 0; n <= 1023; ++n) {
        const ParameterEntry* e = testCore().parameters.entry(n);
        // Entries numbered 0 and the name characters (group 100) are skipped, since their numbers
        // lead to other bytes.
        if (e->description().nrpnNumber != 0 && e->description().groupCode != 100) {
            EXPECT_EQ(ParameterMap::offsetOfNrpn(e->description().nrpnNumber), n) << n;
        }
    }
}

TEST_F(ParamMap, NumbersNoEntryClaims)
{
    // The exact set of numbers below 1024 that no entry claims.
    std::set<int> expected;
    auto addRange = [&](int a, int b) {
        for (int k = a; k <= b; ++k)
            expected.insert(k);
    };
    addRange(14, 17);
    addRange(32, 35);
    addRange(50, 53);
    addRange(68, 71);
    addRange(77, 79);
    addRange(85, 89);
    addRange(101, 104);
    for (int k : {108, 110, 153, 154, 164, 165, 175, 185, 195, 205, 214, 215, 224, 225, 234, 235,
                  245, 319, 326, 334})
        expected.insert(k);
    addRange(119, 121);
    addRange(130, 132);
    addRange(141, 143);
    // Every fourth number from 249 to 309, 16 in all: the place after source, amount and
    // destination in each modulation slot's block of four.
    for (int k = 249; k <= 309; k += 4)
        expected.insert(k);
    addRange(336, 339);
    addRange(436, 511);

    std::set<int> unclaimed;
    // The scan starts at 1 because a result of 0 cannot tell an unclaimed number from byte 0's own
    // number.
    for (int k = 1; k <= 1023; ++k)
        if (ParameterMap::offsetOfNrpn(k) == 0)
            unclaimed.insert(k);
    EXPECT_EQ(unclaimed, expected);
}

TEST_F(ParamMap, SendsNRPNOnlyForBytesWithTheirOwnNumber)
{
    // Byte 0 sends although its number is 0, so sending is not simply "number is nonzero".
    EXPECT_TRUE(ParameterMap::sendsNrpn(0));   // oscillator 1 pitch is number 0
    EXPECT_TRUE(ParameterMap::sendsNrpn(283));
    EXPECT_TRUE(ParameterMap::sendsNrpn(1023));
    // Hidden bytes, the latches, the category, the name characters and offsets outside the record
    // all send nothing.
    for (int n : {20, 275, 300, 375, 376, 377, 378, 397, 420, 510, 1024, -1})
        EXPECT_FALSE(ParameterMap::sendsNrpn(n)) << n;
}

TEST_F(ParamMap, BuildingTwiceGivesTheSameMap)
{
    // A shown value set before rebuilding must be back to 0 after the map is built again.
    testCore().parameters.entry(100)->show(50);
    App::loadParameterMap(testCore());
    EXPECT_EQ(testCore().parameters.entry(100)->shownValue(), 0);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(858), 858);
    EXPECT_EQ(testCore().parameters.entry(1023)->description().captionText, QStringLiteral("Seq 16 Slew 16"));
}

// A plain TEST without the fixture; restarting the MIDI input before the build shows that the
// build itself leaves both parameter number registers at 255.
TEST(ParamMapBuild, SetsTheNrpnNumberRegistersOutsideTheMap)
{
    testCore().midi.input().restart();
    App::loadParameterMap(testCore());
    EXPECT_EQ(testCore().midi.input().nrpn().parameterMsb(), 255);
    EXPECT_EQ(testCore().midi.input().nrpn().parameterLsb(), 255);
}

// The controls belong to the entries they were made in, so a fresh set holds none; the
// description of the parameters is constant data and is the same for every set.
TEST(ParamMapEntries, AFreshSetHoldsNoControlsAndTheDescriptionStays)
{
    App::loadParameterMap(testCore());
    // A default-constructed entry set holds no entries and shows page 0, while the shared core's
    // set still has its entries.
    const ParameterEntries fresh;
    EXPECT_EQ(fresh.entry(0), nullptr);
    EXPECT_EQ(fresh.shownPage(), 0);
    ASSERT_NE(testCore().parameters.entry(0), nullptr);
    EXPECT_EQ(ParameterMap::offsetOfNrpn(72), 40);
    EXPECT_EQ(ParameterMap::groupTitle(1), QStringLiteral("OSCILLATORS"));
    ASSERT_NE(ParameterMap::description(40), nullptr);
    EXPECT_EQ(ParameterMap::description(40)->nrpnNumber, 72);
    // The entry refers to the very description object the static map hands out, not to a copy of
    // it.
    EXPECT_EQ(&testCore().parameters.entry(40)->description(), ParameterMap::description(40));
}

} // namespace
