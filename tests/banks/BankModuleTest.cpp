#include "../model/ModelFixture.h"
#include "FreshCore.h"

#include "model/BankManagerRows.h"
#include "banks/Bank_Module.h"
#include "controls/QrvGridContModel.h"
#include "model/Declaration_Module.h"
#include "model/ZZZZZ_programs.h"

namespace {


// A usable program: named, of a category, with the arpeggiator, the sequencer and its layout
// as given.
P2_programPtr program(const QString& name, int category, bool arp = false, bool seq = false, bool seq32 = false)
{
    auto p = std::make_shared<P2_program>();
    p->SetData(Declaration_Module::makeBasicProgram());
    p->SetNameA(name);
    p->SetCat(category);
    p->SetByte(P2_program::ArpOnByte, arp ? 1 : 0);
    p->SetByte(P2_program::SeqOnByte, seq ? 1 : 0);
    p->SetByte(P2_program::SeqLayoutByte, seq32 ? 1 : 0);
    return p;
}

class BankModuleTest : public ModelTest {
protected:
    BankModuleTest()
    {
        // Every slot of the eight banks holds "Slot b.p" of category 0.
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p)
                testCore().editSession.bankImage().setSlot(b, p, program(QStringLiteral("Slot %1.%2").arg(b).arg(p), 0));
        grid.Set_Style(0);
        grid.viewHeight = 399;
    }
    ~BankModuleTest() override
    {
        testCore().editSession.bankImage().setManagerRows(nullptr);
    }
    // The bank image of the session under test.
    static BankImage& image() { return testCore().editSession.bankImage(); }
    std::vector<std::pair<int, int>> rows() const
    {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < grid.Rows; ++r)
            out.emplace_back(grid.BN[std::size_t(r)], grid.PR[std::size_t(r)]);
        return out;
    }

    QrvGridContModel grid;
};

TEST_F(BankModuleTest, RowTextsOfTheBankGridsAndTheBrowser)
{
    struct Case {
        P2_programPtr p;
        QString mark, browserMark;
    } cases[] = {
        {program("Arp And Seq", 3, true, true, true), " (A)", "(A)"},
        {program("Seq 16", 3, false, true, false), "S-16", "S-16"},
        {program("Seq 32", 3, false, true, true), "S-32", "S-32"},
        {program("Plain", 3), "", ""},
    };
    for (const Case& c : cases) {
        testCore().editSession.bankImage().setSlot(5, 98, c.p);
        EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 5, 98, 0), QStringLiteral("P 99"));
        EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 5, 98, 1), QString::fromLatin1(c.p->Name()));
        EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 5, 98, 1).size(), 20) << "the name as stored, blank-padded";
        EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 5, 98, 2), testCore().editSession.categoryNames()[3]);
        EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 5, 98, 3), QString());
        EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 5, 98, 4), c.mark);
        EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 5, 98, 5), QString());
        EXPECT_EQ(Bank_Module::SlotCaption(testCore().editSession, 5, 98, 0), QStringLiteral("F2 P 99"));
        EXPECT_EQ(Bank_Module::SlotCaption(testCore().editSession, 5, 98, 4), c.browserMark);
        EXPECT_EQ(Bank_Module::SlotCaption(testCore().editSession, 5, 98, 3), QString());
    }
    EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, 0, 0, 0), QStringLiteral("P 1"));
    EXPECT_EQ(Bank_Module::SlotCaption(testCore().editSession, 0, 0, 0), QStringLiteral("U1 P 01"));

    // A slot without a usable record shows nothing at all.
    testCore().editSession.bankImage().setSlot(1, 4, std::make_shared<P2_program>());
    testCore().editSession.bankImage().setSlot(1, 5, nullptr);
    for (int column = 0; column < 6; ++column)
        for (auto [bank, slot] : {std::pair{1, 4}, {1, 5}, {9, 0}, {-1, 0}}) {
            EXPECT_EQ(Bank_Module::BankRowCaption(testCore().editSession, bank, slot, column), QString());
            EXPECT_EQ(Bank_Module::SlotCaption(testCore().editSession, bank, slot, column), QString());
        }
}

