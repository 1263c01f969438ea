#pragma once
#include "midi/Key_Piano_Module_midi.h"

#include <QString>

#include <array>

// The computer-keyboard piano and the system's MIDI channel settings. Twelve letters of the two
// lower rows play one octave ("z" the first note), "o"/"p" step the octave, "u"/"i" the
// velocity, the space bar silences every channel. Notes start on key-down; a release watch run by
// the MIDI set-up window ends each one when its key is no longer held.
namespace Key_Piano_Module {

extern int MIDIVolume;  // velocity of played notes, 0-127
extern int Octave;      // first note of the computer-keyboard piano

constexpr int NoteCodes = 257; // character codes 0-256
// 1 while the note of the key with that character code sounds, else 0.
extern std::array<int, NoteCodes> notes;

// What the piano asks of the windows around it. The MIDI set-up window runs the release watch;
// a small status window shows a new octave or velocity. Until a host is installed (and in tests
// that install none) a default that does nothing answers.
class Host {
public:
    virtual ~Host() = default;
    // Sets the 10 ms release watch to repeating.
    virtual void StartTimerNote() {}
    // Shows the text in the piano's status window for one second.
    virtual void ShowStatus(const QString& text) { (void)text; }

    static Host& current();
    // nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(Host* host);
};

// The semitone a character code plays (0-11), -1 for every other code.
int Semitone(int code);

// One typed key (the text of a key-down event). A note key whose note is not sounding yet starts
// it on the global channel and starts the release watch; a repeat of a held key does nothing.
void PlayNoteON(const QString& key);
// Ends the note that the key with this character code started (the note it started, even when
// the octave changed since); other codes do nothing.
void PlayNoteOff(int code);
// All notes off (controller 123) on the 16 channels; the keys keep their marks.
void Set_Silence();

void resetForTests();

} // namespace Key_Piano_Module
