#pragma once

// The V-Piano window as the MIDI input sees it: keys shown pressed and released for notes that
// arrive on the global channel (nothing is played). The window registers itself on the MIDI
// session (MidiSession::setPianoMirror) when it is created, and leaves as it goes; until then a
// default that does nothing answers.
class PianoMirror {
public:
    virtual ~PianoMirror() = default;
    virtual void noteOn(int note) { (void)note; }
    virtual void noteOff(int note) { (void)note; }

};
