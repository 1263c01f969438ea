/*
 * Tests how a sequencer track turns edits, loads and mouse gestures into edit-buffer bytes, sent
 * NRPNs and repaints. RecordingTrack stands in for the on-screen track: it logs step repaints and
 * whole-track repaints instead of drawing. SeqTrackTest compares the sequencer bytes from 398 to
 * 1023 with a copy taken before the action. Table-driven tests call layout32 before building each
 * track, because the same step index lands on different bytes in the 16-step and 32-step layouts.
 */
#include "FreshCore.h"
#include "SeqFixture.h"
#include "model/EditSession.h"
#include "sequencer/SeqTrack.h"

#include <functional>
#include <map>

namespace {

// A shown track that records the repaints it is asked for.
class RecordingTrack : public SeqTrack {
public:
    // Track `index` of the session's edit buffer, loaded from its parameter entries.
    explicit RecordingTrack(int index) : SeqTrack(index, testCore().editSession, testCore().parameters)
    {
        // Shown, so presses and drags reach the track; a hidden track ignores the mouse.
        setShown(true);
    }
    // Step indexes passed to paintStep, in call order; tests clear it between checks.
    std::vector<int> painted;
    // Count of whole-track repaints, whatever flag they carry.
    int wholePaints = 0;

protected:
    void paintStep(int step) override { painted.push_back(step); }
    void repaintTrack(bool) override { ++wholePaints; }
};

using Bytes = std::map<int, int>;

class SeqTrackTest : public SeqFixture {
protected:
    // The sequencer bytes of the edit buffer that differ from `before`.
    static Bytes changedSince(const QByteArray& before)
    {
        Bytes out;
        // Only the sequencer bytes, 398 onward, are compared; the earlier bytes of the record are
        // ignored.
        for (int n = 398; n <= 1023; ++n)
            if (static_cast<unsigned char>(before.at(n)) != byte(n))
                out[n] = byte(n);
        return out;
    }
};

} // namespace

