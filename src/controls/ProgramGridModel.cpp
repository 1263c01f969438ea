#include "controls/ProgramGridModel.h"

#include <qnamespace.h>

#include <algorithm>
#include <cmath>

namespace {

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

void ProgramGridModel::setStyle(int style)
{
    styleCode = style;
    const ColumnStyle* table = nullptr;
    int count = 0;
    if (style == 0) {
        table = Style0;
        count = int(std::size(Style0));
        rowHeight = 46;
    } else if (style == 1) {
        table = Style1;
        count = int(std::size(Style1));
        rowHeight = 22;
    } else {
        return;
    }
    lastColumn = count - 1;
    rows = 99;
    setBackColours(0x000000, 0x4E4E4E, 0x7C7C7C);
    for (int i = 0; i < count; ++i) {
        columnWidths[std::size_t(i)] = table[i].width;
        textSizes[std::size_t(i)] = table[i].size;
        textLefts[std::size_t(i)] = table[i].left;
        textTops[std::size_t(i)] = table[i].top;
        setColumnColours(i, table[i].fore, table[i].foreSel);
    }
}

void ProgramGridModel::setBackColours(QRgb back, QRgb backSel, QRgb grid)
{
    backColour = back;
    selectedBackColour = backSel;
    gridColour = grid;
}

void ProgramGridModel::setColumnColours(int column, QRgb fore, QRgb foreSel)
{
    if (column < 0 || column >= MaxColumns)
        return;
    textColours[std::size_t(column)] = fore;
    selectedTextColours[std::size_t(column)] = foreSel;
}

void ProgramGridModel::setRows(std::vector<int> banks, std::vector<int> programs)
{
    const std::size_t n = std::min(banks.size(), programs.size());
    banks.resize(n);
    programs.resize(n);
    rowBanks = std::move(banks);
    rowPrograms = std::move(programs);
    rows = int(n);
    scrollToTop();
}

int ProgramGridModel::visibleRows() const
{
    if (rowHeight <= 0)
        return 0;
    return int(double(height()) / double(rowHeight));
}

void ProgramGridModel::fitMaximum()
{
    const int v = visibleRows();
    maximum = rows - 1;
    if (maximum < v) {
        scrollVisible = false;
    } else {
        scrollVisible = true;
        maximum = rows - v + 1;
    }
}

void ProgramGridModel::setTopIndex(int n)
{
    const int v = visibleRows();
    if (rows < v || n < 0)
        topRow = 0;
    else
        topRow = std::min(n, rows - v + 1);
    fitMaximum();
}

bool ProgramGridModel::setPosition(int n)
{
    if (n == position)
        return false;
    if (n < 0)
        n = 0;
    if (n > maximum)
        n = maximum;
    if (n < 0)
        n = 0;
    if (n == position)
        return false;
    position = n;
    fitMaximum();
    topRow = position;
    repaintGrid();
    return true;
}

void ProgramGridModel::scrollBy(int step)
{
    int v = position + step;
    if (v < 0)
        v = 0;
    if (v > maximum)
        v = maximum;
    setPosition(v);
}

float ProgramGridModel::thumbStep() const
{
    if (maximum <= 0)
        return 0.0f;
    const float s = float(double(height() - 2 * ArrowSize - ThumbLength) / double(maximum));
    return s > 0.0f ? s : 0.0f;
}

bool ProgramGridModel::hasThumb() const { return scrollVisible && thumbStep() > 0.0f; }

int ProgramGridModel::thumbTop() const
{
    const float s = thumbStep();
    if (s <= 0.0f)
        return 0;
    return int(float(position) * s);
}

int ProgramGridModel::dragPosition(int y) const
{
    const float s = thumbStep();
    if (s <= 0.0f)
        return 0;
    const float p = float(y - ThumbLength / 2 - ArrowSize);
    return int(p / s);
}

void ProgramGridModel::scrollToTop()
{
    selectedRow = -1;
    position = -999;
    setTopIndex(0);
    setPosition(topRow);
    selectedRow = -1;
}

bool ProgramGridModel::scrollBarPress(int y)
{
    if (!scrollVisible)
        return false;
    fitMaximum();
    const int t = thumbTop();
    if (y < ArrowSize)
        scrollBy(-largeStep);
    else if (y > height() - ArrowSize)
        scrollBy(largeStep);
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
    if (!scrollVisible || notches == 0)
        return;
    // Down (negative notches) shows later rows, over the bar as over the list.
    if (overBar) {
        scrollBy(-notches);
        return;
    }
    setTopIndex(topRow - notches);
    setPosition(topRow);
}

int ProgramGridModel::arrowKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    default: return 0;
    }
}

int ProgramGridModel::lastDrawnRow() const { return std::min(rows - 1, topRow + visibleRows()); }

int ProgramGridModel::rowAt(int y) const
{
    if (rowHeight <= 0)
        return 0;
    int r = topRow + int(double(y) / double(rowHeight));
    if (r < 0)
        r = 0;
    if (r > rows - 1)
        r = rows - 1;
    return r;
}

int ProgramGridModel::columnAt(int x) const
{
    int sum = 0;
    for (int i = 0; i <= lastColumn && i < MaxColumns; ++i) {
        sum += columnWidths[std::size_t(i)];
        if (x < sum)
            return i;
    }
    return lastColumn;
}

void ProgramGridModel::selectRow(int n)
{
    if (n > rows - 1)
        n = rows - 1;
    if (n < 0)
        n = -1;
    selectedRow = n;
    repaintGrid();
}

bool ProgramGridModel::moveSelection(int step)
{
    if (rows <= 0)
        return false;
    int next = std::clamp(selectedRow + step, 0, rows - 1);
    if (next == selectedRow)
        return false;
    selectedRow = next;
    if (step < 0) {
        if (next < topRow && topRow > 0)
            setPosition(topRow - 1);
    } else {
        const int w = rowHeight > 0 ? int(double(height()) / double(rowHeight) - 1.0) : 0;
        if ((w < next + topRow || next < topRow) && topRow + 1 < maximum)
            setPosition(topRow + 1);
    }
    repaintGrid();
    return true;
}

void ProgramGridModel::repaintGrid()
{
    if (repaint)
        repaint();
}
