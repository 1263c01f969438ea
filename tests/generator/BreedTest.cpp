/*
 * Checks how the generator's breed call fills the offspring from a mother and a father read out of
 * the edit session's bank image. The fixture stores both parents, runs one breed in a chosen mode,
 * and reads offspring bytes through the table's row-to-byte map. The tests cover Morph's
 * per-offspring steps and the range clamping every mode applies. They also cover row exclusions,
 * seed repeatability and offspring slot 99, which survives a run. Parents that share objects with
 * the offspring, and unusable parents, are tested too.
 */
#include "GeneratorFixture.h"
#include "model/EditSession.h"

#include <set>

namespace {

// Adds parent placement, a one-call breed and per-row byte reads to the shared generator fixture,
// so each test states only its parents and mode.
class BreedTest : public GeneratorTest {
protected:
    // Mother in U1 P 01, father in U1 P 02.
    void setParents(const QByteArray& mother, const QByteArray& father)
    {
        testCore().editSession.bankImage().setSlot(0, 0, program(mother));
        testCore().editSession.bankImage().setSlot(0, 1, program(father));
    }
    // Breeds from bank 0, program 0 as mother and bank 0, program 1 as father, the slots that
    // setParents fills, so the two must be used together.
    bool breed(BreedingTable::Mode mode) { return gen.breed(generator(), testCore().editSession.bankImage(), notice, mode, 0, 0, 0, 1); }

    // Reads the byte that table row `row` names in offspring `kid`, so tests index by row rather
    // than by record position.
    int kidByte(int kid, int row) const { return offspring[kid]->byteAt(int(gen.rowByte(row))); }

