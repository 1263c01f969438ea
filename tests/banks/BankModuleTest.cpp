/*
 * Tests how the bank browser builds row texts, fills the program grid by category, arpeggiator,
 * bank or offspring, swaps two slots, and keeps the bank manager's rows in step with writes. The
 * fixture fills all eight banks of 99 slots with category-0 programs, so each test starts from 792
 * usable slots. Each test calls BankBrowser's static functions on the session from testCore() and
 * reads the MIDI traffic back through sent(). The grid is set to two-line rows and a view height
 * of 399, which decides when its scroll bar shows.
 */
#include "../model/ModelFixture.h"
#include "FreshCore.h"

#include "banks/BankBrowser.h"
#include "controls/ProgramGridModel.h"
#include "model/BankProgramRows.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "model/ProgramTransfer.h"
#include "protocol/SysexProtocol.h"

namespace {


// A usable program: named, of a category, with the arpeggiator, the sequencer and its layout
// as given.
ProgramPtr program(const QString& name, int category, bool arp = false, bool seq = false, bool seq32 = false)
{
    // The program is built on the basic record so that it counts as usable, unlike a bare Program.
    // The sequencer layout byte is set from seq32 even when the sequencer is off.
    auto p = std::make_shared<Program>();
    p->setRecord(InitialProgram::makeBasicProgram());
    p->setName(name);
    p->setCategory(category);
    p->setByteAt(Program::ArpOnByte, arp ? 1 : 0);
    p->setByteAt(Program::SeqOnByte, seq ? 1 : 0);
    p->setByteAt(Program::SeqLayoutByte, seq32 ? 1 : 0);
    return p;
}

class BankModuleTest : public ModelTest {
protected:
    // The names differ per slot so that each slot stays distinguishable, while the shared category
    // 0 makes the category-0 fill cover almost every slot.
    BankModuleTest()
    {
        // Every slot of the eight banks holds "Slot b.p" of category 0.
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p)
                testCore().editSession.bankImage().setSlot(b, p, program(QStringLiteral("Slot %1.%2").arg(b).arg(p), 0));
        grid.setStyle(ProgramGridModel::RowStyle::TwoLines);
        grid.setViewHeight(399);
    }
    // The bank image of the session under test.
    static BankImage& image() { return testCore().editSession.bankImage(); }
    // Reads the grid's parallel bank and program vectors as (bank, program) pairs in row order.
    std::vector<std::pair<int, int>> rows() const
    {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < grid.rows(); ++r)
            out.emplace_back(grid.rowBanks()[std::size_t(r)], grid.rowPrograms()[std::size_t(r)]);
        return out;
    }

    ProgramGridModel grid;
};

// Column 0 numbers programs from 1. The bank grid writes "P 99" unpadded, while the slot text adds
// the bank label and pads to two digits, as "U1 P 01" for bank 0 and "F2 P 99" for bank 5. Columns
// 3 and 5 stay empty.
TEST_F(BankModuleTest, RowTextsOfTheBankGridsAndTheBrowser)
{
    struct Case {
        ProgramPtr p;
        QString mark, browserMark;
    } cases[] = {
        {program("Arp And Seq", 3, true, true, true), " (A)", "(A)"},
        {program("Seq 16", 3, false, true, false), "S-16", "S-16"},
        {program("Seq 32", 3, false, true, true), "S-32", "S-32"},
        {program("Plain", 3), "", ""},
    };
    // Each case overwrites slot 5.98, so only the current case's program is read.
    for (const Case& c : cases) {
        testCore().editSession.bankImage().setSlot(5, 98, c.p);
        EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 5, 98, 0), QStringLiteral("P 99"));
        EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 5, 98, 1), QString::fromLatin1(c.p->nameBytes()));
        EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 5, 98, 1).size(), 20) << "the name as stored, blank-padded";
        EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 5, 98, 2), testCore().editSession.categoryNames()[3]);
        EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 5, 98, 3), QString());
        // When both are on, the arpeggiator mark wins over the sequencer's. The bank grid's
        // arpeggiator mark carries a leading space that the browser's lacks, while the sequencer
        // marks match.
        EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 5, 98, 4), c.mark);
        EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 5, 98, 5), QString());
        EXPECT_EQ(BankBrowser::slotRowText(testCore().editSession, 5, 98, 0), QStringLiteral("F2 P 99"));
        EXPECT_EQ(BankBrowser::slotRowText(testCore().editSession, 5, 98, 4), c.browserMark);
        EXPECT_EQ(BankBrowser::slotRowText(testCore().editSession, 5, 98, 3), QString());
    }
    EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, 0, 0, 0), QStringLiteral("P 1"));
    EXPECT_EQ(BankBrowser::slotRowText(testCore().editSession, 0, 0, 0), QStringLiteral("U1 P 01"));

    // A slot without a usable record shows nothing at all.
    testCore().editSession.bankImage().setSlot(1, 4, std::make_shared<Program>());
    testCore().editSession.bankImage().setSlot(1, 5, nullptr);
    // The cases are a record-less program, a null slot, and banks 9 and -1, which lie outside the
    // eight banks. Every column must come back empty for each of them.
    for (int column = 0; column < 6; ++column)
        for (auto [bank, slot] : {std::pair{1, 4}, {1, 5}, {9, 0}, {-1, 0}}) {
            EXPECT_EQ(BankBrowser::bankRowText(testCore().editSession, bank, slot, column), QString());
            EXPECT_EQ(BankBrowser::slotRowText(testCore().editSession, bank, slot, column), QString());
        }
}

