#include "midisetup/ComputerKeyPiano.h"

#include "midi/MidiTraffic.h"
#include "midi/PianoMirror.h"
#include "midi/MidiSession.h"

namespace ComputerKeyPiano {

namespace {

constexpr int HighestOctave = 115; // "p" steps up only below this
constexpr int HighestVelocityStep = 122;
constexpr int LowestVelocityStep = 4;

void showOctave(const MidiSession& midi)
{
    midi.pianoHost().showStatus(QStringLiteral("Octave %1").arg(midi.octave / 12 - 2));
}

void showVelocity(const MidiSession& midi)
{
    midi.pianoHost().showStatus(QStringLiteral("Note Velocity: %1").arg(midi.velocity));
}

} // namespace

int semitoneOf(int code)
{
    switch (code) {
    case 'z': return 0;
    case 's': return 1;
    case 'x': return 2;
    case 'd': return 3;
    case 'c': return 4;
    case 'v': return 5;
    case 'g': return 6;
    case 'b': return 7;
    case 'h': return 8;
    case 'n': return 9;
    case 'j': return 10;
    case 'm': return 11;
    default: return -1;
    }
}

void playKey(MidiSession& midi, const QString& key)
{
    // A key that a text field or a dialog left to its window is still the user's typing.
    if (midi.pianoHost().keysTypeText())
        return;
    const QByteArray bytes = key.toUtf8();
    // The first byte decides; the first byte of a character of several bytes is no key.
    const int code = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
    if (code == ' ') {
        silenceAll(midi);
        return;
    }
    const int semitone = semitoneOf(code);
    if (semitone >= 0 && midi.notes[code] == 0 && midi.octave + semitone <= 127) {
        const int note = midi.octave + semitone;
        MidiTraffic::sendControlChange(midi, 0x90 + midi.channel, note, midi.velocity);
        midi.notes[code] = 1;
        midi.startedNote[code] = note;
        midi.startedChannel[code] = midi.channel;
        midi.pianoMirror().noteOn(note);
        midi.pianoHost().startReleaseWatch();
        return;
    }
    switch (code) {
    case 'o':
        if (midi.octave > 0)
            midi.octave -= 12;
        showOctave(midi);
        break;
    case 'p':
        if (midi.octave < HighestOctave)
            midi.octave += 12;
        showOctave(midi);
        break;
    case 'u':
        if (midi.velocity > LowestVelocityStep)
            midi.velocity -= 5;
        showVelocity(midi);
        break;
    case 'i':
        if (midi.velocity < HighestVelocityStep)
            midi.velocity += 5;
        showVelocity(midi);
        break;
    default:
        break;
    }
}

void releaseKey(MidiSession& midi, int code)
{
    if (code < 0 || code >= NoteCodes || semitoneOf(code) < 0)
        return;
    midi.notes[code] = 0;
    const int note = midi.startedNote[code];
    midi.startedNote[code] = NoNote;
    if (note == NoNote)
        return; // no note of this key sounds
    MidiTraffic::sendControlChange(midi, 0x80 + midi.startedChannel[code], note, midi.velocity);
    midi.pianoMirror().noteOff(note);
}

void silenceAll(MidiSession& midi)
{
    for (int channel = 0; channel < 16; ++channel)
        MidiTraffic::sendControlChange(midi, 0xB0 + channel, 123, 0);
}

} // namespace ComputerKeyPiano
