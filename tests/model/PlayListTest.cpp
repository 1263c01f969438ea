/*
 * Checks PlayList, a list of 40 (bank, program) entries that loads from and writes back to two
 * byte forms. The data-file form is an 80-byte list inside a 320-byte block, and the SysEx form is
 * a 320-byte payload holding four lists. Each test loads a block and reads entries back through
 * bankAt, programAt, entrySlot and entryText, or writes the bytes out again. These round trips pin
 * both layouts, the size and list-number checks, and how entries that name no instrument slot are
 * kept.
 */
#include "TestMidi.h"
#include "model/PlayList.h"

#include <gtest/gtest.h>

namespace {

// Byte k of the block is k's low byte mixed so that the two forms read different entries.
QByteArray block(int size)
{
    QByteArray b(size, '\0');
    // With a stride of 3, neighbouring bytes differ, so an entry read from the wrong offset shows
    // up; byte 240, for example, holds (240*3+1)&0xFF = 209.
    for (int k = 0; k < size; ++k)
        b[k] = char((k * 3 + 1) & 0xFF);
    return b;
}

TEST(PlayList, NewListIsFortyEntriesOfTheFirstSlot)
{
    PlayList list;
    // A fresh list is all zeros in both forms, and an all-zero entry reads as the first slot.
    EXPECT_EQ(list.dataFileBytes(), QByteArray(80, '\0'));
    EXPECT_EQ(list.sysexBytes(), QByteArray(80, '\0'));
    EXPECT_EQ(list.entryText(0), QStringLiteral("U1 P 01"));
}

TEST(PlayList, BothFormsReadTheirLayoutAndWriteItBack)
{
    struct Form {
        const char* what;
        void (PlayList::*load)(int, const QByteArray&);
        QByteArray (PlayList::*write)() const;
        int list;
        int firstBank, firstProgram, lastBank, lastProgram; // block offsets of entries 0 and 39
    };
    // data-file form: 40 banks then 40 programs; SysEx form: 40 (bank, program) pairs
    const Form forms[] = {
        {"data file", &PlayList::loadDataFileBlock, &PlayList::dataFileBytes, 3, 240, 280, 279, 319},
        {"SysEx", &PlayList::loadSysexPayload, &PlayList::sysexBytes, 1, 80, 81, 158, 159},
    };
    // List 3 of the data-file form sits at bytes 240..319 with banks first, so entry 39's bank is
    // at 279; list 1 of the SysEx form starts at 80, so entry 39's pair is at 158 and 159.
    const QByteArray b = block(320);
    for (const Form& f : forms) {
        PlayList list;
        (list.*f.load)(f.list, b);
        EXPECT_EQ(list.bankAt(0), quint8(b.at(f.firstBank))) << f.what;
        EXPECT_EQ(list.programAt(0), quint8(b.at(f.firstProgram))) << f.what;
        EXPECT_EQ(list.bankAt(39), quint8(b.at(f.lastBank))) << f.what;
        EXPECT_EQ(list.programAt(39), quint8(b.at(f.lastProgram))) << f.what;

        // the four lists written in order are exactly the block they were loaded from
        QByteArray joined;
        // Loading list n of the same block and writing it back, for n = 0..3, must rebuild all 320
        // bytes, which proves each list reads and writes only its own quarter.
        for (int n = 0; n < 4; ++n) {
            PlayList l;
            (l.*f.load)(n, b);
            joined += (l.*f.write)();
        }
        EXPECT_EQ(joined, b) << f.what;
    }
}

TEST(PlayList, WrongSizesAndListNumbersChangeNothing)
{
    PlayList list;
    list.setEntry(5, 2, 17);
    const QByteArray before = list.dataFileBytes();
    // Only a block of exactly 320 bytes is read; one byte short or long leaves the earlier
    // setEntry in place.
    for (int size : {0, 319, 321, 325}) {
        list.loadDataFileBlock(0, block(size));
        list.loadSysexPayload(0, block(size));
        EXPECT_EQ(list.dataFileBytes(), before) << size;
    }
    // List numbers run 0..3; -1 and 4 are refused in both forms.
    for (int n : {-1, 4}) {
        list.loadDataFileBlock(n, block(320));
        list.loadSysexPayload(n, block(320));
        EXPECT_EQ(list.dataFileBytes(), before) << n;
    }
}

TEST(PlayList, EntriesOutsideTheInstrumentsSlotsAreKeptButNameNoSlot)
{
    QByteArray b(320, '\0');
    // Bank 7 program 98 is the last instrument slot, and its text shows the program counted from
    // 1.
    b[0] = char(7);   b[40] = char(98);  // F4 P 99
    b[1] = char(9);   b[41] = char(3);   // bank 9
    b[2] = char(0);   b[42] = char(99);  // program 99
    b[3] = char(255); b[43] = char(255);
    b[4] = char(8);   b[44] = char(0);   // the offspring holding bank
    PlayList list;
    list.loadDataFileBlock(0, b);
    EXPECT_EQ(list.dataFileBytes(), b.left(80)) << "bytes travel back unchanged";

    int bank = -1;
    int program = -1;
    EXPECT_TRUE(list.entrySlot(0, bank, program));
    EXPECT_EQ(bank, 7);
    EXPECT_EQ(program, 98);
    EXPECT_EQ(list.entryText(0), QStringLiteral("F4 P 99"));
    for (int i : {1, 2, 3, 4}) {
        EXPECT_FALSE(list.entrySlot(i, bank, program)) << i;
        EXPECT_EQ(list.entryText(i), QStringLiteral("--")) << i;
    }
    // Entry indices outside 0..39 name no slot either.
    EXPECT_FALSE(list.entrySlot(40, bank, program));
    EXPECT_FALSE(list.entrySlot(-1, bank, program));
}

} // namespace
