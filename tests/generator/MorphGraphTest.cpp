/*
 * Tests the morph graph that the generator's breeding table draws. It covers the group-colour
 * table set up by initGraph, the marks recorded for each included row at a morph step, and where
 * those marks land on a 607 by 130 canvas. It also checks that drawing refuses, leaving canvas and
 * marks untouched, when the programs, the step or the graph cannot be used. The fixture morphs two
 * records with computeMorph, then draws one step onto a magenta-filled canvas with drawGraphStep,
 * whose result says whether the step was drawn.
 */
#include "GeneratorFixture.h"

#include <QImage>
#include <QPainter>

namespace {

// Width and height given to initGraph; the canvas has the same size, so drawn pixels are read back
// at the graph's own coordinates.
constexpr int W = 607;
constexpr int H = 130;

// A morph between two records, the graph of the morpher's size, and a canvas to draw on.
class MorphGraphTest : public GeneratorTest {
protected:
    MorphGraphTest() : canvas(W, H, QImage::Format_ARGB32) { canvas.fill(Qt::magenta); }

    // computeMorph must succeed before any step can be drawn; the assertion stops the test here
    // otherwise.
    void morph(const QByteArray& a, const QByteArray& b)
    {
        gen.setMorphPrograms(program(a), program(b));
        ASSERT_TRUE(gen.computeMorph(generator(), notice));
    }
    // Only these rows take part.
    void includeOnly(std::initializer_list<int> rows)
    {
        // Every row is excluded first, so only the listed rows get a mark and a column.
        excludeAllRows(gen);
        for (int r : rows)
            gen.setRowExcluded(int(r), false);
    }
    // A new QPainter on the same canvas each time, so a later step draws over the earlier ones.
    bool draw(int step)
    {
        QPainter g(&canvas);
        return gen.drawGraphStep(g, generator(), step);
    }
    // The index of the last mark drawn (-1: none).
    int lastMark() const { return int(gen.marks().size()) - 1; }
    // Writes steps 0..MorphStepsUpper into the generator; an empty set clears every step, and the
    // loop below uses it to put the saved steps back.
    static void setMorphSteps(const Generator::MorphSteps& steps)
    {
        for (int s = 0; s <= Generator::MorphStepsUpper; ++s)
            generator().setMorphStep(s, steps[std::size_t(s)]);
    }
    // The colour a row's marks are drawn in: the group code of the parameter at the row's byte
    // indexes groupColours.
    QColor groupColour(int row) const { return gen.groupColours()[std::size_t(entry(gen.rowByte(row)).description().groupCode)]; }

