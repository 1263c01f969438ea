/*
 * Tests ProgramGridModel on its own, with no widget. A helper builds two-line grids of a chosen
 * row count and view height; the tests then check the tables each style sets, how the scroll
 * maximum follows the rows that fit, position clamping and repaint only on change, row and column
 * hit tests, selection steps with scrolling, and where the scroll thumb sits and how a drag maps
 * back to a position.
 */
#include "controls/ProgramGridModel.h"

#include <gtest/gtest.h>

namespace {

// A two-line grid (46-pixel rows) in a view of `height` pixels holding `rows` rows.
ProgramGridModel grid(int rows, int height = 460)
{
    ProgramGridModel m;
    // TwoLines rows are 46 pixels, so the default 460-pixel view holds 10 whole rows.
    m.setStyle(ProgramGridModel::RowStyle::TwoLines);
    m.setViewHeight(height);
    // Every row is in bank 0, with programs numbered 0 to rows - 1.
    std::vector<int> banks(std::size_t(rows), 0), programs;
    for (int r = 0; r < rows; ++r)
        programs.push_back(r);
    m.setRows(banks, programs);
    return m;
}

TEST(ProgramGridModel, StylesSetTheirTables)
{
    ProgramGridModel m;
    m.setStyle(ProgramGridModel::RowStyle::TwoLines);
    // Setting the style alone gives 99 rows, before any rows are supplied.
    EXPECT_EQ(m.rows(), 99);
    EXPECT_EQ(m.rowHeight(), 46);
    EXPECT_EQ(m.lastColumn(), 4);
    // Six slots per table; the last is zero for this style.
    EXPECT_EQ(m.textLefts(), (std::array<int, 6>{6, 6, 116, 150, 180, 0}));
    EXPECT_EQ(m.textTops(), (std::array<int, 6>{13, 27, 41, 13, 13, 0}));
    EXPECT_EQ(m.textColours()[2], QRgb(0x61D0DA));
    EXPECT_EQ(m.selectedBackColour(), QRgb(0x4E4E4E));
    m.setStyle(ProgramGridModel::RowStyle::OneLine);
    EXPECT_EQ(m.rowHeight(), 22);
    EXPECT_EQ(m.lastColumn(), 1);
    EXPECT_EQ(m.textLefts()[1], 64);
    ProgramGridModel other;
    other.setStyle(ProgramGridModel::RowStyle::Blank); // nothing but the style
    EXPECT_EQ(other.rowStyle(), ProgramGridModel::RowStyle::Blank);
    // Blank sets only the style, so row height and row count stay zero.
    EXPECT_EQ(other.rowHeight(), 0);
    EXPECT_EQ(other.rows(), 0);
}

TEST(ProgramGridModel, ScrollRangeFollowsTheRowsThatFit)
{
    // A view of 460 pixels holds V = 10 whole rows.
    struct Case {
        // Rows, whether the bar is active, and the maximum: while all rows fit it is rows - 1,
        // beyond that rows - V + 1, so 11 rows give 2, 99 give 90 and none give -1.
        int rows;
        bool active;
        int max;
    } cases[] = {{0, false, -1}, {9, false, 8}, {10, false, 9}, {11, true, 2}, {99, true, 90}};
    for (const Case& c : cases) {
        ProgramGridModel m = grid(c.rows);
        EXPECT_EQ(m.scrollVisible(), c.active) << c.rows;
        EXPECT_EQ(m.maximum(), c.max) << c.rows;
        EXPECT_EQ(m.topRow(), 0) << c.rows;
        EXPECT_EQ(m.position(), 0) << c.rows;
        // A fresh grid has no selection, shown as -1.
        EXPECT_EQ(m.selectedRow(), -1) << c.rows;
    }
    // At the last position of 11 rows the view shows rows 2-10 and an empty slot.
    ProgramGridModel m = grid(11);
    m.setPosition(2);
    EXPECT_EQ(m.topRow(), 2);
    EXPECT_EQ(m.lastDrawnRow(), 10);
}

TEST(ProgramGridModel, PositionIsClampedAndRepaintsOnlyOnChange)
{
    ProgramGridModel m = grid(99);
    int repaints = 0;
    m.repaintWith([&repaints] { ++repaints; });
    EXPECT_FALSE(m.setPosition(0));
    // -5 clamps to 0, the current value, so it is no change either.
    EXPECT_TRUE(m.setPosition(-5) == false && m.position() == 0);
    // 97 clamps to the maximum of 90, which is a change.
    EXPECT_TRUE(m.setPosition(m.maximum() + 7));
    EXPECT_EQ(m.position(), 90);
    EXPECT_EQ(m.topRow(), 90);
    EXPECT_FALSE(m.setPosition(200)) << "clamps to the current value";
    EXPECT_TRUE(m.setPosition(-5));
    EXPECT_EQ(m.position(), 0);
    // Only the two changing calls, to 90 and back to 0, repainted.
    EXPECT_EQ(repaints, 2);
    m.setPosition(3);
    // A large step back from 3 clamps at 0.
    m.scrollBy(-ProgramGridModel::LargeStep);
    EXPECT_EQ(m.position(), 0);
}

TEST(ProgramGridModel, RowsAndColumnsUnderAPoint)
{
    ProgramGridModel m = grid(5);
    // Rows are 46 high, so y 46 starts row 1; points above or below the rows clamp to the first or
    // last row.
    EXPECT_EQ(m.rowAt(0), 0);
    EXPECT_EQ(m.rowAt(46), 1);
    EXPECT_EQ(m.rowAt(400), 4) << "below the last row: the last row";
    EXPECT_EQ(m.rowAt(-3), 0);
    // Pairs of x and the column expected there; from x 340 on, every point is in column 4.
    const std::pair<int, int> columns[] = {{0, 0}, {39, 0}, {40, 1}, {179, 1}, {180, 2}, {339, 3}, {340, 4}, {500, 4}};
    for (auto [x, column] : columns)
        EXPECT_EQ(m.columnAt(x), column) << x;
}

TEST(ProgramGridModel, HostSelectionAndArrowSteps)
{
    ProgramGridModel m = grid(5);
    // selectRow clamps past the last row to row 4, while a negative value clears the selection.
    m.selectRow(9);
    EXPECT_EQ(m.selectedRow(), 4);
    m.selectRow(-7);
    EXPECT_EQ(m.selectedRow(), -1);
    // With nothing selected, a step either way selects row 0.
    EXPECT_TRUE(m.moveSelection(-1)) << "no selection: row 0";
    EXPECT_EQ(m.selectedRow(), 0);
    EXPECT_FALSE(m.moveSelection(-1)) << "already at the top";
    m.selectRow(4);
    // A step past either end is refused and returns false.
    EXPECT_FALSE(m.moveSelection(1)) << "already at the bottom";
    m.selectRow(-1);
    EXPECT_TRUE(m.moveSelection(1));
    EXPECT_EQ(m.selectedRow(), 0);

    // Going down past the view scrolls it a row at a time.
    ProgramGridModel tall = grid(30);
    tall.selectRow(9);
    // Rows 0-9 fill the view, so moving to row 10 scrolls the top row to 1.
    EXPECT_TRUE(tall.moveSelection(1));
    EXPECT_EQ(tall.selectedRow(), 10);
    EXPECT_EQ(tall.topRow(), 1);

    ProgramGridModel empty = grid(0);
    EXPECT_FALSE(empty.moveSelection(1));
    EXPECT_EQ(empty.selectedRow(), -1);
}

TEST(ProgramGridModel, ThumbStepWithoutRoomDrawsNoThumb)
{
    // A view of 131 pixels and Max 2: the thumb travels 57 pixels.
    ProgramGridModel m = grid(3, 92);
    // 92 pixels hold two rows, so three rows give a maximum of 3 - 2 + 1 = 2.
    ASSERT_TRUE(m.scrollVisible());
    ASSERT_EQ(m.maximum(), 2);
    m.setViewHeight(131);
    m.setPosition(1);
    EXPECT_TRUE(m.hasThumb());
    // Position 1 of 2 is halfway along the 57-pixel travel, 28 once the half pixel is dropped.
    EXPECT_EQ(m.thumbTop(), 28);
    // A drag at 37 plus the full travel reaches the last position, 2.
    EXPECT_EQ(m.dragPosition(37 + 57), 2);

    // Too short for the thumb, or no positions at all (Max 0 for one row, -1 for none): no
    // thumb, and a drag goes to the start.
    struct Case {
        // Heights 74 and 60 hold one row, so three rows give 3 - 1 + 1 = 3; at 300 a single row
        // gives 0 and none gives -1.
        int height, rows, max;
    } cases[] = {{74, 3, 3}, {60, 3, 3}, {300, 1, 0}, {300, 0, -1}};
    for (const Case& c : cases) {
        ProgramGridModel s = grid(c.rows, c.height);
        ASSERT_EQ(s.maximum(), c.max);
        s.setPosition(1);
        EXPECT_FALSE(s.hasThumb()) << c.height << " " << c.max;
        EXPECT_EQ(s.thumbTop(), 0);
        // Without a thumb, any drag yields position 0.
        EXPECT_EQ(s.dragPosition(200), 0);
    }
}

} // namespace