    // Bytes that no table row names.
    std::vector<int> bytesOutsideTable() const
    {
        // Takes the complement of the table's named bytes over the whole record; the mode test
        // expects every one of these to come out equal to the mother's byte.
        const std::set<int> named = namedBytes();
        std::vector<int> out;
        for (int b = 0; b < Program::RecordSize; ++b)
            if (!named.count(b))
                out.push_back(b);
        return out;
    }
};

TEST_F(BreedTest, MorphModeStepsAlongTheLineWithFloor)
{
    // Row 0 is used because its range is checked here first, so the expected values below need no
    // clamping except where a parent already lies at the range's end.
    const int row = 0; // "Osc 1 Level", range 0..127
    ASSERT_EQ(entry(gen.rowByte(row)).description().minValue, 0);
    ASSERT_EQ(entry(gen.rowByte(row)).description().maxValue, 127);
    // Each case gives parent bytes, an offspring index and its expected byte. Offspring 0 is the
    // mother and 98 the father. Steps round down toward the lower value whichever way the line
    // runs: from 0 to 10, offspring 9 is still 0 and offspring 10 is 1. From 10 to 0, offspring 1
    // is already 9.
    const struct {
        int mother, father, kid, expected;
    } cases[] = {
        {0, 98, 0, 0},   {0, 98, 1, 0},   {0, 98, 2, 1},    {0, 98, 3, 3},  {0, 98, 49, 49},
        {0, 98, 97, 97}, {0, 98, 98, 98}, {98, 0, 1, 97},   {98, 0, 53, 44}, {98, 0, 98, 0},
        {10, 0, 1, 9},   {0, 10, 1, 0},   {0, 10, 9, 0},    {0, 10, 10, 1}, {0, 10, 98, 10},
        {127, 127, 50, 127},
    };
    // Every other byte stays at one in-range base record, so only the row under test differs
    // between the parents.
    const QByteArray base = recordWithin(1);
    for (const auto& c : cases) {
        QByteArray m = base, f = base;
        m[int(gen.rowByte(row))] = char(c.mother);
        f[int(gen.rowByte(row))] = char(c.father);
        setParents(m, f);
        ASSERT_TRUE(breed(BreedingTable::Mode::Morph));
        EXPECT_EQ(kidByte(c.kid, row), c.expected)
            << c.mother << " -> " << c.father << ", offspring " << c.kid;
    }
}

// Checks the clamp and the pass-through of unnamed bytes together, for each listed mode value,
// including -1.
TEST_F(BreedTest, EveryModeKeepsIncludedRowsWithinRangeAndTheRestAsTheMother)
{
    // Parents full of values above their parameters' ranges (and a first byte of 255).
    QByteArray mother(Program::RecordSize, '\0'), father(Program::RecordSize, '\0');
    for (int i = 0; i < Program::RecordSize; ++i) {
        // Mother bytes run 255, 254, 253, 252, 251 in turn. Father bytes are 0 at every third
        // index and 250 elsewhere. Any row whose range ends below these values must be clamped by
        // the breed.
        mother[i] = char(255 - i % 5);
        father[i] = char(i % 3 == 0 ? 0 : 250);
    }
    setParents(mother, father);
    const std::vector<int> outside = bytesOutsideTable();
    // Each value goes through the same enum cast, and the test expects breed to succeed for every
    // one of them.
    for (int mode : {0, 1, 2, 3, 4, -1}) {
        ASSERT_TRUE(breed(BreedingTable::Mode(mode))) << mode;
        for (int k = 0; k < BreedingTable::OffspringCount; ++k) {
            const Program& kid = *offspring[k];
            ASSERT_TRUE(kid.isUsable());
            for (int r = 0; r <= gen.lastRow(); ++r) {
                const ParameterEntry& e = entry(gen.rowByte(r));
                const int v = kidByte(k, r);
                EXPECT_TRUE(v >= e.description().minValue && v <= e.description().maxValue)
                    << "mode " << mode << " offspring " << k << " row " << r << " value " << v;
            }
            // Unnamed bytes, such as those kept from the mother, are compared with the mother's
            // raw bytes, so no clamp or draw may reach them.
            for (int b : outside)
                ASSERT_EQ(kid.byteAt(b), quint8(mother.at(b))) << "mode " << mode << " byte " << b;
        }
    }
}

TEST_F(BreedTest, MixAndMutateTakeEachRowWholeFromOneParent)
{
    // Parents built within 3 and within 40 differ on most rows, which gives the per-row origin
    // count something to measure.
    const QByteArray mother = recordWithin(3), father = recordWithin(40);
    setParents(mother, father);
    ASSERT_TRUE(breed(BreedingTable::Mode::Mix));
    std::vector<QByteArray> mixed;
    int fromMother = 0, fromFather = 0;
    for (int k = 0; k < BreedingTable::OffspringCount; ++k) {
        mixed.push_back(offspring[k]->recordCopy());
        for (int r = 0; r <= gen.lastRow(); ++r) {
            const int p = int(gen.rowByte(r));
            const int v = offspring[k]->byteAt(p);
            // Where both parents hold the same byte, the origin cannot be told apart, so the row
            // is left out of both counts.
            if (mother.at(p) == father.at(p))
                continue;
            ASSERT_TRUE(v == quint8(mother.at(p)) || v == quint8(father.at(p))) << k << " " << r;
            (v == quint8(mother.at(p)) ? fromMother : fromFather)++;
        }
    }
    // Both counts must be positive: Mix has to draw from each parent somewhere across the
    // offspring, not copy one of them whole.
    EXPECT_GT(fromMother, 0);
    EXPECT_GT(fromFather, 0);
    // Two offspring must differ, so each child gets its own draw rather than one shared pattern.
    EXPECT_NE(mixed[0], mixed[1]);

    // Mutate draws exactly as Mix does: the same seed gives the same offspring.
    ASSERT_TRUE(breed(BreedingTable::Mode::Mutate));
    // The seed is not changed between the two runs, so equal records show that Mutate consumes the
    // random draws the same way Mix does.
    for (int k = 0; k < BreedingTable::OffspringCount; ++k)
        EXPECT_EQ(offspring[k]->recordCopy(), mixed[k]) << k;
}

TEST_F(BreedTest, RandomModeDrawsOverTheWholeRangeWhateverTheParents)
{
    const QByteArray parent = recordWithin(0);
    setParents(parent, parent);
    ASSERT_TRUE(breed(BreedingTable::Mode::Random));
    // A row whose range is 0 to 1 lets the test see both values across the offspring, even though
    // both parents hold the same byte.
    const int row = rowWithRange(0, 1);
    std::set<int> seen;
    for (int k = 0; k < BreedingTable::OffspringCount; ++k)
        seen.insert(kidByte(k, row));
    // Both ends of the range must appear, so Random ignores the parents for this row.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_NE(offspring[0]->recordCopy(), parent);

    // Drawn names hold printable characters only (the name entries' range 20..127 also holds
    // control characters), over the whole printable range.
    std::set<int> characters;
    for (int k = 0; k < BreedingTable::OffspringCount; ++k)
        for (char c : offspring[k]->nameBytes())
            characters.insert(quint8(c));
    // The drawn name characters must run from 32 to 126, and 126 − 32 + 1 = 95 distinct values
    // must be present, so every printable character is reached.
    EXPECT_EQ(*characters.begin(), 32);
    EXPECT_EQ(*characters.rbegin(), 126);
    EXPECT_EQ(characters.size(), 95u);
}

TEST_F(BreedTest, TheSameSeedBreedsTheSameOffspringAndAnotherSeedOthers)
{
    setParents(recordWithin(3), recordWithin(40));
    ASSERT_TRUE(breed(BreedingTable::Mode::Random));
    // Offspring 10 serves as the sample. Two runs with no seed change between them must give the
    // same bytes, and a new seed must give different ones.
    const QByteArray first = offspring[10]->recordCopy();
    ASSERT_TRUE(breed(BreedingTable::Mode::Random));
    EXPECT_EQ(offspring[10]->recordCopy(), first);
    generator().setSeedForTests(777);
    ASSERT_TRUE(breed(BreedingTable::Mode::Random));
    EXPECT_NE(offspring[10]->recordCopy(), first);
}

TEST_F(BreedTest, OneParentForBothGivesCopiesExceptClampedRows)
{
    QByteArray parent = recordWithin(5);
    const int high = 0;  // "Osc 1 Level", Max 127
    const int name = 279; // "Name Char. 1", Min 20
    // Both bytes are set outside their rows' ranges: 200 above 127, and 5 below 20.
    parent[int(gen.rowByte(high))] = char(200);
    parent[int(gen.rowByte(name))] = char(5);
    setParents(parent, parent);
    // Mode 3 is left out of this list. With one parent for both, each listed mode must reproduce
    // the parent except for the two clamped bytes, which become 127 and 20.
    for (int mode : {0, 1, 2, 4}) {
        ASSERT_TRUE(breed(BreedingTable::Mode(mode)));
        QByteArray expected = parent;
        expected[int(gen.rowByte(high))] = char(127);
        expected[int(gen.rowByte(name))] = char(20);
        for (int k = 0; k < BreedingTable::OffspringCount; ++k)
            ASSERT_EQ(offspring[k]->recordCopy(), expected) << "mode " << mode << " offspring " << k;
    }
}

TEST_F(BreedTest, ExcludedRowsKeepTheMothersBytesUnclamped)
{
    QByteArray mother = recordWithin(5);
    mother[int(gen.rowByte(0))] = char(200); // above Max, row excluded below
    setParents(mother, recordWithin(60));
    // Every row is excluded. Row 1 is then excluded again through a raw byte of 2, so a non-zero
    // value other than 1 must still count as excluded.
    excludeAllRows(gen);
    gen.setExclusionByte(1, 2); // any non-zero byte excludes
    // Offspring must equal the mother byte for byte, including the 200 at row 0, so excluded rows
    // skip the clamp.
    for (int mode : {0, 1, 2, 3}) {
        ASSERT_TRUE(breed(BreedingTable::Mode(mode)));
        for (int k = 0; k < BreedingTable::OffspringCount; ++k)
            ASSERT_EQ(offspring[k]->recordCopy(), mother) << "mode " << mode << " offspring " << k;
    }
}

TEST_F(BreedTest, EveryRunReplacesOffspringZeroTo98AndLeaves99)
{
    setParents(recordWithin(3), recordWithin(40));
    auto kept = program(recordWithin(9));
    // Slot 99 gets a preset program whose object identity is checked after two runs.
    generator().setOffspring(99, kept);
    ASSERT_TRUE(breed(BreedingTable::Mode::Morph));
    // Keeps the shared pointer and a copy of its bytes from the first run, to tell whether the
    // second run swaps in a new object or edits the old one.
    const ProgramPtr earlier = offspring[50];
    const QByteArray earlierBytes = earlier->recordCopy();
    ASSERT_TRUE(breed(BreedingTable::Mode::Mix));
    for (int k = 0; k < BreedingTable::OffspringCount; ++k)
        ASSERT_TRUE(offspring[k]);
    // A new object in slot 50, with the old one's bytes intact, means a run replaces the pointers
    // in slots 0 to 98 and never writes into programs it made earlier.
    EXPECT_NE(offspring[50], earlier);
    EXPECT_EQ(earlier->recordCopy(), earlierBytes) << "an earlier offspring is never modified";
    EXPECT_EQ(offspring[99], kept);
}

TEST_F(BreedTest, ParentsFromTheHoldingBankAreReadBeforeAnyOffspringIsReplaced)
{
    setParents(recordWithin(3), recordWithin(40));
    ASSERT_TRUE(breed(BreedingTable::Mode::Morph));
    // The holding bank shares the offspring objects themselves here: the worst case.
    testCore().editSession.bankImage().setSlot(8, 0, offspring[0]);
    testCore().editSession.bankImage().setSlot(8, 98, offspring[98]);
    const QByteArray mother = offspring[0]->recordCopy(), father = offspring[98]->recordCopy();
    // In Morph mode offspring 0 equals the mother and offspring 98 the father. Equal bytes
    // afterwards show both parents were read before slots 0 and 98 were replaced.
    ASSERT_TRUE(gen.breed(generator(), testCore().editSession.bankImage(), notice, BreedingTable::Mode::Morph, 8, 0, 8, 98));
    EXPECT_EQ(offspring[0]->recordCopy(), mother);
    EXPECT_EQ(offspring[98]->recordCopy(), father);
}

TEST_F(BreedTest, AnUnusableParentBreedsNothingAndSaysWhich)
{
    setParents(recordWithin(3), recordWithin(40));
    ASSERT_TRUE(breed(BreedingTable::Mode::Mix));
    const auto before = offspring;
    // A record of 1000 bytes is stored in bank 1, program 4, to serve as a parent whose record is
    // too short.
    auto shortProgram = std::make_shared<Program>();
    shortProgram->setRecord(QByteArray(1000, '\x01'));
    testCore().editSession.bankImage().setSlot(1, 4, shortProgram);
    const struct {
        int momBank, momProgram, dadBank, dadProgram;
        const char* says;
    } cases[] = {
        {2, 0, 0, 1, "mother (U3 P 01)"},   // empty slot
        {0, 0, 1, 4, "father (U2 P 05)"},   // short record
        {9, 0, 0, 1, "mother"},             // outside the bank image
        {0, 0, 0, 99, "father"},
        {-1, 0, 0, 1, "mother"},
    };
    for (const auto& c : cases) {
        notice.notices.clear();
        // A failing parent must leave the offspring pointers exactly as the earlier Mix run left
        // them, and must add exactly one notice.
        EXPECT_FALSE(gen.breed(generator(), testCore().editSession.bankImage(), notice, BreedingTable::Mode::Mix, c.momBank, c.momProgram, c.dadBank, c.dadProgram));
        EXPECT_EQ(offspring, before);
        ASSERT_EQ(notice.notices.size(), 1);
        EXPECT_TRUE(notice.notices[0].contains(QString::fromLatin1(c.says))) << qPrintable(notice.notices[0]);
    }
}

} // namespace
