#include "params/ParamRows.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

// Program bytes 221-397: the sixteen modulation slots, distortion, arpeggiator and tempo, key
// mode, retrigger and gate source, the slider latches, the category and the name characters.
namespace Vir2Module::detail {

namespace {

// Offset, NRPN, group, caption, min, max, kind, style, left, top, width, height.
// Modulation slot s (0-15): source 226 + s, amount 242 + s, destination 258 + s, NRPN
// 246 + 4s, 247 + 4s, 248 + 4s; slots 0-7 form the upper row of the panel, 8-15 the lower.
constexpr ParamRow kModulationRows[] = {
    R(221, 0, "---V_ENV_UNUSED_1", 0, 0),
    R(222, 0, "---V_ENV_UNUSED_2", 0, 0),
    R(223, 0, "---V_ENV_UNUSED_3", 0, 0),
    R(224, 0, "---V_ENV_UNUSED_4", 0, 0),
    R(225, 0, "---V_ENV_UNUSED_5", 0, 0),
    P(226, 246, 12, "Source", 0, 51, 0, 17, 4, 60, 108, 34),
    P(227, 250, 12, "Source", 0, 51, 0, 17, 123, 60, 108, 34),
    P(228, 254, 12, "Source", 0, 51, 0, 17, 242, 60, 108, 34),
    P(229, 258, 12, "Source", 0, 51, 0, 17, 361, 60, 108, 34),
    P(230, 262, 12, "Source", 0, 51, 0, 17, 480, 60, 108, 34),
    P(231, 266, 12, "Source", 0, 51, 0, 17, 599, 60, 108, 34),
    P(232, 270, 12, "Source", 0, 51, 0, 17, 718, 60, 108, 34),
    P(233, 274, 12, "Source", 0, 51, 0, 17, 837, 60, 108, 34),
    P(234, 278, 12, "Source", 0, 51, 0, 17, 4, 280, 108, 34),
    P(235, 282, 12, "Source", 0, 51, 0, 17, 123, 280, 108, 34),
    P(236, 286, 12, "Source", 0, 51, 0, 17, 242, 280, 108, 34),
    P(237, 290, 12, "Source", 0, 51, 0, 17, 361, 280, 108, 34),
    P(238, 294, 12, "Source", 0, 51, 0, 17, 480, 280, 108, 34),
    P(239, 298, 12, "Source", 0, 51, 0, 17, 599, 280, 108, 34),
    P(240, 302, 12, "Source", 0, 51, 0, 17, 718, 280, 108, 34),
    P(241, 306, 12, "Source", 0, 51, 0, 17, 837, 280, 108, 34),
    P(242, 247, 12, "Amount", 0, 254, 3, 21, 28, 160, 63, 65),
    P(243, 251, 12, "Amount", 0, 254, 3, 21, 147, 160, 63, 65),
    P(244, 255, 12, "Amount", 0, 254, 3, 21, 266, 160, 63, 65),
    P(245, 259, 12, "Amount", 0, 254, 3, 21, 385, 160, 63, 65),
    P(246, 263, 12, "Amount", 0, 254, 3, 21, 504, 160, 63, 65),
    P(247, 267, 12, "Amount", 0, 254, 3, 21, 623, 160, 63, 65),
    P(248, 271, 12, "Amount", 0, 254, 3, 21, 742, 160, 63, 65),
    P(249, 275, 12, "Amount", 0, 254, 3, 21, 861, 160, 63, 65),
    P(250, 279, 12, "Amount", 0, 254, 3, 21, 28, 380, 63, 65),
    P(251, 283, 12, "Amount", 0, 254, 3, 21, 147, 380, 63, 65),
    P(252, 287, 12, "Amount", 0, 254, 3, 21, 266, 380, 63, 65),
    P(253, 291, 12, "Amount", 0, 254, 3, 21, 385, 380, 63, 65),
    P(254, 295, 12, "Amount", 0, 254, 3, 21, 504, 380, 63, 65),
    P(255, 299, 12, "Amount", 0, 254, 3, 21, 623, 380, 63, 65),
    P(256, 303, 12, "Amount", 0, 254, 3, 21, 742, 380, 63, 65),
    P(257, 307, 12, "Amount", 0, 254, 3, 21, 861, 380, 63, 65),
    P(258, 248, 12, "Destination", 0, 148, 0, 7, 4, 110, 108, 34),
    P(259, 252, 12, "Destination", 0, 148, 0, 7, 123, 110, 108, 34),
    P(260, 256, 12, "Destination", 0, 148, 0, 7, 242, 110, 108, 34),
    P(261, 260, 12, "Destination", 0, 148, 0, 7, 361, 110, 108, 34),
    P(262, 264, 12, "Destination", 0, 148, 0, 7, 480, 110, 108, 34),
    P(263, 268, 12, "Destination", 0, 148, 0, 7, 599, 110, 108, 34),
    P(264, 272, 12, "Destination", 0, 148, 0, 7, 718, 110, 108, 34),
    P(265, 276, 12, "Destination", 0, 148, 0, 7, 837, 110, 108, 34),
    P(266, 280, 12, "Destination", 0, 148, 0, 7, 4, 330, 108, 34),
    P(267, 284, 12, "Destination", 0, 148, 0, 7, 123, 330, 108, 34),
    P(268, 288, 12, "Destination", 0, 148, 0, 7, 242, 330, 108, 34),
    P(269, 292, 12, "Destination", 0, 148, 0, 7, 361, 330, 108, 34),
    P(270, 296, 12, "Destination", 0, 148, 0, 7, 480, 330, 108, 34),
    P(271, 300, 12, "Destination", 0, 148, 0, 7, 599, 330, 108, 34),
    P(272, 304, 12, "Destination", 0, 148, 0, 7, 718, 330, 108, 34),
    P(273, 308, 12, "Destination", 0, 148, 0, 7, 837, 330, 108, 34),
    P(274, 109, 13, "Amount", 0, 127, 3, 0, 23, 72, 65, 65),
    R(275, 0, "  not used Noise Gate", 0, 1),
    P(276, 327, 14, "BPM", 30, 250, 3, 6, 18, 64, 70, 70),
    P(277, 318, 18, "Key Mode", 0, 3, 0, 19, 76, 50, 80, 34),
    P(278, 317, 18, "Retrigger", 0, 1, 1, 12, 76, 90, 80, 20),
    P(279, 316, 18, "Gate Source", 0, 5, 0, 24, 76, 128, 80, 34),
    R(280, 0, "---M_SOUND_VERSION", 0, 0),
    P(281, 321, 14, "Mode", 0, 4, 0, 2, 130, 64, 90, 34),
    P(282, 322, 14, "Range", 0, 2, 0, 3, 130, 102, 90, 34),
    P(283, 320, 14, "On/Off", 0, 1, 1, 12, 12, 40, 90, 20),
    P(284, 325, 14, "Auto Latch", 0, 1, 1, 12, 130, 40, 90, 20),
    P(285, 323, 14, "Clock Devide", 0, 10, 0, 5, 12, 139, 90, 34),
    P(286, 324, 14, "Repeats", 0, 3, 0, 4, 130, 139, 90, 34),
};

// The slider latches are sent to the instrument only inside program dumps: their parameter
// numbers are unknown, and number 0 is oscillator 1's pitch, so they carry none (NRPN 0 on an
// offset other than 0 means "not sent", see SendsNRPN).
constexpr ParamRow kLateRows[] = {
    R(373, 0, "---V_DUMMY_MOD_SOURCE", 0, 0),
    R(374, 0, "---V_DUMMY_MOD_DEST", 0, 0),
    P(375, 0, 15, "S1 Latch", 0, 1, 1, 0, 128, 38, 80, 20),
    P(376, 0, 15, "S2 Latch", 0, 1, 1, 0, 128, 58, 80, 20),
    R(377, 101, "Category", 0, 127),
};

} // namespace

void constructModulationRows()
{
    applyRows(kModulationRows);
    for (int n = 287; n <= 372; ++n)
        ParV(n)->Reserved(n, 0, QStringLiteral("---not used"), 0, 0);
    applyRows(kLateRows);
    // The twenty characters of the program name: hidden, index 0, group 100. Their numbers
    // 858-877 also belong to sequencer steps, which keep them in the reverse map.
    for (int n = 378; n <= 397; ++n) {
        QrvVirCont* e = ParV(n);
        e->Min = 20;
        e->Max = 127;
        e->NRPN = n + 480;
        e->Caption = QStringLiteral("Name Char ") + QString::number(n - 377);
        e->Group = GroupNameChar;
    }
}

} // namespace Vir2Module::detail
