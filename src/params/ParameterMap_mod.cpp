/*
 * Fills the description table for program bytes 221-397. applyRows writes the modulation rows, a
 * loop then blanks the unused bytes 287-372, applyRows writes the late rows, and a last loop turns
 * 378-397 into the program name characters. The rows state each byte's kind, range, display style,
 * NRPN number and panel place; applyRows shifts each place up 16 pixels and makes reserved rows
 * hidden. The name loop changes only range, number, caption and group of the entries already in
 * the table, and leaves their other fields as they stood.
 */
#include "params/ParamRows.h"
#include "params/ParameterMap.h"

// Program bytes 221-397: the sixteen modulation slots, distortion, arpeggiator and tempo, key
// mode, retrigger and gate source, the slider latches, the category and the name characters.
namespace ParameterMap::detail {

namespace {

// Offset, NRPN, group, caption, min, max, kind, style, {left, top, width, height} on the panel.
// Modulation slot s (0-15): source 226 + s, amount 242 + s, destination 258 + s, NRPN
// 246 + 4s, 247 + 4s, 248 + 4s; slots 0-7 form the upper row of the panel, 8-15 the lower.
constexpr ParamRow kModulationRows[] = {
    reservedRow(221, GroupUnused, "---V_ENV_UNUSED_1", 0, 0),
    reservedRow(222, GroupUnused, "---V_ENV_UNUSED_2", 0, 0),
    reservedRow(223, GroupUnused, "---V_ENV_UNUSED_3", 0, 0),
    reservedRow(224, GroupUnused, "---V_ENV_UNUSED_4", 0, 0),
    reservedRow(225, GroupUnused, "---V_ENV_UNUSED_5", 0, 0),
    shownRow(226, 246, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {4, 60, 108, 34}),
    shownRow(227, 250, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {123, 60, 108, 34}),
    shownRow(228, 254, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {242, 60, 108, 34}),
    shownRow(229, 258, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {361, 60, 108, 34}),
    shownRow(230, 262, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {480, 60, 108, 34}),
    shownRow(231, 266, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {599, 60, 108, 34}),
    shownRow(232, 270, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {718, 60, 108, 34}),
    shownRow(233, 274, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {837, 60, 108, 34}),
    shownRow(234, 278, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {4, 280, 108, 34}),
    shownRow(235, 282, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {123, 280, 108, 34}),
    shownRow(236, 286, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {242, 280, 108, 34}),
    shownRow(237, 290, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {361, 280, 108, 34}),
    shownRow(238, 294, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {480, 280, 108, 34}),
    shownRow(239, 298, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {599, 280, 108, 34}),
    shownRow(240, 302, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {718, 280, 108, 34}),
    shownRow(241, 306, GroupModulation, "Source", 0, 51, KindValueBox, StyleSources, {837, 280, 108, 34}),
    shownRow(242, 247, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {28, 160, 63, 65}),
    shownRow(243, 251, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {147, 160, 63, 65}),
    shownRow(244, 255, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {266, 160, 63, 65}),
    shownRow(245, 259, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {385, 160, 63, 65}),
    shownRow(246, 263, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {504, 160, 63, 65}),
    shownRow(247, 267, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {623, 160, 63, 65}),
    shownRow(248, 271, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {742, 160, 63, 65}),
    shownRow(249, 275, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {861, 160, 63, 65}),
    shownRow(250, 279, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {28, 380, 63, 65}),
    shownRow(251, 283, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {147, 380, 63, 65}),
    shownRow(252, 287, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {266, 380, 63, 65}),
    shownRow(253, 291, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {385, 380, 63, 65}),
    shownRow(254, 295, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {504, 380, 63, 65}),
    shownRow(255, 299, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {623, 380, 63, 65}),
    shownRow(256, 303, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {742, 380, 63, 65}),
    shownRow(257, 307, GroupModulation, "Amount", 0, 254, KindKnob, StyleMinus127, {861, 380, 63, 65}),
    shownRow(258, 248, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {4, 110, 108, 34}),
    shownRow(259, 252, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {123, 110, 108, 34}),
    shownRow(260, 256, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {242, 110, 108, 34}),
    shownRow(261, 260, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {361, 110, 108, 34}),
    shownRow(262, 264, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {480, 110, 108, 34}),
    shownRow(263, 268, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {599, 110, 108, 34}),
    shownRow(264, 272, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {718, 110, 108, 34}),
    shownRow(265, 276, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {837, 110, 108, 34}),
    shownRow(266, 280, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {4, 330, 108, 34}),
    shownRow(267, 284, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {123, 330, 108, 34}),
    shownRow(268, 288, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {242, 330, 108, 34}),
    shownRow(269, 292, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {361, 330, 108, 34}),
    shownRow(270, 296, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {480, 330, 108, 34}),
    shownRow(271, 300, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {599, 330, 108, 34}),
    shownRow(272, 304, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {718, 330, 108, 34}),
    shownRow(273, 308, GroupModulation, "Destination", 0, 148, KindValueBox, StyleDestination, {837, 330, 108, 34}),
    shownRow(274, 109, GroupDistortion, "Amount", 0, 127, KindKnob, StyleNumber, {23, 72, 65, 65}),
    reservedRow(275, GroupUnused, "  not used Noise Gate", 0, 1),
    shownRow(276, 327, GroupArpeggiator, "BPM", 30, 250, KindKnob, StyleBpm, {18, 64, 70, 70}),
    shownRow(277, 318, GroupMiscellaneous, "Key Mode", 0, 3, KindValueBox, StyleKeyAssign, {76, 50, 80, 34}),
    shownRow(278, 317, GroupMiscellaneous, "Retrigger", 0, 1, KindLedButton, StyleOnOff, {76, 90, 80, 20}),
    shownRow(279, 316, GroupMiscellaneous, "Gate Source", 0, 5, KindValueBox, StyleGateSource, {76, 128, 80, 34}),
    reservedRow(280, GroupUnused, "---M_SOUND_VERSION", 0, 0),
    shownRow(281, 321, GroupArpeggiator, "Mode", 0, 4, KindValueBox, StyleArpMode, {130, 64, 90, 34}),
    shownRow(282, 322, GroupArpeggiator, "Range", 0, 2, KindValueBox, StyleArpRange, {130, 102, 90, 34}),
    shownRow(283, 320, GroupArpeggiator, "On/Off", 0, 1, KindLedButton, StyleOnOff, {12, 40, 90, 20}),
    shownRow(284, 325, GroupArpeggiator, "Auto Latch", 0, 1, KindLedButton, StyleOnOff, {130, 40, 90, 20}),
    shownRow(285, 323, GroupArpeggiator, "Clock Devide", 0, 10, KindValueBox, StyleArpTimeSig, {12, 139, 90, 34}),
    shownRow(286, 324, GroupArpeggiator, "Repeats", 0, 3, KindValueBox, StyleArpRepeats, {130, 139, 90, 34}),
};

// The slider latches are sent to the instrument only inside program dumps: their parameter
// numbers are unknown, and number 0 is oscillator 1's pitch, so they carry none (NRPN 0 on an
// offset other than 0 means "not sent", see sendsNrpn).
constexpr ParamRow kLateRows[] = {
    reservedRow(373, GroupUnused, "---V_DUMMY_MOD_SOURCE", 0, 0),
    reservedRow(374, GroupUnused, "---V_DUMMY_MOD_DEST", 0, 0),
    shownRow(375, 0, GroupSliders, "S1 Latch", 0, 1, KindLedButton, StyleNumber, {128, 38, 80, 20}),
    shownRow(376, 0, GroupSliders, "S2 Latch", 0, 1, KindLedButton, StyleNumber, {128, 58, 80, 20}),
    reservedRow(377, GroupCategory, "Category", 0, 127),
};

} // namespace

void constructModulationRows(ParamTable& table)
{
    applyRows(table, kModulationRows);
    // Bytes 287-372 lie between the two row lists; each becomes hidden with range 0-0 and the
    // caption ---not used.
    for (int n = 287; n <= 372; ++n)
        table[n] = ParamDescription::hidden(n, GroupUnused, QStringLiteral("---not used"), 0, 0);
    // Applied after the blank loop; its offsets 373-377 start where the loop stops, so neither
    // overwrites the other.
    applyRows(table, kLateRows);
    // The twenty characters of the program name: hidden, index 0, group 100. Their numbers
    // 858-877 also belong to sequencer steps, which keep them in the reverse map.
    for (int n = 378; n <= 397; ++n) {
        // Example: byte 378 becomes Name Char 1 with number 858, and byte 397 becomes Name Char 20
        // with number 877, each with range 20-127. Group GroupNameChar keeps sendsNrpn from
        // sending them, whatever their number.
        ParamDescription& e = table[n];
        e.minValue = 20;
        e.maxValue = 127;
        e.nrpnNumber = n + 480;
        e.captionText = QStringLiteral("Name Char ") + QString::number(n - 377);
        e.groupCode = GroupNameChar;
    }
}

} // namespace ParameterMap::detail
