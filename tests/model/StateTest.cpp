#include "ModelFixture.h"
#include "model/Declaration_Module.h"

namespace {

using namespace Declaration_Module;

class StateTest : public ModelTest {
protected:
    ProgramClipboards& clipboards = testCore().editSession.clipboards();
};

TEST_F(StateTest, BankImageHoldsBankEightAndElementNinetyNine)
{
    BankImage image;
    EXPECT_EQ(image.slot(0, 0), nullptr);
    auto p = programWith(patternRecord());
    image.setSlot(8, 99, p);
    EXPECT_EQ(image.slot(8, 99), p);
    for (auto [bank, program] : {std::pair{9, 0}, {-1, 0}, {0, 100}, {0, -1}}) {
        image.setSlot(bank, program, p);
        EXPECT_EQ(image.slot(bank, program), nullptr) << bank << "/" << program;
    }
    EXPECT_TRUE(BankImage::isInstrumentSlot(7, 98));
    EXPECT_FALSE(BankImage::isInstrumentSlot(8, 0));
    EXPECT_FALSE(BankImage::isInstrumentSlot(0, 99));
}

// Records the rows the bank manager's list was asked to rewrite; it shows bank 8's rows as if
// it could, so only the bank image's own limits keep a row unchanged.
class AnyBankRows : public BankManagerRows {
public:
    int bank = 0;
    std::vector<int> rows;
    int shownBank() const override { return bank; }
    void setRow(int program, const QString&, const QString&) override { rows.push_back(program); }
};

TEST_F(StateTest, ManagerRowChangesOnlyForAUsableInstrumentSlotOfTheShownBank)
{
    BankImage image;
    AnyBankRows rows;
    const PROG_Lib_Module::CategoryNames names{};
    image.setManagerRows(&rows);
    image.setSlot(0, 5, programWith(patternRecord(1)));
    image.setSlot(8, 5, programWith(patternRecord(2)));
    image.setSlot(0, 6, std::make_shared<P2_program>()); // no usable record
    const struct {
        int shown, bank, program;
        bool changes;
    } cases[] = {
        {0, 0, 5, true}, {1, 0, 5, false}, {8, 8, 5, false}, {0, 0, 6, false}, {0, 0, 7, false},
    };
    for (const auto& c : cases) {
        rows.rows.clear();
        rows.bank = c.shown;
        image.refreshManagerRow(c.bank, c.program, names);
        EXPECT_EQ(rows.rows == std::vector<int>{c.program}, c.changes) << c.bank << "/" << c.program;
    }
    image.setManagerRows(nullptr);
    rows.rows.clear();
    image.refreshManagerRow(0, 5, names);
    EXPECT_TRUE(rows.rows.empty()) << "the default list refreshes nothing";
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
    PutInList(clipboards.programs, -1, p);
    EXPECT_TRUE(clipboards.programs.empty());
}

TEST_F(StateTest, DragListCountsCopiesUpToItsLastPlace)
{
    auto p = programWith(patternRecord(2));
    clipboards.draggedCount = 9999;
    EXPECT_TRUE(Program_Module::DragProgram(testCore().editSession.clipboards(), p.get()));
    EXPECT_TRUE(Program_Module::DragProgram(testCore().editSession.clipboards(), p.get())); // place 10000, the last one
    EXPECT_EQ(clipboards.draggedCount, 10001);
    EXPECT_FALSE(Program_Module::DragProgram(testCore().editSession.clipboards(), p.get())) << "the list is full";
    EXPECT_EQ(clipboards.draggedCount, 10001);
    EXPECT_EQ(ListEntry(clipboards.dragged, 10001), nullptr);
    ASSERT_NE(ListEntry(clipboards.dragged, 10000), nullptr);
    EXPECT_NE(ListEntry(clipboards.dragged, 10000), p) << "a copy, not the program";
    p->SetByte(0, 1);
    EXPECT_EQ(ListEntry(clipboards.dragged, 10000)->Data(), patternRecord(2));

    // Nothing to carry: no program, or one without a usable record.
    clipboards.draggedCount = 3;
    EXPECT_FALSE(Program_Module::DragProgram(testCore().editSession.clipboards(), nullptr));
    P2_program empty;
    EXPECT_FALSE(Program_Module::DragProgram(testCore().editSession.clipboards(), &empty));
    EXPECT_EQ(clipboards.draggedCount, 3);
}

TEST_F(StateTest, StartUpValues)
{
    EXPECT_TRUE(testCore().editSession.buffer().OK());
    EXPECT_EQ(clipboards.sequencer, nullptr);
    EXPECT_TRUE(clipboards.layer.isEmpty());
    EXPECT_TRUE(testCore().editSession.flags().lastSysEx.isEmpty());
}

} // namespace
