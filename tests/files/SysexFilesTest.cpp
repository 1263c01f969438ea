/*
 * Tests how SysEx file contents are cut into messages and how bank and all-banks files are built
 * and read back. splitSysexFile keeps each F0…F7 span and drops everything else. bankFileContent
 * and allBanksSysex lay out program dumps 1178 bytes apart, and loadBankFile writes them back by
 * position into the chosen bank. The bankViews recorder shows which banks were reported as
 * changed.
 */
#include "FilesFixture.h"

#include "model/EditSession.h"
#include "protocol/SevenBitPacking.h"
#include "protocol/SysexProtocol.h"
#include "midi/MidiTraffic.h"

using namespace DataFiles;

namespace {

// Builds a byte array from small ints so that sysex bytes above 0x7F can be written as literals.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (const int v : values)
        b.append(char(v));
    return b;
}

struct SplitCase {
    const char* what;
    QByteArray content;
    QList<QByteArray> messages;
};

} // namespace

TEST(SysexSplit, CutsAtF0AndTheNextF7)
{
    // The cases fix the rules: an F0 inside an open message is plain data, an unterminated tail is
    // dropped, and an F7 with no open message is skipped.
    const SplitCase cases[] = {
        {"two messages, junk between",
         bytes({0xF0, 0x01, 0x02, 0xF7, 0x55, 0x66, 0xF0, 0x03, 0xF7}),
         {bytes({0xF0, 0x01, 0x02, 0xF7}), bytes({0xF0, 0x03, 0xF7})}},
        {"an F0 inside an open message stays in it", bytes({0xF0, 0x01, 0xF0, 0x02, 0xF7}),
         {bytes({0xF0, 0x01, 0xF0, 0x02, 0xF7})}},
        {"an unterminated message is dropped", bytes({0xF0, 0x01, 0xF7, 0xF0, 0x01, 0x02}),
         {bytes({0xF0, 0x01, 0xF7})}},
        {"stray F7 and junk are skipped", bytes({0xF7, 0x10, 0xF0, 0xF7, 0xF7}), {bytes({0xF0, 0xF7})}},
        {"no F0", bytes({0x01, 0x02, 0xF7}), {}},
        {"empty", QByteArray(), {}},
    };
    for (const auto& c : cases) {
        const SysexMessages split = splitSysexFile(c.content);
        EXPECT_EQ(split.size(), c.messages.size()) << c.what;
        EXPECT_EQ(QList<QByteArray>(split.begin(), split.end()), c.messages) << c.what;
    }
}

class SysexFiles : public FilesTest {};

TEST_F(SysexFiles, MixedFileSplitsIntoItsDumps)
{
    fillBanks(0, 0);
    const QByteArray dump = protocol::SysexProtocol::programDump(0, 3, testCore().editSession.bankImage().slot(0, 3)->record());
    const QByteArray edit = protocol::SysexProtocol::editBufferDump(testCore().editSession.bankImage().slot(0, 4)->record());
    const QByteArray inquiry = bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    // Text, CRLF, a play-list dump and a trailing unterminated F0 01 are mixed in. Only the four
    // complete messages survive, and the last is dropped.
    const QByteArray content = "header text" + dump + inquiry + "\r\n" + edit + MidiTraffic::sessionPlayListDump(testCore().editSession) + bytes({0xF0, 0x01});
    const SysexMessages split = splitSysexFile(content);
    ASSERT_EQ(split.size(), 4);
    EXPECT_EQ(split[0], dump);
    EXPECT_EQ(split[1], inquiry);
    EXPECT_EQ(split[2], edit);
    EXPECT_EQ(split[3].size(), PlayListMessageBytes);
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(split[0]), testCore().editSession.bankImage().slot(0, 3)->record());
}

