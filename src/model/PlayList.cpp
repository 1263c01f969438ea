/*
 * Keeps one play list as two parallel 40-byte arrays, one for banks and one for programs, and
 * converts them to and from the data-file and SysEx layouts.
 */
#include "model/PlayList.h"

#include "model/EditSession.h"
#include "model/SlotNames.h"

void PlayList::clear()
{
    // From here on both arrays hold 40 bytes, which keeps the indexed writes below in range.
    banks_ = QByteArray(Entries, '\0');
    programs_ = QByteArray(Entries, '\0');
}

QByteArray PlayList::dataFileBytes() const { return banks_ + programs_; }

void PlayList::loadDataFileBlock(int n, const QByteArray& block)
{
    if (block.size() != BlockBytes || n < 0 || n >= Lists)
        return;
    // Example: for list 2 the base is 160, so banks are read from bytes 160-199 and programs from
    // bytes 200-239.
    const int base = n * ListBytes;
    for (int i = 0; i < Entries; ++i) {
        banks_[i] = block.at(base + i);
        programs_[i] = block.at(base + Entries + i);
    }
}

QByteArray PlayList::sysexBytes() const
{
    // Entry i fills bytes 2i and 2i+1, so entry 39 ends at byte 79.
    QByteArray out(ListBytes, '\0');
    for (int i = 0; i < Entries; ++i) {
        out[2 * i] = banks_.at(i);
        out[2 * i + 1] = programs_.at(i);
    }
    return out;
}

void PlayList::loadSysexPayload(int n, const QByteArray& block)
{
    if (block.size() != BlockBytes || n < 0 || n >= Lists)
        return;
    // Example: for list 1, entry 3 takes its bank from byte 86 and its program from byte 87.
    const int base = n * ListBytes;
    for (int i = 0; i < Entries; ++i) {
        banks_[i] = block.at(base + 2 * i);
        programs_[i] = block.at(base + 2 * i + 1);
    }
}

int PlayList::bankAt(int i) const { return i >= 0 && i < banks_.size() ? quint8(banks_.at(i)) : 0; }

int PlayList::programAt(int i) const { return i >= 0 && i < programs_.size() ? quint8(programs_.at(i)) : 0; }

void PlayList::setEntry(int i, int bank, int program)
{
    if (i < 0 || i >= Entries)
        return;
    // Only the low byte is kept, so a bank of 260 is stored as 4.
    banks_[i] = char(quint8(bank));
    programs_[i] = char(quint8(program));
}

bool PlayList::entrySlot(int i, int& bank, int& program) const
{
    // When the entry names no instrument slot, bank and program are left untouched.
    if (i < 0 || i >= Entries || !BankImage::isInstrumentSlot(bankAt(i), programAt(i)))
        return false;
    bank = bankAt(i);
    program = programAt(i);
    return true;
}

QString PlayList::entryText(int i) const
{
    int bank = 0;
    int program = 0;
    if (!entrySlot(i, bank, program))
        return QStringLiteral("--");
    return SlotNames::slotLabel(bank, program);
}
