/*
 * Holds one constant row per oscillator-section program byte, and constructOscillatorRows passes
 * the whole array to applyRows to fill the matching entries of a ParamTable. Each offset from 0 to
 * 75 has one row, in ascending order. Twelve of them, 20-23 and 64-71, are reserved rows in
 * GroupUnused with a 0-0 range and no NRPN or panel place. Each shown row carries an NRPN, a
 * range, a control kind and a display style, and ParameterMap::valueText later turns a value into
 * text by that style; a Fine byte of 0 with StyleMinus50, for example, reads -50.
 */
#include "params/ParamRows.h"
#include "params/ParameterMap.h"

// Program bytes 0-75: the four oscillators, the sub-oscillator, the external input's level,
// gain and gate, glide and the pitch-bend ranges.
namespace ParameterMap {

namespace {

using detail::shownRow;
using detail::reservedRow;

// Offset, NRPN, group, caption, min, max, kind, style, {left, top, width, height} on the panel.
// Per oscillator k (1-4) a parameter's bytes are consecutive, its NRPN steps by 18 and its row
// on the panel by 74 pixels.
constexpr detail::ParamRow kOscillatorRows[] = {
    shownRow(0, 0, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 40, 65, 65}),
    shownRow(1, 18, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 114, 65, 65}),
    shownRow(2, 36, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 188, 65, 65}),
    shownRow(3, 54, GroupOscillators, "Pitch", 0, 120, KindKnob, StyleKey, {0, 262, 65, 65}),
    shownRow(4, 1, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 40, 65, 65}),
    shownRow(5, 19, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 114, 65, 65}),
    shownRow(6, 37, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 188, 65, 65}),
    shownRow(7, 55, GroupOscillators, "Fine", 0, 100, KindKnob, StyleMinus50, {68, 262, 65, 65}),
    shownRow(8, 2, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 40, 61, 65}),
    shownRow(9, 20, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 114, 61, 65}),
    shownRow(10, 38, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 188, 61, 65}),
    shownRow(11, 56, GroupOscillators, "Level", 0, 127, KindKnob, StyleNumber, {138, 262, 61, 65}),
    shownRow(12, 3, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 71, 70, 34}),
    shownRow(13, 21, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 145, 70, 34}),
    shownRow(14, 39, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 219, 70, 34}),
    shownRow(15, 57, GroupOscillators, "Shape", 0, 32, KindValueBox, StyleOscShape, {200, 293, 70, 34}),
    shownRow(16, 5, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 71, 64, 34}),
    shownRow(17, 23, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 145, 64, 34}),
    shownRow(18, 41, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 219, 64, 34}),
    shownRow(19, 59, GroupOscillators, "Wave L", 0, 11, KindValueBox, StyleOscWave, {344, 293, 64, 34}),
    reservedRow(20, GroupUnused, "---V_UNUSED_1", 0, 0),
    reservedRow(21, GroupUnused, "---V_UNUSED_2", 0, 0),
    reservedRow(22, GroupUnused, "---V_UNUSED_3", 0, 0),
    reservedRow(23, GroupUnused, "---V_UNUSED_4", 0, 0),
    shownRow(24, 6, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 71, 64, 34}),
    shownRow(25, 24, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 145, 64, 34}),
    shownRow(26, 42, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 219, 64, 34}),
    shownRow(27, 60, GroupOscillators, "Wave R", 0, 11, KindValueBox, StyleOscWave, {412, 293, 64, 34}),
    shownRow(28, 4, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 40, 65, 65}),
    shownRow(29, 22, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 114, 65, 65}),
    shownRow(30, 40, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 188, 65, 65}),
    shownRow(31, 58, GroupOscillators, "Shape Mod", 0, 127, KindKnob, StyleMinus64, {274, 262, 65, 65}),
    shownRow(32, 7, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 40, 65, 65}),
    shownRow(33, 25, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 114, 65, 65}),
    shownRow(34, 43, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 188, 65, 65}),
    shownRow(35, 61, GroupOscillators, "FM", 0, 255, KindKnob, StyleNumber, {480, 262, 65, 65}),
    shownRow(36, 8, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 40, 65, 65}),
    shownRow(37, 26, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 114, 65, 65}),
    shownRow(38, 44, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 188, 65, 65}),
    shownRow(39, 62, GroupOscillators, "AM", 0, 255, KindKnob, StyleNumber, {548, 262, 65, 65}),
    shownRow(40, 72, GroupOscillators, "Osc 1 Sub", 0, 127, KindKnob, StyleNumber, {868, 40, 65, 65}),
    shownRow(41, 311, GroupExternalIn, "Input Level", 0, 127, KindKnob, StyleNumber, {10, 40, 65, 65}),
    shownRow(42, 312, GroupExternalIn, "Input Gain", 0, 127, KindKnob, StyleNumber, {82, 40, 65, 65}),
    shownRow(43, 313, GroupExternalIn, "Gate Thresh.", 0, 127, KindKnob, StyleNumber, {150, 40, 70, 65}),
    shownRow(44, 9, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 40, 65, 65}),
    shownRow(45, 27, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 114, 65, 65}),
    shownRow(46, 45, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 188, 65, 65}),
    shownRow(47, 63, GroupOscillators, "Slop", 0, 127, KindKnob, StyleNumber, {616, 262, 65, 65}),
    shownRow(48, 10, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 40, 65, 65}),
    shownRow(49, 28, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 114, 65, 65}),
    shownRow(50, 46, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 188, 65, 65}),
    shownRow(51, 64, GroupOscillators, "Glide", 0, 127, KindKnob, StyleNumber, {684, 262, 65, 65}),
    shownRow(52, 11, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 43, 95, 20}),
    shownRow(53, 29, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 117, 95, 20}),
    shownRow(54, 47, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 191, 95, 20}),
    shownRow(55, 65, GroupOscillators, "Sync", 0, 1, KindLedButton, StyleOnOff, {752, 265, 95, 20}),
    shownRow(56, 12, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 64, 95, 20}),
    shownRow(57, 30, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 138, 95, 20}),
    shownRow(58, 48, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 212, 95, 20}),
    shownRow(59, 66, GroupOscillators, "Key On/Off", 0, 1, KindLedButton, StyleOnOff, {752, 286, 95, 20}),
    shownRow(60, 13, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 85, 95, 20}),
    shownRow(61, 31, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 159, 95, 20}),
    shownRow(62, 49, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 233, 95, 20}),
    shownRow(63, 67, GroupOscillators, "Note Reset", 0, 1, KindLedButton, StyleOnOff, {752, 307, 95, 20}),
    reservedRow(64, GroupUnused, "---V_OSC_UNUSED_1", 0, 0),
    reservedRow(65, GroupUnused, "---V_OSC_UNUSED_2", 0, 0),
    reservedRow(66, GroupUnused, "---V_OSC_UNUSED_3", 0, 0),
    reservedRow(67, GroupUnused, "---V_OSC_UNUSED_4", 0, 0),
    reservedRow(68, GroupUnused, "---V_OSC_UNUSED_5", 0, 0),
    reservedRow(69, GroupUnused, "---V_OSC_UNUSED_6", 0, 0),
    reservedRow(70, GroupUnused, "---V_OSC_UNUSED_7", 0, 0),
    reservedRow(71, GroupUnused, "--- V_OSC_UNUSED_8", 0, 0),
    shownRow(72, 73, GroupOscillators, "Glide Mode", 0, 3, KindValueBox, StyleGlideMode, {852, 142, 90, 34}),
    shownRow(73, 74, GroupOscillators, "Glide On/Off", 0, 1, KindLedButton, StyleOnOff, {852, 117, 95, 20}),
    shownRow(74, 75, GroupOscillators, "P. B. Range Up", 0, 12, KindValueBox, StylePitchBendRange, {852, 215, 90, 34}),
    shownRow(75, 76, GroupOscillators, "P. B. Range Dn", 0, 24, KindValueBox, StylePitchBendRange, {852, 268, 90, 34}),
};

} // namespace

// Within each oscillator's block of 18 NRPNs the shown numbers run from 0 (Pitch) to 13 (Note
// Reset), but byte order differs from NRPN order, so every row has to state both. For example,
// oscillator 3's Shape Mod is byte 28 + 2 = 30, NRPN 4 + 2 × 18 = 40 and panel top 40 + 2 × 74 =
// 188. Some rows lie outside those blocks: Osc 1 Sub takes NRPN 72, bytes 41-43 belong to
// GroupExternalIn with NRPNs 311-313, and bytes 72-75 use NRPNs 73-76.
void detail::constructOscillatorRows(ParamTable& table)
{
    // Within one oscillator's panel row the three LED buttons stack 21 pixels apart (tops 43, 64
    // and 85 for oscillator 1), and the value boxes sit 31 pixels below the knobs' top. Glide
    // Mode, Glide On/Off and the two pitch-bend ranges appear once, in a single column at left
    // 852, instead of once per oscillator row. FM and AM run 0-255 where most knobs stop at 127,
    // and pitch-bend Up runs 0-12 while Down runs 0-24.
    applyRows(table, kOscillatorRows);
}

} // namespace ParameterMap
