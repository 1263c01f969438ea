/*
 * Defines the two piano settings, starting at channel 0 with the window closed.
 */
#include "midi/Key_Piano_Module_midi.h"

namespace Key_Piano_Module {

int MIDI_CH = 0;
bool VPiano_Win = false;

} // namespace Key_Piano_Module