TEST_F(SysexFiles, AContentFarLargerThanAnyFileOfTheInstrumentIsNotSplit)
{
    fillBanks(0, 0);
    const QByteArray dump = protocol::SysexProtocol::programDump(0, 3, testCore().editSession.bankImage().slot(0, 3)->record());
    // Padding one dump with zeros up to exactly MaxSysexFileBytes still fits and still splits, so
    // the limit is inclusive.
    const QByteArray atLimit = dump + QByteArray(MaxSysexFileBytes - dump.size(), '\0');
    EXPECT_TRUE(sysexFileFits(testCore().notices, atLimit));
    const SysexMessages split = splitSysexFile(atLimit);
    ASSERT_EQ(split.size(), 1);
    EXPECT_EQ(split[0], dump);
    EXPECT_TRUE(notice.notices.isEmpty());

    // Two bytes over the limit gives the 4,194,306 in the notice. Such a content is also not split
    // at all.
    const QByteArray over = atLimit + char(0xF0) + char(0xF7);
    EXPECT_FALSE(sysexFileFits(testCore().notices, over));
    EXPECT_EQ(notice.notices,
              QStringList{"This file was not read: it is 4,194,306 bytes long, and a SysEx file of more than 4,194,304 "
                          "bytes is far larger than any file of the Vir 2 (a set of all its banks, an operating-system "
                          "update). Choose the Vir 2's own file."});
    EXPECT_TRUE(splitSysexFile(over).isEmpty());
}

TEST_F(SysexFiles, AllBanksSysexFileHasItsLayout)
{
    fillBanks(0, 3);
    testCore().editSession.playLists()[1].setEntry(0, 4, 98);
    const QByteArray file = allBanksSysex(testCore().editSession);
    // 466813 = 396 × 1178 + 325: four banks of 99 program dumps followed by one 325-byte play-list
    // message. That also gives the 397 messages counted at the end.
    ASSERT_EQ(file.size(), 466813);
    // Offset 117800 = 100 × 1178 is the 101st dump, which is bank 1, program 1 (1 × 99 + 1), so
    // its header carries 01 01.
    const QByteArray dump100 = file.mid(117800, 1178);
    EXPECT_EQ(dump100.left(6), bytes({0xF0, 0x01, 0x2C, 0x02, 0x01, 0x01}));
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(dump100), slot(1, 1));
    const QByteArray lists = file.right(325);
    EXPECT_EQ(lists, MidiTraffic::sessionPlayListDump(testCore().editSession));
    EXPECT_EQ(lists.left(4), bytes({0xF0, 0x01, 0x2C, 0x5C}));
    // The entry set above, 4 and 98, sits 80 bytes after the play-list message's four header
    // bytes.
    EXPECT_EQ(lists.mid(4 + 80, 2), bytes({4, 98}));
    EXPECT_EQ(quint8(lists.back()), 0xF7);
    EXPECT_EQ(splitSysexFile(file).size(), 397);
}

TEST_F(SysexFiles, BankFileRoundTripsWhateverBankItWasSavedFrom)
{
    fillBanks(2, 2);
    const QByteArray file = bankFileContent(testCore().editSession, 2, 2);
    // 116622 = 99 × 1178. Each dump's fifth byte carries the bank it was saved under and its sixth
    // byte carries the program index.
    ASSERT_EQ(file.size(), 116622);
    for (int p = 0; p < 99; ++p) {
        ASSERT_EQ(quint8(file[p * 1178 + 4]), 2);
        ASSERT_EQ(quint8(file[p * 1178 + 5]), p);
    }
    // Saved as a phantom bank the same programs carry bank byte 0.
    EXPECT_EQ(quint8(bankFileContent(testCore().editSession, 2, 0)[4]), 0);

    // The bank byte is not read: the file loads into U1.
    ASSERT_TRUE(loadBankFile(testCore().editSession, 0, file));
    for (int p = 0; p < 99; ++p)
        ASSERT_EQ(slot(0, p), slot(2, p));
    // Only bank 0 is reported changed. Saving it under bank byte 2 reproduces the file exactly.
    EXPECT_EQ(bankViews.updated, std::vector<int>{0});
    EXPECT_EQ(bankFileContent(testCore().editSession, 0, 2), file);
}

