#pragma once

class EditSession;
class MidiSession;

namespace platform {
class UserNotice;
}

// What the MIDI input works on: the MIDI session it reads and sends through, the edit session
// that received data goes into, and the notice that tells the user about a damaged message.
// Handed by value; it holds references only, so the objects must outlive it (the Core's do).
struct MidiRoad {
    MidiSession& midi;
    EditSession& edit;
    platform::UserNotice& notices;
};
