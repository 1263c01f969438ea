#include "ModelFixture.h"

namespace {

using namespace Declaration_Module;

class StateTest : public ModelTest {};

TEST_F(StateTest, BankImageHoldsBankEightAndElementNinetyNine)
{
    EXPECT_EQ(P2_PROG(0, 0), nullptr);
    auto p = programWith(patternRecord());
    SetP2_PROG(8, 99, p);
    EXPECT_EQ(P2_PROG(8, 99), p);
    for (auto [bank, program] : {std::pair{9, 0}, {-1, 0}, {0, 100}, {0, -1}}) {
        SetP2_PROG(bank, program, p);
        EXPECT_EQ(P2_PROG(bank, program), nullptr) << bank << "/" << program;
    }
    EXPECT_TRUE(IsInstrumentSlot(7, 98));
    EXPECT_FALSE(IsInstrumentSlot(8, 0));
    EXPECT_FALSE(IsInstrumentSlot(0, 99));
}

TEST_F(StateTest, ListsGrowPastTheirOldBounds)
{
    auto p = programWith(patternRecord());
    std::vector<P2_programPtr> list;
    PutInList(list, 20005, p);
    EXPECT_EQ(ListEntry(list, 20005), p);
    EXPECT_EQ(ListEntry(list, 20004), nullptr);
    EXPECT_EQ(ListEntry(list, 20006), nullptr);
    EXPECT_EQ(ListEntry(list, -1), nullptr);
    PutInList(COPY_PRG, -1, p);
    EXPECT_TRUE(COPY_PRG.empty());
}

TEST_F(StateTest, DragListCountsCopiesUpToItsLastPlace)
{
    auto p = programWith(patternRecord(2));
    Program_Module::drag_prg_count = 9999;
    EXPECT_TRUE(Program_Module::DragProgram(p.get()));
    EXPECT_TRUE(Program_Module::DragProgram(p.get())); // place 10000, the last one
    EXPECT_EQ(Program_Module::drag_prg_count, 10001);
    EXPECT_FALSE(Program_Module::DragProgram(p.get())) << "the list is full";
    EXPECT_EQ(Program_Module::drag_prg_count, 10001);
    EXPECT_EQ(ListEntry(drag_prg, 10001), nullptr);
    ASSERT_NE(ListEntry(drag_prg, 10000), nullptr);
    EXPECT_NE(ListEntry(drag_prg, 10000), p) << "a copy, not the program";
    p->SetByte(0, 1);
    EXPECT_EQ(ListEntry(drag_prg, 10000)->Data(), patternRecord(2));

    // Nothing to carry: no program, or one without a usable record.
    Program_Module::drag_prg_count = 3;
    EXPECT_FALSE(Program_Module::DragProgram(nullptr));
    P2_program empty;
    EXPECT_FALSE(Program_Module::DragProgram(&empty));
    EXPECT_EQ(Program_Module::drag_prg_count, 3);
}

TEST_F(StateTest, StartUpValues)
{
    EXPECT_TRUE(EVL_EDIT().OK());
    EXPECT_EQ(SEQ_COPY, nullptr);
    EXPECT_TRUE(COPY_Layer.isEmpty());
    EXPECT_TRUE(MIDIOutXBuffer.isEmpty());
}

} // namespace
