/*
 * Checks the program and edit-buffer SysEx dumps byte by byte against an independent 7-bit packer,
 * and that they unpack back to the record. It also checks the transfer paths that move a Program
 * into the edit buffer, a bank slot or the bank image. These paths refuse records that are not
 * whole 1024-byte records, store independent copies, send only for instrument banks 0..7 and tell
 * bank lists of the one slot they changed. CategoryChoice is checked on both list kinds it
 * handles.
 */
#include "ModelFixture.h"
#include "model/CategoryChoice.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "model/ProgramTransfer.h"
#include "protocol/SevenBitPacking.h"
#include "protocol/SysexProtocol.h"

namespace {


// The instrument's 7-bit form, written out independently of the packer under test: runs of
// seven bytes, each run preceded by a byte holding the runs' top bits.
QByteArray packedReference(const QByteArray& record)
{
    // Each record byte k within a run of seven gives its top bit to bit k of the run's leading
    // byte, then appears with that bit cleared. A final run shorter than seven uses only its first
    // n bits.
    QByteArray out;
    for (int start = 0; start < record.size(); start += 7) {
        const int n = std::min(7, int(record.size()) - start);
        int high = 0;
        for (int k = 0; k < n; ++k)
            high |= ((quint8(record.at(start + k)) >> 7) & 1) << k;
        out.append(char(high));
        for (int k = 0; k < n; ++k)
            out.append(char(quint8(record.at(start + k)) & 0x7F));
    }
    return out;
}

class DumpsTest : public ModelTest {};

TEST_F(DumpsTest, ProgramDumpIsHeaderSlotPackedRecordAndEnd)
{
    Program p;
    p.setRecord(patternRecord(9));
    const QByteArray dump = protocol::SysexProtocol::programDump(4, 0, p.record());
    // 1024 bytes make 146 full runs of eight output bytes plus a last run of two bytes and their
    // leading byte: 1168 + 3 = 1171 packed bytes. Six header bytes and one end byte bring the dump
    // to 1178.
    ASSERT_EQ(dump.size(), 1178);
    EXPECT_EQ(hex(dump.left(6)), QStringLiteral("F0 01 2C 02 04 00"));
    EXPECT_EQ(dump.mid(6, 1171), packedReference(p.record()));
    EXPECT_EQ(quint8(dump.back()), 0xF7);
    EXPECT_EQ(protocol::SysexProtocol::programDump(4, 0, p.record()), dump);

    const QByteArray last = protocol::SysexProtocol::programDump(7, 98, p.record());
    // Bank 7 and slot 98 appear as the last two header bytes, 07 and 0x62.
    EXPECT_EQ(hex(last.left(6)), QStringLiteral("F0 01 2C 02 07 62"));

    // The edit-buffer form has a four-byte header and no bank or slot, so 4 + 1171 + 1 = 1176.
    const QByteArray edit = protocol::SysexProtocol::editBufferDump(p.record());
    ASSERT_EQ(edit.size(), 1176);
    EXPECT_EQ(hex(edit.left(4)), QStringLiteral("F0 01 2C 03"));
    EXPECT_EQ(edit.mid(4, 1171), dump.mid(6, 1171));
    EXPECT_EQ(quint8(edit.back()), 0xF7);
    EXPECT_EQ(p.record(), patternRecord(9)) << "building a dump changes nothing";
}

TEST_F(DumpsTest, DumpsRoundTripThroughTheUnpacker)
{
    for (int seed : {0, 1, 128, 200}) {
        Program p;
        p.setRecord(patternRecord(seed));
        // The seeds include 128 and 200, so high bits land on different positions within each
        // seven-byte run, and both dump forms must unpack to the exact record.
        EXPECT_EQ(protocol::SevenBitPacking::unpackDump(protocol::SysexProtocol::programDump(2, 40, p.record())), p.record()) << seed;
        EXPECT_EQ(protocol::SevenBitPacking::unpackDump(protocol::SysexProtocol::editBufferDump(p.record())), p.record()) << seed;
    }
}

TEST_F(DumpsTest, BuildersOfAnUnusableRecordCarryNoData)
{
    Program p;
    p.setRecord(QByteArray(100, char(1)));
    // A 100-byte record is not whole, so the program dump keeps only its header, bank and slot
    // bytes and the end byte.
    EXPECT_EQ(hex(protocol::SysexProtocol::programDump(1, 2, p.record())), QStringLiteral("F0 01 2C 02 01 02 F7"));
    EXPECT_EQ(hex(protocol::SysexProtocol::editBufferDump(p.record())), QStringLiteral("F0 01 2C 03 F7"));
}

TEST_F(DumpsTest, SendEditProgramWithoutShowSendsTheDumpAndLeavesTheEditBuffer)
{
    const QByteArray before = testCore().editSession.buffer().record();
    Program other;
    other.setRecord(patternRecord(5));
    EXPECT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, other, false));

    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], protocol::SysexProtocol::editBufferDump(other.record()));
    EXPECT_EQ(out[0].size(), 1176);
    // Sending without show leaves the edit buffer's own bytes exactly as they were before.
    EXPECT_EQ(testCore().editSession.buffer().record(), before);
}

