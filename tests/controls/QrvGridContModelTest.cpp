/*
 * Tests QrvGridContModel by reading and writing its public fields directly: the tables each
 * numeric style sets, the scroll maximum against the rows that fit, position clamping with a
 * repaint callback, row and column hit tests, selection steps, and the thumb's placement and drag
 * mapping. A helper builds style 0 grids, setting viewHeight before setRows, with every row in
 * bank 0 and programs 0 to rows - 1. Some cases set scrollVisible, Max and Value by hand to reach
 * states a row count alone would not give.
 */
#include "controls/QrvGridContModel.h"

#include <gtest/gtest.h>

namespace {

// A style 0 grid (46-pixel rows) in a view of `height` pixels holding `rows` rows.
QrvGridContModel grid(int rows, int height = 460)
{
    QrvGridContModel m;
    // Style 0 has 46-pixel rows, so the default 460-pixel view holds 10 of them.
    m.Set_Style(0);
    m.viewHeight = height;
    std::vector<int> banks(std::size_t(rows), 0), programs;
    for (int r = 0; r < rows; ++r)
        programs.push_back(r);
    m.setRows(banks, programs);
    return m;
}

TEST(QrvGridContModel, StylesSetTheirTables)
{
    QrvGridContModel m;
    m.Set_Style(0);
    EXPECT_EQ(m.Rows, 99);
    EXPECT_EQ(m.RowHeight, 46);
    EXPECT_EQ(m.Cols, 4);
    EXPECT_EQ(m.TextLefts, (std::array<int, 6>{6, 6, 116, 150, 180, 0}));
    EXPECT_EQ(m.TextTops, (std::array<int, 6>{13, 27, 41, 13, 13, 0}));
    EXPECT_EQ(m.Color_Fore[2], QRgb(0x61D0DA));
    EXPECT_EQ(m.Color_BackSel, QRgb(0x4E4E4E));
    m.Set_Style(1);
    EXPECT_EQ(m.RowHeight, 22);
    EXPECT_EQ(m.Cols, 1);
    EXPECT_EQ(m.TextLefts[1], 64);
    QrvGridContModel other;
    other.Set_Style(7); // unknown: nothing but the code
    EXPECT_EQ(other.Style, 7);
    // An unknown code leaves the row height and row count at zero.
    EXPECT_EQ(other.RowHeight, 0);
    EXPECT_EQ(other.Rows, 0);
}

TEST(QrvGridContModel, ScrollRangeFollowsTheRowsThatFit)
{
    // A view of 460 pixels holds V = 10 whole rows.
    struct Case {
        // Rows, whether the bar is active, and Max, which is rows - 1 while every row fits and
        // rows - 10 + 1 beyond, so 11 rows give 2 and 99 give 90.
        int rows;
        bool active;
        int max;
    } cases[] = {{0, false, -1}, {9, false, 8}, {10, false, 9}, {11, true, 2}, {99, true, 90}};
    for (const Case& c : cases) {
        QrvGridContModel m = grid(c.rows);
        EXPECT_EQ(m.scrollVisible, c.active) << c.rows;
        EXPECT_EQ(m.Max, c.max) << c.rows;
        EXPECT_EQ(m.TopIndex, 0) << c.rows;
        EXPECT_EQ(m.Value, 0) << c.rows;
        EXPECT_EQ(m.Row, -1) << c.rows;
    }
    // At the last position of 11 rows the view shows rows 2-10 and an empty slot.
    QrvGridContModel m = grid(11);
    m.SetPosition(2);
    EXPECT_EQ(m.TopIndex, 2);
    EXPECT_EQ(m.lastDrawnRow(), 10);
}

TEST(QrvGridContModel, PositionIsClampedAndRepaintsOnlyOnChange)
{
    QrvGridContModel m = grid(99);
    int repaints = 0;
    // repaint is a plain callable field, counted below only when SetPosition changes Value.
    m.repaint = [&repaints] { ++repaints; };
    EXPECT_FALSE(m.SetPosition(0));
    // -5 clamps to 0, the current Value, so nothing changes.
    EXPECT_TRUE(m.SetPosition(-5) == false && m.Value == 0);
    EXPECT_TRUE(m.SetPosition(m.Max + 7));
    EXPECT_EQ(m.Value, 90);
    EXPECT_EQ(m.TopIndex, 90);
    EXPECT_FALSE(m.SetPosition(200)) << "clamps to the current value";
    EXPECT_TRUE(m.SetPosition(-5));
    EXPECT_EQ(m.Value, 0);
    // Two changes, to 90 and back to 0, so two repaints.
    EXPECT_EQ(repaints, 2);
    // Value is set directly, bypassing SetPosition, before stepping back by LargeChange; the step
    // clamps at 0.
    m.Value = 3;
    m.Increase(-m.LargeChange);
    EXPECT_EQ(m.Value, 0);
}

TEST(QrvGridContModel, RowsAndColumnsUnderAPoint)
{
    QrvGridContModel m = grid(5);
    EXPECT_EQ(m.get_Row(0), 0);
    EXPECT_EQ(m.get_Row(46), 1);
    EXPECT_EQ(m.get_Row(400), 4) << "below the last row: the last row";
    EXPECT_EQ(m.get_Row(-3), 0);
    // Column 1 starts at x 40 and column 2 at 180; any x from 340 on is column 4.
    const std::pair<int, int> columns[] = {{0, 0}, {39, 0}, {40, 1}, {179, 1}, {180, 2}, {339, 3}, {340, 4}, {500, 4}};
    for (auto [x, column] : columns)
        EXPECT_EQ(m.find_column(x), column) << x;
}

TEST(QrvGridContModel, HostSelectionAndArrowSteps)
{
    QrvGridContModel m = grid(5);
    // ListIndex clamps 9 to the last row, 4, and a negative index clears Row to -1.
    m.ListIndex(9);
    EXPECT_EQ(m.Row, 4);
    m.ListIndex(-7);
    EXPECT_EQ(m.Row, -1);
    // From no selection, Increment either way lands on row 0.
    EXPECT_TRUE(m.Increment(-1)) << "no selection: row 0";
    EXPECT_EQ(m.Row, 0);
    EXPECT_FALSE(m.Increment(-1)) << "already at the top";
    m.ListIndex(4);
    EXPECT_FALSE(m.Increment(1)) << "already at the bottom";
    // Row is cleared directly before stepping down from no selection.
    m.Row = -1;
    EXPECT_TRUE(m.Increment(1));
    EXPECT_EQ(m.Row, 0);

    // Going down past the view scrolls it a row at a time.
    QrvGridContModel tall = grid(30);
    tall.ListIndex(9);
    // Row 10 is just below the ten rows in view, so TopIndex follows to 1.
    EXPECT_TRUE(tall.Increment(1));
    EXPECT_EQ(tall.Row, 10);
    EXPECT_EQ(tall.TopIndex, 1);

    QrvGridContModel empty = grid(0);
    EXPECT_FALSE(empty.Increment(1));
    EXPECT_EQ(empty.Row, -1);
}

TEST(QrvGridContModel, ThumbStepWithoutRoomDrawsNoThumb)
{
    // A view of 131 pixels and Max 2: the thumb travels 57 pixels.
    QrvGridContModel m = grid(3, 92);
    // 92 pixels hold two rows, so three rows give Max 3 - 2 + 1 = 2.
    ASSERT_TRUE(m.scrollVisible);
    ASSERT_EQ(m.Max, 2);
    m.viewHeight = 131;
    m.SetPosition(1);
    EXPECT_TRUE(m.hasThumb());
    // Halfway along the 57-pixel travel is 28 once the half pixel is dropped.
    EXPECT_EQ(m.CalculateTop(), 28);
    EXPECT_EQ(m.dragPosition(37 + 57), 2);

    // Too short for the thumb, or no positions at all: no thumb, and a drag goes to the start.
    struct Case {
        int height, max;
    } cases[] = {{74, 2}, {60, 2}, {300, 0}, {300, -1}};
    for (const Case& c : cases) {
        QrvGridContModel s = grid(3, c.height);
        // scrollVisible and Max are forced and Value set to 1 without clamping, so only the height
        // and Max decide the thumb.
        s.scrollVisible = true;
        s.Max = c.max;
        s.Value = 1;
        EXPECT_FALSE(s.hasThumb()) << c.height << " " << c.max;
        EXPECT_EQ(s.CalculateTop(), 0);
        // Without a thumb, any drag maps to position 0.
        EXPECT_EQ(s.dragPosition(200), 0);
    }
}

} // namespace
