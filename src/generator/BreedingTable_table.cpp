/*
 * Defines the breeding table: an ordered list of rows, each naming one program byte, a description
 * and the group that files it in menus. The rows are written compactly as runs, which buildTable
 * expands one byte at a time. While expanding, it numbers the descriptions and steps the group
 * code where a run spans several oscillators or LFOs. The twenty name-character rows come after
 * the fixed runs. lastBreedableRow_ marks the end of the fixed part and lastRow_ the end of the
 * whole table.
 */
#include "generator/BreedingTable.h"
#include "params/ParameterMap.h"

namespace {

// A run of table rows: `count` rows from program byte `param` on, the description's "%1" taking
// the numbers firstNumber, firstNumber + 1, ... and the group code going up by groupStep per
// row. The order of the runs is the order of the rows, which settings files and pad presets
// store: it never changes.
struct Run {
    // If the pattern holds "%1", it is replaced by each row's number; otherwise every row of the
    // run shares the text.
    const char* desc;
    // Number of rows; each one takes the next program byte.
    int count;
    // Program byte of the run's first row.
    int param;
    // Group code of the run's first row.
    int group;
    // Added once per row: 1 gives each oscillator or LFO its own group, and 0 keeps the whole run
    // in one group.
    int groupStep = 0;
    // Number shown in the first row's description; for example, 3 for the FM run that starts at
    // oscillator 3.
    int firstNumber = 1;
};

// The row groups are the parameter map's group codes: the sections of the voice and the page
// headings that split them (each oscillator, each LFO, the mixer, glide and clock).
using namespace ParameterMap;
// Short aliases for the group codes; Oscillator and Lfo name the first group of a run, and
// groupStep is added to them per row.
constexpr int Mixer = GroupMixer, Oscillator = GroupOscillator1, Glide = GroupGlide,
              Amplifier = GroupAmplifier, Filter1 = GroupFilter1, Filter2 = GroupFilter2,
              Route = GroupFilterRoute, Envelope4 = GroupEnvelope4, Envelope5 = GroupEnvelope5,
              Character = GroupCharacter, Delay = GroupDelay, Feedback = GroupFeedback, Lfo = GroupLfo1,
              Modulation = GroupModulation, Arpeggiator = GroupArpeggiator, Clock = GroupClock,
              Sequencer = GroupSeqSettings, ExternalIn = GroupExternalIn,
              Miscellaneous = GroupMiscellaneous, NameCharacter = GroupNameChar;

// For example, {"Osc %1 FM", 2, 34, Oscillator + 2, 1, 3} gives "Osc 3 FM" on byte 34 in group
// Oscillator + 2 and "Osc 4 FM" on byte 35 in group Oscillator + 3. {"Seq Dest. Track %1", 15,
// 399, Sequencer, 0, 2} gives Track 2 to Track 16 on bytes 399 to 413, all in Sequencer.
const Run fixedRows[] = {
    {"Osc %1 Level", 4, 8, Mixer},
    {"Osc 1 Sub", 1, 40, Mixer},
    {"Distortion Amount", 1, 274, Mixer},
    {"Osc %1 Pitch", 4, 0, Oscillator, 1},
    {"Osc %1 Fine", 4, 4, Oscillator, 1},
    {"Osc %1 Shape", 4, 12, Oscillator, 1},
    {"Osc %1 Wave L", 4, 16, Oscillator, 1},
    {"Osc %1 Wave R", 4, 24, Oscillator, 1},
    {"Osc %1 Shape Mod", 4, 28, Oscillator, 1},
    {"Osc 1 FM", 1, 32, Oscillator},
    {"Osc  2 FM", 1, 33, Oscillator + 1},
    {"Osc %1 FM", 2, 34, Oscillator + 2, 1, 3},
    {"Osc %1 AM", 4, 36, Oscillator, 1},
    {"Osc %1 Slop", 4, 44, Oscillator, 1},
    {"Osc %1 Sync", 4, 52, Oscillator, 1},
    {"Osc %1 Key On/Off", 4, 56, Oscillator, 1},
    {"Osc %1 Note Reset", 4, 60, Oscillator, 1},
    {"Osc %1 Glide", 4, 48, Glide},
    {"Glide Mode", 1, 72, Glide},
    {"Glide On/Off", 1, 73, Glide},
    {"VCA Voice Volume", 1, 99, Amplifier},
    {"VCA Quad Velocity", 1, 100, Amplifier},
    {"VCA Env. Amount", 1, 181, Amplifier},
    {"VCA Velocity Amt", 1, 186, Amplifier},
    {"VCA Delay", 1, 191, Amplifier},
    {"VCA Attack", 1, 196, Amplifier},
    {"VCA Decay", 1, 201, Amplifier},
    {"VCA Sustain", 1, 206, Amplifier},
    {"VCA Release", 1, 211, Amplifier},
    {"VCA Repeat", 1, 218, Amplifier},
    {"FLT 1 Boost", 1, 90, Filter1},
    {"FLT 1 Cutoff", 1, 91, Filter1},
    {"FLT 1 Resonance", 1, 92, Filter1},
    {"FLT 1 Key > Freq", 1, 93, Filter1},
    {"FLT 1 Env. Amount", 1, 179, Filter1},
    {"FLT 1 Velocity Amt", 1, 184, Filter1},
    {"FLT 1 Delay", 1, 189, Filter1},
    {"FLT 1 Attack", 1, 194, Filter1},
    {"FLT 1 Decay", 1, 199, Filter1},
    {"FLT 1 Sustain", 1, 204, Filter1},
    {"FLT 1 Release", 1, 209, Filter1},
    {"FLT 1 Repeat", 1, 216, Filter1},
    {"FLT 2 Cutoff Q", 1, 94, Filter2},
    {"FLT 2 Resonance", 1, 95, Filter2},
    {"FLT 2 Key > Freq", 1, 96, Filter2},
    {"FLT 2 LP Notch HP", 1, 97, Filter2},
    {"FLT 2 Env. Amount", 1, 180, Filter2},
    {"FLT 2 Velocity Amt", 1, 185, Filter2},
    {"FLT 2 Delay", 1, 190, Filter2},
    {"FLT 2 Attack", 1, 195, Filter2},
    {"FLT 2 Decay", 1, 200, Filter2},
    {"FLT 2 Sustain", 1, 205, Filter2},
    {"FLT 2 Release", 1, 210, Filter2},
    {"FLT 2 Repeat", 1, 217, Filter2},
    {"Filter Route", 1, 85, Route},
    {"Filter Ser/Par Mix", 1, 86, Route},
    {"Filter Norm BP", 1, 98, Route},
    {"Env 4 Amount", 1, 182, Envelope4},
    {"Env 4 Velocity Amt", 1, 187, Envelope4},
    {"Env 4 Delay", 1, 192, Envelope4},
    {"Env 4 Attack", 1, 197, Envelope4},
    {"Env 4 Decay", 1, 202, Envelope4},
    {"Env 4 Sustain", 1, 207, Envelope4},
    {"Env 4 Release", 1, 212, Envelope4},
    {"Env 4 Destination", 1, 214, Envelope4},
    {"Env 4 Repeat", 1, 219, Envelope4},
    {"Env 5 Amount", 1, 183, Envelope5},
    {"Env 5 Velocity Amt", 1, 188, Envelope5},
    {"Env 5 Delay", 1, 193, Envelope5},
    {"Env 5 Attack", 1, 198, Envelope5},
    {"Env 5 Decay", 1, 203, Envelope5},
    {"Env 5 Sustain", 1, 208, Envelope5},
    {"Env 5 Release", 1, 213, Envelope5},
    {"Env 5 Destination", 1, 215, Envelope5},
    {"Env 5 Repeat", 1, 220, Envelope5},
    {"Char. Air", 1, 76, Character},
    {"Char. Girth", 1, 77, Character},
    {"Char. Hack", 1, 78, Character},
    {"Char. Decimate", 1, 79, Character},
    {"Char. Drive", 1, 80, Character},
    {"DLY %1 Time", 4, 103, Delay},
    {"DLY %1 Time Sync", 4, 107, Delay},
    {"DLY %1 Amount", 4, 111, Delay},
    {"DLY %1 Feedback", 4, 115, Delay},
    {"DLY %1 Sync", 4, 119, Delay},
    {"DLY %1 LP Freq", 4, 123, Delay},
    {"DLY %1 HP Freq", 4, 127, Delay},
    {"DLY %1 Pan", 4, 135, Delay},
    {"Delay Buffer Length", 1, 142, Delay},
    {"Feedback Amount", 1, 101, Feedback},
    {"Feedback Tune", 1, 102, Feedback},
    {"LFO %1 Freq.", 4, 143, Lfo, 1},
    {"LFO %1 Freq Sync", 4, 147, Lfo, 1},
    {"LFO %1 Shape", 4, 151, Lfo, 1},
    {"LFO %1 Amount", 4, 155, Lfo, 1},
    {"LFO %1 Destination", 4, 159, Lfo, 1},
    {"LFO %1 Sync", 4, 163, Lfo, 1},
    {"LFO %1 Note Reset", 4, 167, Lfo, 1},
    {"LFO %1 Slew", 4, 171, Lfo, 1},
    {"LFO %1 Phase", 4, 175, Lfo, 1},
    {"Mod %1 Source", 16, 226, Modulation},
    {"Mod %1 Amount", 16, 242, Modulation},
    {"Mod %1 Destination", 16, 258, Modulation},
    {"Arp Mode", 1, 281, Arpeggiator},
    {"Arp Range", 1, 282, Arpeggiator},
    {"Arp On/Off", 1, 283, Arpeggiator},
    {"Arp Auto Latch", 1, 284, Arpeggiator},
    {"Arp Repeats", 1, 286, Arpeggiator},
    {"BPM", 1, 276, Clock},
    {"Clock Devide", 1, 285, Clock},
    {"Seq Notes On/Off", 1, 398, Sequencer},
    {"Seq Dest. Track %1", 15, 399, Sequencer, 0, 2},
    {"Seq Length", 1, 414, Sequencer},
    {"Seq Play Mode", 1, 415, Sequencer},
    {"Seq Direction", 1, 416, Sequencer},
    {"Seq On/Off", 1, 417, Sequencer},
    {"Seq Play Source", 1, 418, Sequencer},
    {"Seq Env Trig / Step", 1, 419, Sequencer},
    {"Seq Restart", 1, 421, Sequencer},
    {"ExtIn Input Level", 1, 41, ExternalIn},
    {"ExtIn Input Gain", 1, 42, ExternalIn},
    {"ExtIn Gate Thresh.", 1, 43, ExternalIn},
    {"ExtIn Env FOL Atk", 1, 83, ExternalIn},
    {"ExtIn Env FOL Rel", 1, 84, ExternalIn},
    {"Key Mode", 1, 277, Miscellaneous},
    {"Retrigger", 1, 278, Miscellaneous},
    {"Gate Source", 1, 279, Miscellaneous},
    {"P. B. Range Up", 1, 74, Miscellaneous},
    {"P. B. Range Dn", 1, 75, Miscellaneous},
};

// One row per name character, added after all fixed runs.
constexpr int NameCharacters = 20;
// Byte of the first name character; the n-th name row (n from 1) uses byte 377 + n, so the rows
// cover bytes 378 to 397.
constexpr int FirstNameByte = 378;

} // namespace