TEST_F(DumpsTest, SendEditProgramWithShowMakesItTheEditBuffer)
{
    Program other;
    other.setRecord(patternRecord(6));
    EXPECT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, other, true));
    EXPECT_EQ(testCore().editSession.buffer().record(), other.record());
    ASSERT_EQ(sent().size(), 1);

    // the edit buffer sent to itself keeps its bytes
    midi.clear();
    // Here source and destination are one object, and the record must survive being copied onto
    // itself.
    EXPECT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, testCore().editSession.buffer(), true));
    EXPECT_EQ(testCore().editSession.buffer().record(), patternRecord(6));
    ASSERT_EQ(sent().size(), 1);
}

TEST_F(DumpsTest, SendPathsRefuseRecordsThatAreNotWhole)
{
    for (const QByteArray& bad : {QByteArray(), QByteArray(7, char(1)), QByteArray(1023, char(1)),
                                  QByteArray(1025, char(1))}) {
        Program p;
        p.setRecord(bad);
        EXPECT_FALSE(ProgramTransfer::sendToEditBuffer(testCore().editSession, p, true)) << bad.size();
        EXPECT_FALSE(ProgramTransfer::sendToEditBuffer(testCore().editSession, p, false)) << bad.size();
        EXPECT_FALSE(ProgramTransfer::writeToSlot(testCore().editSession, p, 0, 0)) << bad.size();
        EXPECT_FALSE(ProgramTransfer::storeCopy(testCore().editSession.bankImage(), p, 0, 0)) << bad.size();
    }
    EXPECT_TRUE(sent().isEmpty());
    // No refused send or store touched the edit buffer or the bank image.
    EXPECT_EQ(testCore().editSession.buffer().record(), InitialProgram::initialProgram());
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 0), nullptr);
}

TEST_F(DumpsTest, PushStoresAnIndependentCopy)
{
    testCore().editSession.buffer().setRecord(patternRecord(8));
    auto former = std::make_shared<Program>();
    former->setRecord(patternRecord(1));
    testCore().editSession.bankImage().setSlot(0, 5, former);

    EXPECT_TRUE(ProgramTransfer::storeCopy(testCore().editSession.bankImage(), testCore().editSession.buffer(), 0, 5));
    // The slot must hold a copy, so this later edit of the buffer must not reach it.
    testCore().editSession.buffer().setByteAt(100, 0x42);
    ASSERT_NE(testCore().editSession.bankImage().slot(0, 5), nullptr);
    EXPECT_NE(testCore().editSession.bankImage().slot(0, 5), former) << "the slot gets a new object";
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), patternRecord(8));
    EXPECT_EQ(former->record(), patternRecord(1)) << "whoever held the old object keeps it";
    EXPECT_TRUE(sent().isEmpty());

    // storeCopy accepts bank 8 and slot 98 but refuses any bank outside 0..8 and any slot outside
    // 0..98.
    EXPECT_TRUE(ProgramTransfer::storeCopy(testCore().editSession.bankImage(), testCore().editSession.buffer(), 8, 98)) << "the offspring holding bank";
    for (auto [bank, slot] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 99}, {8, 99}})
        EXPECT_FALSE(ProgramTransfer::storeCopy(testCore().editSession.bankImage(), testCore().editSession.buffer(), bank, slot)) << bank << "/" << slot;
}

TEST_F(DumpsTest, WriteProgramStoresRefreshesAndSendsOnlyForInstrumentSlots)
{
    RecordingBankViews views;
    // ModelTest's destructor sets the browser back to null, so this local object is not left
    // installed after the test.
    testCore().editSession.bankImage().setBrowser(&views);
    Program p;
    p.setRecord(patternRecord(3));

    // An instrument slot is stored in the bank image, sent as a program dump and reported once to
    // the lists.
    EXPECT_TRUE(ProgramTransfer::writeToSlot(testCore().editSession, p, 2, 40));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], protocol::SysexProtocol::programDump(2, 40, p.record()));
    ASSERT_NE(testCore().editSession.bankImage().slot(2, 40), nullptr);
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 40)->record(), p.record());
    EXPECT_EQ(views.refreshed, (std::vector<std::pair<int, int>>{{2, 40}}));

    midi.clear();
    views.refreshed.clear();
    // Bank 8 is refused by writeToSlot even though storeCopy accepts it, and the out-of-range
    // cases send nothing and refresh nothing.
    for (auto [bank, slot] : {std::pair{8, 0}, {-1, 0}, {0, -1}, {0, 99}, {-3, -3}})
        EXPECT_FALSE(ProgramTransfer::writeToSlot(testCore().editSession, p, bank, slot)) << bank << "/" << slot;
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(views.refreshed.empty());
    EXPECT_EQ(testCore().editSession.bankImage().slot(8, 0), nullptr);
}

