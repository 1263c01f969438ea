/*
 * A scrolling grid of bank and program rows. It keeps a per-style column layout, the rows, the top
 * row shown (TopIndex), a scroll value (Value) with its limit (Max), and the chosen row (Row). It
 * turns mouse positions, scroll-bar presses, wheel notches and steps into new positions. Every
 * change that moves Value or Row ends in Action, which calls the repaint callback when one is set.
 * Set_Style must run before hit tests, because it fills the column arrays; setRows restarts
 * scrolling through ResetTopIndex.
 */
#include "controls/QrvGridContModel.h"

#include <qnamespace.h>

#include <algorithm>
#include <cmath>

namespace {

// One column: width (summed by find_column for hit tests), text size, text offset inside the row,
// and text colours for normal and selected rows.
struct ColumnStyle {
    int width, size, left, top;
    QRgb fore, foreSel;
};

// Two-line rows: slot label and name on the left, category below, marks at the right.
constexpr ColumnStyle Style0[] = {
    {40, 12, 6, 13, 0xEFEFEF, 0xFFFFFF},  {140, 12, 6, 27, 0xEFEFEF, 0xFFFFFF},
    {140, 11, 116, 41, 0x61D0DA, 0x61D0DA}, {20, 10, 150, 13, 0xF0D6B3, 0xFFFFFF},
    {20, 10, 180, 13, 0xE85757, 0xE85757},
};
// One-line rows: slot label and name.
constexpr ColumnStyle Style1[] = {
    {40, 12, 4, 13, 0xEFEFEF, 0xFFFFFF},
    {140, 12, 64, 13, 0xFFFFFF, 0xFFFFFF},
};

} // namespace

void QrvGridContModel::Set_Style(int style)
{
    Style = style;
    const ColumnStyle* table = nullptr;
    int count = 0;
    if (style == 0) {
        table = Style0;
        count = int(std::size(Style0));
        RowHeight = 46;
    } else if (style == 1) {
        table = Style1;
        count = int(std::size(Style1));
        RowHeight = 22;
    } else {
        // Only styles 0 and 1 set a layout; any other value is stored in Style but leaves columns,
        // colours and RowHeight as they were.
        return;
    }
    // Cols is the last column index, not the count: style 0 has five entries, so Cols is 4.
    // find_column treats Cols as inclusive. Rows holds 99 until setRows sets it from the data.
    Cols = count - 1;
    Rows = 99;
    SetColors_Back(0x000000, 0x4E4E4E, 0x7C7C7C);
    for (int i = 0; i < count; ++i) {
        ColWidth[std::size_t(i)] = table[i].width;
        TextSizes[std::size_t(i)] = table[i].size;
        TextLefts[std::size_t(i)] = table[i].left;
        TextTops[std::size_t(i)] = table[i].top;
        setColors_Columns(i, table[i].fore, table[i].foreSel);
    }
}

void QrvGridContModel::SetColors_Back(QRgb back, QRgb backSel, QRgb grid)
{
    Color_Back = back;
    Color_BackSel = backSel;
    Color_Grid = grid;
}

void QrvGridContModel::setColors_Columns(int column, QRgb fore, QRgb foreSel)
{
    if (column < 0 || column >= MaxColumns)
        return;
    Color_Fore[std::size_t(column)] = fore;
    Color_ForeSel[std::size_t(column)] = foreSel;
}

void QrvGridContModel::setRows(std::vector<int> banks, std::vector<int> programs)
{
    // The longer list is cut to the shorter one so BN and PR stay paired row by row; Rows becomes
    // the pair count.
    const std::size_t n = std::min(banks.size(), programs.size());
    banks.resize(n);
    programs.resize(n);
    BN = std::move(banks);
    PR = std::move(programs);
    Rows = int(n);
    ResetTopIndex();
}

int QrvGridContModel::visibleRows() const
{
    if (RowHeight <= 0)
        return 0;
    // Truncates: height 100 with RowHeight 22 gives 4 whole rows.
    return int(double(height()) / double(RowHeight));
}

void QrvGridContModel::SetMax()
{
    const int v = visibleRows();
    // Example: with 10 rows and 4 visible, Max starts at 9, which is not below 4, so the bar shows
    // and Max becomes 10 - 4 + 1 = 7. With 3 rows, Max stays 2 and the bar hides.
    Max = Rows - 1;
    if (Max < v) {
        scrollVisible = false;
    } else {
        scrollVisible = true;
        Max = Rows - v + 1;
    }
}