TEST_F(BankModuleTest, FillsListUserBanksFirstAndSkipEmptySlots)
{
    testCore().editSession.bankImage().setSlot(6, 2, program("Pad F3", 7));
    testCore().editSession.bankImage().setSlot(1, 40, program("Pad U2", 7, true));
    testCore().editSession.bankImage().setSlot(0, 98, program("Pad U1", 7));
    P2_programPtr odd = program("Odd", 0);
    odd->SetByte(P2_program::CategoryByte, 30);
    testCore().editSession.bankImage().setSlot(3, 3, odd);
    testCore().editSession.bankImage().setSlot(2, 2, std::make_shared<P2_program>()); // no record

    Bank_Module::Populate_Cat(image(), 7, grid);
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{0, 98}, {1, 40}, {6, 2}}));
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(grid.TopIndex, 0);
    EXPECT_FALSE(grid.scrollVisible);

    Bank_Module::Populate_Cat(image(), 0, grid);
    EXPECT_EQ(grid.Rows, 8 * 99 - 4);
    EXPECT_EQ(odd->Byte(P2_program::CategoryByte), 0) << "a category above 25 counts, and is kept, as 0";
    EXPECT_TRUE(grid.scrollVisible);

    for (int none : {12, 26, 200}) {
        Bank_Module::Populate_Cat(image(), none, grid);
        EXPECT_EQ(grid.Rows, 0) << none;
        EXPECT_FALSE(grid.scrollVisible);
    }

    Bank_Module::Populate_Arp(image(), grid);
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{1, 40}}));

    Bank_Module::Populate_Bank(4, grid);
    ASSERT_EQ(grid.Rows, 99);
    EXPECT_EQ(rows().front(), std::make_pair(4, 0));
    EXPECT_EQ(rows().back(), std::make_pair(4, 98));

    // Before any breeding the offspring fill changes nothing, bank 8 included.
    std::array<P2_programPtr, 100> kids{};
    Bank_Module::Populate_FromKids(image(), kids, grid);
    EXPECT_EQ(grid.Rows, 99);
    EXPECT_EQ(grid.BN[0], 4);
    EXPECT_EQ(testCore().editSession.bankImage().slot(8, 0), nullptr);
    for (int j = 0; j < 99; ++j)
        kids[std::size_t(j)] = program("Kid", 2);
    Bank_Module::Populate_FromKids(image(), kids, grid);
    EXPECT_EQ(rows().front(), std::make_pair(8, 0));
    ASSERT_NE(testCore().editSession.bankImage().slot(8, 98), nullptr);
    EXPECT_NE(testCore().editSession.bankImage().slot(8, 98), kids[98]) << "bank 8 holds copies";
    EXPECT_EQ(Bank_Module::SlotCaption(testCore().editSession, 8, 0, 0), QString()) << "offspring have no slot label";
}

TEST_F(BankModuleTest, ExchangeWritesBothSlotsSourceFirst)
{
    const P2_programPtr a = testCore().editSession.bankImage().slot(0, 5), b = testCore().editSession.bankImage().slot(5, 10);
    const QByteArray recordA = a->Data(), recordB = b->Data();
    Bank_Module::Exchange_SetSource_A(testCore().editSession.slotExchange(), 0, 5);
    Bank_Module::Exchange_SetSource_B(testCore().editSession.slotExchange(), 5, 10);
    ASSERT_TRUE(Bank_Module::is_Exchange_Ready(testCore().editSession.slotExchange()));
    Bank_Module::Exchange_Execute(testCore().editSession);
    const auto out = sent();
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], programWith(recordA)->Format_Program_ROM(5, 10)) << "the source's program into the target";
    EXPECT_EQ(out[1], programWith(recordB)->Format_Program_ROM(0, 5)) << "the target's former program into the source";
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->Data(), recordB);
    EXPECT_EQ(testCore().editSession.bankImage().slot(5, 10)->Data(), recordA);
    EXPECT_TRUE(testCore().editSession.slotExchange().ran);
    EXPECT_EQ(testCore().editSession.slotExchange().bankA, -1);
    EXPECT_EQ(testCore().editSession.slotExchange().bankB, -1);
    EXPECT_EQ(testCore().editSession.slotExchange().programA, -1);
    EXPECT_EQ(testCore().editSession.slotExchange().programB, -1);
}