TEST_F(SeqTrackTest, EditsStoreAndSendTheirByteAndShowsOnlyStore)
{
    struct Case {
        const char* name;
        int track;
        bool thirtyTwo;
        std::function<void(SeqTrack&)> edit;
        Bytes bytes;
        Nrpns sent;
        std::function<void(const SeqTrack&)> check;
    };
    // Worked numbers. In the 32-step layout, note step 17 lives in the bytes of track 8: 512 + 128
    // + 1 = 641. A second-value byte keeps the tie in bit 7, so 200 shows as 72, tied. The note
    // track's slew is capped at 127 with no tie bit. Like the reset and rest bytes, it is sent
    // under an NRPN number other than its offset, so byte 450 goes out as 392.
    const Case cases[] = {
        {"note above 120 is limited", 0, true, [](SeqTrack& t) { t.editNote(17, 125); },
         {{641, 120}}, {{641, 120}}, [](const SeqTrack& t) { EXPECT_EQ(t.notes()[17], 120); }},
        {"negative note", 0, false, [](SeqTrack& t) { t.editNote(2, -5); },
         {}, {{514, 0}}, [](const SeqTrack& t) { EXPECT_EQ(t.notes()[2], 0); }},
        {"tied velocity", 0, false, [](SeqTrack& t) { t.editVelocity(5, 200); },
         {{773, 200}}, {{773, 200}},
         [](const SeqTrack& t) { EXPECT_EQ(t.velocities()[5], 72); EXPECT_EQ(t.ties()[5], 1); }},
        {"note-track slew has no tie", 0, true, [](SeqTrack& t) { t.editSlew(20, 200); },
         {{450, 127}}, {{392, 127}},
         [](const SeqTrack& t) { EXPECT_EQ(t.slews()[20], 127); EXPECT_EQ(t.ties()[20], 0); }},
        {"value-track slew carries the tie", 3, true, [](SeqTrack& t) { t.editSlew(20, 200); },
         {{948, 200}}, {{948, 200}},
         [](const SeqTrack& t) { EXPECT_EQ(t.slews()[20], 72); EXPECT_EQ(t.ties()[20], 1); }},
        {"value above 254 is limited", 2, false, [](SeqTrack& t) { t.editValue(3, 300); },
         {{547, 254}}, {{547, 254}}, [](const SeqTrack& t) { EXPECT_EQ(t.values()[3], 254); }},
        {"tie on a value track", 2, false, [](SeqTrack& t) { t.editTie(3, 140); },
         {{803, 140}}, {{803, 140}},
         [](const SeqTrack& t) { EXPECT_EQ(t.slews()[3], 12); EXPECT_EQ(t.ties()[3], 1); }},
        {"tie on the note track", 0, false, [](SeqTrack& t) { t.editTie(3, 140); },
         {{771, 140}}, {{771, 140}}, [](const SeqTrack& t) { EXPECT_EQ(t.velocities()[3], 12); }},
        {"reset step", 2, false, [](SeqTrack& t) { t.editResetStep(5); },
         {{464, 5}}, {{358, 5}}, [](const SeqTrack& t) { EXPECT_EQ(t.resetStep(), 5); }},
        {"rests of steps 25-32", 7, true, [](SeqTrack& t) { t.editRests(3, 3); },
         {{509, 3}}, {{435, 3}},
         [](const SeqTrack& t) {
             EXPECT_EQ(t.rests()[24], 1);
             EXPECT_EQ(t.rests()[25], 1);
             EXPECT_EQ(t.rests()[26], 0);
         }},
        {"rests of steps 9-16, note track", 0, false, [](SeqTrack& t) { t.editRests(1, 5); },
         {{494, 5}}, {{420, 5}}, nullptr},
        {"rests of steps 17-24", 3, true, [](SeqTrack& t) { t.editRests(2, 128); },
         {{489, 128}}, {{415, 128}}, [](const SeqTrack& t) { EXPECT_EQ(t.rests()[23], 1); }},
        {"shown only, nothing sent", 4, false, [](SeqTrack& t) { t.showValue(1, 90); },
         {}, {}, [](const SeqTrack& t) { EXPECT_EQ(t.values()[1], 90); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout32(c.thirtyTwo);
        midi.clear();
        // The copy is taken before the track is built, so anything the constructor writes also
        // counts as a change.
        const QByteArray before = edit().recordCopy();
        RecordingTrack track(c.track);
        c.edit(track);
        EXPECT_EQ(changedSince(before), c.bytes);
        EXPECT_EQ(sentNrpns(), c.sent);
        // Only the note-track rests case has no extra check.
        if (c.check)
            c.check(track);
        // Restores the record, so each case starts from the same bytes.
        edit().setRecord(before);
    }
}

TEST_F(SeqTrackTest, EchoGuardStoresWithoutSending)
{
    RecordingTrack track(0);
    {
        // While a guard of Origin::Stored is alive, an edit lands in the buffer but no NRPN is
        // sent.
        EditSession::Applying guard(testCore().editSession, Origin::Stored);
        track.editNote(0, 64);
    }
    EXPECT_EQ(byte(512), 64);
    EXPECT_TRUE(sentNrpns().empty());
}

TEST_F(SeqTrackTest, RestBytesPackAndUnpack)
{
    RecordingTrack track(1);
    // 129 sets bits 0 and 7, giving step indexes 0 and 7 of the first group. The 5 below sets bits
    // 0 and 2 of the second group, giving indexes 8 and 10.
    track.showRests(0, 129);
    for (int s = 0; s <= 7; ++s)
        EXPECT_EQ(track.rests()[s], s == 0 || s == 7 ? 1 : 0) << s;
    EXPECT_EQ(track.restByte1to8(), 129);
    track.showRests(1, 5);
    for (int s = 8; s <= 15; ++s)
        EXPECT_EQ(track.rests()[s], s == 8 || s == 10 ? 1 : 0) << s;
    EXPECT_EQ(track.restByte9to16(), 5);
}

TEST_F(SeqTrackTest, LoadingReadsTheLayoutsBytesAndSendsNothing)
{
    // 32-step layout: the note track takes steps 17-32 from the bytes of track 8.
    layout32(true);
    setByte(512, 200);      // note byte above 127: modulo 128
    setByte(641, 127);      // step 18
    setByte(768, 130);      // velocity 2, tied
    setByte(897, 127);      // step 18: velocity 127, untied
    // Note-track slews sit at 430 + step for all 32 steps, so step 31 is 461.
    setByte(430, 33);
    setByte(461, 99);       // slew of step 32
    setByte(478, 1);        // rest on step 1
    setByte(486, 0x80);     // rest on step 24
    setByte(502, 0x01);     // rest on step 25
    // Reset byte of track 0; track t's is 462 + t.
    setByte(462, 7);
    RecordingTrack note(0);
    note.reloadSteps();
    EXPECT_EQ(note.notes()[0], 72);
    EXPECT_EQ(note.notes()[17], 127);
    EXPECT_EQ(note.velocities()[0], 2);
    EXPECT_EQ(note.ties()[0], 1);
    EXPECT_EQ(note.velocities()[17], 127);
    EXPECT_EQ(note.ties()[17], 0);
    EXPECT_EQ(note.slews()[0], 33);
    EXPECT_EQ(note.slews()[31], 99);
    EXPECT_EQ(note.rests()[0], 1);
    EXPECT_EQ(note.rests()[23], 1);
    EXPECT_EQ(note.rests()[24], 1);
    EXPECT_EQ(note.resetStep(), 7);
    // Loading asks for exactly one whole-track repaint and no step repaint at all.
    EXPECT_EQ(note.wholePaints, 1);
    EXPECT_TRUE(note.painted.empty());

    // 16-step layout: the bytes of steps 17-32 are not read, elements 16-32 stay.
    layout32(false);
    RecordingTrack value(3);
    // Steps past 16 are set by hand first, to show that the 16-step reload leaves them as they
    // were.
    value.showValue(20, 55);
    value.showRests(2, 1 << 4); // step 21
    // Track 3's first value at step 15, with 16 bytes per track in this layout.
    setByte(512 + 48 + 15, 250);
    setByte(768 + 48 + 2, 255);  // slew 127, tied
    setByte(489, 0xff);          // would be rests 17-24 in the 32-step layout
    value.reloadSteps();
    EXPECT_EQ(value.values()[15], 250);
    EXPECT_EQ(value.slews()[2], 127);
    EXPECT_EQ(value.ties()[2], 1);
    EXPECT_EQ(value.values()[20], 55);
    EXPECT_EQ(value.rests()[20], 1);
    EXPECT_EQ(value.rests()[16], 0);
    EXPECT_TRUE(sentNrpns().empty());
}

TEST_F(SeqTrackTest, TieSpanRunsFromTheFirstTieToOnePastTheLast)
{
    struct Case {
        std::vector<int> tied;
        bool thirtyTwo;
        bool on;
        int start, end;
    };
    const Case cases[] = {
        {{}, false, false, -1, -1},
        {{2, 9}, false, true, 2, 10},
        {{15}, false, true, 15, 15}, // never past the last step
        {{15}, true, true, 15, 16},
        {{31}, true, true, 31, 31},
        {{20}, false, false, -1, -1}, // beyond the 16-step layout
    };
    for (const Case& c : cases) {
        layout32(c.thirtyTwo);
        RecordingTrack t(1);
        for (int s : c.tied)
            t.showTie(s, 128);
        // When no tie lies inside the layout, any is false and both ends are -1. Otherwise start
        // is the first tied step and end is one past the last, but never past the layout's last
        // step. So a tie on 15 ends at 15 with 16 steps and at 16 with 32.
        const SeqTrack::TieSpan span = t.tieSpan();
        EXPECT_EQ(span.any, c.on);
        EXPECT_EQ(span.start, c.start);
        EXPECT_EQ(span.end, c.end);
    }
}

// A press in tie mode clears the track's ties first.
TEST_F(SeqTrackTest, ResetTieSendsEveryTiedStepWithItsOwnValue)
{
    RecordingTrack t(0);
    for (int s = 3; s <= 6; ++s)
        t.showVelocity(s, 128 + 10 * s, false);
    t.setTieMode(true);
    // The middle of step 9, away from the tied steps. The press still clears every tie and sends
    // each step its own value without the tie bit.
    EXPECT_TRUE(t.pressAt(29 * 9 + 14, 50));
    EXPECT_EQ(sentNrpns(), (Nrpns{{771, 30}, {772, 40}, {773, 50}, {774, 60}}));
    for (int s = 3; s <= 6; ++s)
        EXPECT_EQ(t.ties()[s], 0);
    EXPECT_EQ(t.wholePaints, 1);
}

// The tie gesture: pressed on a step in tie mode, dragged right ties the steps from there to the
// one left of the pointer, each changed step sent at once with the second value of the step left
// of the pointer.
TEST_F(SeqTrackTest, TieGestureTiesFromThePressedStep)
{
    // The middle of step s's 29-pixel column.
    auto x = [](int step) { return 29 * step + 14; };
    struct Move {
        int step;
        Nrpns sent;
        std::vector<int> tied;
    };
    struct Case {
        const char* name;
        int track;
        bool thirtyTwo;
        int first;
        std::vector<Move> moves;
    };
    // Second values: step s holds 10 + s.
    const Case cases[] = {
        {"note track, fast drag and back", 0, false, 3,
         {{7, {{771, 144}, {772, 144}, {773, 144}, {774, 144}}, {3, 4, 5, 6}},
          {5, {{773, 16}, {774, 16}}, {3, 4}}, // step 4 took 16 above
          {3, {{771, 12}, {772, 12}}, {}},
          {1, {}, {}}}},
        {"first step, and back onto it", 5, false, 0,
         {{2, {{768 + 80, 128 + 11}, {768 + 81, 128 + 11}}, {0, 1}},
          // back on step 0 there is no step to its left: each step keeps its own value
          {0, {{768 + 80, 11}, {768 + 81, 11}}, {}}}},
        {"to the last step of 16", 1, false, 13,
         {{15, {{768 + 16 + 13, 128 + 24}, {768 + 16 + 14, 128 + 24}}, {13, 14}}}},
        {"last step of 32", 2, true, 29,
         {{31, {{896 + 32 + 13, 128 + 40}, {896 + 32 + 14, 128 + 40}}, {29, 30}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout32(c.thirtyTwo);
        RecordingTrack t(c.track);
        for (int s = 0; s < 32; ++s)
            t.showTie(s, 10 + s);
        t.setTieMode(true);
        ASSERT_TRUE(t.pressAt(x(c.first), 50));
        for (const Move& m : c.moves) {
            SCOPED_TRACE(m.step);
            // Each drag's sends are compared on their own. A drag back to the left unties the
            // steps the pointer left behind and sends them the value of the step now left of the
            // pointer.
            t.dragTo(x(m.step), 50);
            EXPECT_EQ(sentNrpns(), m.sent);
            std::vector<int> tied;
            for (int s = 0; s < 32; ++s)
                if (t.ties()[s])
                    tied.push_back(s);
            EXPECT_EQ(tied, m.tied);
        }
    }
}

TEST_F(SeqTrackTest, SlowTieDragTakesEachStepsOwnValue)
{
    RecordingTrack t(0);
    for (int s = 0; s < 16; ++s)
        t.showTie(s, 20 + s);
    t.setTieMode(true);
    // The drags below land 4 pixels left of each column's middle, one column at a time. Each drag
    // ties one step, and the step left of the pointer is that step itself, so each goes out with
    // its own value 20 + s.
    ASSERT_TRUE(t.pressAt(29 * 3 + 14, 50));
    // Gathers the sends of every drag into one list.
    Nrpns all;
    for (int s = 4; s <= 7; ++s) {
        t.dragTo(29 * s + 10, 50);
        for (const Nrpn& n : sentNrpns())
            all.push_back(n);
    }
    EXPECT_EQ(all, (Nrpns{{771, 128 + 23}, {772, 128 + 24}, {773, 128 + 25}, {774, 128 + 26}}));
}

TEST_F(SeqTrackTest, RepaintsFollowTheTieSpan)
{
    RecordingTrack t(0);
    // The default draw mode shows notes, so showNote repaints its step.
    t.showNote(4, 60);
    EXPECT_EQ(t.painted, std::vector<int>{4});
    t.painted.clear();
    t.showTie(2, 128);
    t.showNote(9, 61);
    // Steps 0 to 4 are repainted along with step 9, in this order, once step 2 is tied.
    EXPECT_EQ(t.painted, (std::vector<int>{0, 1, 2, 3, 4, 9}));
    t.painted.clear();
    t.setDrawMode(SeqTrack::DrawMode::Value); // notes are not shown: no repaint
    t.showNote(9, 62);
    EXPECT_TRUE(t.painted.empty());
}