// rows_ is only appended to here, so row indices start at 0 only if it is empty on entry.
void BreedingTable::buildTable()
{
    // Rows keep the order in which they are appended, and that position is the row index used
    // everywhere else.
    const auto append = [this](const QString& desc, int param, int group) { rows_.push_back(Row{desc, param, group}); };
    for (const Run& run : fixedRows) {
        const QString pattern = QString::fromLatin1(run.desc);
        for (int k = 0; k < run.count; ++k) {
            // A run without "%1" repeats its text for every row; each such run in this table has a
            // count of 1.
            const QString desc = pattern.contains(QLatin1String("%1"))
                                     ? pattern.arg(run.firstNumber + k)
                                     : pattern;
            // Row k of a run uses byte param + k and group group + k * groupStep.
            append(desc, run.param + k, run.group + k * run.groupStep);
        }
    }
    // Set before the name rows are added, so every name-character row lies past the breedable
    // range.
    lastBreedableRow_ = int(rows_.size()) - 1;
    // Gives "Name Char. 1" on byte 378 through "Name Char. 20" on byte 397.
    for (int n = 1; n <= NameCharacters; ++n)
        append(QStringLiteral("Name Char. %1").arg(n), FirstNameByte - 1 + n, NameCharacter);
    // Index of the final row, the last name character.
    lastRow_ = int(rows_.size()) - 1;
}