TEST_F(DumpsTest, CategoryChoiceForTheEditBufferSendsOneDump)
{
    EXPECT_TRUE(CategoryChoice::apply(testCore().editSession, ListKind::EditBuffer, 5, 0, 0));
    // Category 5 is written to byte 377 of the edit buffer, and the dump carries the updated
    // record.
    EXPECT_EQ(testCore().editSession.buffer().byteAt(377), 5);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], protocol::SysexProtocol::editBufferDump(testCore().editSession.buffer().record()));
}

TEST_F(DumpsTest, CategoryChoiceForABankSlotWritesThatSlot)
{
    auto slot = programWith(patternRecord(2));
    testCore().editSession.bankImage().setSlot(2, 40, slot);
    EXPECT_TRUE(CategoryChoice::apply(testCore().editSession, ListKind::BankSlot, 7, 2, 40));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    // 0x28 is slot 40, so the dump targets bank 2, slot 40.
    EXPECT_EQ(hex(out[0].left(6)), QStringLiteral("F0 01 2C 02 02 28"));
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(out[0]).at(377), char(7));
    ASSERT_NE(testCore().editSession.bankImage().slot(2, 40), nullptr);
    // The slot receives a new Program object instead of the one placed there at the start.
    EXPECT_NE(testCore().editSession.bankImage().slot(2, 40), slot);
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 40)->byteAt(377), 7);
}

// Every list that names the slot hears of the chosen category once: in a slot of the instrument,
// which is written, and in the offspring's holding bank, where only the bank image changes.
TEST_F(DumpsTest, CategoryChoiceForABankSlotIsHeardOnce)
{
    for (auto [bank, program] : {std::pair{2, 40}, {8, 3}}) {
        testCore().editSession.bankImage().setSlot(bank, program, programWith(patternRecord(2)));
        // The views are built after setSlot, so only the notification from apply is recorded.
        RecordingBankViews views;
        EXPECT_TRUE(CategoryChoice::apply(testCore().editSession, ListKind::BankSlot, 9, bank, program));
        EXPECT_EQ(views.refreshed, (std::vector<std::pair<int, int>>{{bank, program}})) << bank << "/" << program;
        EXPECT_EQ(testCore().editSession.bankImage().slot(bank, program)->byteAt(377), 9);
    }
}

TEST_F(DumpsTest, CategoryChoiceChangesNothingWithoutAUsableProgramOrKnownTag)
{
    // Three refusals on a bank slot: slot (0,0) holds no program, (1,1) holds a 10-byte record,
    // and bank 9 lies out of range. Categories 26 and −1 fall outside 0..25, so the edit buffer
    // refuses them too.
    testCore().editSession.bankImage().setSlot(1, 1, programWith(QByteArray(10, char(1))));
    EXPECT_FALSE(CategoryChoice::apply(testCore().editSession, ListKind::BankSlot, 3, 0, 0)) << "no program";
    EXPECT_FALSE(CategoryChoice::apply(testCore().editSession, ListKind::BankSlot, 3, 1, 1)) << "short";
    EXPECT_FALSE(CategoryChoice::apply(testCore().editSession, ListKind::BankSlot, 3, 9, 1)) << "no slot";
    EXPECT_FALSE(CategoryChoice::apply(testCore().editSession, ListKind::EditBuffer, 26, 0, 0));
    EXPECT_FALSE(CategoryChoice::apply(testCore().editSession, ListKind::EditBuffer, -1, 0, 0));
    // The other lists take their category elsewhere: nothing changes here.
    for (const ListKind other :
         {ListKind::Library, ListKind::PhantomSlot, ListKind::Snapshot, ListKind::RenameDialog, ListKind::WriteDialog})
        EXPECT_FALSE(CategoryChoice::apply(testCore().editSession, other, 3, 0, 0)) << int(other);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(testCore().editSession.buffer().record(), InitialProgram::initialProgram());

    // the offspring holding bank changes its own program only
    testCore().editSession.bankImage().setSlot(8, 3, programWith(patternRecord()));
    // Bank 8 is not an instrument bank, so the category changes in the bank image and nothing is
    // sent.
    EXPECT_TRUE(CategoryChoice::apply(testCore().editSession, ListKind::BankSlot, 4, 8, 3));
    EXPECT_EQ(testCore().editSession.bankImage().slot(8, 3)->byteAt(377), 4);
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
