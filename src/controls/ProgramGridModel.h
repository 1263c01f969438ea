#pragma once
#include <QRgb>

#include <array>
#include <functional>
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

    // --- rows ---
    int rows = 0;
    int selectedRow = -1; // selected row; -1 none
    std::vector<int> rowBanks = std::vector<int>(100, 0); // bank of each row
    std::vector<int> rowPrograms = std::vector<int>(100, 0); // program of each row

    // --- style ---
    int styleCode = 0;
    int rowHeight = 0;
    int lastColumn = 0; // index of the last column
    std::array<int, MaxColumns> columnWidths{};
    std::array<int, MaxColumns> textSizes{};
    std::array<int, MaxColumns> textTops{};
    std::array<int, MaxColumns> textLefts{};
    std::array<QRgb, MaxColumns> textColours{};
    std::array<QRgb, MaxColumns> selectedTextColours{};
    QRgb backColour = 0;
    QRgb selectedBackColour = 0;
    QRgb gridColour = 0;

    // --- scrolling ---
    int topRow = 0;
    int largeStep = 10;
    int maximum = 100;
    int position = 0;
    bool scrollVisible = false;
    int viewHeight = 0; // the control's height in pixels, unless heightSource answers
    // Where a widget's model reads the control's current height.
    std::function<int()> heightSource;
    int height() const { return heightSource ? heightSource() : viewHeight; }

    // Called wherever the grid repaints (Action); the widget connects its repaint here.
    std::function<void()> repaint;

    // Style 0: two-line rows of 46 pixels with five texts; style 1: one-line rows of 22 pixels
    // with two texts. Both set 99 rows. Any other code only sets Style.
    void setStyle(int style);
    void setBackColours(QRgb back, QRgb backSel, QRgb grid);
    void setColumnColours(int column, QRgb fore, QRgb foreSel);

    // Replaces the rows: BN and PR hold exactly the given slots, then scrollToTop.
    void setRows(std::vector<int> banks, std::vector<int> programs);

    // Whole rows that fit in the view.
    int visibleRows() const;
    void fitMaximum();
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
    // largeStep, the track above or below the thumb by 10. True when the press is on the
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
    // Moves the selection one row (step -1 or +1), scrolling as the arrow keys do. Returns
    // whether the selection moved (the widget then raises rowChosen).
    bool moveSelection(int step);

    void repaintGrid();

    // The grids' codes of the four arrow keys (28 left, 29 right, 30 up, 31 down); 0 for any
    // other key.
    static int arrowKeyCode(int qtKey);

private:
    // The thumb step in pixels per position, in single precision; 0 when there is none.
    float thumbStep() const;
};
