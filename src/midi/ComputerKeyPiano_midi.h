#pragma once
#include <QString>

// What the MIDI layer knows of the computer-keyboard piano (its state is the MIDI session's
// KeyboardPiano); the piano's keys and its settings live in midisetup/.
namespace ComputerKeyPiano {

constexpr int NoteCodes = 257; // character codes 0-256
constexpr int NoNote = -1;     // a key that has no note sounding

// What the piano asks of the windows around it. The MIDI set-up window runs the release watch;
// a small status window shows a new octave or velocity. Registered on the MIDI session's
// piano (KeyboardPiano::setHost); until then a default that does nothing answers.
class Host {
public:
    virtual ~Host() = default;
    // Sets the 10 ms release watch to repeating.
    virtual void startReleaseWatch() {}
    // Shows the text in the piano's status window for one second.
    virtual void showStatus(const QString& text) { (void)text; }
    // Whether the keyboard types text at this moment (its focus is in a text field): a key
    // typed there is a character of that text, never a note.
    virtual bool keysTypeText() const { return false; }
};

} // namespace ComputerKeyPiano
