/*
 * Holds the scroll, selection and layout state of a list of program slots, shown one row per bank
 * and program pair, with an optional vertical scroll bar. setStyle or setRowLayout and
 * setColumnPlace fix the row height and column places, and setRows fills the rows and scrolls back
 * to the top. Scroll, wheel, key and press handlers all end in setPosition or selectRow. Those
 * keep topRow_ equal to position_ and clamped by maximum_, which fitMaximum derives from the row
 * count and the visible rows, and they ask for a repaint through the repaint_ callback.
 */
#include "controls/ProgramGridModel.h"

#include <qnamespace.h>

#include <algorithm>
#include <cmath>

namespace {

// One column of a row style: its width, text size, the text's place from the left of the column
// and from the top of the row, and text colours unselected and selected.
struct ColumnStyle {
    int width, size, left, top;
    QRgb fore, foreSel;
};

// Two-line rows: slot label and name on the left, category below, marks at the right.
constexpr ColumnStyle TwoLines[] = {
    {40, 12, 6, 13, 0xEFEFEF, 0xFFFFFF},  {140, 12, 6, 27, 0xEFEFEF, 0xFFFFFF},
    {140, 11, 116, 41, 0x61D0DA, 0x61D0DA}, {20, 10, 150, 13, 0xF0D6B3, 0xFFFFFF},
    {20, 10, 180, 13, 0xE85757, 0xE85757},
};
// One-line rows: slot label and name.
constexpr ColumnStyle OneLine[] = {
    {40, 12, 4, 13, 0xEFEFEF, 0xFFFFFF},
    {140, 12, 64, 13, 0xFFFFFF, 0xFFFFFF},
};

} // namespace

void ProgramGridModel::setStyle(RowStyle style)
{
    rowStyle_ = style;
    const ColumnStyle* table = nullptr;
    int count = 0;
    // Any other style keeps only rowStyle_ and leaves the layout as it was.
    if (style == RowStyle::TwoLines) {
        table = TwoLines;
        count = int(std::size(TwoLines));
        rowHeight_ = 46;
    } else if (style == RowStyle::OneLine) {
        table = OneLine;
        count = int(std::size(OneLine));
        rowHeight_ = 22;
    } else {
        return;
    }
    lastColumn_ = count - 1;
    // 99 rows until setRows gives the real list; listsSlot reads only as many rows as the lists
    // hold.
    rows_ = 99;
    setBackColours(0x000000, 0x4E4E4E, 0x7C7C7C);
    for (int i = 0; i < count; ++i) {
        columnWidths_[std::size_t(i)] = table[i].width;
        textSizes_[std::size_t(i)] = table[i].size;
        textLefts_[std::size_t(i)] = table[i].left;
        textTops_[std::size_t(i)] = table[i].top;
        setColumnColours(i, table[i].fore, table[i].foreSel);
    }
}

void ProgramGridModel::setBackColours(QRgb back, QRgb backSel, QRgb grid)
{
    backColour_ = back;
    selectedBackColour_ = backSel;
    gridColour_ = grid;
}

void ProgramGridModel::setColumnColours(int column, QRgb fore, QRgb foreSel)
{
    if (column < 0 || column >= MaxColumns)
        return;
    textColours_[std::size_t(column)] = fore;
    selectedTextColours_[std::size_t(column)] = foreSel;
}

void ProgramGridModel::setRowLayout(int lastColumn, int rowHeight)
{
    lastColumn_ = lastColumn;
    rowHeight_ = rowHeight;
}

void ProgramGridModel::setColumnPlace(int column, int width, int textSize, int left, int top)
{
    if (column < 0 || column >= MaxColumns)
        return;
    const std::size_t i = std::size_t(column);
    columnWidths_[i] = width;
    textSizes_[i] = textSize;
    textLefts_[i] = left;
    textTops_[i] = top;
}

void ProgramGridModel::setRows(std::vector<int> banks, std::vector<int> programs)
{
    // The longer list is cut to the shorter, so each row always has both a bank and a program.
    const std::size_t n = std::min(banks.size(), programs.size());
    banks.resize(n);
    programs.resize(n);
    rowBanks_ = std::move(banks);
    rowPrograms_ = std::move(programs);
    rows_ = int(n);
    scrollToTop();
}

int ProgramGridModel::visibleRows() const
{
    if (rowHeight_ <= 0)
        return 0;
    // Whole rows only: a height of 230 with 46-pixel rows gives 5.
    return int(double(height()) / double(rowHeight_));
}

void ProgramGridModel::fitMaximum()
{
    const int v = visibleRows();
    maximum_ = rows_ - 1;
    if (maximum_ < v) {
        scrollVisible_ = false;
    } else {
        scrollVisible_ = true;
        // With 99 rows and 5 visible, maximum_ is 99 - 5 + 1 = 95. With 4 rows and 5 visible, 3 <
        // 5 hides the bar.
        maximum_ = rows_ - v + 1;
    }
}

void ProgramGridModel::fitView()
{
    fitMaximum();
    // Without a bar the list can only sit at its top.
    const int limit = scrollVisible_ ? maximum_ : 0;
    if (topRow_ > limit || position_ > limit) {
        topRow_ = std::min(topRow_, limit);
        position_ = std::min(position_, limit);
    }
}

void ProgramGridModel::setTopIndex(int n)
{
    const int v = visibleRows();
    if (rows_ < v || n < 0)
        topRow_ = 0;
    else
        topRow_ = std::min(n, rows_ - v + 1);
    fitMaximum();
}

bool ProgramGridModel::setPosition(int n)
{
    if (n == position_)
        return false;
    if (n < 0)
        n = 0;
    if (n > maximum_)
        n = maximum_;
    // Checked again because maximum_ is -1 for an empty list.
    if (n < 0)
        n = 0;
    if (n == position_)
        return false;
    position_ = n;
    fitMaximum();
    // The top row follows the scroll position one to one.
    topRow_ = position_;
    repaintGrid();
    return true;
}

