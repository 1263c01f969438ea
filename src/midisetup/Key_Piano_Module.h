#pragma once

// The pianos' and the system's MIDI settings.
namespace Key_Piano_Module {

extern int MIDI_CH;     // global MIDI channel 0-15: every NRPN and note goes out on it
extern int MIDIVolume;  // velocity of played notes, 1-127
extern int Octave;      // first note of the computer-keyboard piano
extern bool VPiano_Win; // true while the V-Piano window is open

void resetForTests();

} // namespace Key_Piano_Module
