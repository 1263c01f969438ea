/*
 * Builds the built-in banks in code, starting each program from the basic program of
 * InitialProgram. A program's category follows from its position. A Dice seeded by that position
 * sets its oscillator, filter, envelope, LFO and arpeggiator bytes within each parameter's range.
 * The category byte and a 20-byte name are written last. Because the seed depends only on the bank
 * and slot, every call for the same position gives the same bytes, and makeFactoryBanks joins all
 * records bank after bank.
 */
#include "files/FactoryData.h"

#include "model/EditSession.h"
#include "model/InitialProgram.h"

#include <cstdint>

namespace FactoryData {

namespace {

// Short words for the 26 categories, used in the program names.
constexpr const char* kKindWords[26] = {
    "Init",     "Keys",   "Organ",   "Strings", "SoftLead", "BriteLead", "ResLead",
    "Sync",     "SoftBass", "BriteBass", "ResBass", "SubBass", "Brass",   "Instrument",
    "Evolve",   "Motion", "Synth",   "Vox",     "Bells",    "Harmonic",  "Sequence",
    "Perc",     "Noise",  "SoundFX", "Pad",     "Arp"};

// A small deterministic generator, so the built-in banks are the same in every run.
class Dice {
public:
    // The seed is mixed once here; between then steps the state as a linear congruential
    // generator.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // A value in lo..hi inclusive.
    int between(int lo, int hi)
    {
        state_ = state_ * 1664525u + 1013904223u;
        // The low 8 bits of the state are dropped before the modulo; hi must not be below lo, and
        // between(0, 1) picks from two values.
        return lo + int((state_ >> 8) % std::uint32_t(hi - lo + 1));
    }

private:
    std::uint32_t state_;
};

// Only the low 8 bits are stored: 300 would become 44.
void set(QByteArray& record, int offset, int value) { record[offset] = char(quint8(value)); }

// Categories 8-11 are the four bass words, SoftBass to SubBass.
bool isBass(int category) { return category >= 8 && category <= 11; }
// Strings, Evolve, Motion and Pad get the longer amplifier attack and release below.
bool isSlow(int category) { return category == 3 || category == 14 || category == 15 || category == 24; }

} // namespace

QByteArray makeFactoryProgram(int bank, int slot)
{
    QByteArray record = InitialProgram::makeBasicProgram();
    // index runs from 0 to 395 across the four banks.
    const int index = bank * ProgramsPerBank + slot;
    // Category 0 (Init) is never chosen; bank 1 slot 0 has index 99, and 99 % 25 = 24 gives
    // category 25, Arp.
    const int category = 1 + index % 25; // categories 1-25
    Dice dice(std::uint32_t(index) + 1u);

    // Oscillators (pitch 0-120, fine 0-100, level 0-127, shape 0-32).
    set(record, 0, isBass(category) ? 48 : 60);
    set(record, 12, dice.between(1, 8));
    // The order of the dice calls fixes every later value, so one call more or less here changes
    // all the programs after it.
    const bool second = dice.between(0, 1) == 1;
    set(record, 13, second ? dice.between(1, 8) : 0);
    set(record, 9, second ? dice.between(60, 110) : 0);
    static const int kIntervals[4] = {48, 60, 67, 72};
    set(record, 1, kIntervals[dice.between(0, 3)]);
    set(record, 5, dice.between(44, 56));
    set(record, 48, dice.between(0, 20));      // glide 0-127

    // Character (0-127).
    set(record, 76, dice.between(0, 40));      // Air
    set(record, 77, dice.between(0, 60));      // Girth

    // Filter 1 (cutoff 0-164, resonance 0-127) and its envelope (amount 0-254, times 0-127).
    set(record, 91, dice.between(50, 164));
    set(record, 92, dice.between(0, 90));
    set(record, 179, dice.between(127, 220));
    set(record, 194, dice.between(0, 60));
    set(record, 199, dice.between(20, 110));
    set(record, 204, dice.between(0, 127));
    set(record, 209, dice.between(10, 80));

    // Amplifier envelope (0-127).
    set(record, 196, isSlow(category) ? dice.between(40, 100) : dice.between(0, 20));
    set(record, 201, dice.between(30, 127));
    set(record, 206, dice.between(60, 127));
    set(record, 211, isSlow(category) ? dice.between(50, 110) : dice.between(5, 50));

    // LFO 1 rate (0-255), tempo (30-250).
    set(record, 143, dice.between(20, 200));
    set(record, 276, dice.between(90, 150));

    // The arpeggiator programs play their arpeggio (mode 0-4).
    if (category == 25) {
        set(record, 283, 1);
        set(record, 281, dice.between(0, 4));
    }

    set(record, 377, category);
    // Bank 0 slot 4 has category 5 and is named "BriteLead 1-05", padded with spaces to 20 bytes;
    // a longer name would be cut to 20.
    const QByteArray name = QStringLiteral("%1 %2-%3")
                                .arg(QLatin1String(kKindWords[category]))
                                .arg(bank + 1)
                                .arg(slot + 1, 2, 10, QLatin1Char('0'))
                                .toLatin1()
                                .leftJustified(20, ' ', true);
    // The name fills bytes 378 to 397.
    for (int k = 0; k < 20; ++k)
        set(record, 378 + k, quint8(name.at(k)));
    return record;
}

QByteArray makeFactoryBanks()
{
    QByteArray data;
    // The reserve assumes records of 1024 bytes: 4 × 99 × 1024 = 405,504 bytes.
    data.reserve(Banks * ProgramsPerBank * 1024);
    for (int bank = 0; bank < Banks; ++bank) {
        for (int slot = 0; slot < ProgramsPerBank; ++slot)
            data.append(makeFactoryProgram(bank, slot));
    }
    return data;
}

} // namespace FactoryData
