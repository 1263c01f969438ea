#pragma once
#include "midi/ComputerKeyPiano_midi.h"

#include <array>
#include <optional>

// What the computer-keyboard piano keeps (its keys and settings live in midisetup/): the
// velocity of the notes the pianos play (the V-Piano plays it too), the first note of its
// octave, the note and channel each key started while the note sounds, and the windows around
// it (its release watch and status window).
class KeyboardPiano {
public:
    // A note a key started, and the channel it went out on.
    struct Started {
        int note;
        int channel;
    };

    KeyboardPiano();
    KeyboardPiano(const KeyboardPiano&) = delete;
    KeyboardPiano& operator=(const KeyboardPiano&) = delete;

    // Velocity of the notes the pianos play, 0-127.
    int velocity() const { return velocity_; }
    void setVelocity(int velocity) { velocity_ = velocity; }
    // The first note of the computer keyboard's octave.
    int octave() const { return octave_; }
    void setOctave(int firstNote) { octave_ = firstNote; }

    // Whether the note of the key with that character code (0 .. NoteCodes - 1) sounds.
    bool sounds(int code) const { return sounding_[std::size_t(code)]; }
    // The key started the note on the channel: its note-off ends that note whatever the octave
    // or the channel is by then.
    void start(int code, int note, int channel);
    // The key no longer sounds: the note it started and its channel, none when no note of it
    // sounded.
    std::optional<Started> release(int code);

    // The windows around the piano; nullptr: a default that does nothing.
    void setHost(ComputerKeyPiano::Host* host) { host_ = host ? host : &noHost_; }
    ComputerKeyPiano::Host& host() const { return *host_; }

private:
    int velocity_ = 100;
    int octave_ = 36;
    std::array<bool, ComputerKeyPiano::NoteCodes> sounding_{};
    std::array<int, ComputerKeyPiano::NoteCodes> startedNote_;
    std::array<int, ComputerKeyPiano::NoteCodes> startedChannel_{};
    ComputerKeyPiano::Host noHost_;
    ComputerKeyPiano::Host* host_;
};
