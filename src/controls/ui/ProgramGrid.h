#pragma once
#include "controls/ui/ContextualClickFilter.h"
#include "controls/GridSlotDrag.h"
#include "controls/ui/ListCanvas.h"
#include "controls/ProgramGridModel.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class DoubleClick;
class QDrag;

// The picture-drawn program list: rows of up to six texts that its host supplies (cellText)
// each time a row is drawn, one selected row, and its own scroll bar in the right-hand 16
// pixels. Rows, selection and scrolling live in its model (ProgramGridModel); the host fills
// the model's BN and PR with the slot of each row.
//
// Input: a click selects a row and raises rowChosen (also for the row already selected); the
// arrow keys move the selection; a contextual click raises contextMenuRequested and never
// rowChosen (in every style, and never as part of a double click): for a host whose menu acts on
// the selection (contextualSelection) it first makes its row the selection, as
// ContextualClickFilter::selectsRowAlone says. In style 0 a click on a row's lower right part (its
// category line) raises categoryPressed and leaves the selection. A press with Shift, Alt or Control
// held arms a row drag: the first movement starts the row drag its owner set (setSlotDrag; the
// program grids' is the exchange of bank slots), which style 0 grids take as a drop.
class ProgramGrid : public ListCanvas {
    Q_OBJECT
public:
    // `clicks` is the double-click test the grid shares with the others it is handed to.
    explicit ProgramGrid(DoubleClick& clicks, QWidget* parent = nullptr);

    ProgramGridModel& model() { return model_; }
    const ProgramGridModel& model() const { return model_; }

    // The style (ProgramGridModel::setStyle) applied when the grid opens.
    void setGridStyle(ProgramGridModel::RowStyle style) { gridStyle_ = style; }
    // What a contextual click does to the selection: ForMenu for a host whose pop-up menu acts on
    // the selected row.
    void setContextualSelection(ContextualClickFilter::Selection selection) { contextualSelection_ = selection; }
    // The bank whose slots the rows are, the source and target of the grid's row drags (-1
    // outside a bank grid).
    void setSlotBank(int bank) { slotBank_ = bank; }

    // Where the texts of the cells come from; unset gives empty texts.
    void setCellText(std::function<QString(int row, int column)> text) { cellText_ = std::move(text); }
    QString cellText(int row, int column) const { return cellText_ ? cellText_(row, column) : QString(); }
    // What the grid's row drags do (unset: none starts, none is taken).
    void setSlotDrag(GridSlotDrag drag) { slotDrag_ = std::move(drag); }

    // Opens the grid now if it has not opened yet (hosts that fill it before it is shown).
    void openNow();

    // --- the host's operations ---
    void scrollToTop() { model_.scrollToTop(); }
    void repaintGrid() { model_.repaintGrid(); }
    // The program of (bank, program) changed (a negative program: every program of the bank):
    // the grid repaints when one of its rows lists it, so the row shows the slot as it is.
    void slotsChanged(int bank, int program)
    {
        if (model_.listsSlot(bank, program))
            model_.repaintGrid();
    }
    void redraw(bool erase) override;
    int rowCount() const { return model_.rows(); }
    int selectedRow() const { return model_.selectedRow(); }

    // One row rendered as drawn: its ground (the selected colour for the selected row) and, for a
    // row that exists, its texts and separator. (width - 20) x rowHeight.
    QImage drawRow(int n) const;

    // --- input, in control coordinates (the platform's events come here) ---
    // contextual: the secondary button or Control with the primary one; dragKey: Shift, Alt or
    // Control held. True when drag and release events should follow.
    bool press(int x, int y, bool contextual, bool dragKey);
    void dragTo(int x, int y) override;
    void release(int x, int y);
    // deltaY in notches, up positive; the wheel is always taken.
    bool wheelTurned(int x, int y, int deltaX, int deltaY) override;
    // An arrow key moves the selection one row (left as up, right as down); always taken.
    bool arrowKey(ProgramGridModel::ArrowKey key) override;
    // A drag passing over or dropped here, by its text; the drag is never refused.
    bool dragOver(int x, int y, const QString& text);
    void dropText(const QString& text);

    bool pressOnBar(int y);
    void startRowDrag(int x, int y, int bank, int row);
    void endRowDrag();

    // Runs this grid's started drags. By default the platform's drag (QDrag::exec); tests put
    // their own.
    using DragRunner = std::function<void(QDrag* drag)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

    static constexpr int BarColumn = 16; // the scroll bar's column at the right edge
    static constexpr int ListMargin = 20; // the list area is the width less this
    static constexpr int SmallestText = 8; // a long text is drawn no smaller
    static inline const QString DragHelp = QStringLiteral("To drag programs press on Shift or Control keys.");

signals:
    void rowChosen(int row);
    void categoryPressed(int row, int column, int x, int y);
    void contextMenuRequested(int row, int column, int x, int y);
    void doubleClicked();

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    bool pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers modifiers) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void sizeBuffers();
    void paintGrid(QPainter& g);
    void drawList();
    void drawScrollBar();
    void paintRow(QPainter& g, int n, int y) const;
    const QFont& columnFont(int column, bool bold) const;

    DoubleClick& clicks_;
    ProgramGridModel model_;
    ProgramGridModel::RowStyle gridStyle_ = ProgramGridModel::RowStyle::TwoLines;
    ContextualClickFilter::Selection contextualSelection_ = ContextualClickFilter::Selection::Kept;
    int slotBank_ = -1;
    std::function<QString(int row, int column)> cellText_;
    bool dragObjectShown_ = false;
    bool dragArmed_ = false;
    GridSlotDrag slotDrag_;
    DragRunner dragRunner_;
    // True from the start of a row drag until the next press.
    bool rowDragged_ = false;
    bool opened_ = false;
    QImage buffer_;
    QImage listPicture_;
    QImage barPicture_;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
    mutable std::array<QFont, 2 * ProgramGridModel::MaxColumns> fonts_{};
    mutable std::array<int, 2 * ProgramGridModel::MaxColumns> fontSizes_{};
};
