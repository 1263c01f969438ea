#include "ModelFixture.h"
#include "model/Declaration_Module.h"
#include "model/ZZZZZ_programs.h"
#include "protocol/VUD_Zip.h"

namespace {


// The instrument's 7-bit form, written out independently of the packer under test: runs of
// seven bytes, each run preceded by a byte holding the runs' top bits.
QByteArray packedReference(const QByteArray& record)
{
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
    P2_program p;
    p.SetData(patternRecord(9));
    const QByteArray dump = p.Format_Program_ROM(4, 0);
    ASSERT_EQ(dump.size(), 1178);
    EXPECT_EQ(hex(dump.left(6)), QStringLiteral("F0 01 2C 02 04 00"));
    EXPECT_EQ(dump.mid(6, 1171), packedReference(p.Data()));
    EXPECT_EQ(quint8(dump.back()), 0xF7);
    EXPECT_EQ(ZZZZZ::Format_P2_program(p, 4, 0), dump);

    const QByteArray last = p.Format_Program_ROM(7, 98);
    EXPECT_EQ(hex(last.left(6)), QStringLiteral("F0 01 2C 02 07 62"));

    const QByteArray edit = ZZZZZ::Format_P2_program_Edit(p);
    ASSERT_EQ(edit.size(), 1176);
    EXPECT_EQ(hex(edit.left(4)), QStringLiteral("F0 01 2C 03"));
    EXPECT_EQ(edit.mid(4, 1171), dump.mid(6, 1171));
    EXPECT_EQ(quint8(edit.back()), 0xF7);
    EXPECT_EQ(p.Data(), patternRecord(9)) << "building a dump changes nothing";
}

TEST_F(DumpsTest, DumpsRoundTripThroughTheUnpacker)
{
    for (int seed : {0, 1, 128, 200}) {
        P2_program p;
        p.SetData(patternRecord(seed));
        EXPECT_EQ(VUD_Zip::UnPackData(p.Format_Program_ROM(2, 40)), p.Data()) << seed;
        EXPECT_EQ(VUD_Zip::UnPackData(ZZZZZ::Format_P2_program_Edit(p)), p.Data()) << seed;
    }
}

TEST_F(DumpsTest, BuildersOfAnUnusableRecordCarryNoData)
{
    P2_program p;
    p.SetData(QByteArray(100, char(1)));
    EXPECT_EQ(hex(p.Format_Program_ROM(1, 2)), QStringLiteral("F0 01 2C 02 01 02 F7"));
    EXPECT_EQ(hex(ZZZZZ::Format_P2_program_Edit(p)), QStringLiteral("F0 01 2C 03 F7"));
}

TEST_F(DumpsTest, SendEditProgramWithoutShowSendsTheDumpAndLeavesTheEditBuffer)
{
    const QByteArray before = testCore().editSession.buffer().Data();
    P2_program other;
    other.SetData(patternRecord(5));
    EXPECT_TRUE(P2_program::Send_Edit_Program(testCore().editSession, other, false));

    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], ZZZZZ::Format_P2_program_Edit(other));
    EXPECT_EQ(out[0].size(), 1176);
    EXPECT_EQ(testCore().editSession.flags().lastSysEx, out[0]);
    EXPECT_EQ(testCore().editSession.buffer().Data(), before);
}

TEST_F(DumpsTest, SendEditProgramWithShowMakesItTheEditBuffer)
{
    P2_program other;
    other.SetData(patternRecord(6));
    EXPECT_TRUE(ZZZZZ::Send_Edit_Program(testCore().editSession, other, true));
    EXPECT_EQ(testCore().editSession.buffer().Data(), other.Data());
    ASSERT_EQ(sent().size(), 1);

    // the edit buffer sent to itself keeps its bytes
    midi.clear();
    EXPECT_TRUE(ZZZZZ::Send_Edit_Program(testCore().editSession, testCore().editSession.buffer(), true));
    EXPECT_EQ(testCore().editSession.buffer().Data(), patternRecord(6));
    ASSERT_EQ(sent().size(), 1);
}

TEST_F(DumpsTest, SendPathsRefuseRecordsThatAreNotWhole)
{
    testCore().editSession.flags().lastSysEx = QByteArray("kept");
    for (const QByteArray& bad : {QByteArray(), QByteArray(7, char(1)), QByteArray(1023, char(1)),
                                  QByteArray(1025, char(1))}) {
        P2_program p;
        p.SetData(bad);
        EXPECT_FALSE(P2_program::Send_Edit_Program(testCore().editSession, p, true)) << bad.size();
        EXPECT_FALSE(ZZZZZ::Send_Edit_Program(testCore().editSession, p, false)) << bad.size();
        EXPECT_FALSE(ZZZZZ::Send_Write_Program(testCore().editSession, p, 0, 0)) << bad.size();
        EXPECT_FALSE(ZZZZZ::PUSHpr(testCore().editSession.bankImage(), p, 0, 0)) << bad.size();
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(testCore().editSession.flags().lastSysEx, QByteArray("kept"));
    EXPECT_EQ(testCore().editSession.buffer().Data(), Declaration_Module::InitialProgram());
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 0), nullptr);
}

