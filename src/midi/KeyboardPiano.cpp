/*
 * Per character code, remembers the note and channel a key started until its release.
 */
#include "midi/KeyboardPiano.h"

// Starts with no note recorded for any key and with the do-nothing host.
KeyboardPiano::KeyboardPiano() : host_(&noHost_) { startedNote_.fill(ComputerKeyPiano::NoNote); }

void KeyboardPiano::start(int code, int note, int channel)
{
    const auto at = std::size_t(code);
    sounding_[at] = true;
    startedNote_[at] = note;
    startedChannel_[at] = channel;
}

std::optional<KeyboardPiano::Started> KeyboardPiano::release(int code)
{
    const auto at = std::size_t(code);
    sounding_[at] = false;
    const int note = startedNote_[at];
    startedNote_[at] = ComputerKeyPiano::NoNote;
    // A release without a start, or a second release, finds NoNote and returns none.
    if (note == ComputerKeyPiano::NoNote)
        return std::nullopt;
    return Started{note, startedChannel_[at]};
}
