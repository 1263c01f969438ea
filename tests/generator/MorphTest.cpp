/*
 * Tests Generator::computeMorph, which fills Morphers[0..100] with one program per percent step
 * between programs A and B. The cases check that each included row's byte is the truncated blend
 * of A and B, that step 0 is A clamped to each row's range, and that step 100 is B in every named
 * byte. Excluded rows and unnamed bytes keep A's value, and names switch whole at 50 %. A new
 * morph replaces the step pointers without changing programs already held elsewhere, and an
 * unusable A or B leaves the steps as they were and posts one notice.
 */
#include "GeneratorFixture.h"

namespace {

class MorphTest : public GeneratorTest {
protected:
    void setAB(const QByteArray& a, const QByteArray& b)
    {
        gen.setMorphPrograms(program(a), program(b));
    }
    // The byte a row maps to, read from the program at that step.
    int stepByte(int step, int row) const { return Morphers[step]->byteAt(int(gen.rowByte(row))); }
};

TEST_F(MorphTest, StepsTruncateTheDoubleProduct)
{
    const int row = 0; // "Osc 1 Level", range 0..127
    ASSERT_EQ(entry(gen.rowByte(row)).description().maxValue, 127);
    // The expected bytes match truncating a + (b - a) * (step / 100.0): from 0 to 100, step 29
    // gives 28.999... and so 28, step 58 gives 57; from 127 to 0 at step 50, 63.5 gives 63.
    const struct {
        int a, b, step, expected;
    } cases[] = {
        {0, 100, 28, 28}, {0, 100, 29, 28}, {0, 100, 30, 30}, {0, 100, 50, 50},
        {0, 100, 56, 56}, {0, 100, 57, 56}, {0, 100, 58, 57}, {0, 100, 100, 100},
        {0, 127, 50, 63}, {127, 0, 50, 63}, {5, 3, 75, 3},    {3, 5, 25, 3},
        {0, 100, 0, 0},   {100, 0, 100, 0}, {100, 0, 1, 99},
    };
    // Every case starts from the same record, so A and B differ only in the row-0 byte.
    const QByteArray base = recordWithin(2);
    for (const auto& c : cases) {
        QByteArray a = base, b = base;
        a[int(gen.rowByte(row))] = char(c.a);
        b[int(gen.rowByte(row))] = char(c.b);
        setAB(a, b);
        ASSERT_TRUE(gen.computeMorph(generator(), notice));
        EXPECT_EQ(stepByte(c.step, row), c.expected) << c.a << " -> " << c.b << " step " << c.step;
    }
}

TEST_F(MorphTest, EndsAreTheProgramsAndEveryStepStaysWithinRange)
{
    QByteArray a = recordWithin(3), b = recordWithin(70);
    a[int(gen.rowByte(0))] = char(200); // above "Osc 1 Level"'s Max: clamped from step 0 on
    a[20] = char(99);                      // a byte no row names: A's at every step
    setAB(a, b);
    ASSERT_TRUE(gen.computeMorph(generator(), notice));
    // Step 0 is A with only the out-of-range byte clamped, to 127.
    QByteArray clampedA = a;
    clampedA[int(gen.rowByte(0))] = char(127);
    EXPECT_EQ(Morphers[0]->recordCopy(), clampedA);
    // Step 100 is B in every byte some row names and A everywhere else.
    QByteArray expectedB = b;
    const std::set<int> named = namedBytes();
    for (int i = 0; i < Program::RecordSize; ++i)
        if (!named.count(i))
            expectedB[i] = a[i];
    EXPECT_EQ(Morphers[100]->recordCopy(), expectedB);
    // Every step exists and is usable, each row's byte stays within its min and max, and the
    // unnamed byte 20 keeps 99 throughout.
    for (int s = 0; s <= 100; ++s) {
        ASSERT_TRUE(Morphers[s] && Morphers[s]->isUsable());
        for (int r = 0; r <= gen.lastRow(); ++r) {
            const ParameterEntry& e = entry(gen.rowByte(r));
            const int v = stepByte(s, r);
            ASSERT_TRUE(v >= e.description().minValue && v <= e.description().maxValue) << "step " << s << " row " << r;
        }
        EXPECT_EQ(Morphers[s]->byteAt(20), 99);
    }
    // Slots above 100 up to MorphStepsUpper stay empty.
    for (int s = 101; s <= Generator::MorphStepsUpper; ++s)
        EXPECT_FALSE(Morphers[s]) << s;
}

TEST_F(MorphTest, ExcludedRowsStayProgramAsUnclamped)
{
    QByteArray a = recordWithin(3);
    a[int(gen.rowByte(0))] = char(200);
    setAB(a, recordWithin(70));
    // With every row excluded each step equals A byte for byte, including the unclamped 200.
    excludeAllRows(gen);
    ASSERT_TRUE(gen.computeMorph(generator(), notice));
    for (int s = 0; s <= 100; ++s)
        ASSERT_EQ(Morphers[s]->recordCopy(), a) << s;

    // Only the name rows included: the name is not blended but taken whole, A's below 50 % and
    // B's from 50 % on, each character within 20..127.
    for (int r = 279; r <= 298; ++r)
        gen.setRowExcluded(int(r), false);
    QByteArray named = a, other = a;
    named.replace(378, 20, QByteArray("Warm Pad A          "));
    // B's name is padded with byte 5, which lies below 20, so B's name at each step shows those
    // nine characters raised to 20.
    other.replace(378, 20, QByteArray("Bright Lead\x05\x05\x05\x05\x05\x05\x05\x05\x05", 20));
    setAB(named, other);
    ASSERT_TRUE(gen.computeMorph(generator(), notice));
    const QByteArray nameA("Warm Pad A          ");
    const QByteArray nameB = QByteArray("Bright Lead") + QByteArray(9, char(20));
    const struct {
        int step;
        const QByteArray& name;
    } steps[] = {{0, nameA}, {1, nameA}, {41, nameA}, {49, nameA}, {50, nameB}, {51, nameB}, {100, nameB}};
    for (const auto& c : steps)
        EXPECT_EQ(Morphers[c.step]->nameBytes(), c.name) << "step " << c.step;
    // Row 0 is still excluded here, so even step 100 keeps A's unclamped 200.
    EXPECT_EQ(Morphers[100]->byteAt(int(gen.rowByte(0))), 200);
}

TEST_F(MorphTest, EachMorphMakesNewStepsAndLeavesTakenOnesAlone)
{
    setAB(recordWithin(3), recordWithin(70));
    ASSERT_TRUE(gen.computeMorph(generator(), notice));
    // Holds step 40 through a second morph: the slot gets a new program while the held one keeps
    // its bytes.
    const ProgramPtr taken = Morphers[40];
    const QByteArray takenBytes = taken->recordCopy();
    setAB(recordWithin(9), recordWithin(11));
    ASSERT_TRUE(gen.computeMorph(generator(), notice));
    EXPECT_NE(Morphers[40], taken);
    EXPECT_EQ(taken->recordCopy(), takenBytes);
}

TEST_F(MorphTest, AnUnusableProgramMorphsNothingAndSaysWhich)
{
    setAB(recordWithin(3), recordWithin(70));
    ASSERT_TRUE(gen.computeMorph(generator(), notice));
    // A failed morph must leave every step pointer as the successful morph left it.
    const auto before = Morphers;
    auto shortProgram = std::make_shared<Program>();
    // A 600-byte record and a default-constructed Program are expected to be rejected just like a
    // null pointer.
    shortProgram->setRecord(QByteArray(600, '\x02'));
    const struct {
        ProgramPtr a, b;
        const char* says;
    } cases[] = {
        {nullptr, program(recordWithin(1)), "program A"},
        {program(recordWithin(1)), nullptr, "program B"},
        {shortProgram, program(recordWithin(1)), "program A"},
        {program(recordWithin(1)), std::make_shared<Program>(), "program B"},
    };
    for (const auto& c : cases) {
        notice.notices.clear();
        gen.setMorphPrograms(c.a, c.b);
        EXPECT_FALSE(gen.computeMorph(generator(), notice));
        EXPECT_EQ(Morphers, before);
        ASSERT_EQ(notice.notices.size(), 1);
        // The single notice names the side that was rejected.
        EXPECT_TRUE(notice.notices[0].contains(QString::fromLatin1(c.says))) << qPrintable(notice.notices[0]);
    }
}

} // namespace