    QImage canvas;
};

TEST_F(MorphGraphTest, ColourTableByGroupCode)
{
    for (const QColor& c : gen.groupColours())
        EXPECT_EQ(c, QColor(0, 0, 0)); // black until the graph is set up
    gen.initGraph(10, 10, W, H);
    const struct {
        int index;
        QRgb rgb;
    } cases[] = {
        {0, 0xFFFFFF}, {1, 0x11EEE9}, {5, 0x00FFFF}, {16, 0xF0F000}, {20, 0xC0C0C0}, {21, 0x11EEE9},
        {31, 0xFFA54A}, {32, 0x4040C0}, {64, 0x808080}, {67, 0x86867A}, {100, 0xC8C838}, {127, 0xFEFE02},
        {128, 0x000000}, {256, 0x000000},
    };
    // Indices 128 and 256 stay black after initGraph.
    for (const auto& c : cases)
        EXPECT_EQ(gen.groupColours()[std::size_t(c.index)], QColor(c.rgb)) << c.index;
    EXPECT_EQ(gen.graphPicture().size(), QSize(W, H));
    EXPECT_EQ(gen.graphPicture().depth(), 32);
    EXPECT_EQ(gen.graphCorner(), QPoint(10, 10));
}

TEST_F(MorphGraphTest, MarksStandAtTheValueAndWideParametersAreHalved)
{
    const int narrow = rowWithRange(0, 127);
    const int wide = rowWithRange(0, 255);
    QByteArray a = recordWithin(1), b = recordWithin(9);
    const int nn = int(gen.rowByte(narrow)), nw = int(gen.rowByte(wide));
    // The narrow row holds 100 at both ends, so its step mark is 100 at any step; the wide row
    // runs from 201 to 11, which the graph halves to 100 and 5.
    a[nn] = char(100), b[nn] = char(100);
    a[nw] = char(201), b[nw] = char(11);
    includeOnly({narrow, wide});
    morph(a, b);
    gen.initGraph(10, 10, W, H);
    ASSERT_TRUE(draw(0));
    // Marks follow row order, so which index belongs to which row depends on which of the two rows
    // comes first.
    const bool narrowFirst = narrow < wide;
    const std::size_t in = narrowFirst ? 0 : 1, iw = narrowFirst ? 1 : 0;
    EXPECT_EQ(lastMark(), 1);
    EXPECT_EQ(gen.marks()[in].step, 100);
    EXPECT_EQ(gen.marks()[iw].from, 100); // 201 / 2 rounded down
    EXPECT_EQ(gen.marks()[iw].to, 5);
    EXPECT_EQ(gen.marks()[iw].step, 100); // step 0 is program A
    ASSERT_TRUE(draw(100));
    EXPECT_EQ(gen.marks()[iw].step, 5); // step 100 is program B
    EXPECT_EQ(gen.marks()[in].group, entry(nn).description().groupCode);

    // Each column takes half the width; the second one lies inside the picture.
    EXPECT_FLOAT_EQ(gen.columnSpacing(), float(W / 2.0));
    // Two columns over 607 pixels stand 303.5 apart; the first mark is probed at x 5 and the
    // second at W - 4, both inside their own column.
    const int secondX = W - 4;
    EXPECT_EQ(canvas.pixelColor(5, int(gen.marks()[0].from)), narrowFirst ? groupColour(narrow) : groupColour(wide));
    EXPECT_EQ(canvas.pixelColor(secondX, int(gen.marks()[1].from)), narrowFirst ? groupColour(wide) : groupColour(narrow));
}

TEST_F(MorphGraphTest, EveryRowGetsAColumnInsideThePicture)
{
    morph(recordWithin(4), recordWithin(40));
    gen.initGraph(10, 10, W, H);
    ASSERT_TRUE(draw(50));
    // With every row included there are 299 marks, indices 0..298, and the last column still
    // starts left of W.
    EXPECT_EQ(lastMark(), 298);
    EXPECT_LT(double(lastMark()) * double(gen.columnSpacing()), double(W));
    // The last row's top edge (at program A's value) is drawn, in its group's colour.
    const int y = int(gen.marks()[298].from);
    ASSERT_LT(y, H);
    // One pixel right of the last column's left edge lies on the outline of its top mark.
    const int x = int(298 * double(gen.columnSpacing())) + 1;
    EXPECT_EQ(canvas.pixelColor(x, y), groupColour(298));
}

TEST_F(MorphGraphTest, NothingIsDrawnWhenTheGraphCannotBeTrusted)
{
    const int r1 = 0, r2 = 1;
    includeOnly({r1, r2});
    morph(recordWithin(4), recordWithin(40));
    gen.initGraph(10, 10, W, H);
    ASSERT_TRUE(draw(30));
    // A known good drawing; each spoiled case below must fail without changing a pixel or a mark.
    const QImage good = canvas;
    const auto marks = gen.marks();

    const struct {
        const char* what;
        std::function<void()> spoil;
        int step;
    } cases[] = {
        {"program A unusable", [this] { gen.setMorphPrograms(std::make_shared<Program>(), gen.morphTo()); }, 30},
        {"program B missing", [this] { gen.setMorphPrograms(gen.morphFrom(), nullptr); }, 30},
        {"step beyond the morph", [] {}, 101},
        {"negative step", [] {}, -1},
        {"no morph computed", [] { setMorphSteps({}); }, 30},
        {"graph not set up", [this] { gen.initGraph(10, 10, 0, 0); }, 30},
    };
    // Each case saves programs A and B and the morph steps, spoils one thing, then restores all
    // three and the graph size, so the cases do not affect one another.
    for (const auto& c : cases) {
        const auto a = gen.morphFrom(), b = gen.morphTo();
        const auto steps = Morphers;
        c.spoil();
        EXPECT_FALSE(draw(c.step)) << c.what;
        EXPECT_EQ(canvas, good) << c.what;
        EXPECT_EQ(gen.marks(), marks) << c.what;
        gen.setMorphPrograms(a, b);
        setMorphSteps(steps);
        gen.initGraph(10, 10, W, H);
    }

    // One row alone draws nothing: the canvas keeps the last graph.
    includeOnly({r1});
    EXPECT_TRUE(draw(30));
    EXPECT_EQ(lastMark(), 0);
    EXPECT_EQ(canvas, good);
}

} // namespace