void ProgramGridModel::scrollBy(int step)
{
    int v = position_ + step;
    if (v < 0)
        v = 0;
    if (v > maximum_)
        v = maximum_;
    setPosition(v);
}

float ProgramGridModel::thumbStep() const
{
    if (maximum_ <= 0)
        return 0.0f;
    // Pixels per scroll position over the track between the arrows that the thumb can travel; zero
    // when that track is no longer than the thumb.
    const float s = float(double(height() - 2 * ArrowSize - ThumbLength) / double(maximum_));
    return s > 0.0f ? s : 0.0f;
}

bool ProgramGridModel::hasThumb() const { return scrollVisible_ && thumbStep() > 0.0f; }

int ProgramGridModel::thumbTop() const
{
    const float s = thumbStep();
    if (s <= 0.0f)
        return 0;
    return int(float(position_) * s);
}

int ProgramGridModel::dragPosition(int y) const
{
    const float s = thumbStep();
    if (s <= 0.0f)
        return 0;
    // The inverse of thumbTop, with the thumb's middle put under the pointer.
    const float p = float(y - ThumbLength / 2 - ArrowSize);
    return int(p / s);
}

void ProgramGridModel::scrollToTop()
{
    selectedRow_ = -1;
    // An impossible position, so setPosition always sees a change and sets topRow_ and repaints.
    position_ = -999;
    setTopIndex(0);
    setPosition(topRow_);
    selectedRow_ = -1;
}

bool ProgramGridModel::scrollBarPress(int y)
{
    if (!scrollVisible_)
        return false;
    fitMaximum();
    const int t = thumbTop();
    // The arrows step by LargeStep and the track above or below the thumb by 10. Without a thumb,
    // all of the track scrolls down.
    if (y < ArrowSize)
        scrollBy(-LargeStep);
    else if (y > height() - ArrowSize)
        scrollBy(LargeStep);
    else if (y < ArrowSize + t)
        scrollBy(-10);
    else if (y > ArrowSize + t + ThumbLength || !hasThumb())
        scrollBy(10);
    else
        return true;
    return false;
}

void ProgramGridModel::wheel(bool overBar, int notches)
{
    if (!scrollVisible_ || notches == 0)
        return;
    // Down (negative notches) shows later rows, over the bar as over the list.
    if (overBar) {
        scrollBy(-notches);
        return;
    }
    // Over the list, the top row moves first within setTopIndex's bound, and setPosition then
    // clamps it to maximum_.
    setTopIndex(topRow_ - notches);
    setPosition(topRow_);
}

std::optional<ProgramGridModel::ArrowKey> ProgramGridModel::arrowKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return ArrowKey::Left;
    case Qt::Key_Right: return ArrowKey::Right;
    case Qt::Key_Up: return ArrowKey::Up;
    case Qt::Key_Down: return ArrowKey::Down;
    default: return std::nullopt;
    }
}

int ProgramGridModel::arrowStep(ArrowKey key) { return key == ArrowKey::Left || key == ArrowKey::Up ? -1 : 1; }

// One row past the visible ones, for the part row at the bottom.
int ProgramGridModel::lastDrawnRow() const { return std::min(rows_ - 1, topRow_ + visibleRows()); }

int ProgramGridModel::rowAt(int y) const
{
    if (rowHeight_ <= 0)
        return 0;
    // With 22-pixel rows, y = 50 and top row 10, this is 10 + 2 = 12, then it is clamped to the
    // list.
    int r = topRow_ + int(double(y) / double(rowHeight_));
    if (r < 0)
        r = 0;
    if (r > rows_ - 1)
        r = rows_ - 1;
    return r;
}

int ProgramGridModel::columnAt(int x) const
{
    int sum = 0;
    for (int i = 0; i <= lastColumn_ && i < MaxColumns; ++i) {
        sum += columnWidths_[std::size_t(i)];
        // With the two-line widths 40 and 140, x = 100 passes 40 and falls below 180, giving
        // column 1; an x past every column gives lastColumn_.
        if (x < sum)
            return i;
    }
    return lastColumn_;
}

void ProgramGridModel::selectRow(int n)
{
    if (n > rows_ - 1)
        n = rows_ - 1;
    // Any negative number means no selection.
    if (n < 0)
        n = -1;
    selectedRow_ = n;
    repaintGrid();
}

bool ProgramGridModel::moveSelection(int step)
{
    if (rows_ <= 0)
        return false;
    int next = std::clamp(selectedRow_ + step, 0, rows_ - 1);
    if (next == selectedRow_)
        return false;
    selectedRow_ = next;
    if (step < 0) {
        if (next < topRow_ && topRow_ > 0)
            setPosition(topRow_ - 1);
    } else {
        // The visible rows less one, so moving down scrolls one row before the selection leaves
        // the page.
        const int w = rowHeight_ > 0 ? int(double(height()) / double(rowHeight_) - 1.0) : 0;
        if ((w < next + topRow_ || next < topRow_) && topRow_ + 1 < maximum_)
            setPosition(topRow_ + 1);
    }
    repaintGrid();
    return true;
}

bool ProgramGridModel::listsSlot(int bank, int program) const
{
    const std::size_t listed = std::min({std::size_t(std::max(rows_, 0)), rowBanks_.size(), rowPrograms_.size()});
    for (std::size_t r = 0; r < listed; ++r)
        if (rowBanks_[r] == bank && (program < 0 || rowPrograms_[r] == program))
            return true;
    return false;
}

void ProgramGridModel::repaintGrid()
{
    if (repaint_)
        repaint_();
}
