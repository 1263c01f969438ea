#pragma once
#include "midi/MIDI_OSX_Module.h"

// MIDI_OSX_Module keeps its traditional name, but it is the list of MIDI endpoints and their
// activation on every platform: code of our own may call it by what it is.
namespace MidiEndpoints = MIDI_OSX_Module;
