#include "GeneratorFixture.h"

namespace {

class MorphTest : public GeneratorTest {
protected:
    void setAB(const QByteArray& a, const QByteArray& b)
    {
        gen.MOM_P2 = program(a);
        gen.DAD_P2 = program(b);
    }
    int stepByte(int step, qint64 row) const { return Morphers[step]->Byte(int(gen.GenPar_Inx[row])); }
};

TEST_F(MorphTest, StepsTruncateTheDoubleProduct)
{
    const qint64 row = 0; // "Osc 1 Level", range 0..127
    ASSERT_EQ(entry(gen.GenPar_Inx[row]).description().Max, 127);
    const struct {
        int a, b, step, expected;
    } cases[] = {
        {0, 100, 28, 28}, {0, 100, 29, 28}, {0, 100, 30, 30}, {0, 100, 50, 50},
        {0, 100, 56, 56}, {0, 100, 57, 56}, {0, 100, 58, 57}, {0, 100, 100, 100},
        {0, 127, 50, 63}, {127, 0, 50, 63}, {5, 3, 75, 3},    {3, 5, 25, 3},
        {0, 100, 0, 0},   {100, 0, 100, 0}, {100, 0, 1, 99},
    };
    const QByteArray base = recordWithin(2);
    for (const auto& c : cases) {
        QByteArray a = base, b = base;
        a[int(gen.GenPar_Inx[row])] = char(c.a);
        b[int(gen.GenPar_Inx[row])] = char(c.b);
        setAB(a, b);
        ASSERT_TRUE(gen.Morph_Function(generator(), notice));
        EXPECT_EQ(stepByte(c.step, row), c.expected) << c.a << " -> " << c.b << " step " << c.step;
    }
}

TEST_F(MorphTest, EndsAreTheProgramsAndEveryStepStaysWithinRange)
{
    QByteArray a = recordWithin(3), b = recordWithin(70);
    a[int(gen.GenPar_Inx[0])] = char(200); // above "Osc 1 Level"'s Max: clamped from step 0 on
    a[20] = char(99);                      // a byte no row names: A's at every step
    setAB(a, b);
    ASSERT_TRUE(gen.Morph_Function(generator(), notice));
    QByteArray clampedA = a;
    clampedA[int(gen.GenPar_Inx[0])] = char(127);
    EXPECT_EQ(Morphers[0]->GetData(), clampedA);
    QByteArray expectedB = b;
    for (int i = 0; i < P2_program::RecordSize; ++i)
        if (std::find(gen.GenPar_Inx.begin(), gen.GenPar_Inx.end(), i) == gen.GenPar_Inx.end())
            expectedB[i] = a[i];
    EXPECT_EQ(Morphers[100]->GetData(), expectedB);
    for (int s = 0; s <= 100; ++s) {
        ASSERT_TRUE(Morphers[s] && Morphers[s]->OK());
        EXPECT_FALSE(Morphers[s]->Dirty);
        for (qint64 r = 0; r <= gen.GenPar_Count; ++r) {
            const QrvVirCont& e = entry(gen.GenPar_Inx[r]);
            const int v = stepByte(s, r);
            ASSERT_TRUE(v >= e.description().Min && v <= e.description().Max) << "step " << s << " row " << r;
        }
        EXPECT_EQ(Morphers[s]->Byte(20), 99);
    }
    for (int s = 101; s <= Generator::MorphersUpper; ++s)
        EXPECT_FALSE(Morphers[s]) << s;
}

TEST_F(MorphTest, ExcludedRowsStayProgramAsUnclamped)
{
    QByteArray a = recordWithin(3);
    a[int(gen.GenPar_Inx[0])] = char(200);
    setAB(a, recordWithin(70));
    excludeAllRows(gen);
    ASSERT_TRUE(gen.Morph_Function(generator(), notice));
    for (int s = 0; s <= 100; ++s)
        ASSERT_EQ(Morphers[s]->GetData(), a) << s;

    // Only the name rows included: the name is not blended but taken whole, A's below 50 % and
    // B's from 50 % on, each character within 20..127.
    for (qint64 r = 279; r <= 298; ++r)
        gen.set_ParFilter(int(r), false);
    QByteArray named = a, other = a;
    named.replace(378, 20, QByteArray("Warm Pad A          "));
    other.replace(378, 20, QByteArray("Bright Lead\x05\x05\x05\x05\x05\x05\x05\x05\x05", 20));
    setAB(named, other);
    ASSERT_TRUE(gen.Morph_Function(generator(), notice));
    const QByteArray nameA("Warm Pad A          ");
    const QByteArray nameB = QByteArray("Bright Lead") + QByteArray(9, char(20));
    const struct {
        int step;
        const QByteArray& name;
    } steps[] = {{0, nameA}, {1, nameA}, {41, nameA}, {49, nameA}, {50, nameB}, {51, nameB}, {100, nameB}};
    for (const auto& c : steps)
        EXPECT_EQ(Morphers[c.step]->Name(), c.name) << "step " << c.step;
    EXPECT_EQ(Morphers[100]->Byte(int(gen.GenPar_Inx[0])), 200);
}

TEST_F(MorphTest, EachMorphMakesNewStepsAndLeavesTakenOnesAlone)
{
    setAB(recordWithin(3), recordWithin(70));
    ASSERT_TRUE(gen.Morph_Function(generator(), notice));
    const P2_programPtr taken = Morphers[40];
    const QByteArray takenBytes = taken->GetData();
    setAB(recordWithin(9), recordWithin(11));
    ASSERT_TRUE(gen.Morph_Function(generator(), notice));
    EXPECT_NE(Morphers[40], taken);
    EXPECT_EQ(taken->GetData(), takenBytes);
}

TEST_F(MorphTest, AnUnusableProgramMorphsNothingAndSaysWhich)
{
    setAB(recordWithin(3), recordWithin(70));
    ASSERT_TRUE(gen.Morph_Function(generator(), notice));
    const auto before = Morphers;
    auto shortProgram = std::make_shared<P2_program>();
    shortProgram->SetData(QByteArray(600, '\x02'));
    const struct {
        P2_programPtr a, b;
        const char* says;
    } cases[] = {
        {nullptr, program(recordWithin(1)), "program A"},
        {program(recordWithin(1)), nullptr, "program B"},
        {shortProgram, program(recordWithin(1)), "program A"},
        {program(recordWithin(1)), std::make_shared<P2_program>(), "program B"},
    };
    for (const auto& c : cases) {
        notice.notices.clear();
        gen.MOM_P2 = c.a;
        gen.DAD_P2 = c.b;
        EXPECT_FALSE(gen.Morph_Function(generator(), notice));
        EXPECT_EQ(Morphers, before);
        ASSERT_EQ(notice.notices.size(), 1);
        EXPECT_TRUE(notice.notices[0].contains(QString::fromLatin1(c.says))) << qPrintable(notice.notices[0]);
    }
}

} // namespace
