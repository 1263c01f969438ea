/*
 * Builds the table of gesture cases for one sequencer track. Each Case names a 16- or 32-step
 * layout, a track, draw, pen and tie modes, bytes to preset, a list of Events to replay, and the
 * bytes and NRPN pairs expected afterwards. The small builders make Events, and X puts a press at
 * a step's centre in 29-pixel columns, so X(9) is 275. cases() returns a new vector on each call,
 * so a test that changes one case leaves the others as they are.
 */
#pragma once
#include "sequencer/SeqTrack.h"

#include <map>
#include <utility>
#include <vector>

// Clicks, drags and wheel turns on one track, with the bytes of the edit buffer they change and
// the NRPN messages they send. Played on the track model and on the real canvas.
namespace SeqGestures {

// One input step. Fields that a builder leaves out stay 0, so release() carries no position and
// move() has y 0.
struct Event {
    enum Kind { Down, Drag, Release, Move, Wheel } kind;
    int x = 0;
    int y = 0; // the wheel's deltaY for Wheel
};

// Fields follow the order of the brace lists in cases(), and every row must keep that order. An
// empty preset sets nothing, an empty bytes expects no byte to change, and an empty sent expects
// no message. sent holds pairs in the same (number, value) form that SeqFixture::sentNrpns
// returns, listed in the order they are sent.
struct Case {
    const char* name;
    bool thirtyTwo;
    int track;
    SeqTrack::DrawMode mode;
    SeqTrack::PenMode pen;
    bool tieMode;
    std::map<int, int> preset; // bytes of the edit buffer before the track is loaded
    std::vector<Event> events;
    std::map<int, int> bytes;  // bytes changed afterwards
    std::vector<std::pair<int, int>> sent;
};

// The middle of a step's column.
inline int X(int step) { return 29 * step + 14; }
// In the drag cases a smaller y gives a larger value. For a note, y 5 gives 120 and y 200 gives 0.
inline Event down(int x, int y) { return {Event::Down, x, y}; }
inline Event drag(int x, int y) { return {Event::Drag, x, y}; }
inline Event release() { return {Event::Release, 0, 0}; }
// Move carries only x. It places the pointer over a step before a wheel turn, because Wheel events
// hold no position.
inline Event move(int x) { return {Event::Move, x, 0}; }
// A turn of the wheel by whole notches, up positive.
inline Event wheel(int notches) { return {Event::Wheel, 0, notches}; }

// Rows are grouped by the part of the track they hit. Presses at y 155 to 166 land on the rest row
// and 171 to 179 on the reset row. In the boundaries case, 150 and 168 hit nothing, and x 464 is
// just past sixteen 29-pixel columns.
inline std::vector<Case> cases()
{
    // Short aliases keep each row of the table on one or two lines.
    constexpr SeqTrack::DrawMode Note = SeqTrack::DrawMode::Note, Velo = SeqTrack::DrawMode::Velocity,
                                 Slew = SeqTrack::DrawMode::Slew, Value = SeqTrack::DrawMode::Value;
    constexpr SeqTrack::PenMode Sliders = SeqTrack::PenMode::Sliders, Pen = SeqTrack::PenMode::Pen;
    // Some cases end without release(), so the press is left open. In the rest and reset rows the
    // NRPN number is not the byte: byte 494 is sent as 420 and byte 464 as 358. In the tie rows a
    // tie shows as 128 added to the byte, so preset 20 at 798 becomes 148, and clearing turns 158
    // back into 30.
    return {
        // --- rest row ---
        {"rest click, 16 steps", false, 0, Note, Sliders, false, {},
         {down(X(9), 160), release()}, {{494, 2}}, {{420, 2}}},
        {"rest click, step 21 of 32", true, 3, Value, Sliders, false, {},
         {down(X(20), 160), release()}, {{489, 16}}, {{415, 16}}},
        {"rest click, last step of 32", true, 7, Value, Sliders, false, {},
         {down(X(31), 166)}, {{509, 128}}, {{435, 128}}},
        {"rest click plays a resting step again", false, 2, Value, Sliders, false, {{480, 4}},
         {down(X(2), 155)}, {{480, 0}}, {{406, 0}}},
        {"rest click inside a tie run toggles its first step", false, 1, Value, Sliders, false,
         {{792, 128}, {793, 128}, {794, 128}, {795, 128}},
         {down(X(10), 160)}, {{495, 1}}, {{421, 1}}},
        {"rest click between two tie runs stays on its step", false, 1, Value, Sliders, false,
         {{786, 128}, {791, 128}}, {down(X(5), 160)}, {{479, 32}}, {{405, 32}}},
        {"rest click one past a tie run toggles the run's first step", false, 1, Value, Sliders, false,
         {{786, 128}, {791, 128}}, {down(X(3), 160)}, {{479, 4}}, {{405, 4}}},
        // --- reset row ---
        {"reset click", false, 2, Value, Sliders, false, {}, {down(X(4), 171)}, {{464, 5}}, {{358, 5}}},
        {"reset click, 32 steps", true, 1, Value, Sliders, false, {}, {down(X(30), 179)}, {{463, 31}}, {{357, 31}}},
        // --- presses that hit nothing ---
        {"boundaries, inert bands and beyond the last step", false, 0, Note, Sliders, false, {},
         {down(29, 100), drag(29, 10), down(X(3), 150), drag(X(3), 10), down(X(3), 168),
          drag(X(3), 10), down(464, 100), drag(464, 10)},
         {}, {}},
        // --- slider drags ---
        {"note drag", false, 0, Note, Sliders, false, {},
         {down(X(3), 142), drag(X(3), 10), drag(X(3), 11)}, {{515, 118}}, {{515, 120}, {515, 118}}},
        {"note drag, step 21 of 32, limits", true, 0, Note, Sliders, false, {{644, 60}},
         {down(X(20), 50), drag(X(20), 121), drag(X(20), 200), drag(X(20), 5)},
         {{644, 120}}, {{644, 0}, {644, 120}}},
        {"value drag around the centre", false, 2, Value, Sliders, false, {},
         {down(X(1), 100), drag(X(1), 74), drag(X(1), 73), drag(X(1), 75)},
         {{545, 124}}, {{545, 127}, {545, 128}, {545, 124}}},
        {"velocity drag keeps the tie", false, 0, Velo, Sliders, false, {{773, 178}},
         {down(X(5), 100), drag(X(5), 37)}, {{773, 228}}, {{773, 228}}},
        {"note-track slew drag", true, 0, Slew, Sliders, false, {{773, 178}, {435, 3}},
         {down(X(5), 100), drag(X(5), 37)}, {{435, 100}}, {{377, 100}}},
        {"value-track slew drag keeps the tie, step 19 of 32", true, 4, Slew, Sliders, false, {{962, 137}},
         {down(X(18), 100), drag(X(18), 37)}, {{962, 228}}, {{962, 228}}},
        {"a resting step takes no value", false, 1, Value, Sliders, false, {{479, 1}},
         {down(X(0), 100), drag(X(0), 10)}, {}, {}},
        {"sliders edit the pressed step", false, 0, Note, Sliders, false, {},
         {down(X(2), 100), drag(X(5), 10), drag(X(6), 11)}, {{514, 118}}, {{514, 120}, {514, 118}}},
        {"a new gesture at the last height", false, 0, Note, Sliders, false, {},
         {down(X(2), 100), drag(X(2), 10), release(), down(X(6), 100), drag(X(6), 10)},
         {{514, 120}, {518, 120}}, {{514, 120}, {518, 120}}},
        {"drag inside a tie run edits its first step", false, 1, Value, Sliders, false,
         {{792, 128}, {793, 128}, {794, 128}}, {down(X(11), 100), drag(X(11), 10)}, {{536, 254}}, {{536, 254}}},
        {"drag between two tie runs edits its own step", false, 1, Value, Sliders, false,
         {{786, 128}, {791, 128}}, {down(X(5), 100), drag(X(5), 10)}, {{533, 254}}, {{533, 254}}},
        // --- pen ---
        {"pen across steps at one height", false, 1, Value, Pen, false, {},
         {down(X(2), 100), drag(X(2), 74), drag(X(3), 74), drag(X(4), 74)},
         {{530, 127}, {531, 127}, {532, 127}}, {{530, 127}, {531, 127}, {532, 127}}},
        {"pen across the middle of 32 steps", true, 0, Note, Pen, false, {},
         {down(X(15), 100), drag(X(15), 10), drag(X(16), 10), drag(X(17), 11)},
         {{527, 120}, {640, 120}, {641, 118}}, {{527, 120}, {640, 120}, {641, 118}}},
        // --- ties ---
        {"tie drag to the last step", false, 1, Value, Sliders, true, {{798, 20}, {799, 21}},
         {down(X(14), 50), drag(X(15), 50), drag(469, 50)}, {{798, 148}}, {{798, 148}}},
        {"tie drag to the last step of 32", true, 2, Value, Sliders, true, {{942, 40}},
         {down(X(30), 50), drag(X(31), 50)}, {{942, 168}}, {{942, 168}}},
        {"tie drag from the first step and back", false, 0, Note, Sliders, true,
         {{768, 5}, {769, 6}, {770, 7}},
         {down(X(0), 50), drag(X(2), 50), drag(X(0), 50)}, {{768, 6}},
         {{768, 134}, {769, 134}, {768, 6}, {769, 6}}},
        {"a tie press clears the track's ties", false, 1, Value, Sliders, true,
         {{788, 158}, {789, 159}}, {down(X(9), 50)}, {{788, 30}, {789, 31}}, {{788, 30}, {789, 31}}},
        // --- wheel ---
        {"wheel at the top of the range", false, 0, Note, Sliders, false, {{515, 120}},
         {move(X(3)), wheel(3), wheel(-1)}, {{515, 119}}, {{515, 120}, {515, 119}}},
        {"wheel in tie mode or on a rest does nothing", false, 1, Value, Sliders, true, {{479, 2}},
         {move(X(3)), wheel(1), move(X(1)), wheel(1)}, {}, {}},
    };
}

} // namespace SeqGestures
