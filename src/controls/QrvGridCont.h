#pragma once
#include "controls/GridSlotDrag.h"
#include "controls/ListCanvas.h"
#include "controls/QrvGridContModel.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class DoubleClick;
class QDrag;

// The picture-drawn program list: rows of up to six texts that its host supplies (GetCaption)
// each time a row is drawn, one selected row, and its own scroll bar in the right-hand 16
// pixels. Rows, selection and scrolling live in its model (QrvGridContModel); the host fills
// the model's BN and PR with the slot of each row.
//
// Input: a click selects a row and raises ValueChanged (also for the row already selected); the
// arrow keys move the selection; a contextual click raises Pop_Menu only (in every style, and
// never as part of a double click), and in style 0 a click on a row's lower right part (its
// category line) raises Pop; neither changes the selection. A press with Shift, Alt or Control
// held arms a row drag: the first movement starts the row drag its owner set (setSlotDrag; the
// program grids' is the exchange of bank slots), which style 0 grids take as a drop.
class QrvGridCont : public ListCanvas {
    Q_OBJECT
public:
    // `clicks` is the double-click test the grid shares with the others it is handed to.
    explicit QrvGridCont(DoubleClick& clicks, QWidget* parent = nullptr);

    QrvGridContModel& model() { return model_; }
    const QrvGridContModel& model() const { return model_; }

    int Style = 0;   // applied when the grid opens
    int Index = -1;  // index in the host's control array (the bank of a bank grid); -1 outside one
    bool drag_OBJ = false;
    bool drag_On = false;

    // The text of one cell; unset gives empty texts.
    std::function<QString(int row, int column)> GetCaption;
    // Asked when the grid opens: true keeps the host's own settings (no style applied).
    std::function<bool()> OpenMe;
    // What the grid's row drags do (unset: none starts, none is taken).
    void setSlotDrag(GridSlotDrag drag) { slotDrag_ = std::move(drag); }

    // Opens the grid now if it has not opened yet (hosts that fill it before it is shown).
    void Open();

    // --- the host's operations ---
    void ListIndex(int n) { model_.ListIndex(n); }
    void ResetTopIndex() { model_.ResetTopIndex(); }
    void Action() { model_.Action(); }
    void reDraw(bool erase) override;
    int Rows() const { return model_.Rows; }
    int Row() const { return model_.Row; }

    // One row rendered as drawn: its ground (the selected colour for the selected row) and, for a
    // row that exists, its texts and separator. (width - 20) x RowHeight.
    QImage drawRow(int n) const;

    // --- input, in control coordinates (the platform's events come here) ---
    // contextual: the secondary button or Control with the primary one; dragKey: Shift, Alt or
    // Control held. True when drag and release events should follow.
    bool Event_MouseDown(int x, int y, bool contextual, bool dragKey);
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y);
    // deltaY in notches, up positive; the wheel is always taken.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    // The four arrow keys by the text's codes (28 left, 29 right, 30 up, 31 down); true for them.
    bool Event_KeyDown(int code) override;
    // A drag passing over or dropped here, by its text; the drag is never refused.
    bool Event_DragOver(int x, int y, const QString& text);
    void Event_DropObject(const QString& text);

    bool Scroll_MouseDown(int y);
    void Bank_Drag_start(int x, int y, int bank, int row);
    void Bank_Drag_End();

    // Runs this grid's started drags. By default the platform's drag (QDrag::exec); tests put
    // their own.
    using DragRunner = std::function<void(QDrag* drag)>;
    void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }

    static constexpr int BarColumn = 16; // the scroll bar's column at the right edge
    static constexpr int ListMargin = 20; // the list area is the width less this
    static constexpr int SmallestText = 8; // a long text is drawn no smaller
    static inline const QString DragHelp = QStringLiteral("To drag programs press on Shift or Control keys.");

signals:
    void ValueChanged(int row);
    void Pop(int row, int column, int x, int y);
    void Pop_Menu(int row, int column, int x, int y);
    void mouse_DoubleClick();

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    bool pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers modifiers) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void init_BUFF();
    void RePaint(QPainter& g);
    void Make_LIst();
    void Make_Scroll();
    void paintRow(QPainter& g, int n, int y) const;
    const QFont& columnFont(int column, bool bold) const;

    DoubleClick& clicks_;
    QrvGridContModel model_;
    GridSlotDrag slotDrag_;
    DragRunner dragRunner_;
    // True from the start of a row drag until the next press.
    bool rowDragged_ = false;
    bool opened_ = false;
    QImage BUFF;
    QImage LIST;
    QImage SLD;
    int gWidth = 0;
    int gHeight = 0;
    mutable std::array<QFont, 2 * QrvGridContModel::MaxColumns> fonts_{};
    mutable std::array<int, 2 * QrvGridContModel::MaxColumns> fontSizes_{};
};
