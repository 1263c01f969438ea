/*
 * Holds the generator's byte blocks (switches, row exclusions, pad block and parent-pair record)
 * and the small accessors that read and write them. Every write goes through putByte, which
 * ignores out-of-range indices and keeps only the low 8 bits. Every read goes through byteAt,
 * which gives 0 outside the block. The parent-pair setters share one rule: a marker of 0 makes
 * them do nothing, and any other marker is written to byte 99 along with their fields.
 */
#include "generator/GeneratParClass.h"

namespace {

// Parent-pair record layout.
constexpr int NameBytes = 60;
constexpr int MomBankByte = 60;
constexpr int MomProgramByte = 61;
constexpr int DadBankByte = 70;
constexpr int DadProgramByte = 71;
constexpr int FunByte = 80;
constexpr int PercByte = 90;
constexpr int MarkerByte = 99;

// Stores value & 0xFF, so 300 becomes 44; an index outside the block is dropped and the block
// never grows.
void putByte(QByteArray& block, int index, int value)
{
    if (index >= 0 && index < block.size())
        block[index] = char(quint8(value & 0xFF));
}

// Reads the byte as unsigned, 0 to 255.
int byteAt(const QByteArray& block, int index)
{
    return index >= 0 && index < block.size() ? quint8(block.at(index)) : 0;
}

} // namespace

GeneratParClass::GeneratParClass()
    : GF_BUTSET(ButtonBytes, '\0'), GF_FILTER(FilterBytes, '\0'), GF_PADSET(PadBytes, '\0'),
      GF_MOMDAD(MomDadBytes, '\0')
{
    // mh_Kolory is filled after Init_Generator runs, so every entry is black once construction
    // ends.
    Init_Generator();
    mh_Kolory.fill(QColor(0, 0, 0));
}

bool GeneratParClass::included(qint64 row) const
{
    // A filter byte of 0 means the row is bred; set_ParFilter(row, true) stores 1 and so excludes
    // the row.
    return isRow(row) && row < GF_FILTER.size() && GF_FILTER.at(row) == 0;
}

void GeneratParClass::set_ButFilter(int index, bool on) { putByte(GF_BUTSET, index, on ? 1 : 0); }

void GeneratParClass::set_ParFilter(int row, bool on) { putByte(GF_FILTER, row, on ? 1 : 0); }

void GeneratParClass::set_LayerFilter(int index, bool on)
{
    if (index >= 0 && index < int(LAY_F.size()))
        LAY_F[index] = on;
}

void GeneratParClass::default_MOMDAD(int channel) { (void)channel; }

int GeneratParClass::get_MOMDAD_BN_dad() const { return byteAt(GF_MOMDAD, DadBankByte); }
int GeneratParClass::get_MOMDAD_BN_mom() const { return byteAt(GF_MOMDAD, MomBankByte); }
int GeneratParClass::get_MOMDAD_fun() const { return byteAt(GF_MOMDAD, FunByte); }
int GeneratParClass::get_MOMDAD_perc() const { return byteAt(GF_MOMDAD, PercByte); }
int GeneratParClass::get_MOMDAD_PR_dad() const { return byteAt(GF_MOMDAD, DadProgramByte); }
int GeneratParClass::get_MOMDAD_PR_mom() const { return byteAt(GF_MOMDAD, MomProgramByte); }

QByteArray GeneratParClass::get_MOMDAD_name() const
{
    if (GF_MOMDAD.size() < MomDadBytes)
        return QByteArray();
    // Trailing zero bytes are trimmed, so an all-zero name comes back empty while zeros inside the
    // name are kept.
    int last = NameBytes - 1;
    while (last >= 0 && GF_MOMDAD.at(last) == 0)
        --last;
    return GF_MOMDAD.left(last + 1);
}

void GeneratParClass::set_MOMDAD_name(int marker, const QByteArray& name)
{
    if (marker == 0)
        return;
    putByte(GF_MOMDAD, MarkerByte, marker);
    // Names longer than 60 bytes are cut, and shorter ones are padded with zeros so no part of the
    // previous name remains.
    const int n = int(std::min<qsizetype>(name.size(), NameBytes));
    for (int i = 0; i < NameBytes; ++i)
        putByte(GF_MOMDAD, i, i < n ? quint8(name.at(i)) : 0);
}

void GeneratParClass::set_MOMDAD_mom(int marker, int bank, int program)
{
    if (marker == 0)
        return;
    putByte(GF_MOMDAD, MarkerByte, marker);
    putByte(GF_MOMDAD, MomBankByte, bank);
    putByte(GF_MOMDAD, MomProgramByte, program);
}

void GeneratParClass::set_MOMDAD_dad(int marker, int bank, int program)
{
    if (marker == 0)
        return;
    putByte(GF_MOMDAD, MarkerByte, marker);
    putByte(GF_MOMDAD, DadBankByte, bank);
    putByte(GF_MOMDAD, DadProgramByte, program);
}

void GeneratParClass::set_MOMDAD_fun(int marker, int value)
{
    if (marker == 0)
        return;
    putByte(GF_MOMDAD, MarkerByte, marker);
    putByte(GF_MOMDAD, FunByte, value);
}

void GeneratParClass::set_MOMDAD_perc(int marker, int value)
{
    if (marker == 0)
        return;
    putByte(GF_MOMDAD, MarkerByte, marker);
    putByte(GF_MOMDAD, PercByte, value);
}

void GeneratParClass::set_MOMDAD(int marker, const QByteArray& name, int momBank, int momProgram,
                                 int dadBank, int dadProgram, int fun, int perc)
{
    if (marker == 0)
        return;
    // Each part setter writes the marker again, so byte 99 ends up holding the given marker.
    putByte(GF_MOMDAD, MarkerByte, marker);
    set_MOMDAD_name(marker, name);
    set_MOMDAD_mom(marker, momBank, momProgram);
    set_MOMDAD_dad(marker, dadBank, dadProgram);
    set_MOMDAD_fun(marker, fun);
    set_MOMDAD_perc(marker, perc);
}
