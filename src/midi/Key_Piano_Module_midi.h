#pragma once

// The piano's settings that the MIDI layer sends and mirrors by: the global channel and whether
// the V-Piano window shows incoming notes. The rest of the piano lives in midisetup/.
namespace Key_Piano_Module {

extern int MIDI_CH;     // global MIDI channel 0-15: every NRPN and note goes out on it
extern bool VPiano_Win; // true once the V-Piano window has opened

} // namespace Key_Piano_Module