void QrvGridContModel::setTopIndex(int n)
{
    const int v = visibleRows();
    if (Rows < v || n < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(n, Rows - v + 1);
    SetMax();
}

bool QrvGridContModel::SetPosition(int n)
{
    if (n == Value)
        return false;
    if (n < 0)
        n = 0;
    if (n > Max)
        n = Max;
    // Checked again because Max is -1 when there are no rows, and clamping to Max would leave n
    // negative.
    if (n < 0)
        n = 0;
    if (n == Value)
        return false;
    Value = n;
    SetMax();
    // The scroll value and the top row are kept equal: scrolling moves TopIndex to Value.
    TopIndex = Value;
    Action();
    return true;
}

void QrvGridContModel::Increase(int step)
{
    int v = Value + step;
    if (v < 0)
        v = 0;
    if (v > Max)
        v = Max;
    SetPosition(v);
}

float QrvGridContModel::thumbStep() const
{
    if (Max <= 0)
        return 0.0f;
    // Pixels of track per value step. For example, height 200, ArrowSize 16, ThumbLength 42 and
    // Max 7 give (200 - 32 - 42) / 7 = 18.
    const float s = float(double(height() - 2 * ArrowSize - ThumbLength) / double(Max));
    return s > 0.0f ? s : 0.0f;
}

bool QrvGridContModel::hasThumb() const { return scrollVisible && thumbStep() > 0.0f; }

int QrvGridContModel::CalculateTop() const
{
    const float s = thumbStep();
    if (s <= 0.0f)
        return 0;
    return int(float(Value) * s);
}

int QrvGridContModel::dragPosition(int y) const
{
    const float s = thumbStep();
    if (s <= 0.0f)
        return 0;
    // Inverse of CalculateTop, with the pointer held at the thumb's middle.
    const float p = float(y - ThumbLength / 2 - ArrowSize);
    return int(p / s);
}

void QrvGridContModel::ResetTopIndex()
{
    Row = -1;
    // A value no position can equal, so SetPosition cannot return early and always reaches Action.
    // A Row of -1 means no row is chosen.
    Value = -999;
    setTopIndex(0);
    SetPosition(TopIndex);
    Row = -1;
}

bool QrvGridContModel::scrollBarPress(int y)
{
    if (!scrollVisible)
        return false;
    // Recomputes Max for the current height before the thumb is placed.
    SetMax();
    const int t = CalculateTop();
    // The arrow ends move by LargeChange and the track above or below the thumb moves by 10. True
    // is returned only for a press on the thumb itself; without a thumb, any track press moves
    // down.
    if (y < ArrowSize)
        Increase(-LargeChange);
    else if (y > height() - ArrowSize)
        Increase(LargeChange);
    else if (y < ArrowSize + t)
        Increase(-10);
    else if (y > ArrowSize + t + ThumbLength || !hasThumb())
        Increase(10);
    else
        return true;
    return false;
}

void QrvGridContModel::wheel(bool overBar, int notches)
{
    if (!scrollVisible || notches == 0)
        return;
    // Down (negative notches) shows later rows, over the bar as over the list.
    if (overBar) {
        Increase(-notches);
        return;
    }
    // Over the list, the wheel moves the top row first (clamped by setTopIndex), then syncs Value
    // to it.
    setTopIndex(TopIndex - notches);
    SetPosition(TopIndex);
}

int QrvGridContModel::arrowKeyCode(int qtKey)
{
    // Maps the four arrow keys to codes 28 to 31; any other key gives 0.
    switch (qtKey) {
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    default: return 0;
    }
}

// Adds the full visible count, so a partly shown row at the bottom is included, capped at the last
// row.
int QrvGridContModel::lastDrawnRow() const { return std::min(Rows - 1, TopIndex + visibleRows()); }

int QrvGridContModel::get_Row(int y) const
{
    if (RowHeight <= 0)
        return 0;
    // Example: TopIndex 5, RowHeight 22 and y 50 give 5 + 2 = row 7, clamped to the last row. With
    // no rows the result is -1.
    int r = TopIndex + int(double(y) / double(RowHeight));
    if (r < 0)
        r = 0;
    if (r > Rows - 1)
        r = Rows - 1;
    return r;
}

int QrvGridContModel::find_column(int x) const
{
    // Running sum of widths. For style 1 (widths 40, 140), x 30 gives 0 and x 100 gives 1; x past
    // the total width returns Cols.
    int sum = 0;
    for (int i = 0; i <= Cols && i < MaxColumns; ++i) {
        sum += ColWidth[std::size_t(i)];
        if (x < sum)
            return i;
    }
    return Cols;
}

void QrvGridContModel::ListIndex(int n)
{
    if (n > Rows - 1)
        n = Rows - 1;
    // Any negative index becomes -1, meaning no row; with no rows every n ends as -1.
    if (n < 0)
        n = -1;
    Row = n;
    Action();
}

bool QrvGridContModel::Increment(int step)
{
    if (Rows <= 0)
        return false;
    // A step clamped onto the current row returns false with nothing redrawn.
    int next = std::clamp(Row + step, 0, Rows - 1);
    if (next == Row)
        return false;
    Row = next;
    if (step < 0) {
        if (next < TopIndex && TopIndex > 0)
            SetPosition(TopIndex - 1);
    } else {
        // Visible rows minus one, truncated: height 100 with RowHeight 22 gives 3. Moving down
        // scrolls by one row only while TopIndex + 1 stays below Max.
        const int w = RowHeight > 0 ? int(double(height()) / double(RowHeight) - 1.0) : 0;
        if ((w < next + TopIndex || next < TopIndex) && TopIndex + 1 < Max)
            SetPosition(TopIndex + 1);
    }
    Action();
    return true;
}

void QrvGridContModel::Action()
{
    // With no callback set, Action does nothing.
    if (repaint)
        repaint();
}