TEST_F(DumpsTest, PushStoresAnIndependentCopy)
{
    testCore().editSession.buffer().SetData(patternRecord(8));
    auto former = std::make_shared<P2_program>();
    former->SetData(patternRecord(1));
    testCore().editSession.bankImage().setSlot(0, 5, former);

    EXPECT_TRUE(ZZZZZ::PUSHpr(testCore().editSession.bankImage(), testCore().editSession.buffer(), 0, 5));
    testCore().editSession.buffer().SetByte(100, 0x42);
    ASSERT_NE(testCore().editSession.bankImage().slot(0, 5), nullptr);
    EXPECT_NE(testCore().editSession.bankImage().slot(0, 5), former) << "the slot gets a new object";
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->Data(), patternRecord(8));
    EXPECT_EQ(former->Data(), patternRecord(1)) << "whoever held the old object keeps it";
    EXPECT_TRUE(sent().isEmpty());

    EXPECT_TRUE(ZZZZZ::PUSHpr(testCore().editSession.bankImage(), testCore().editSession.buffer(), 8, 98)) << "the offspring holding bank";
    for (auto [bank, slot] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 99}, {8, 99}})
        EXPECT_FALSE(ZZZZZ::PUSHpr(testCore().editSession.bankImage(), testCore().editSession.buffer(), bank, slot)) << bank << "/" << slot;
}

TEST_F(DumpsTest, WriteProgramStoresRefreshesAndSendsOnlyForInstrumentSlots)
{
    RecordingBankViews views;
    testCore().editSession.bankImage().setViews(&views);
    P2_program p;
    p.SetData(patternRecord(3));

    EXPECT_TRUE(ZZZZZ::Send_Write_Program(testCore().editSession, p, 2, 40));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], p.Format_Program_ROM(2, 40));
    EXPECT_EQ(testCore().editSession.flags().lastSysEx, out[0]);
    ASSERT_NE(testCore().editSession.bankImage().slot(2, 40), nullptr);
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 40)->Data(), p.Data());
    EXPECT_EQ(views.refreshed, (std::vector<std::pair<int, int>>{{2, 40}}));

    midi.clear();
    views.refreshed.clear();
    for (auto [bank, slot] : {std::pair{8, 0}, {-1, 0}, {0, -1}, {0, 99}, {-3, -3}})
        EXPECT_FALSE(ZZZZZ::Send_Write_Program(testCore().editSession, p, bank, slot)) << bank << "/" << slot;
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(views.refreshed.empty());
    EXPECT_EQ(testCore().editSession.bankImage().slot(8, 0), nullptr);
}

TEST_F(DumpsTest, CategoryChoiceForTheEditBufferSendsOneDump)
{
    EXPECT_TRUE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("ED"), 5, 0, 0));
    EXPECT_EQ(testCore().editSession.buffer().Byte(377), 5);
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], ZZZZZ::Format_P2_program_Edit(testCore().editSession.buffer()));
}

TEST_F(DumpsTest, CategoryChoiceForABankSlotWritesThatSlot)
{
    auto slot = programWith(patternRecord(2));
    testCore().editSession.bankImage().setSlot(2, 40, slot);
    EXPECT_TRUE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("BN"), 7, 2, 40));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(hex(out[0].left(6)), QStringLiteral("F0 01 2C 02 02 28"));
    EXPECT_EQ(VUD_Zip::UnPackData(out[0]).at(377), char(7));
    ASSERT_NE(testCore().editSession.bankImage().slot(2, 40), nullptr);
    EXPECT_NE(testCore().editSession.bankImage().slot(2, 40), slot);
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 40)->Byte(377), 7);
}

TEST_F(DumpsTest, CategoryChoiceChangesNothingWithoutAUsableProgramOrKnownTag)
{
    testCore().editSession.bankImage().setSlot(1, 1, programWith(QByteArray(10, char(1))));
    EXPECT_FALSE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("BN"), 3, 0, 0)) << "no program";
    EXPECT_FALSE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("BN"), 3, 1, 1)) << "short";
    EXPECT_FALSE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("BN"), 3, 9, 1)) << "no slot";
    EXPECT_FALSE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("ED"), 26, 0, 0));
    EXPECT_FALSE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("ED"), -1, 0, 0));
    EXPECT_FALSE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("XX"), 3, 0, 0));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(testCore().editSession.buffer().Data(), Declaration_Module::InitialProgram());

    // the offspring holding bank changes its own program only
    testCore().editSession.bankImage().setSlot(8, 3, programWith(patternRecord()));
    EXPECT_TRUE(Declaration_Module::ApplyCatChoice(testCore().editSession, QStringLiteral("BN"), 4, 8, 3));
    EXPECT_EQ(testCore().editSession.bankImage().slot(8, 3)->Byte(377), 4);
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
