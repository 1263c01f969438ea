#include "model/EditSession.h"
#include "model/InitialProgram.h"

#include <QFile>

namespace InitialProgram {

namespace {

class RecordBuilder {
public:
    RecordBuilder() : record_(Program::RecordSize, '\0') {}

    void set(int offset, int value) { record_[offset] = char(quint8(value)); }
    // Bytes first..last (inclusive) take value.
    void fill(int first, int last, int value)
    {
        for (int i = first; i <= last; ++i)
            set(i, value);
    }
    QByteArray take() { return record_; }

private:
    QByteArray record_;
};

} // namespace

QByteArray makeBasicProgram()
{
    // Every byte not named below is 0, which lies inside the range of its parameter (or is an
    // unused byte). Bipolar knobs sit at their centre value.
    RecordBuilder r;

    // Oscillators: oscillator 1 plays a sawtooth at C5; 2-4 are silent and switched off.
    r.fill(0, 3, 60);     // Pitch C5
    r.fill(4, 7, 50);     // Fine 0
    r.set(8, 100);        // Level of oscillator 1
    r.set(12, 1);         // Shape of oscillator 1: Sawtooth (2-4 stay "Off")
    r.fill(28, 31, 64);   // Shape Mod 0
    r.fill(56, 59, 1);    // Key On/Off: every oscillator follows the keyboard
    r.set(74, 2);         // Pitch-bend range up: 2 semitones
    r.set(75, 2);         // Pitch-bend range down: 2 semitones

    // Filters: filter 1 alone, wide open; filter 2 open as well.
    r.set(91, 164);       // Filter 1 Cutoff (fully open)
    r.set(94, 164);       // Filter 2 Cutoff Q (fully open)

    // Amplifier.
    r.set(99, 100);       // Voice Volume
    r.set(101, 127);      // Feedback Amount 0

    // Delays silent, their filters open, panned to the centre.
    r.fill(123, 126, 127); // LP Freq
    r.fill(135, 138, 64);  // Pan centre

    // LFOs at a moderate rate, no amount, no destination.
    r.fill(143, 146, 64);

    // Envelopes: amounts centred (0), the amplifier envelope fully applied; an organ-like
    // shape of instant attack, full sustain and a short release.
    r.fill(179, 183, 127); // Env. Amount 0
    r.set(181, 254);       // amplifier Env. Amount +127
    r.fill(199, 203, 64);  // Decay
    r.fill(204, 208, 127); // Sustain
    r.fill(209, 213, 20);  // Release

    // Modulation slots: no source, amount 0, no destination.
    r.fill(242, 257, 127);

    // Voice settings and arpeggiator (switched off).
    r.set(276, 120);      // BPM
    r.set(277, 2);        // Key Mode: Last Note
    r.set(278, 1);        // Retrigger
    r.set(285, 6);        // Arpeggiator clock 1/16
    r.set(283, 0);        // Arpeggiator off

    // Category and name.
    r.set(Program::CategoryByte, 0);
    const QByteArray name = QByteArray("Basic Program").leftJustified(Program::NameLength, ' ');
    for (int k = 0; k < Program::NameLength; ++k)
        r.set(Program::NameFirstByte + k, quint8(name.at(k)));

    // Sequencer: switched off, 16 tracks of 16 steps, note track on (for when it is switched
    // on), no destinations.
    r.set(398, 149);      // Notes On/Off: on
    r.set(414, 0);        // 16 x 16
    r.set(417, 0);        // sequencer off
    r.fill(462, 477, 16); // reset step of every track: after step 16
    r.fill(512, 527, 60); // note track: C5 on every step
    r.fill(528, 767, 127); // value tracks: centre value
    r.fill(768, 783, 100); // note track velocity

    return r.take();
}

QByteArray chooseInitialProgram(const QByteArray& resource)
{
    return resource.size() == Program::RecordSize ? resource : makeBasicProgram();
}

const QByteArray& initialProgram()
{
    static const QByteArray program = [] {
        QFile file(QString::fromLatin1(Resource));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return chooseInitialProgram(bytes);
    }();
    return program;
}

} // namespace InitialProgram
