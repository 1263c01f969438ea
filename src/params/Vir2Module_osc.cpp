/*
 * Describes program bytes 0-75 as rows of one table, which constructOscillatorRows hands to
 * applyRows in a single pass. The array lists every offset from 0 to 75 exactly once and in order,
 * with R rows filling the unused bytes 20-23 and 64-71. The repeated parameters follow one
 * pattern. Fine for oscillator 3 is byte 4 + 2 = 6, NRPN 1 + 2 × 18 = 37 and top 40 + 2 × 74 =
 * 188. Bytes 40-43 and 72-75 break the pattern with their own numbers: 72, 311-313 and 73-76.
 */
#include "params/ParamRows.h"
#include "params/Vir2Module.h"

// Program bytes 0-75: the four oscillators, the sub-oscillator, the external input's level,
// gain and gate, glide and the pitch-bend ranges.
namespace Vir2Module {

namespace {

using detail::P;
using detail::R;

// Offset, NRPN, group, caption, min, max, kind, style, {left, top, width, height} on the panel.
// Per oscillator k (1-4) a parameter's bytes are consecutive, its NRPN steps by 18 and its row
// on the panel by 74 pixels.
constexpr detail::ParamRow kOscillatorRows[] = {
    P(0, 0, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 40, 65, 65}),
    P(1, 18, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 114, 65, 65}),
    P(2, 36, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 188, 65, 65}),
    P(3, 54, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 262, 65, 65}),
    P(4, 1, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 40, 65, 65}),
    P(5, 19, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 114, 65, 65}),
    P(6, 37, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 188, 65, 65}),
    P(7, 55, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 262, 65, 65}),
    P(8, 2, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 40, 61, 65}),
    P(9, 20, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 114, 61, 65}),
    P(10, 38, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 188, 61, 65}),
    P(11, 56, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 262, 61, 65}),
    P(12, 3, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 71, 70, 34}),
    P(13, 21, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 145, 70, 34}),
    P(14, 39, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 219, 70, 34}),
    P(15, 57, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 293, 70, 34}),
    P(16, 5, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 71, 64, 34}),
    P(17, 23, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 145, 64, 34}),
    P(18, 41, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 219, 64, 34}),
    P(19, 59, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 293, 64, 34}),
    R(20, GroupUnused, "---V_UNUSED_1", 0, 0),
    R(21, GroupUnused, "---V_UNUSED_2", 0, 0),
    R(22, GroupUnused, "---V_UNUSED_3", 0, 0),
    R(23, GroupUnused, "---V_UNUSED_4", 0, 0),
    P(24, 6, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 71, 64, 34}),
    P(25, 24, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 145, 64, 34}),
    P(26, 42, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 219, 64, 34}),
    P(27, 60, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 293, 64, 34}),
    P(28, 4, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 40, 65, 65}),
    P(29, 22, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 114, 65, 65}),
    P(30, 40, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 188, 65, 65}),
    P(31, 58, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 262, 65, 65}),
    P(32, 7, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 40, 65, 65}),
    P(33, 25, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 114, 65, 65}),
    P(34, 43, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 188, 65, 65}),
    P(35, 61, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 262, 65, 65}),
    P(36, 8, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 40, 65, 65}),
    P(37, 26, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 114, 65, 65}),
    P(38, 44, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 188, 65, 65}),
    P(39, 62, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 262, 65, 65}),
    P(40, 72, GroupOscillators, "Osc 1 Sub", 0, 127, KindKnob, StyleNumber, {868, 40, 65, 65}),
    P(41, 311, GroupExternalIn, "Input Level", 0, 127, KindKnob, StyleNumber, {10, 40, 65, 65}),
    P(42, 312, GroupExternalIn, "Input Gain", 0, 127, KindKnob, StyleNumber, {82, 40, 65, 65}),
    P(43, 313, GroupExternalIn, "Gate Thresh.", 0, 127, KindKnob, StyleNumber, {150, 40, 70, 65}),
    P(44, 9, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 40, 65, 65}),
    P(45, 27, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 114, 65, 65}),
    P(46, 45, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 188, 65, 65}),
    P(47, 63, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 262, 65, 65}),
    P(48, 10, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 40, 65, 65}),
    P(49, 28, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 114, 65, 65}),
    P(50, 46, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 188, 65, 65}),
    P(51, 64, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 262, 65, 65}),
    P(52, 11, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 43, 95, 20}),
    P(53, 29, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 117, 95, 20}),
    P(54, 47, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 191, 95, 20}),
    P(55, 65, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 265, 95, 20}),
    P(56, 12, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 64, 95, 20}),
    P(57, 30, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 138, 95, 20}),
    P(58, 48, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 212, 95, 20}),
    P(59, 66, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 286, 95, 20}),
    P(60, 13, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 85, 95, 20}),
    P(61, 31, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 159, 95, 20}),
    P(62, 49, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 233, 95, 20}),
    P(63, 67, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 307, 95, 20}),
    R(64, GroupUnused, "---V_OSC_UNUSED_1", 0, 0),
    R(65, GroupUnused, "---V_OSC_UNUSED_2", 0, 0),
    R(66, GroupUnused, "---V_OSC_UNUSED_3", 0, 0),
    R(67, GroupUnused, "---V_OSC_UNUSED_4", 0, 0),
    R(68, GroupUnused, "---V_OSC_UNUSED_5", 0, 0),
    R(69, GroupUnused, "---V_OSC_UNUSED_6", 0, 0),
    R(70, GroupUnused, "---V_OSC_UNUSED_7", 0, 0),
    R(71, GroupUnused, "--- V_OSC_UNUSED_8", 0, 0),
    P(72, 73, GroupOscillators, "Glide Mode", 0, 3, KindValueBox, StyleGlideMode, {852, 142, 90, 34}),
    P(73, 74, GroupOscillators, "Glide On/Off", 0, 1, KindLedButton, StyleOnOff, {852, 117, 95, 20}),
    P(74, 75, GroupOscillators, "P. B. Range Up", 0, 12, KindValueBox, StylePitchBendRange, {852, 215, 90, 34}),
    P(75, 76, GroupOscillators, "P. B. Range Dn", 0, 24, KindValueBox, StylePitchBendRange, {852, 268, 90, 34}),
};

} // namespace

// Fills the oscillator, sub-oscillator, external input, glide and pitch-bend entries of `table`
// from the 76 rows above, one row per program byte. NRPN numbers do not follow byte order. Shape
// Mod sits at bytes 28-31 but carries NRPN 4, 22, 40 and 58, between Shape (3) and Wave L (5). So
// an NRPN must be read from its row and never computed from the offset.
void detail::constructOscillatorRows(ParamTable& table)
{
    // A row's min and max bound what a value box offers in its menu, and its style selects the
    // value texts. Pitch-bend up (0-12) and down (0-24) share StylePitchBendRange, whose texts run
    // 0-24, so the down range shows every text and the up range stops at "1 Octave". Byte 0 is the
    // one entry whose NRPN 0 is a real parameter number.
    applyRows(table, kOscillatorRows);
}

} // namespace Vir2Module
