#pragma once
#include "FreshCore.h"
#include "midi/MidiRoad.h"

// What the MIDI input of the test's Core works on: its MIDI session, edit session and notices.
inline MidiRoad testRoad() { return {testCore().midi, testCore().editSession, testCore().notices}; }
