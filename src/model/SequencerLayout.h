#pragma once

class ParameterEntries;

// What the program model keeps of the step sequencer's layout.
namespace SequencerLayout {

// Follows the sequencer layout byte (0 = 16 tracks of 16 steps, any other value = 8 tracks of
// 32 steps): the destination entries of tracks 9-16 among `entries` (bytes 406-413) are shown only in the
// 16-step layout. The sequencer editor and the sequencer panel follow the byte as observers of
// the edit session.
void followLayout(ParameterEntries& entries, int layout);

} // namespace SequencerLayout
