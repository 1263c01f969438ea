#include "midisetup/Key_Piano_Module.h"

namespace Key_Piano_Module {

int MIDI_CH = 0;
int MIDIVolume = 100;
int Octave = 36;
bool VPiano_Win = false;

void resetForTests()
{
    MIDI_CH = 0;
    MIDIVolume = 100;
    Octave = 36;
    VPiano_Win = false;
}

} // namespace Key_Piano_Module
