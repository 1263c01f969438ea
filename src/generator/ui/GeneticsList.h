#pragma once
#include "controls/ui/DrawHelpers.h"
#include "controls/ui/PictureScrollBar.h"

#include <QTableWidget>

#include <functional>
#include <utility>

class QDrag;

// A program list of the genetics panel: two columns (number, name), no header, 16-pixel rows,
// one selectable row, rows dragged out as a program drag, its scroll bar outside (the panel's
// PictureScrollBar). Cells paint as the program lists of the bank manager do: a black ground in the
// light appearance, the number in the list's own colour.
class GeneticsList : public QTableWidget, public PictureScrollBar::ListBox {
    Q_OBJECT
public:
    GeneticsList(DrawHelpers::CellList kind, QWidget* parent = nullptr);

    static constexpr int RowHeight = 16;

    // The row being dragged: the drag's text, or an empty text to refuse the drag.
    std::function<QString(int row)> dragRow;
    // A drop of a program drag's text (or of plain text from another application).
    std::function<void(const QString& text)> dropped;
    // A mouse press, before the list selects the row under the mouse.
    std::function<void()> pressed;

    // Whether the list takes dropped text (its rows area included).
    void setTakesDrops(bool on);
    // Column widths from a comma-separated list ("45,170").
    void setColumnWidths(const QString& widths);
    // Replaces the text of a cell, making the row's items as needed.
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    // The top row shown.
    int topRow() const;

    // PictureScrollBar::ListBox
    int listRowCount() const override { return rowCount(); }
    int listHeight() const override { return height(); }
    int defaultListRowHeight() const override { return RowHeight; }
    void setScrollPosition(int topRow) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Runs this list's started drags. By default (or after an empty runner) the platform's drag
    // (QDrag::exec); tests put their own.
    using DragRunner = std::function<void(QDrag* drag)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DrawHelpers::CellList kind_;
    DragRunner dragRunner_;
};
