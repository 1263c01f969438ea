#pragma once

// Where the step sequencer keeps each of its bytes in the 1024-byte program record, by track,
// step and kind, in both layouts: byte 414 = 0 gives 16 tracks of 16 steps, any other value
// 8 tracks of 32 steps. The 32-step layout reads the bytes of tracks 8-15 of the 16-step layout
// as steps 17-32 of tracks 0-7.
namespace SeqLayout {

constexpr int LayoutByte = 414;
constexpr int LastStepIndex = 32; // the per-step arrays hold steps 0-32

// What a step byte holds; numbered as the parameter entries' seqMode.
enum Kind { Note = 0, Velocity = 1, Slew = 2, Value = 3, Rest = 4, Reset = 5, None = -1 };

// Note (track 0) or value (tracks 1-15) of a step.
int firstValueByte(int track, int step);
// Velocity (track 0) or slew (tracks 1-15) of a step, with its tie flag as bit 7.
int secondValueByte(int track, int step);
// The note track's own slew of a step (bytes 430-461).
int noteSlewByte(int step);
// Rest flags of one group of eight steps: group 0 steps 1-8, 1 steps 9-16, 2 steps 17-24,
// 3 steps 25-32.
int restByte(int track, int group);
// The parameter number a rest byte travels under.
int restNrpn(int restByte);
int resetByte(int track);
int destinationByte(int track); // tracks 1-15
// The track whose destination a byte holds (1-15), or -1 for any other byte.
int destinationTrack(int offset);

// Where a sequencer byte shows in a layout: its kind, track and step (for a rest byte the group
// of eight steps, 0-3). Bytes that belong to no track of the layout give kind None.
struct Place {
    Kind kind = None;
    int track = -1;
    int step = -1;
    bool operator==(const Place&) const = default;
};
Place placeOf(int offset, bool sixteenSteps);

} // namespace SeqLayout
