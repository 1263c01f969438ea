/*
 * Maps the step sequencer's parameters to byte offsets in the program record and back. The
 * per-step value arrays keep a track's steps 0-15 in a 16-byte row and steps 16-31 in the row
 * eight tracks further on, so a 32-step track lands on the offsets of tracks 8-15 of the 16-step
 * layout. placeOf inverts the builders by folding those rows back when the layout has 32 steps.
 */
#include "sequencer/SeqLayout.h"

namespace SeqLayout {

namespace {
constexpr int FirstValues = 512;   // tracks 0-15 x steps 0-15 of the 16-step layout
constexpr int SecondValues = 768;
constexpr int NoteSlews = 430;
constexpr int Resets = 462;
constexpr int Destinations = 398;
// Groups 2 and 3 sit eight bytes past groups 0 and 1, in the slots of tracks 8-15, so restByte(4,
// 2) = 486 + 4 = 490.
constexpr int RestBase[4] = {478, 494, 486, 502};

// Steps 0-15 lie in the track's own row, steps 16-31 in the row of track + 8.
int stepByte(int base, int track, int step)
{
    // Example: step 20 of track 2 in the first values gives 512 + 128 + 32 + 4 = 676.
    return step <= 15 ? base + 16 * track + step : base + 128 + 16 * track + (step - 16);
}
} // namespace

int firstValueByte(int track, int step) { return stepByte(FirstValues, track, step); }
int secondValueByte(int track, int step) { return stepByte(SecondValues, track, step); }
int noteSlewByte(int step) { return NoteSlews + step; }
int restByte(int track, int group) { return RestBase[group & 3] + track; }
int restNrpn(int restByte) { return restByte - 74; }
int resetByte(int track) { return Resets + track; }
int destinationByte(int track) { return Destinations + track; }
int destinationTrack(int offset)
{
    const int track = offset - Destinations;
    // Byte 398, track 0's slot, gives -1 like any offset outside 399-413.
    return track >= 1 && track <= 15 ? track : -1;
}

Place placeOf(int offset, bool sixteenSteps)
{
    const int tracks = sixteenSteps ? 16 : 8;
    if (offset >= NoteSlews && offset <= NoteSlews + 31)
        return {Slew, 0, offset - NoteSlews};
    if (offset >= Resets && offset <= Resets + 15) {
        const int track = offset - Resets;
        return track < tracks ? Place{Reset, track, 0} : Place{};
    }
    if (offset >= 478 && offset <= 509) {
        // 478-493 rests of steps 1-8, 494-509 of steps 9-16; in the 32-step layout the upper
        // half of each run holds steps 17-24 and 25-32 of tracks 0-7.
        const int group = offset <= 493 ? 0 : 1;
        int track = offset - (group == 0 ? 478 : 494);
        if (sixteenSteps)
            return {Rest, track, group};
        if (track < 8)
            return {Rest, track, group};
        track -= 8;
        // Example in the 32-step layout: offset 490 gives group 0 and track 12, folded to track 4,
        // group 2, the byte restByte(4, 2) builds.
        return {Rest, track, group + 2};
    }
    if (offset >= FirstValues && offset <= 1023) {
        const bool second = offset >= SecondValues;
        const int rel = offset - (second ? SecondValues : FirstValues);
        int track = rel / 16;
        int step = rel % 16;
        if (!sixteenSteps && track >= 8) {
            track -= 8;
            step += 16;
        }
        if (second)
            return {track == 0 ? Velocity : Slew, track, step};
        return {track == 0 ? Note : Value, track, step};
    }
    return {};
}

} // namespace SeqLayout
