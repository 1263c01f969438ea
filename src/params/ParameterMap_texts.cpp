/*
 * Turns a stored parameter value into the text its control shows, chosen by the display style.
 * Most styles index a fixed list through fromList, which answers an empty QString for a value
 * outside the list. Other styles shift the number, add a unit or use hand-written pitch-bend
 * wording, and destinations, sources and note names come from other functions. valueText is the
 * dispatcher, and the per-list functions such as oscShapeText can also be called directly.
 */
#include "params/ParameterMap.h"

#include "controls/NoteNames.h"

#include <iterator>

// Value texts by display style. An empty text means the value has no text in that style; value
// menus end their list there.
namespace ParameterMap {

namespace {

// N comes from the array's own type, so each list's length is its valid range:
// fromList(kGlideMode, 3) gives "FixTime A", while 4 or -1 give an empty text.
template <std::size_t N>
QString fromList(const char* const (&list)[N], int value)
{
    if (value < 0 || value >= static_cast<int>(N))
        return QString();
    return QString::fromLatin1(list[value]);
}

// Plain decimal; computed wide so no value a caller passes can overflow.
QString number(long long value)
{
    return QString::number(value);
}

// 33 entries, so indices 0-32 match the 0-32 range of the Shape rows; a Shape byte of 5 reads
// "Sine".
constexpr const char* kOscShape[] = {
    "Off", "Sawtooth", "Super Saw", "Pulse", "Triangle", "Sine", "Tines", "Mellow", "Church",
    "Muted", "Nasal", "Boing", "Gothic", "Ahhh", "Shrill", "Ohhhh", "Buzzzz", "Meh",
    "Super Tines", "Super Mellow", "Super Church", "Super Muted", "Super Nasal", "Super Boing",
    "Super Gothic", "Super Ahhh", "Super Shrll", "Super Ohhh", "SuperBuzzz", "SuperMeh",
    "Red Noise", "White Noise", "Violet Noise"};
// Entries 0-11 repeat kOscShape's entries 6-17, so a Wave value w reads the same as shape w + 6.
// The twelve entries fit the 0-11 range of the Wave L and Wave R rows.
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
// Seven entries cover Play Source's 0-6 range, just as kPlayMode's three and kDirection's four
// entries cover those rows' ranges.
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

QString oscShapeText(int value) { return fromList(kOscShape, value); }
QString oscWaveText(int value) { return fromList(kOscWaveLR, value); }
QString glideModeText(int value) { return fromList(kGlideMode, value); }
QString delayTimeSyncText(int value) { return fromList(kDlyTmSync, value); }
QString lfoShapeText(int value) { return fromList(kLfoShape, value); }
QString lfoFreqSyncText(int value) { return fromList(kLfoFrqSync, value); }
QString keyAssignText(int value) { return fromList(kKeyAssign, value); }
QString arpModeText(int value) { return fromList(kArpMode, value); }
QString arpTimeSigText(int value) { return fromList(kArpTimeSig, value); }
QString gateSourceText(int value) { return fromList(kGateSource, value); }
QString playModeText(int value) { return fromList(kPlayMode, value); }
QString playSourceText(int value) { return fromList(kPlaySource, value); }

// Pitch-bend Up bytes range 0-12 and Down bytes 0-24, so each of those values gets a text; a value
// below 0 or above 24 falls through to an empty text.
QString pitchBendRangeText(int value)
{
    if (value == 0)
        return QStringLiteral("OFF");
    // 12 is left out here so that it reaches the octave wording; a value of 7 gives "7 Semitones".
    if ((value > 0 && value < 12) || (value > 12 && value < 24))
        return number(value) + QStringLiteral(" Semitones");
    if (value == 12)
        return QStringLiteral("1 Octave");
    if (value == 24)
        return QStringLiteral("2 Octaves");
    return QString();
}

// StyleNumber, StyleBpm and the offset styles format any value, so a StyleNumber value of 300
// still reads "300". The list styles answer an empty text outside their lists.
QString valueText(DisplayStyle style, int value)
{
    switch (style) {
    case StyleNumber:
        return number(value);
    case StyleArpMode:
        return arpModeText(value);
    case StyleArpRange:
        return fromList(kArpRange, value);
    case StyleArpRepeats:
        // Only values below 4 read as numbers, so 4 and up give an empty text, while a negative
        // value still prints as itself.
        return value < 4 ? number(value) : QString();
    case StyleArpTimeSig:
        return arpTimeSigText(value);
    case StyleBpm:
        // No range check: a byte of 120 reads "120 bpm".
        return number(value) + QStringLiteral(" bpm");
    case StyleDestination:
        return destinationText(value);
    case StyleDelayTimeSync:
        return delayTimeSyncText(value);
    case StyleGlideMode:
        return glideModeText(value);
    case StyleLfoFreqSync:
        return lfoFreqSyncText(value);
    case StyleLfoShape:
        return lfoShapeText(value);
    case StyleOnOff:
        return fromList(kOnOff, value);
    case StyleKey:
        // Pitch bytes 0-120 are shown as note names from NoteNames::noteName.
        return QString::fromLatin1(NoteNames::noteName(value));
    case StyleOscShape:
        return oscShapeText(value);
    case StyleOscWave:
        return oscWaveText(value);
    case StylePitchBendRange:
        return pitchBendRangeText(value);
    case StyleSources:
        return sourceText(value);
    case StyleKeyAssign:
        return keyAssignText(value);
    case StyleVoices:
        return fromList(kVoices, value);
    case StyleMinus127:
        return number(static_cast<long long>(value) - 127);
    case StyleMinus50:
        // Fine's 0-100 range reads as -50 to 50.
        return number(static_cast<long long>(value) - 50);
    case StyleMinus64:
        // Shape Mod's 0-127 range reads as -64 to 63, with 64 reading 0.
        return number(static_cast<long long>(value) - 64);
    case StyleGateSource:
        return gateSourceText(value);
    case StyleSerialParallel:
        // The two numbers always add up to 127: a byte of 27 reads "S: 100 P: 27", and 127 reads
        // "S: 0 P: 127".
        return QStringLiteral("S: ") + number(127 - static_cast<long long>(value)) + QStringLiteral(" P: ") + number(value);
    case StyleFilterRoute:
        return fromList(kFilterRoute, value);
    case StyleBufferLength:
        return fromList(kBufferLength, value);
    case StylePlayMode:
        return playModeText(value);
    case StylePlaySource:
        return playSourceText(value);
    case StyleDirection:
        return fromList(kDirection, value);
    case StyleSeqLength:
        return fromList(kSeqLength, value);
    default: // StyleNoText, StyleNoText18 and every undefined style have no texts
        return QString();
    }
}

} // namespace ParameterMap
