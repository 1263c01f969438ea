/*
 * Runs the computer-keyboard piano on plain fields of the MIDI session: Octave, MIDIVolume (the
 * velocity), and per character code the notes mark, startedNote and startedChannel. PlayNoteON
 * sends a raw note-on through MIDI_Module::Send_CC and records the key. It mirrors the note on the
 * piano window only while VPiano_Win is set and starts the host's release watch. PlayNoteOff ends
 * the recorded note on its recorded channel. The o/p and u/i keys step the octave and velocity as
 * in the computer-key piano.
 */
#include "midisetup/Key_Piano_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/PianoMirror.h"
#include "midi/MidiSession.h"

namespace Key_Piano_Module {

namespace {

constexpr int HighestOctave = 115; // "p" steps up only below this
constexpr int HighestVelocityStep = 122;
constexpr int LowestVelocityStep = 4;

void showOctave(const MidiSession& midi)
{
    // Octave 60 shows "Octave 3".
    midi.pianoHost().ShowStatus(QStringLiteral("Octave %1").arg(midi.Octave / 12 - 2));
}

void showVelocity(const MidiSession& midi)
{
    midi.pianoHost().ShowStatus(QStringLiteral("Note Velocity: %1").arg(midi.MIDIVolume));
}

} // namespace

int Semitone(int code)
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

void PlayNoteON(MidiSession& midi, const QString& key)
{
    const QByteArray bytes = key.toUtf8();
    // The first byte decides; the first byte of a character of several bytes is no key.
    const int code = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
    if (code == ' ') {
        Set_Silence(midi);
        return;
    }
    const int semitone = Semitone(code);
    // The notes mark keeps an auto-repeated key from starting its note again, and the 127 bound
    // keeps the four highest keys silent at octave 120.
    if (semitone >= 0 && midi.notes[code] == 0 && midi.Octave + semitone <= 127) {
        const int note = midi.Octave + semitone;
        // Note-on status is 0x90 plus the channel: channel 2 gives 0x92.
        MIDI_Module::Send_CC(midi, 0x90 + midi.MIDI_CH, note, midi.MIDIVolume);
        midi.notes[code] = 1;
        midi.startedNote[code] = note;
        midi.startedChannel[code] = midi.MIDI_CH;
        if (midi.VPiano_Win)
            midi.pianoMirror().NoteON(note);
        midi.pianoHost().StartTimerNote();
        return;
    }
    switch (code) {
    case 'o':
        if (midi.Octave > 0)
            midi.Octave -= 12;
        showOctave(midi);
        break;
    case 'p':
        if (midi.Octave < HighestOctave)
            midi.Octave += 12;
        showOctave(midi);
        break;
    case 'u':
        if (midi.MIDIVolume > LowestVelocityStep)
            midi.MIDIVolume -= 5;
        showVelocity(midi);
        break;
    case 'i':
        if (midi.MIDIVolume < HighestVelocityStep)
            midi.MIDIVolume += 5;
        showVelocity(midi);
        break;
    default:
        break;
    }
}

void PlayNoteOff(MidiSession& midi, int code)
{
    if (code < 0 || code >= NoteCodes || Semitone(code) < 0)
        return;
    // The mark is cleared before the check, so a key is freed even when no note of it sounds.
    midi.notes[code] = 0;
    const int note = midi.startedNote[code];
    midi.startedNote[code] = NoNote;
    if (note == NoNote)
        return; // no note of this key sounds
    // Note-off status 0x80 plus the channel the note started on, not the current global channel.
    MIDI_Module::Send_CC(midi, 0x80 + midi.startedChannel[code], note, midi.MIDIVolume);
    if (midi.VPiano_Win)
        midi.pianoMirror().NoteOFF(note);
}

void Set_Silence(MidiSession& midi)
{
    for (int channel = 0; channel < 16; ++channel)
        MIDI_Module::Send_CC(midi, 0xB0 + channel, 123, 0);
}

} // namespace Key_Piano_Module
