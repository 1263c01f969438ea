#include "params/ParamRows.h"
#include "params/ParameterMap.h"

// Program bytes 398-1023: the step sequencer's settings (group 17) and its steps (group 19).
// Bytes 420, 422-429, 510 and 511 have no entry of their own.
namespace ParameterMap {

namespace {

using detail::shownRow;

// Offset, NRPN, group, caption, min, max, kind, style, {left, top, width, height} on the panel.
// Byte 398 switches the notes of track 0 between 0 (off) and 149 (on); 399-413 are the
// destinations of tracks 1-15.
constexpr detail::ParamRow kSettingsRows[] = {
    shownRow(398, 340, GroupSeqSettings, "Notes On/Off", 0, 149, KindLedButton, StyleNumber, {12, 176, 100, 20}),
    shownRow(399, 341, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 228, 120, 18}),
    shownRow(400, 342, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 256, 120, 18}),
    shownRow(401, 343, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 284, 120, 18}),
    shownRow(402, 344, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 312, 120, 18}),
    shownRow(403, 345, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 340, 120, 18}),
    shownRow(404, 346, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 368, 120, 18}),
    shownRow(405, 347, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 396, 120, 18}),
    shownRow(406, 348, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 424, 120, 18}),
    shownRow(407, 349, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 452, 120, 18}),
    shownRow(408, 350, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 480, 120, 18}),
    shownRow(409, 351, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 508, 120, 18}),
    shownRow(410, 352, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 536, 120, 18}),
    shownRow(411, 353, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 564, 120, 18}),
    shownRow(412, 354, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 592, 120, 18}),
    shownRow(413, 355, GroupSeqSettings, "Seq Destination", 0, 142, KindValueBox, StyleDestination, {64, 620, 120, 18}),
    shownRow(414, 328, GroupSeqSettings, "Seq Length", 0, 1, KindValueBox, StyleSeqLength, {12, 64, 80, 32}),
    shownRow(415, 329, GroupSeqSettings, "Play Mode", 0, 2, KindValueBox, StylePlayMode, {12, 102, 80, 32}),
    shownRow(416, 330, GroupSeqSettings, "Direction", 0, 3, KindValueBox, StyleDirection, {110, 64, 80, 32}),
    shownRow(417, 331, GroupSeqSettings, "On/Off", 0, 1, KindLedButton, StyleOnOff, {12, 40, 70, 20}),
    shownRow(418, 332, GroupSeqSettings, "Play Source", 0, 6, KindValueBox, StylePlaySource, {110, 102, 80, 32}),
    shownRow(419, 333, GroupSeqSettings, "Env Trig / Step", 0, 1, KindLedButton, StyleNumber, {12, 150, 110, 20}),
    shownRow(421, 335, GroupSeqSettings, "Restart", 0, 1, KindLedButton, StyleNumber, {110, 40, 90, 20}),
};

// Seq roles of a step byte (ParamDescription::seqMode).
constexpr int ModeNote = 0;
constexpr int ModeVelocity = 1;
constexpr int ModeSlew = 2;
constexpr int ModeValue = 3;
constexpr int ModeRestMask = 4;
constexpr int ModeResetStep = 5;

// Every control sits 16 pixels above its table row.
ParamDescription* stepEntry(detail::ParamTable& table, int offset, int nrpn, const QString& caption,
                     int left, int top, int width, int height)
{
    ParamDescription* e = &table[offset];
    *e = ParamDescription::shown(offset, GroupSeqSteps, caption,
                                 QRect(left, top - 16, width, height), 0, 255, KindValueBox,
                                 StyleNumber, nrpn);
    return e;
}

void setSeqFields(ParamDescription* e, int track, int mode, int index)
{
    e->seqTrack = track;
    e->seqMode = mode;
    e->seqIndex = index;
}

QString numbered(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

} // namespace

void detail::constructSeqRows(ParamTable& table)
{
    applyRows(table, kSettingsRows);

    // Slews of the note track, one per step of the 32-step layout.
    for (int s = 0; s <= 31; ++s)
        setSeqFields(stepEntry(table, 430 + s, 372 + s, QStringLiteral("Seq 1 Slew"), 1000, 30 * s + 40,
                               100, 30),
                     0, ModeSlew, s);

    // Reset step of each track.
    for (int t = 0; t <= 15; ++t) {
        ParamDescription* e = stepEntry(table, 462 + t, 356 + t, numbered("Seq Reset", t + 1), 1000,
                                  30 * t + 40, 100, 30);
        e->seqTrack = t;
        e->seqMode = ModeResetStep;
    }

    // Rest masks: steps 1-8 at 478 + t, steps 9-16 at 494 + t (bit 0 = first step of the eight).
    for (int t = 0; t <= 15; ++t)
        setSeqFields(stepEntry(table, 478 + t, 404 + t, numbered("Seq Rst Flag", t + 1), -100, -100, 10, 10),
                     t, ModeRestMask, t);
    for (int t = 0; t <= 15; ++t)
        setSeqFields(stepEntry(table, 494 + t, 420 + t, numbered("Seq Rst Flag", t + 1), -100, -100, 10, 10),
                     t, ModeRestMask, t);

    // Step values: notes on track 0, values on tracks 1-15. The NRPN of a step byte is its offset.
    for (int t = 0; t <= 15; ++t) {
        const QString prefix = QStringLiteral("Seq %1 Step ").arg(t + 1);
        for (int s = 0; s <= 15; ++s) {
            const int offset = 512 + 16 * t + s;
            setSeqFields(stepEntry(table, offset, offset, prefix + QString::number(s + 1), 1000,
                                   30 * s + 40, 100, 30),
                         t, t == 0 ? ModeNote : ModeValue, s);
        }
    }

    // Second step bytes: velocity on track 0, slew on tracks 1-15; bit 7 is the tie flag.
    for (int t = 0; t <= 15; ++t) {
        const QString prefix = t == 0 ? QStringLiteral("Seq 1 Vel ")
                                      : QStringLiteral("Seq %1 Slew ").arg(t + 1);
        for (int s = 0; s <= 15; ++s) {
            const int offset = 768 + 16 * t + s;
            setSeqFields(stepEntry(table, offset, offset, prefix + QString::number(s + 1), 1000,
                                   30 * s + 40, 100, 30),
                         t, t == 0 ? ModeVelocity : ModeSlew, s);
        }
    }
}

} // namespace ParameterMap
