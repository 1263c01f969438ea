#pragma once
#include <QByteArray>
#include <QString>

// One of the instrument's four play lists: 40 entries in play order, each naming a bank slot by
// bank number (0-3 U1-U4, 4-7 F1-F4) and program number (0-98).
//
// The entries' bytes are kept exactly as loaded (any value 0-255) so they travel back unchanged;
// code that turns an entry into a slot uses entrySlot, which rejects numbers outside the
// instrument's slots.
//
// Two byte forms carry all four lists as 320 bytes, list n at bytes n*80 .. n*80+79:
//  - the data-file block: 40 bank bytes followed by 40 program bytes (dataFileBytes / loadDataFileBlock);
//  - the SysEx payload: 40 (bank, program) pairs (sysexBytes / loadSysexPayload).
class PlayList {
public:
    static constexpr int Entries = 40;
    static constexpr int Lists = 4;
    static constexpr int ListBytes = 80;
    static constexpr int BlockBytes = Lists * ListBytes; // 320

    PlayList() { clear(); }

    // 40 entries of bank 0, program 0.
    void clear();
    // This list's 80 bytes of the data-file block: banks then programs.
    QByteArray dataFileBytes() const;
    // Loads list n (0-3) from a 320-byte data-file block; any other size or n changes nothing.
    void loadDataFileBlock(int n, const QByteArray& block);
    // This list's 80 bytes of the SysEx payload: (bank, program) pairs.
    QByteArray sysexBytes() const;
    // Loads list n (0-3) from a 320-byte SysEx payload; any other size or n changes nothing.
    void loadSysexPayload(int n, const QByteArray& block);

    // Raw bytes of entry i (0 for an index outside 0-39).
    int bankAt(int i) const;
    int programAt(int i) const;
    // Sets entry i as given (an index outside 0-39 changes nothing).
    void setEntry(int i, int bank, int program);
    // The slot of entry i when it names one of the instrument's slots (bank 0-7, program 0-98).
    bool entrySlot(int i, int& bank, int& program) const;
    // The slot label of entry i ("U1 P 01"), or "--" when the entry names no slot.
    QString entryText(int i) const;

private:
    QByteArray banks_; // bank number of each entry
    QByteArray programs_; // program number of each entry
};
