#include "params/Vir2Module.h"

#include "globals/Globals_Module.h"
#include "midi/MIDI_Module.h"
#include "params/ParamRows.h"
#include "params/QrvVirCont.h"

#include <array>
#include <memory>

namespace Vir2Module {

int DispIndex = 0;

namespace {

std::array<std::unique_ptr<QrvVirCont>, ParVUpper + 1> parV;
std::array<int, PAMPUpper + 1> pamp{};
std::array<QString, GrpNameUpper + 1> grpName;

void setGroupNames()
{
    static constexpr struct {
        int code;
        const char* title;
    } titles[] = {
        {1, "OSCILLATORS"},
        {2, "VOLTAGE CONTROLLED AMPLIFIER"},
        {3, "CHARACTER"},
        {4, "FILTER ROUTE"},
        {5, "FILTER 1 : LOW PASS"},
        {6, "FILTER 2 : STATE VARIABLE"},
        {7, "FEEDBACK"},
        {8, "DELAY"},
        {9, "LOW FREQUENCY OSCILLATORS"},
        {10, "ENVELOPE 4"},
        {11, "ENVELOPE 5"},
        {12, "MODULATION"},
        {13, "DISTORTION"},
        {14, "ARPEGGIATOR"},
        {15, "SLIDERS"},
        {16, "EXTERNAL IN"},
        {17, "STEP SEQUENCER"},
        {18, "MISCELLANEOUS"},
        {20, "STEP SEQUENCER"},
        {51, "OSCILLATOR 1"},
        {52, "OSCILLATOR 2"},
        {53, "OSCILLATOR 3"},
        {54, "OSCILLATOR 4"},
        {61, "LFO 1"},
        {62, "LFO 2"},
        {63, "LFO 3"},
        {64, "LFO 4"},
        {66, "GLIDE"},
        {67, "MIXER"},
        {77, "CLOCK"},
    };
    for (const auto& t : titles)
        grpName[t.code] = QString::fromLatin1(t.title);
}

void buildReverseMap()
{
    // Ascending offsets: a number claimed twice ends with the higher offset, so 858-877 stay
    // with the sequencer steps rather than the name characters.
    for (int n = 0; n < ParVUpper; ++n) {
        const int k = parV[n]->NRPN;
        if (k >= 0 && k <= PAMPUpper)
            pamp[k] = n;
    }
    pamp[0] = 0;
}

} // namespace

namespace detail {

void applyRows(const ParamRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const ParamRow& r = rows[i];
        QrvVirCont* e = ParV(r.offset);
        if (r.reserved)
            e->Reserved(r.offset, r.group, QString::fromLatin1(r.caption), r.min, r.max);
        else
            e->InitializeMe(r.offset, r.group, QString::fromLatin1(r.caption), r.left, r.top,
                            r.width, r.height, r.min, r.max, r.kind, r.style, r.nrpn);
    }
}

} // namespace detail

QrvVirCont* ParV(int n)
{
    if (n < 0 || n > ParVUpper)
        return nullptr;
    return parV[n].get();
}

int PAMP(int k)
{
    if (k < 0 || k > PAMPUpper)
        return 0;
    return pamp[k];
}

QString GrpName(int c)
{
    if (c < 0 || c > GrpNameUpper)
        return QString();
    return grpName[c];
}

void ConstructPar()
{
    // A data byte that arrives before any parameter number then carries 32895, outside the map.
    MIDI_Module::PAR_MSB = 255;
    MIDI_Module::PAR_LSB = 255;
    setGroupNames();
    cons_OSC();
    detail::constructVoiceRows();
    detail::constructModulationRows();
    ConstructSeq();
    Globals_Module::ConstructMain();
}

void Load_P2_Parameters()
{
    // An NRPN value that arrives before any parameter number then names 255 x 128 + 255, which
    // lies outside the map and changes nothing.
    MIDI_Module::PAR_MSB = 255;
    MIDI_Module::PAR_LSB = 255;
    for (int n = 0; n < ParVUpper; ++n)
        parV[n] = std::make_unique<QrvVirCont>();
    parV[ParVUpper].reset();
    ConstructPar();
    ConstructSeq(); // the sequencer rows are described a second time; the result is the same
    buildReverseMap();
}

bool SendsNRPN(int offset)
{
    const QrvVirCont* e = ParV(offset);
    if (!e || offset == ParVUpper)
        return false;
    if (e->Group == GroupNameChar)
        return false;
    if (e->NRPN < 0 || e->NRPN > 16383)
        return false;
    // Number 0 belongs to offset 0 only; everywhere else it means "no number".
    return e->NRPN != 0 || offset == 0;
}

void resetForTests()
{
    for (auto& e : parV)
        e.reset();
    pamp.fill(0);
    for (auto& g : grpName)
        g.clear();
    DispIndex = 0;
    setValueMenuPresenter(nullptr);
    setQrvVirContPainter(nullptr);
}

} // namespace Vir2Module
