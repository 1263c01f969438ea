/*
 * Holds the constant description of each program byte, built on first use by four row passes, and
 * answers lookups by offset, by NRPN number through a reverse map derived from that table, and by
 * group code for titles. Each lookup keeps its data in a function-local static, so building the
 * reverse map also builds the table. Input out of range gives nullptr, offset 0 or an empty title.
 */
#include "params/ParameterMap.h"

#include "params/ParamRows.h"

#include <array>

namespace ParameterMap {

namespace {

// Codes without an entry keep an empty title, e.g. GroupUnused, GroupSeqSteps and GroupNameChar,
// while GroupSeqSettings and GroupSeqHeading share one. Each listed code indexes the array
// directly, so it must stay at most GroupTitleUpper.
std::array<QString, GroupTitleUpper + 1> groupNames()
{
    std::array<QString, GroupTitleUpper + 1> grpName;
    static constexpr struct {
        ParamGroup code;
        const char* title;
    } titles[] = {
        {GroupOscillators, "OSCILLATORS"},
        {GroupAmplifier, "VOLTAGE CONTROLLED AMPLIFIER"},
        {GroupCharacter, "CHARACTER"},
        {GroupFilterRoute, "FILTER ROUTE"},
        {GroupFilter1, "FILTER 1 : LOW PASS"},
        {GroupFilter2, "FILTER 2 : STATE VARIABLE"},
        {GroupFeedback, "FEEDBACK"},
        {GroupDelay, "DELAY"},
        {GroupLfo, "LOW FREQUENCY OSCILLATORS"},
        {GroupEnvelope4, "ENVELOPE 4"},
        {GroupEnvelope5, "ENVELOPE 5"},
        {GroupModulation, "MODULATION"},
        {GroupDistortion, "DISTORTION"},
        {GroupArpeggiator, "ARPEGGIATOR"},
        {GroupSliders, "SLIDERS"},
        {GroupExternalIn, "EXTERNAL IN"},
        {GroupSeqSettings, "STEP SEQUENCER"},
        {GroupMiscellaneous, "MISCELLANEOUS"},
        {GroupSeqHeading, "STEP SEQUENCER"},
        {GroupOscillator1, "OSCILLATOR 1"},
        {GroupOscillator2, "OSCILLATOR 2"},
        {GroupOscillator3, "OSCILLATOR 3"},
        {GroupOscillator4, "OSCILLATOR 4"},
        {GroupLfo1, "LFO 1"},
        {GroupLfo2, "LFO 2"},
        {GroupLfo3, "LFO 3"},
        {GroupLfo4, "LFO 4"},
        {GroupGlide, "GLIDE"},
        {GroupMixer, "MIXER"},
        {GroupClock, "CLOCK"},
    };
    for (const auto& t : titles)
        grpName[t.code] = QString::fromLatin1(t.title);
    return grpName;
}

detail::ParamTable buildTable()
{
    detail::ParamTable table;
    detail::constructOscillatorRows(table);
    detail::constructVoiceRows(table);
    detail::constructModulationRows(table);
    detail::constructSeqRows(table);
    return table;
}

// Built once on the first call; the reference stays valid until the program ends, which entries
// that only point at their description rely on.
const detail::ParamTable& table()
{
    static const detail::ParamTable built = buildTable();
    return built;
}

std::array<int, NrpnUpper + 1> buildReverseMap()
{
    // Zero-initialised, so a number no entry claims maps to offset 0; negative numbers are
    // skipped.
    std::array<int, NrpnUpper + 1> pamp{};
    // Ascending offsets: a number claimed twice ends with the higher offset, so 858-877 stay
    // with the sequencer steps rather than the name characters.
    for (int n = 0; n < EntryUpper; ++n) {
        const int k = table()[n].nrpnNumber;
        if (k >= 0 && k <= NrpnUpper)
            pamp[k] = n;
    }
    // The slider latches at 375 and 376 both carry number 0 and leave pamp[0] at 376 after the
    // loop; this puts number 0 back on offset 0.
    pamp[0] = 0;
    return pamp;
}

} // namespace

namespace detail {

void applyRows(ParamTable& table, const ParamRow* rows, int count)
{
    // Each row writes at its own offset, so a later row for the same offset replaces an earlier
    // one. A reserved row keeps only offset, group, caption and range; its kind, style, place and
    // NRPN number are not used.
    for (int i = 0; i < count; ++i) {
        const ParamRow& r = rows[i];
        const QString caption = QString::fromLatin1(r.caption);
        // Every control sits 16 pixels above its table row.
        table[r.offset] = r.reserved
            ? ParamDescription::hidden(r.offset, r.group, caption, r.min, r.max)
            : ParamDescription::shown(r.offset, r.group, caption,
                               QRect(r.place.left, r.place.top - 16, r.place.width, r.place.height),
                               r.min, r.max, r.kind, r.style, r.nrpn);
    }
}

} // namespace detail

const ParamDescription* description(int n)
{
    if (n < 0 || n >= EntryUpper)
        return nullptr;
    return &table()[n];
}

int offsetOfNrpn(int k)
{
    static const std::array<int, NrpnUpper + 1> pamp = buildReverseMap();
    if (k < 0 || k > NrpnUpper)
        return 0;
    return pamp[k];
}

QString groupTitle(int c)
{
    static const std::array<QString, GroupTitleUpper + 1> grpName = groupNames();
    if (c < 0 || c > GroupTitleUpper)
        return QString();
    return grpName[c];
}

bool sendsNrpn(int offset)
{
    const ParamDescription* e = description(offset);
    if (!e)
        return false;
    // Name characters carry numbers 858-877 but are refused here by their group. By contrast,
    // offset 375 has number 0 and is refused by the last test.
    if (e->groupCode == GroupNameChar)
        return false;
    if (e->nrpnNumber < 0 || e->nrpnNumber > 16383)
        return false;
    // Number 0 belongs to offset 0 only; everywhere else it means "no number".
    return e->nrpnNumber != 0 || offset == 0;
}

} // namespace ParameterMap
