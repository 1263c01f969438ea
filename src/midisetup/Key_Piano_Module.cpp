#include "midisetup/Key_Piano_Module.h"

namespace Key_Piano_Module {

int MIDI_CH = 0;
int MIDIVolume = 100;
int Octave = 36;

void resetForTests()
{
    MIDI_CH = 0;
    MIDIVolume = 100;
    Octave = 36;
}

} // namespace Key_Piano_Module
