#include "generator/BreedingTable.h"

namespace {

// Parent-pair record layout.
constexpr int NameBytes = 60;
constexpr int MomBankByte = 60;
constexpr int MomProgramByte = 61;
constexpr int DadBankByte = 70;
constexpr int DadProgramByte = 71;
constexpr int ParentModeByte = 80;
constexpr int ParentPercentByte = 90;
constexpr int MarkerByte = 99;

void putByte(QByteArray& block, int index, int value)
{
    if (index >= 0 && index < block.size())
        block[index] = char(quint8(value & 0xFF));
}

int byteAt(const QByteArray& block, int index)
{
    return index >= 0 && index < block.size() ? quint8(block.at(index)) : 0;
}

} // namespace

BreedingTable::BreedingTable()
    : groupSwitches(ButtonBytes, '\0'), rowExclusions(FilterBytes, '\0'), padBlock(PadBytes, '\0'),
      parentPair(MomDadBytes, '\0')
{
    buildTable();
    groupColours.fill(QColor(0, 0, 0));
}

bool BreedingTable::included(qint64 row) const
{
    return isRow(row) && row < rowExclusions.size() && rowExclusions.at(row) == 0;
}

void BreedingTable::setGroupSwitch(int index, bool on) { putByte(groupSwitches, index, on ? 1 : 0); }

void BreedingTable::setRowExcluded(int row, bool on) { putByte(rowExclusions, row, on ? 1 : 0); }

void BreedingTable::resetParentPair(int channel) { (void)channel; }

int BreedingTable::fatherBank() const { return byteAt(parentPair, DadBankByte); }
int BreedingTable::motherBank() const { return byteAt(parentPair, MomBankByte); }
int BreedingTable::parentMode() const { return byteAt(parentPair, ParentModeByte); }
int BreedingTable::parentPercent() const { return byteAt(parentPair, ParentPercentByte); }
int BreedingTable::fatherProgram() const { return byteAt(parentPair, DadProgramByte); }
int BreedingTable::motherProgram() const { return byteAt(parentPair, MomProgramByte); }

QByteArray BreedingTable::parentPairName() const
{
    if (parentPair.size() < MomDadBytes)
        return QByteArray();
    int last = NameBytes - 1;
    while (last >= 0 && parentPair.at(last) == 0)
        --last;
    return parentPair.left(last + 1);
}

void BreedingTable::setParentPairName(int marker, const QByteArray& name)
{
    if (marker == 0)
        return;
    putByte(parentPair, MarkerByte, marker);
    const int n = int(std::min<qsizetype>(name.size(), NameBytes));
    for (int i = 0; i < NameBytes; ++i)
        putByte(parentPair, i, i < n ? quint8(name.at(i)) : 0);
}

void BreedingTable::setMother(int marker, int bank, int program)
{
    if (marker == 0)
        return;
    putByte(parentPair, MarkerByte, marker);
    putByte(parentPair, MomBankByte, bank);
    putByte(parentPair, MomProgramByte, program);
}

void BreedingTable::setFather(int marker, int bank, int program)
{
    if (marker == 0)
        return;
    putByte(parentPair, MarkerByte, marker);
    putByte(parentPair, DadBankByte, bank);
    putByte(parentPair, DadProgramByte, program);
}

void BreedingTable::setParentMode(int marker, int value)
{
    if (marker == 0)
        return;
    putByte(parentPair, MarkerByte, marker);
    putByte(parentPair, ParentModeByte, value);
}

void BreedingTable::setParentPercent(int marker, int value)
{
    if (marker == 0)
        return;
    putByte(parentPair, MarkerByte, marker);
    putByte(parentPair, ParentPercentByte, value);
}

void BreedingTable::setParentPair(int marker, const QByteArray& name, int momBank, int momProgram,
                                 int dadBank, int dadProgram, int fun, int perc)
{
    if (marker == 0)
        return;
    putByte(parentPair, MarkerByte, marker);
    setParentPairName(marker, name);
    setMother(marker, momBank, momProgram);
    setFather(marker, dadBank, dadProgram);
    setParentMode(marker, fun);
    setParentPercent(marker, perc);
}
