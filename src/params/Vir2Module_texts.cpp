/*
 * Turns a display style and a value into the text a control shows, or an empty text where the
 * style has none for that value. Fixed word lists are read through fromList, which returns empty
 * outside the list. Computed styles are built in place: numbers, offsets, bpm, pitch-bend ranges
 * and the serial/parallel split. SndValDes is the single switch from style to text. The ValDes_
 * functions are the per-style lookups it and other callers use.
 */
#include "params/Vir2Module.h"

#include "controls/CaptionModule.h"

#include <iterator>

// Value texts by display style. An empty text means the value has no text in that style; value
// menus end their list there.
namespace Vir2Module {

namespace {

// N is the list's length, taken from the array type, so each lookup is bounded by its own list.
template <std::size_t N>
QString fromList(const char* const (&list)[N], int value)
{
    // A negative value or one at N or above gives an empty text. For kGlideMode N = 4, so value 4
    // is empty and the glide-mode menu lists 0-3.
    if (value < 0 || value >= static_cast<int>(N))
        return QString();
    return QString::fromLatin1(list[value]);
}

// Plain decimal; computed wide so no value a caller passes can overflow.
QString number(long long value)
{
    return QString::number(value);
}

// 33 texts, matching the Shape range 0-32 of the oscillator rows.
constexpr const char* kOscShape[] = {
    "Off", "Sawtooth", "Super Saw", "Pulse", "Triangle", "Sine", "Tines", "Mellow", "Church",
    "Muted", "Nasal", "Boing", "Gothic", "Ahhh", "Shrill", "Ohhhh", "Buzzzz", "Meh",
    "Super Tines", "Super Mellow", "Super Church", "Super Muted", "Super Nasal", "Super Boing",
    "Super Gothic", "Super Ahhh", "Super Shrll", "Super Ohhh", "SuperBuzzz", "SuperMeh",
    "Red Noise", "White Noise", "Violet Noise"};
// 12 texts, matching the Wave L and Wave R range 0-11.
constexpr const char* kOscWaveLR[] = {"Tines", "Mellow", "Church", "Muted",  "Nasal",  "Boing",
                                      "Gothic", "Ahhh", "Shrill", "Ohhhh", "Buzzzz", "Meh"};
constexpr const char* kGlideMode[] = {"FixRate", "FixRate A", "FixTime", "FixTime A"};
constexpr const char* kDlyTmSync[] = {"64th", "32nd",        "32nd.", "16th", "16th.", "8th",
                                      "8th.", "1/4", "Dotted 1/4.", "1/2",  "1/2.",  "Whole"};
constexpr const char* kLfoShape[] = {"Triangle", "Rev. Sawtooth", "Sawtooth", "Square",
                                     "Pulse 1",  "Pulse 2",       "Pulse 3",  "Random"};
constexpr const char* kLfoFrqSync[] = {"32 Qrtr",  "16 Qrtr",  "8 Qrtr",    "6 Qrtr",
                                       "4 Qrtr",   "3 Qrtr ",  "1/2 Note",  "Qrtr Dot",
                                       "1 Qrtr",   "Qrtr Trip", "8th",      "8th Trip",
                                       "16th",     "16th Trip", "32nd",     "32nd Trip"};
constexpr const char* kKeyAssign[] = {"Low Note", "High Note", "Last Note", "Paraphonic"};
constexpr const char* kArpMode[] = {"Up", "Down", "Up + Down", "Assign", "Random"};
constexpr const char* kArpTimeSig[] = {"Half Note",      "Quarter Note",    "1/8",
                                       "1/8 Half Swing", "1/8 Full Swing",  "1/8 Triplet",
                                       "1/16",           "1/16 Half Swing", "1/16 Full Swing",
                                       "1/16 Triplet",   "1/32"};
constexpr const char* kGateSource[] = {"Keyboard", "Ext Audio", "CV 1", "CV 2", "CV 3", "CV 4"};
constexpr const char* kPlayMode[] = {"Normal", "Step", "Play Once"};
constexpr const char* kPlaySource[] = {"Sequencer", "Key", "Ext In", "CV 1",
                                       "CV 2",      "CV 3", "CV 4"};
constexpr const char* kArpRange[] = {"1 Octave", "2 Octaves", "3 Octaves"};
constexpr const char* kOnOff[] = {"ON", "OFF"};
constexpr const char* kVoices[] = {"1 Voice", "All Voices"};
constexpr const char* kFilterRoute[] = {"Flt 1", "Filt 2", " F1 + F2", "Osc Split"};
constexpr const char* kBufferLength[] = {"Long", "Short"};
constexpr const char* kDirection[] = {"Forward", "Reverse", "PingPong", "Random"};
constexpr const char* kSeqLength[] = {"16 x 16", "32 x 8"};

} // namespace

QString ValDes_OscShape(int value) { return fromList(kOscShape, value); }
QString ValDes_OscWaveLR(int value) { return fromList(kOscWaveLR, value); }
QString ValDes_GlideMode(int value) { return fromList(kGlideMode, value); }
QString ValDes_DlyTmSync(int value) { return fromList(kDlyTmSync, value); }
QString ValDes_LfoShape(int value) { return fromList(kLfoShape, value); }
QString ValDes_LfoFrqSync(int value) { return fromList(kLfoFrqSync, value); }
QString ValDes_uKeyAss(int value) { return fromList(kKeyAssign, value); }
QString ValDes_arpmode(int value) { return fromList(kArpMode, value); }
QString ValDes_arpTimeSig(int value) { return fromList(kArpTimeSig, value); }
QString ValDes_GateSource(int value) { return fromList(kGateSource, value); }
QString ValDes_PlayMode(int value) { return fromList(kPlayMode, value); }
QString ValDes_PlaySource(int value) { return fromList(kPlaySource, value); }

// Value 0 reads "OFF", 12 reads "1 Octave" and 24 reads "2 Octaves". Values 1-11 and 13-23 read,
// for example, "7 Semitones".
QString ValDes_PitchBR(int value)
{
    if (value == 0)
        return QStringLiteral("OFF");
    if ((value > 0 && value < 12) || (value > 12 && value < 24))
        return number(value) + QStringLiteral(" Semitones");
    if (value == 12)
        return QStringLiteral("1 Octave");
    if (value == 24)
        return QStringLiteral("2 Octaves");
    // Negative values and values above 24 have no text, so this style's menu ends after 24.
    return QString();
}

// Styles that point to a list end their texts at the list's length. Number-based styles give a
// text for every value, so only their entry's range limits them.
QString SndValDes(int style, int value)
{
    switch (style) {
    case StyleNumber:
        // Gives a text for every value, so a menu of this style runs on to the 0-100 cap of
        // ParameterMenu.
        return number(value);
    case StyleArpMode:
        return ValDes_arpmode(value);
    case StyleArpRange:
        return fromList(kArpRange, value);
    case StyleArpRepeats:
        // Values below 4 read as their number and 4 ends the repeats menu, matching the Repeats
        // range 0-3.
        return value < 4 ? number(value) : QString();
    case StyleArpTimeSig:
        return ValDes_arpTimeSig(value);
    case StyleBpm:
        return number(value) + QStringLiteral(" bpm");
    case StyleDestination:
        return ValDes_Destination(value);
    case StyleDelayTimeSync:
        return ValDes_DlyTmSync(value);
    case StyleGlideMode:
        return ValDes_GlideMode(value);
    case StyleLfoFreqSync:
        return ValDes_LfoFrqSync(value);
    case StyleLfoShape:
        return ValDes_LfoShape(value);
    case StyleOnOff:
        return fromList(kOnOff, value);
    case StyleKey:
        return QString::fromLatin1(CaptionModule::KeyListCol(value));
    case StyleOscShape:
        return ValDes_OscShape(value);
    case StyleOscWave:
        return ValDes_OscWaveLR(value);
    case StylePitchBendRange:
        return ValDes_PitchBR(value);
    case StyleSources:
        return ValDes_Sources(value);
    case StyleKeyAssign:
        return ValDes_uKeyAss(value);
    case StyleVoices:
        return fromList(kVoices, value);
    case StyleMinus127:
        // The value is widened before 127 is subtracted. For example, 0 reads -127 and 254 reads
        // 127.
        return number(static_cast<long long>(value) - 127);
    case StyleMinus50:
        // Fine's range 0-100 reads -50 to 50, with 50 as the centre.
        return number(static_cast<long long>(value) - 50);
    case StyleMinus64:
        // Shape Mod's range 0-127 reads -64 to 63.
        return number(static_cast<long long>(value) - 64);
    case StyleGateSource:
        return ValDes_GateSource(value);
    case StyleSerialParallel:
        // The two parts always add up to 127. For example, value 100 reads "S: 27 P: 100".
        return QStringLiteral("S: ") + number(127 - static_cast<long long>(value)) + QStringLiteral(" P: ") + number(value);
    case StyleFilterRoute:
        return fromList(kFilterRoute, value);
    case StyleBufferLength:
        return fromList(kBufferLength, value);
    case StylePlayMode:
        return ValDes_PlayMode(value);
    case StylePlaySource:
        return ValDes_PlaySource(value);
    case StyleDirection:
        return fromList(kDirection, value);
    case StyleSeqLength:
        return fromList(kSeqLength, value);
    default: // StyleNoText, StyleNoText18 and every undefined style have no texts
        return QString();
    }
}

} // namespace Vir2Module