// The three category-7 slots are listed by bank and then program, so 0.98 and 1.40 come before
// 6.2. The fill leaves no row selected and the top row at 0, and three rows fit without a scroll
// bar.
TEST_F(BankModuleTest, FillsListUserBanksFirstAndSkipEmptySlots)
{
    testCore().editSession.bankImage().setSlot(6, 2, program("Pad F3", 7));
    testCore().editSession.bankImage().setSlot(1, 40, program("Pad U2", 7, true));
    testCore().editSession.bankImage().setSlot(0, 98, program("Pad U1", 7));
    ProgramPtr odd = program("Odd", 0);
    odd->setByteAt(Program::CategoryByte, 30);
    testCore().editSession.bankImage().setSlot(3, 3, odd);
    testCore().editSession.bankImage().setSlot(2, 2, std::make_shared<Program>()); // no record

    BankBrowser::fillWithCategory(image(), 7, grid);
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{0, 98}, {1, 40}, {6, 2}}));
    EXPECT_EQ(grid.selectedRow(), -1);
    EXPECT_EQ(grid.topRow(), 0);
    EXPECT_FALSE(grid.scrollVisible());

    BankBrowser::fillWithCategory(image(), 0, grid);
    // 792 slots minus the three of category 7 and the record-less 2.2 gives 788. The odd program's
    // category of 30 is counted as 0, and its stored byte is rewritten to 0.
    EXPECT_EQ(grid.rows(), 8 * 99 - 4);
    EXPECT_EQ(odd->byteAt(Program::CategoryByte), 0) << "a category above 25 counts, and is kept, as 0";
    EXPECT_TRUE(grid.scrollVisible());

    // No slot holds category 12, and 26 and 200 lie outside the categories, so each fill leaves an
    // empty grid and hides the scroll bar.
    for (int none : {12, 26, 200}) {
        BankBrowser::fillWithCategory(image(), none, grid);
        EXPECT_EQ(grid.rows(), 0) << none;
        EXPECT_FALSE(grid.scrollVisible());
    }

    // Only 1.40 was made with the arpeggiator on.
    BankBrowser::fillWithArpeggiated(image(), grid);
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{1, 40}}));

    // Unlike the other fills, the bank fill takes no bank image and always lists all 99 programs
    // of the bank.
    BankBrowser::fillWithBank(4, grid);
    ASSERT_EQ(grid.rows(), 99);
    EXPECT_EQ(rows().front(), std::make_pair(4, 0));
    EXPECT_EQ(rows().back(), std::make_pair(4, 98));

    // Before any breeding the offspring fill changes nothing, bank 8 included.
    std::array<ProgramPtr, 100> kids{};
    // With every offspring null, the grid keeps the bank-4 list from the previous fill and bank 8
    // stays empty.
    BankBrowser::fillWithOffspring(image(), kids, grid);
    EXPECT_EQ(grid.rows(), 99);
    EXPECT_EQ(grid.rowBanks()[0], 4);
    EXPECT_EQ(testCore().editSession.bankImage().slot(8, 0), nullptr);
    // Only 99 of the 100 entries are set, which matches the 99 slots of bank 8.
    for (int j = 0; j < 99; ++j)
        kids[std::size_t(j)] = program("Kid", 2);
    BankBrowser::fillWithOffspring(image(), kids, grid);
    EXPECT_EQ(rows().front(), std::make_pair(8, 0));
    ASSERT_NE(testCore().editSession.bankImage().slot(8, 98), nullptr);
    // The slot pointer differs from the offspring pointer, so a later change to kids leaves bank 8
    // unchanged.
    EXPECT_NE(testCore().editSession.bankImage().slot(8, 98), kids[98]) << "bank 8 holds copies";
    // Bank 8 has no slot label, so column 0 of the slot text is empty for offspring.
    EXPECT_EQ(BankBrowser::slotRowText(testCore().editSession, 8, 0, 0), QString()) << "offspring have no slot label";
}

