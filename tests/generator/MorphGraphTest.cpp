#include "GeneratorFixture.h"

#include <QPainter>

namespace {

// The morph graph of a generator: marks of A, B and the step per included row.
class MorphGraphTest : public GeneratorTest {
protected:
    MorphGraphTest() { gen.mh_InitializeMe(10, 10, 607, 130); }

    // Morphs A into B with only the given rows included, then draws the step.
    QImage drawStep(std::initializer_list<qint64> rows, const QByteArray& a, const QByteArray& b, int step)
    {
        excludeAllRows(gen);
        for (qint64 r : rows)
            gen.set_ParFilter(int(r), false);
        gen.MOM_P2 = program(a);
        gen.DAD_P2 = program(b);
        EXPECT_TRUE(gen.Morph_Function());
        QImage target(607, 130, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter g(&target);
        gen.mh_SetGraph(g, step);
        return target;
    }
    static QByteArray withByte(QByteArray r, qint64 at, int value)
    {
        r[int(at)] = char(value);
        return r;
    }
};

TEST_F(MorphGraphTest, MarksStandAtTheValuesHalvedAboveSevenBits)
{
    const qint64 small = rowWithRange(0, 127), large = rowWithRange(0, 255);
    const qint64 ps = gen.GenPar_Inx[std::size_t(small)], pl = gen.GenPar_Inx[std::size_t(large)];
    QByteArray a = withByte(withByte(recordWithin(1), ps, 20), pl, 40);
    QByteArray b = withByte(withByte(recordWithin(2), ps, 100), pl, 201);
    drawStep({small, large}, a, b, 100);
    const qint64 first = std::min(small, large);
    ASSERT_EQ(gen.mh_Par_End, 1);
    const auto at = [&](qint64 row) { return row == first ? 0 : 1; };
    EXPECT_EQ(gen.mh_Par_RA[std::size_t(at(small))], 100);
    EXPECT_EQ(gen.mh_Par_RA[std::size_t(at(large))], 100) << "201 halved";
    EXPECT_EQ(gen.mh_Par_MA[std::size_t(at(small))], 20);
    EXPECT_EQ(gen.mh_Par_MA[std::size_t(at(large))], 20) << "40 halved";
    EXPECT_FLOAT_EQ(gen.mh_Spacer, 607.0f);
}

TEST_F(MorphGraphTest, GroupColours)
{
    const struct {
        int group;
        QColor colour;
    } cases[] = {{0, QColor(255, 255, 255)},  {5, QColor(0, 255, 255)},    {21, QColor(17, 238, 233)},
                 {31, QColor(255, 165, 74)},  {32, QColor(64, 64, 192)},   {67, QColor(134, 134, 122)},
                 {127, QColor(254, 254, 2)},  {128, QColor(0, 0, 0)},      {256, QColor(0, 0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(gen.mh_Kolory[std::size_t(c.group)], c.colour) << c.group;
}

TEST_F(MorphGraphTest, FewerThanTwoRowsDrawNothing)
{
    const QImage one = drawStep({0}, recordWithin(1), recordWithin(2), 50);
    EXPECT_EQ(gen.mh_Par_End, 0);
    EXPECT_EQ(one.pixelColor(0, 0).alpha(), 0) << "the target keeps what it showed";
    const QImage two = drawStep({0, 1}, recordWithin(1), recordWithin(2), 50);
    EXPECT_EQ(two.pixelColor(300, 129).alpha(), 255) << "with two rows the graph covers the target";
}

TEST_F(MorphGraphTest, NothingIsDrawnWithoutAMorph)
{
    QImage target(607, 130, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter g(&target);
    gen.mh_SetGraph(g, 10); // no programs, no steps: no failure
    gen.mh_SetGraph(g, 101);
    g.end();
    EXPECT_EQ(target.pixelColor(5, 5).alpha(), 0);
}

} // namespace
