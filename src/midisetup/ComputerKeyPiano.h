#pragma once
#include "midi/ComputerKeyPiano_midi.h"

#include <QString>

class MidiSession;

// The computer-keyboard piano and the system's MIDI channel settings. Twelve letters of the two
// lower rows play one octave ("z" the first note), "o"/"p" step the octave, "u"/"i" the
// velocity, the space bar silences every channel. Notes start on key-down; a release watch run by
// the MIDI set-up window ends each one when its key is no longer held.
namespace ComputerKeyPiano {

// The velocity of played notes, the octave, which keys sound, the note and channel each started
// and the windows around the piano are the MIDI session's KeyboardPiano; the global channel is
// the MIDI session's.

// The semitone a character code plays (0-11), -1 for every other code.
int semitoneOf(int code);

// One typed key (the text of a key-down event). A note key whose note is not sounding yet starts
// it on the global channel and starts the release watch; a repeat of a held key does nothing.
// While the keyboard types text (Host::keysTypeText), no key does anything.
void playKey(MidiSession& midi, const QString& key);
// Ends the note that the key with this character code started (the note it started, even when
// the octave changed since); other codes do nothing.
void releaseKey(MidiSession& midi, int code);
// All notes off (controller 123) on the 16 channels; the keys keep their marks.
void silenceAll(MidiSession& midi);

} // namespace ComputerKeyPiano
