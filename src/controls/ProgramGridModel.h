#pragma once
#include <QRgb>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the program grid knows besides its pixels: the rows it lists (each the bank and program
// of one slot, filled by its host), the selected row, the style tables and the scroll model.
// The widget ProgramGrid draws and takes input over one of these; the fills of the program lists
// and the tests work on the model alone.
//
// Scroll model: V whole rows fit in the view (view height / rowHeight). With more rows than fit
// the bar is active and its largest position is Rows - V + 1; topRow (the first row shown)
// follows position on every change made through setPosition.
class ProgramGridModel {
public:
    static constexpr int MaxColumns = 6;
    static constexpr int ThumbLength = 42;
    static constexpr int ArrowSize = 16;
    static constexpr int LargeStep = 10; // what a press on an arrow square scrolls

    // The rows' look: TwoLines, rows of 46 pixels with five texts (slot and name, the category
    // below, marks at the right); OneLine, rows of 22 pixels with two texts (slot and name).
    // Blank: the grid draws no rows.
    enum class RowStyle { TwoLines, OneLine, Blank };

    // --- rows ---
    int rows() const { return rows_; }
    int selectedRow() const { return selectedRow_; } // selected row; -1 none
    const std::vector<int>& rowBanks() const { return rowBanks_; } // bank of each row
    const std::vector<int>& rowPrograms() const { return rowPrograms_; } // program of each row
    // Whether a row lists (bank, program); a negative program stands for any program of the bank.
    bool listsSlot(int bank, int program) const;

    // --- style ---
    RowStyle rowStyle() const { return rowStyle_; }
    int rowHeight() const { return rowHeight_; }
    int lastColumn() const { return lastColumn_; } // index of the last column
    const std::array<int, MaxColumns>& textSizes() const { return textSizes_; }
    const std::array<int, MaxColumns>& textTops() const { return textTops_; }
    const std::array<int, MaxColumns>& textLefts() const { return textLefts_; }
    const std::array<QRgb, MaxColumns>& textColours() const { return textColours_; }
    const std::array<QRgb, MaxColumns>& selectedTextColours() const { return selectedTextColours_; }
    QRgb backColour() const { return backColour_; }
    QRgb selectedBackColour() const { return selectedBackColour_; }
    QRgb gridColour() const { return gridColour_; }

    // --- scrolling ---
    int topRow() const { return topRow_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    bool scrollVisible() const { return scrollVisible_; }
    // The view's height in pixels: the widget's, where one shows the model (readHeightFrom),
    // else the one set here.
    int height() const { return heightSource_ ? heightSource_() : viewHeight_; }
    void setViewHeight(int height) { viewHeight_ = height; }
    // Where a widget's model reads the control's current height.
    void readHeightFrom(std::function<int()> height) { heightSource_ = std::move(height); }
    // What repaints the grid wherever it changes; the widget connects its repaint here.
    void repaintWith(std::function<void()> repaint) { repaint_ = std::move(repaint); }

    // Sets the rows' look and, for TwoLines and OneLine, its tables and 99 rows; Blank changes
    // nothing else.
    void setStyle(RowStyle style);
    void setBackColours(QRgb back, QRgb backSel, QRgb grid);
    void setColumnColours(int column, QRgb fore, QRgb foreSel);
    // A layout of the host's own: the index of the last column, the rows' height, and each
    // column's width, text size and the text's place in the row.
    void setRowLayout(int lastColumn, int rowHeight);
    void setColumnPlace(int column, int width, int textSize, int left, int top);

    // Replaces the rows: BN and PR hold exactly the given slots, then scrollToTop.
    void setRows(std::vector<int> banks, std::vector<int> programs);
    // The number of rows of a host that draws its rows without slots (the template grids).
    void setRowCount(int rows) { rows_ = rows; }

    // Whole rows that fit in the view.
    int visibleRows() const;
    void fitMaximum();
    // Fits the bar to the rows and brings a view that lies past the new end back within it.
    void fitView();
    void setTopIndex(int n);
    // Moves the scroll position (clamped); false when nothing changed.
    bool setPosition(int n);
    void scrollBy(int step);
    // Offset of the thumb's top edge within the track; 0 while the track has no room for a
    // moving thumb (no positions, or a view too short for the thumb).
    int thumbTop() const;
    // Whether the thumb is drawn: the bar is active and its step is positive.
    bool hasThumb() const;
    // The position a thumb drag to y (control coordinates) asks for; 0 without a thumb.
    int dragPosition(int y) const;
    void scrollToTop();
    // A press at y (control coordinates) in the scroll-bar strip: the arrow squares move by
    // LargeStep, the track above or below the thumb by 10. True when the press is on the
    // thumb (nothing moves; a drag follows). Nothing while the bar is hidden.
    bool scrollBarPress(int y);
    // A turn of the wheel by `notches` (WheelNotches, up positive), one row per notch, turning
    // down showing later rows: over the bar strip it moves the bar's position, over the rows the
    // list. Nothing while the bar is hidden.
    void wheel(bool overBar, int notches);
    // The last row drawn: one beyond the whole rows, cut off at the bottom edge.
    int lastDrawnRow() const;

    // The row under y (control coordinates), limited to 0 to Rows - 1.
    int rowAt(int y) const;
    // The column under x by the column widths; Cols beyond them.
    int columnAt(int x) const;
    // Selects row n as the host's choice (above the last row: the last row; below 0: none).
    void selectRow(int n);
    // Makes a pressed row (rowAt) the selection as it is, without a repaint.
    void setSelectedRow(int row) { selectedRow_ = row; }
    // Moves the selection one row (step -1 or +1), scrolling as the arrow keys do. Returns
    // whether the selection moved (the widget then raises rowChosen).
    bool moveSelection(int step);

    void repaintGrid();

    // The four arrow keys the lists take: left moves the selection as up does, right as down.
    enum class ArrowKey { Left, Right, Up, Down };
    // The arrow key of a Qt key; none for any other key.
    static std::optional<ArrowKey> arrowKeyOf(int qtKey);
    // The selection's move an arrow key asks for: -1 (left, up) or +1 (right, down).
    static int arrowStep(ArrowKey key);

private:
    // The thumb step in pixels per position, in single precision; 0 when there is none.
    float thumbStep() const;

    int rows_ = 0;
    int selectedRow_ = -1; // selected row; -1 none
    std::vector<int> rowBanks_ = std::vector<int>(100, 0); // bank of each row
    std::vector<int> rowPrograms_ = std::vector<int>(100, 0); // program of each row
    RowStyle rowStyle_ = RowStyle::TwoLines;
    int rowHeight_ = 0;
    int lastColumn_ = 0; // index of the last column
    std::array<int, MaxColumns> columnWidths_{};
    std::array<int, MaxColumns> textSizes_{};
    std::array<int, MaxColumns> textTops_{};
    std::array<int, MaxColumns> textLefts_{};
    std::array<QRgb, MaxColumns> textColours_{};
    std::array<QRgb, MaxColumns> selectedTextColours_{};
    QRgb backColour_ = 0;
    QRgb selectedBackColour_ = 0;
    QRgb gridColour_ = 0;
    int topRow_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    bool scrollVisible_ = false;
    int viewHeight_ = 0; // the control's height in pixels, unless heightSource_ answers
    std::function<int()> heightSource_;
    std::function<void()> repaint_;
};