// The exchange sends two program dumps. The first writes A's program into B, the second B's former
// program into A. Afterwards the bank image holds the swapped records, ran is set and all four
// slot fields are reset to -1.
TEST_F(BankModuleTest, ExchangeWritesBothSlotsSourceFirst)
{
    const ConstProgramPtr a = testCore().editSession.bankImage().slot(0, 5), b = testCore().editSession.bankImage().slot(5, 10);
    const QByteArray recordA = a->record(), recordB = b->record();
    BankBrowser::setExchangeSlotA(testCore().editSession.slotExchange(), 0, 5);
    BankBrowser::setExchangeSlotB(testCore().editSession.slotExchange(), 5, 10);
    ASSERT_TRUE(BankBrowser::exchangeReady(testCore().editSession.slotExchange()));
    BankBrowser::executeExchange(testCore().editSession);
    const auto out = sent();
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], protocol::SysexProtocol::programDump(5, 10, programWith(recordA)->record())) << "the source's program into the target";
    EXPECT_EQ(out[1], protocol::SysexProtocol::programDump(0, 5, programWith(recordB)->record())) << "the target's former program into the source";
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), recordB);
    EXPECT_EQ(testCore().editSession.bankImage().slot(5, 10)->record(), recordA);
    EXPECT_TRUE(testCore().editSession.slotExchange().ran);
    EXPECT_EQ(testCore().editSession.slotExchange().bankA, -1);
    EXPECT_EQ(testCore().editSession.slotExchange().bankB, -1);
    EXPECT_EQ(testCore().editSession.slotExchange().programA, -1);
    EXPECT_EQ(testCore().editSession.slotExchange().programB, -1);
}

TEST_F(BankModuleTest, ExchangeThatIsNotReadyOrHasAnEmptySlotDoesNothing)
{
    testCore().editSession.bankImage().setSlot(2, 7, std::make_shared<Program>());
    struct Case {
        int bankA, progA, bankB, progB;
        bool ready;
    } cases[] = {
        {0, 5, 0, 5, false},  {-1, 5, 0, 6, false}, {0, 5, -1, 3, false}, {0, 99, 1, 3, false},
        {8, 0, 1, 3, false},  {0, 5, 2, 7, true},   {2, 7, 0, 5, true},
    };
    for (const Case& c : cases) {
        BankBrowser::setExchangeSlotA(testCore().editSession.slotExchange(), c.bankA, c.progA);
        BankBrowser::setExchangeSlotB(testCore().editSession.slotExchange(), c.bankB, c.progB);
        EXPECT_EQ(BankBrowser::exchangeReady(testCore().editSession.slotExchange()), c.ready);
        // Slot 0.5 appears in most cases, so its record is the one checked for being left
        // untouched.
        const QByteArray before = testCore().editSession.bankImage().slot(0, 5)->record();
        BankBrowser::executeExchange(testCore().editSession);
        EXPECT_TRUE(sent().isEmpty()) << c.bankA << "." << c.progA << " " << c.bankB << "." << c.progB;
        EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), before);
        EXPECT_FALSE(testCore().editSession.bankImage().slot(2, 7)->isUsable());
    }
    // A slot can be dragged only if it is in range and holds a usable record.
    EXPECT_FALSE(BankBrowser::isDraggableSlot(image(), 2, 7));
    EXPECT_FALSE(BankBrowser::isDraggableSlot(image(), -1, 0));
    EXPECT_TRUE(BankBrowser::isDraggableSlot(image(), 7, 98));
}

// The bank manager's list as the bank image keeps it, recording into `rows`.
class RecordingManagerRows : public BankProgramRows {
public:
    using Rows = std::vector<std::tuple<int, QString, QString>>;
    // Hands the base class the session's bank image and category names. Only the shown bank and
    // the row setter are overridden, so each row update the base class makes is logged into rows_.
    explicit RecordingManagerRows(Rows& rows)
        : BankProgramRows(testCore().editSession.bankImage(), testCore().editSession.categoryNames()), rows_(rows)
    {
    }
    // The test sets this to choose which bank the manager claims to show.
    int bank = -1;
    int shownBank() const override { return bank; }
    void setRow(int program, const QString& name, const QString& category) override
    {
        rows_.emplace_back(program, name, category);
    }

private:
    Rows& rows_;
};

// The manager shows bank 2 while the editor's current bank is 0. A write into bank 2 reaches the
// manager's row, while the write into bank 0 does not.
TEST_F(BankModuleTest, BankManagerRowFollowsTheBankItShows)
{
    RecordingManagerRows::Rows rows;
    auto manager = std::make_unique<RecordingManagerRows>(rows);
    manager->bank = 2;
    testCore().editSession.flags().setCurrentBank(0); // another bank was selected in the editor's bank grids

    ProgramTransfer::writeToSlot(testCore().editSession, *program("Written U3", 4), 2, 17);
    ProgramTransfer::writeToSlot(testCore().editSession, *program("Written U1", 4), 0, 17);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<0>(rows[0]), 17);
    // The name arrives blank-padded to 20 characters: "Written U3" plus ten spaces.
    EXPECT_EQ(std::get<1>(rows[0]), QStringLiteral("Written U3          "));
    EXPECT_EQ(std::get<2>(rows[0]), testCore().editSession.categoryNames()[4]);

    // Once destroyed, the manager receives no more rows, so the count stays at one after a later
    // write into its bank.
    manager.reset(); // closed for good: nothing
    ProgramTransfer::writeToSlot(testCore().editSession, *program("Closed", 4), 2, 18);
    EXPECT_EQ(rows.size(), 1u);
}

} // namespace
