#pragma once

// The V-Piano window as the MIDI input sees it: keys shown pressed and released for notes that
// arrive on the global channel (nothing is played). The window installs itself when it is
// created; while it is open Key_Piano_Module::VPiano_Win is true. Until then, and in tests that
// install none, a default that does nothing answers.
class PianoMirror {
public:
    virtual ~PianoMirror() = default;
    virtual void NoteON(int note) { (void)note; }
    virtual void NoteOFF(int note) { (void)note; }

    // The mirror in use (never null).
    static PianoMirror& current();
    // Installs a mirror; nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(PianoMirror* mirror);
};