TEST_F(SysexFiles, BankFileLoadNeedsExactly99Messages)
{
    fillBanks(1, 1);
    fillBanks(3, 3);
    const QByteArray file = bankFileContent(testCore().editSession, 1, 1);
    const QByteArray before = bankFileContent(testCore().editSession, 3, 3);
    // 98 dumps, 100 dumps and non-SysEx text are all refused. Bank 3 and the views are left
    // untouched.
    EXPECT_FALSE(loadBankFile(testCore().editSession, 3, file.left(98 * 1178)));
    EXPECT_FALSE(loadBankFile(testCore().editSession, 3, file + file.left(1178)));
    EXPECT_FALSE(loadBankFile(testCore().editSession, 3, QByteArray("not a bank")));
    EXPECT_EQ(bankFileContent(testCore().editSession, 3, 3), before);
    EXPECT_TRUE(bankViews.updated.empty());
    // Any bank byte still gives a full 99-dump file.
    EXPECT_TRUE(bankFileContent(testCore().editSession, 3, 9).size() == 116622);
}

TEST_F(SysexFiles, BankFileLoadTakesOnlyProgramDumpsByPosition)
{
    fillBanks(1, 1);
    fillBanks(3, 3);
    QByteArray file;
    for (int p = 0; p < 99; ++p) {
        const Program& program = *testCore().editSession.bankImage().slot(1, p);
        // Every tenth message is an edit-buffer dump and is skipped by position. Slots 0 and 10
        // keep their fillBanks contents, patternRecord(bank × 99 + p, p).
        file.append(p % 10 == 0 ? protocol::SysexProtocol::editBufferDump(program.record()) : protocol::SysexProtocol::programDump(1, p, program.record()));
    }
    const QByteArray kept = slot(3, 0);
    ASSERT_TRUE(loadBankFile(testCore().editSession, 3, file));
    EXPECT_EQ(slot(3, 0), kept);
    EXPECT_EQ(slot(3, 1), slot(1, 1));
    EXPECT_EQ(slot(3, 10), patternRecord(3 * 99 + 10, 10));
}

// A file of 99 messages none of which is a program dump writes no slot: the lists hear nothing.
TEST_F(SysexFiles, BankFileWithoutProgramDumpsLeavesTheBankUntold)
{
    fillBanks(3, 3);
    const QByteArray before = bankFileContent(testCore().editSession, 3, 3);
    QByteArray file;
    for (int p = 0; p < 99; ++p)
        file.append(protocol::SysexProtocol::editBufferDump(slot(3, p)));
    int kept = 0;
    // The count written through the pointer is 99 here, one for each skipped message.
    ASSERT_TRUE(loadBankFile(testCore().editSession, 3, file, &kept));
    EXPECT_EQ(kept, 99);
    EXPECT_EQ(bankFileContent(testCore().editSession, 3, 3), before);
    EXPECT_TRUE(bankViews.updated.empty());
}

TEST_F(SysexFiles, BankFileLoadStoresAnEmptySlotMarkAsItStands)
{
    fillBanks(0, 1);
    QByteArray record = patternRecord(77);
    // A first byte of 255 is stored in the slot unchanged, not replaced on load.
    record[0] = char(255);
    QByteArray file = bankFileContent(testCore().editSession, 0, 0);
    Program marked;
    setRawRecord(marked, record);
    ASSERT_EQ(marked.record(), record);
    file.replace(5 * 1178, 1178, protocol::SysexProtocol::programDump(0, 5, marked.record()));
    ASSERT_TRUE(loadBankFile(testCore().editSession, 1, file));
    EXPECT_EQ(slot(1, 5), record);
}

TEST_F(SysexFiles, IncompleteBankGivesNoFile)
{
    fillBanks(0, 0);
    // One empty slot is enough for no file to be produced, whichever bank byte is asked for.
    testCore().editSession.bankImage().setSlot(0, 50, nullptr);
    EXPECT_TRUE(bankFileContent(testCore().editSession, 0, 0).isEmpty());
    EXPECT_TRUE(bankFileContent(testCore().editSession, 8, 0).isEmpty());
}
