/*
 * Checks the shared state behind the bank manager and the clipboards. BankImage holds a program
 * pointer for each bank and program and tells its BankSlotWatch objects and BankManagerRows lists
 * about changes. The tests change slots through setSlot, changeSlot, changeBank and redrawBank,
 * then check which notices arrive and in what order. They also check that a list or watch
 * destroyed before or during a notice is not called. The last tests cover the growable ProgramList
 * helpers and DragList's counted copies.
 */
#include "ModelFixture.h"
#include "model/BankManagerRows.h"
#include "model/BankSlotWatch.h"
#include "model/EditSession.h"
#include "model/ProgramList.h"

namespace {

class StateTest : public ModelTest {
protected:
    // This refers to the session's clipboards rather than a copy, so the checks see what DragList
    // and ProgramList wrote there.
    ProgramClipboards& clipboards = testCore().editSession.clipboards();
};

TEST_F(StateTest, BankImageHoldsBankEightAndElementNinetyNine)
{
    // The image has banks 0..8 and programs 0..99, one more of each than the instrument slots,
    // which isInstrumentSlot limits to banks 0..7 and programs 0..98.
    BankImage image;
    EXPECT_EQ(image.slot(0, 0), nullptr);
    auto p = programWith(patternRecord());
    image.setSlot(8, 99, p);
    EXPECT_EQ(image.slot(8, 99), p);
    // Writes outside the image are dropped, and reads there give nullptr.
    for (auto [bank, program] : {std::pair{9, 0}, {-1, 0}, {0, 100}, {0, -1}}) {
        image.setSlot(bank, program, p);
        EXPECT_EQ(image.slot(bank, program), nullptr) << bank << "/" << program;
    }
    EXPECT_TRUE(BankImage::isInstrumentSlot(7, 98));
    EXPECT_FALSE(BankImage::isInstrumentSlot(8, 0));
    EXPECT_FALSE(BankImage::isInstrumentSlot(0, 99));
}

// Records the rows the bank manager's list was asked to rewrite, as (program, name); it shows
// bank 8's rows as if it could, so only the bank image's own limits keep a row unchanged.
class AnyBankRows : public BankManagerRows {
public:
    AnyBankRows(const BankImage& image, const ProgramCategories::CategoryNames& names,
                std::vector<std::pair<int, QString>>& rows)
        : BankManagerRows(image, names), rows_(rows)
    {
    }
    int bank = 0;
    int shownBank() const override { return bank; }
    // Only the program and name are recorded; the third argument is ignored.
    void setRow(int program, const QString& name, const QString&) override { rows_.emplace_back(program, name); }

private:
    std::vector<std::pair<int, QString>>& rows_;
};

TEST_F(StateTest, ManagerRowChangesOnlyForAUsableInstrumentSlotOfTheShownBank)
{
    BankImage image;
    std::vector<std::pair<int, QString>> written;
    const ProgramCategories::CategoryNames names{};
    image.setSlot(0, 5, programWith(patternRecord(1)));
    image.setSlot(8, 5, programWith(patternRecord(2)));
    image.setSlot(0, 6, std::make_shared<Program>()); // no usable record
    auto rows = std::make_unique<AnyBankRows>(image, names, written);
    // Each case gives the shown bank and the slot that changed: only bank 0's slot 5, shown and
    // usable, gets its row rewritten, while another shown bank, bank 8, the program without a
    // record and the empty slot 7 all leave the rows alone.
    const struct {
        int shown, bank, program;
        bool changes;
    } cases[] = {
        {0, 0, 5, true}, {1, 0, 5, false}, {8, 8, 5, false}, {0, 0, 6, false}, {0, 0, 7, false},
    };
    for (const auto& c : cases) {
        written.clear();
        rows->bank = c.shown;
        // Setting a slot to the pointer it already holds still counts as a change and sends a
        // notice.
        image.setSlot(c.bank, c.program, image.slot(c.bank, c.program)); // the slot's program changed
        EXPECT_EQ(written.size() == 1 && written[0].first == c.program, c.changes) << c.bank << "/" << c.program;
    }

    // A bank changed as one rewrites every row, blank where no usable program stands.
    written.clear();
    rows->bank = 0;
    // redrawBank rewrites all 99 instrument rows of the bank, and rows for empty or unusable slots
    // get an empty name.
    image.redrawBank(0);
    ASSERT_EQ(written.size(), 99u);
    for (int p = 0; p < 99; ++p)
        EXPECT_EQ(written[std::size_t(p)], std::make_pair(p, p == 5 ? QString::fromLatin1(image.slot(0, 5)->nameBytes()) : QString())) << p;

    // Destroying the rows object must take it off the image's notice list.
    rows.reset();
    written.clear();
    image.setSlot(0, 5, programWith(patternRecord(3)));
    EXPECT_TRUE(written.empty()) << "a list closed for good hears nothing";
}

// A watch that records what the bank image tells it, as "bank/program".
struct HeardSlots {
    // The watch's callback writes into heard, so heard must outlive the watch; members are built
    // in declaration order, heard before watch, and destroyed in reverse.
    explicit HeardSlots(const BankImage& image) : watch(image, [this](int bank, int program) { heard << QStringLiteral("%1/%2").arg(bank).arg(program); }) {}
    QStringList heard;
    BankSlotWatch watch;
};

TEST_F(StateTest, BankImageTellsItsWatchesOnceForEachChange)
{
    BankImage image;
    auto first = std::make_unique<HeardSlots>(image);
    HeardSlots second(image);
    // changes runs one change and returns what the second watch heard, checking that the first
    // heard the same for as long as it exists.
    const auto changes = [&](const std::function<void()>& change) {
        if (first)
            first->heard.clear();
        second.heard.clear();
        change();
        if (first) {
            EXPECT_EQ(first->heard, second.heard) << "every watch hears the same";
        }
        return second.heard;
    };
    const ProgramPtr p = programWith(patternRecord(1));
    EXPECT_EQ(changes([&] { image.setSlot(3, 40, p); }), QStringList{"3/40"});
    EXPECT_EQ(changes([&] { image.setSlot(8, 99, p); }), QStringList{"8/99"});
    EXPECT_EQ(changes([&] { image.setSlot(9, 0, p); }), QStringList{}) << "outside the image";
    // changeSlot edits the program in place, keeping the same pointer, and gives an empty slot a
    // new program first.
    EXPECT_EQ(changes([&] { image.changeSlot(3, 40, [](Program& q) { q.setName(QStringLiteral("CHANGED")); }); }), QStringList{"3/40"});
    EXPECT_EQ(image.slot(3, 40), p) << "changed where it is";
    EXPECT_EQ(QString::fromLatin1(p->nameBytes()).trimmed(), "CHANGED");
    EXPECT_EQ(changes([&] { image.changeSlot(2, 2, [](Program& q) { q.setRecord(patternRecord(2)); }); }), QStringList{"2/2"});
    EXPECT_EQ(image.slot(2, 2)->record(), patternRecord(2)) << "an empty slot gets a program";

    // A whole bank is one notice, and only its own writes wait for it.
    EXPECT_EQ(changes([&] {
                  // Inside changeBank, writes to bank 1 are held back and reported once as 1/-1
                  // when the callback returns true, while the write to bank 2 is reported straight
                  // away.
                  image.changeBank(1, [&] {
                      for (int s = 0; s < 99; ++s)
                          image.setSlot(1, s, programWith(patternRecord(s)));
                      image.changeSlot(1, 7, [](Program& q) { q.setName(QStringLiteral("SEVEN")); });
                      image.setSlot(2, 3, p);
                      return true;
                  });
              }),
              (QStringList{"2/3", "1/-1"}));
    EXPECT_EQ(QString::fromLatin1(image.slot(1, 7)->nameBytes()).trimmed(), "SEVEN");
    // Returning false sends no bank notice, and as the next check shows it does not leave bank 1
    // muted.
    EXPECT_EQ(changes([&] { image.changeBank(1, [&] { image.setSlot(1, 0, p); return false; }); }), QStringList{})
        << "a change that says it changed nothing tells nothing";
    EXPECT_EQ(changes([&] { image.setSlot(1, 0, p); }), QStringList{"1/0"}) << "the bank's notices flow again";
    // A redraw is reported with program -1, the same whole-bank form as changeBank.
    EXPECT_EQ(changes([&] { image.redrawBank(4); }), QStringList{"4/-1"});

    // A watch that goes is not told, also when it goes while the others are told.
    first.reset();
    EXPECT_EQ(changes([&] { image.setSlot(0, 0, p); }), QStringList{"0/0"});
    HeardSlots* leaving = nullptr;
    // remover deletes leaving from inside the notice for slot 0/1; the image must then skip
    // leaving and still reach last, and the null pointer afterwards shows that remover ran.
    BankSlotWatch remover(image, [&](int, int) { delete std::exchange(leaving, nullptr); });
    leaving = new HeardSlots(image);
    HeardSlots last(image);
    image.setSlot(0, 1, p);
    EXPECT_EQ(leaving, nullptr);
    EXPECT_EQ(last.heard, QStringList{"0/1"});
}

TEST_F(StateTest, ListsGrowPastTheirOldBounds)
{
    auto p = programWith(patternRecord());
    std::vector<ProgramPtr> list;
    // put grows the list to reach index 20005, leaving the gap as nullptr; at returns nullptr past
    // the end or below zero.
    ProgramList::put(list, 20005, p);
    EXPECT_EQ(ProgramList::at(list, 20005), p);
    EXPECT_EQ(ProgramList::at(list, 20004), nullptr);
    EXPECT_EQ(ProgramList::at(list, 20006), nullptr);
    EXPECT_EQ(ProgramList::at(list, -1), nullptr);
    // A negative index is ignored rather than growing the list.
    ProgramList::put(clipboards.programs, -1, p);
    EXPECT_TRUE(clipboards.programs.empty());
}

TEST_F(StateTest, DragListCountsCopiesUpToItsLastPlace)
{
    auto p = programWith(patternRecord(2));
    // From 9999, two adds bring the count to 10001, with the second filling place 10000, the last
    // one; a third add is therefore refused and the count stays.
    clipboards.draggedCount = 9999;
    EXPECT_TRUE(DragList::add(testCore().editSession.clipboards(), p.get()));
    EXPECT_TRUE(DragList::add(testCore().editSession.clipboards(), p.get())); // place 10000, the last one
    EXPECT_EQ(clipboards.draggedCount, 10001);
    EXPECT_FALSE(DragList::add(testCore().editSession.clipboards(), p.get())) << "the list is full";
    EXPECT_EQ(clipboards.draggedCount, 10001);
    EXPECT_EQ(ProgramList::at(clipboards.dragged, 10001), nullptr);
    ASSERT_NE(ProgramList::at(clipboards.dragged, 10000), nullptr);
    // add stores a copy, so later edits to p leave the dragged record as it was.
    EXPECT_NE(ProgramList::at(clipboards.dragged, 10000), p) << "a copy, not the program";
    p->setByteAt(0, 1);
    EXPECT_EQ(ProgramList::at(clipboards.dragged, 10000)->record(), patternRecord(2));

    // Nothing to carry: no program, or one without a usable record.
    clipboards.draggedCount = 3;
    // A null program, or one without a usable record, is refused and the count is unchanged.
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