TEST_F(BankModuleTest, ExchangeThatIsNotReadyOrHasAnEmptySlotDoesNothing)
{
    testCore().editSession.bankImage().setSlot(2, 7, std::make_shared<P2_program>());
    struct Case {
        int bankA, progA, bankB, progB;
        bool ready;
    } cases[] = {
        {0, 5, 0, 5, false},  {-1, 5, 0, 6, false}, {0, 5, -1, 3, false}, {0, 99, 1, 3, false},
        {8, 0, 1, 3, false},  {0, 5, 2, 7, true},   {2, 7, 0, 5, true},
    };
    for (const Case& c : cases) {
        Bank_Module::Exchange_SetSource_A(testCore().editSession.slotExchange(), c.bankA, c.progA);
        Bank_Module::Exchange_SetSource_B(testCore().editSession.slotExchange(), c.bankB, c.progB);
        EXPECT_EQ(Bank_Module::is_Exchange_Ready(testCore().editSession.slotExchange()), c.ready);
        const QByteArray before = testCore().editSession.bankImage().slot(0, 5)->Data();
        Bank_Module::Exchange_Execute(testCore().editSession);
        EXPECT_TRUE(sent().isEmpty()) << c.bankA << "." << c.progA << " " << c.bankB << "." << c.progB;
        EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->Data(), before);
        EXPECT_FALSE(testCore().editSession.bankImage().slot(2, 7)->OK());
    }
    EXPECT_FALSE(Bank_Module::IsDraggableSlot(image(), 2, 7));
    EXPECT_FALSE(Bank_Module::IsDraggableSlot(image(), -1, 0));
    EXPECT_TRUE(Bank_Module::IsDraggableSlot(image(), 7, 98));
}

// The bank manager's list as the write paths keep it.
class RecordingManagerRows : public BankManagerRows {
public:
    int bank = -1;
    std::vector<std::tuple<int, QString, QString>> rows;
    int shownBank() const override { return bank; }
    void setRow(int program, const QString& name, const QString& category) override
    {
        rows.emplace_back(program, name, category);
    }
};

TEST_F(BankModuleTest, BankManagerRowFollowsTheBankItShows)
{
    RecordingManagerRows manager;
    testCore().editSession.bankImage().setManagerRows(&manager);
    manager.bank = 2;
    testCore().editSession.flags().currentBank = 0; // another bank was selected in the editor's bank grids
    testCore().editSession.flags().bankManagerOpen = 1;

    ZZZZZ::Send_Write_Program(testCore().editSession, *program("Written U3", 4), 2, 17);
    ZZZZZ::Send_Write_Program(testCore().editSession, *program("Written U1", 4), 0, 17);
    ASSERT_EQ(manager.rows.size(), 1u);
    EXPECT_EQ(std::get<0>(manager.rows[0]), 17);
    EXPECT_EQ(std::get<1>(manager.rows[0]), QStringLiteral("Written U3          "));
    EXPECT_EQ(std::get<2>(manager.rows[0]), testCore().editSession.categoryNames()[4]);

    testCore().editSession.flags().bankManagerOpen = 0; // closed: nothing
    ZZZZZ::Send_Write_Program(testCore().editSession, *program("Closed", 4), 2, 18);
    EXPECT_EQ(manager.rows.size(), 1u);
}

} // namespace
