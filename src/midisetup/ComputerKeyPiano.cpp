/*
 * Turns typed keys into notes and setting changes for the computer-keyboard piano, with all its
 * state in the MIDI session's KeyboardPiano. playKey starts a note on the global channel, records
 * the key's note and channel in the piano, shows the note on the piano mirror and asks the host to
 * start the release watch. releaseKey later ends that recorded note on its recorded channel. The
 * keys o/p and u/i step the octave and the velocity and show the new value in the host's status
 * window.
 */
#include "midisetup/ComputerKeyPiano.h"

#include "midi/MidiTraffic.h"
#include "midi/PianoMirror.h"
#include "midi/MidiSession.h"
#include "protocol/ChannelStatus.h"

namespace ComputerKeyPiano {

namespace {

namespace ChannelStatus = protocol::ChannelStatus;
using ChannelStatus::Kind;

// Octaves step by 12 from 0, so the highest reachable is 120 (from 108).
constexpr int HighestOctave = 115; // "p" steps up only below this
constexpr int HighestVelocityStep = 122;
constexpr int LowestVelocityStep = 4;

void showOctave(const KeyboardPiano& piano)
{
    // The octave's first note shown as an octave number: 60 shows "Octave 3".
    piano.host().showStatus(QStringLiteral("Octave %1").arg(piano.octave() / 12 - 2));
}

void showVelocity(const KeyboardPiano& piano)
{
    piano.host().showStatus(QStringLiteral("Note Velocity: %1").arg(piano.velocity()));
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
    KeyboardPiano& piano = midi.keyboardPiano();
    // A key that a text field left to its window is still the user's typing.
    if (piano.host().keysTypeText())
        return;
    const QByteArray bytes = key.toUtf8();
    // The first byte decides; the first byte of a character of several bytes is no key.
    const int code = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
    // The space bar sends all notes off on every channel instead of playing.
    if (code == ' ') {
        silenceAll(midi);
        return;
    }
    const int semitone = semitoneOf(code);
    // The 127 bound matters only at octave 120: there the keys h, n, j and m would pass 127 and
    // fall through to the switch below, where they do nothing.
    if (semitone >= 0 && !piano.sounds(code) && piano.octave() + semitone <= 127) {
        const int note = piano.octave() + semitone;
        MidiTraffic::sendChannelMessage(midi, ChannelStatus::of(Kind::NoteOn, midi.channel()), note, piano.velocity());
        // The channel is stored with the note, so a later change of the global channel still ends
        // the note where it began.
        piano.start(code, note, midi.channel());
        midi.pianoMirror().noteOn(note);
        piano.host().startReleaseWatch();
        return;
    }
    switch (code) {
    case 'o':
        if (piano.octave() > 0)
            piano.setOctave(piano.octave() - 12);
        showOctave(piano);
        break;
    case 'p':
        if (piano.octave() < HighestOctave)
            piano.setOctave(piano.octave() + 12);
        showOctave(piano);
        break;
    case 'u':
        // Velocity moves in steps of 5, lowered only while above 4 and raised only while below
        // 122: from 121 "i" gives 126, and a further "i" leaves it there.
        if (piano.velocity() > LowestVelocityStep)
            piano.setVelocity(piano.velocity() - 5);
        showVelocity(piano);
        break;
    case 'i':
        if (piano.velocity() < HighestVelocityStep)
            piano.setVelocity(piano.velocity() + 5);
        showVelocity(piano);
        break;
    default:
        break;
    }
}

void releaseKey(MidiSession& midi, int code)
{
    // Codes outside the key range are rejected before the piano's arrays are used, and codes that
    // play no note are ignored.
    if (code < 0 || code >= NoteCodes || semitoneOf(code) < 0)
        return;
    const auto started = midi.keyboardPiano().release(code);
    if (!started)
        return; // no note of this key sounds
    // The note-off goes to the channel the note started on, with the current velocity.
    MidiTraffic::sendChannelMessage(midi, ChannelStatus::of(Kind::NoteOff, started->channel), started->note, midi.keyboardPiano().velocity());
    midi.pianoMirror().noteOff(started->note);
}

void silenceAll(MidiSession& midi)
{
    // Controller 123 with value 0 on channels 0-15; the piano's per-key records are left
    // untouched.
    for (int channel = 0; channel < 16; ++channel)
        MidiTraffic::sendChannelMessage(midi, ChannelStatus::of(Kind::ControlChange, channel), 123, 0);
}

} // namespace ComputerKeyPiano
