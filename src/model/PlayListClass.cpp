/*
 * Holds a play list as parallel bank and program byte arrays of Entries bytes each, and reads and
 * writes them in the data-file form (banks then programs) and the SysEx form (pairs).
 */
#include "model/PlayListClass.h"

#include "model/Declaration_Module.h"

void PlayListClass::InitializeMe()
{
    // Both arrays get their full length here, and every later write stays within it.
    DataB = QByteArray(Entries, '\0');
    DataP = QByteArray(Entries, '\0');
}

QByteArray PlayListClass::RenderMe() const { return DataB + DataP; }

void PlayListClass::LoadMe(int n, const QByteArray& block)
{
    if (block.size() != BlockBytes || n < 0 || n >= Lists)
        return;
    // Example: list 3 starts at byte 240; its banks are bytes 240-279 and its programs bytes
    // 280-319.
    const int base = n * ListBytes;
    for (int i = 0; i < Entries; ++i) {
        DataB[i] = block.at(base + i);
        DataP[i] = block.at(base + Entries + i);
    }
}

QByteArray PlayListClass::SendAsSysex() const
{
    // Entry i is written as the pair at bytes 2i and 2i+1.
    QByteArray out(ListBytes, '\0');
    for (int i = 0; i < Entries; ++i) {
        out[2 * i] = DataB.at(i);
        out[2 * i + 1] = DataP.at(i);
    }
    return out;
}

void PlayListClass::LoadFromSysex(int n, const QByteArray& block)
{
    if (block.size() != BlockBytes || n < 0 || n >= Lists)
        return;
    // Example: list 0, entry 5 takes its bank from byte 10 and its program from byte 11.
    const int base = n * ListBytes;
    for (int i = 0; i < Entries; ++i) {
        DataB[i] = block.at(base + 2 * i);
        DataP[i] = block.at(base + 2 * i + 1);
    }
}

int PlayListClass::Bank(int i) const { return i >= 0 && i < DataB.size() ? quint8(DataB.at(i)) : 0; }

int PlayListClass::Program(int i) const { return i >= 0 && i < DataP.size() ? quint8(DataP.at(i)) : 0; }

void PlayListClass::SetEntry(int i, int bank, int program)
{
    if (i < 0 || i >= Entries)
        return;
    // The values are cut to 8 bits, so a program number of 300 is stored as 44.
    DataB[i] = char(quint8(bank));
    DataP[i] = char(quint8(program));
}

bool PlayListClass::EntrySlot(int i, int& bank, int& program) const
{
    // Bytes that name no instrument slot fail here, and the output parameters keep their old
    // values.
    if (i < 0 || i >= Entries || !BankImage::isInstrumentSlot(Bank(i), Program(i)))
        return false;
    bank = Bank(i);
    program = Program(i);
    return true;
}

QString PlayListClass::EntryText(int i) const
{
    int bank = 0;
    int program = 0;
    if (!EntrySlot(i, bank, program))
        return QStringLiteral("--");
    // Only valid slots reach this formatting; every other entry shows "--".
    return Declaration_Module::FormatPrg(bank, program);
}
