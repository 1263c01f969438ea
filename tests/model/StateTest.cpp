#include "ModelFixture.h"
#include "model/SessionAccess.h"

namespace {

using namespace SessionAccess;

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
    const ProgramCategories::CategoryNames names{};
    image.setManagerRows(&rows);
    image.setSlot(0, 5, programWith(patternRecord(1)));
    image.setSlot(8, 5, programWith(patternRecord(2)));
    image.setSlot(0, 6, std::make_shared<Program>()); // no usable record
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
    std::vector<ProgramPtr> list;
    putInList(list, 20005, p);
    EXPECT_EQ(listEntry(list, 20005), p);
    EXPECT_EQ(listEntry(list, 20004), nullptr);
    EXPECT_EQ(listEntry(list, 20006), nullptr);
    EXPECT_EQ(listEntry(list, -1), nullptr);
    putInList(clipboards.programs, -1, p);
    EXPECT_TRUE(clipboards.programs.empty());
}

TEST_F(StateTest, DragListCountsCopiesUpToItsLastPlace)
{
    auto p = programWith(patternRecord(2));
    clipboards.draggedCount = 9999;
    EXPECT_TRUE(DragList::add(testCore().editSession.clipboards(), p.get()));
    EXPECT_TRUE(DragList::add(testCore().editSession.clipboards(), p.get())); // place 10000, the last one
    EXPECT_EQ(clipboards.draggedCount, 10001);
    EXPECT_FALSE(DragList::add(testCore().editSession.clipboards(), p.get())) << "the list is full";
    EXPECT_EQ(clipboards.draggedCount, 10001);
    EXPECT_EQ(listEntry(clipboards.dragged, 10001), nullptr);
    ASSERT_NE(listEntry(clipboards.dragged, 10000), nullptr);
    EXPECT_NE(listEntry(clipboards.dragged, 10000), p) << "a copy, not the program";
    p->setByteAt(0, 1);
    EXPECT_EQ(listEntry(clipboards.dragged, 10000)->record(), patternRecord(2));

    // Nothing to carry: no program, or one without a usable record.
    clipboards.draggedCount = 3;
    EXPECT_FALSE(DragList::add(testCore().editSession.clipboards(), nullptr));
    Program empty;
    EXPECT_FALSE(DragList::add(testCore().editSession.clipboards(), &empty));
    EXPECT_EQ(clipboards.draggedCount, 3);
}

TEST_F(StateTest, StartUpValues)
{
    EXPECT_TRUE(testCore().editSession.buffer().isUsable());
    EXPECT_EQ(clipboards.sequencer, nullptr);
    EXPECT_TRUE(clipboards.layer.isEmpty());
}

} // namespace
