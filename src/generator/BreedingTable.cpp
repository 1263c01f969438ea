/*
 * Constructs the breeding table with zero-filled settings blocks and keeps the parent-pair record,
 * a 100-byte block read and written at fixed offsets. Every write goes through putByte and every
 * read through byteAt, so an index outside a block changes nothing and reads as 0. Each
 * parent-pair setter needs a nonzero marker, which it stores in the record's last byte before
 * writing its own fields.
 */
#include "generator/BreedingTable.h"

namespace {

// Parent-pair record layout.
constexpr int NameBytes = 60;
// After the 60 name bytes, the mother's and father's fields sit ten bytes apart, each as bank then
// program.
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
    // The byte is read unsigned, so 0xFF gives 255 rather than -1.
    return index >= 0 && index < block.size() ? quint8(block.at(index)) : 0;
}

} // namespace

BreedingTable::BreedingTable()
    : groupSwitches_(ButtonBytes, '\0'), rowExclusions_(FilterBytes, '\0'), padBlock_(PadBytes, '\0'),
      parentPair_(MomDadBytes, '\0')
{
    buildTable();
    groupColours_.fill(QColor(0, 0, 0));
}

bool BreedingTable::included(int row) const
{
    // A row outside the table, or beyond the exclusion block, counts as excluded.
    return isRow(row) && row < rowExclusions_.size() && rowExclusions_.at(row) == 0;
}

void BreedingTable::setGroupSwitch(int index, bool on) { putByte(groupSwitches_, index, on ? 1 : 0); }

void BreedingTable::setRowExcluded(int row, bool on) { setExclusionByte(row, on ? 1 : 0); }

void BreedingTable::setExclusionByte(int index, quint8 value) { putByte(rowExclusions_, index, value); }

void BreedingTable::setMorphPrograms(ProgramPtr from, ProgramPtr to)
{
    morphFrom_ = std::move(from);
    morphTo_ = std::move(to);
}

void BreedingTable::resetParentPair(int channel) { (void)channel; }

int BreedingTable::fatherBank() const { return byteAt(parentPair_, DadBankByte); }
int BreedingTable::motherBank() const { return byteAt(parentPair_, MomBankByte); }
int BreedingTable::parentMode() const { return byteAt(parentPair_, ParentModeByte); }
int BreedingTable::parentPercent() const { return byteAt(parentPair_, ParentPercentByte); }
int BreedingTable::fatherProgram() const { return byteAt(parentPair_, DadProgramByte); }
int BreedingTable::motherProgram() const { return byteAt(parentPair_, MomProgramByte); }

QByteArray BreedingTable::parentPairName() const
{
    // A record shorter than the full block gives no name. Otherwise trailing zero bytes are
    // dropped, so a name of all zeros gives an empty array.
    if (parentPair_.size() < MomDadBytes)
        return QByteArray();
    int last = NameBytes - 1;
    while (last >= 0 && parentPair_.at(last) == 0)
        --last;
    return parentPair_.left(last + 1);
}

void BreedingTable::setParentPairName(int marker, const QByteArray& name)
{
    if (marker == 0)
        return;
    putByte(parentPair_, MarkerByte, marker);
    // A name longer than 60 bytes is cut at 60. A shorter one is padded with zeros, which clears
    // any longer earlier name.
    const int n = int(std::min<qsizetype>(name.size(), NameBytes));
    for (int i = 0; i < NameBytes; ++i)
        putByte(parentPair_, i, i < n ? quint8(name.at(i)) : 0);
}

void BreedingTable::setMother(int marker, int bank, int program)
{
    if (marker == 0)
        return;
    putByte(parentPair_, MarkerByte, marker);
    putByte(parentPair_, MomBankByte, bank);
    putByte(parentPair_, MomProgramByte, program);
}

void BreedingTable::setFather(int marker, int bank, int program)
{
    if (marker == 0)
        return;
    putByte(parentPair_, MarkerByte, marker);
    putByte(parentPair_, DadBankByte, bank);
    putByte(parentPair_, DadProgramByte, program);
}

void BreedingTable::setParentMode(int marker, int value)
{
    if (marker == 0)
        return;
    putByte(parentPair_, MarkerByte, marker);
    putByte(parentPair_, ParentModeByte, value);
}

void BreedingTable::setParentPercent(int marker, int value)
{
    if (marker == 0)
        return;
    putByte(parentPair_, MarkerByte, marker);
    putByte(parentPair_, ParentPercentByte, value);
}

void BreedingTable::setParentPair(int marker, const QByteArray& name, int momBank, int momProgram,
                                 int dadBank, int dadProgram, int fun, int perc)
{
    if (marker == 0)
        return;
    // The marker is stored first, and each setter called below stores it again. fun and perc
    // become the mode and percent bytes.
    putByte(parentPair_, MarkerByte, marker);
    setParentPairName(marker, name);
    setMother(marker, momBank, momProgram);
    setFather(marker, dadBank, dadProgram);
    setParentMode(marker, fun);
    setParentPercent(marker, perc);
}
