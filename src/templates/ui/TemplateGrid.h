#pragma once
#include "controls/ui/ListCanvas.h"
#include "controls/ProgramGridModel.h"
#include "templates/TemplateLibrary.h"

#include <QImage>
#include <QString>

#include <functional>

// The picture-drawn list of a template window: one two-line row of 46 pixels per template of
// its set, five texts per row that the host supplies (cellText) at every paint, one selected
// row and a scroll bar of its own in the right-hand 16 pixels. Rows and scrolling live in the
// program grid's model (ProgramGridModel). The grid is shown only while its set holds
// templates (setVisible()).
//
// Input: a press selects the row under it and raises rowChosen (again for the row already
// selected); a press below the last template selects the last one; a contextual press raises
// contextMenuRequested and leaves the selection. The arrow keys move the selection one row, the view
// following one line per key. The wheel scrolls one line per notch, turning down to later lines;
// over the scroll-bar strip it moves the bar's position, over the rows the list.
class TemplateGrid : public ListCanvas {
    Q_OBJECT
public:
    // Shows and changes the kind's set of sets.
    TemplateGrid(TemplateSets& sets, TemplateLibrary::Kind kind, QWidget* parent = nullptr);

    ProgramGridModel& model() { return model_; }
    const ProgramGridModel& model() const { return model_; }
    TemplateLibrary::Kind kind() const { return kind_; }
    int rowCount() const { return model_.rows(); }
    int selectedRow() const { return model_.selectedRow(); }
    int topRow() const { return model_.topRow(); }

    // Where the texts of the rows come from: field 0-4 of a row; unset gives empty texts.
    void setCellText(std::function<QString(int row, int field)> text) { cellText_ = std::move(text); }
    QString cellText(int row, int field) const { return cellText_ ? cellText_(row, field) : QString(); }

    // Sets up rows and fields; runs when the grid is created.
    void applyStyle();
    // Shows the grid with one row per template, or hides it when the set is empty. The view is
    // brought back into the range of the rows, so no template is left above the top line.
    using ListCanvas::setVisible;
    void setVisible();
    // The set's operations: a copy of record as a new last template; the selected template
    // removed; the set emptied. None changes the selection or shows the new rows (setVisible).
    void addTemplate(const QByteArray& record);
    void deleteSelected();
    void resetAll();
    int columnAt(int x) const { return model_.columnAt(x); }

    // One row as drawn: its ground and its five texts over the separator line.
    QImage drawRow(int row) const;

    // --- input in grid pixels (the platform's events come here) ---
    bool press(int x, int y, bool contextual);
    void dragTo(int x, int y) override;
    // deltaY negative brings earlier templates into view over the rows; always taken.
    bool wheelTurned(int x, int y, int deltaX, int deltaY) override;
    // An arrow key moves the selection one row (left as up, right as down); always taken.
    bool arrowKey(ProgramGridModel::ArrowKey key) override;
    bool pressOnBar(int y);
    // Moves the selection by step rows, raising rowChosen when it moved.
    void moveSelection(int step);

    static constexpr int StripWidth = 20; // the right-hand strip of the scroll bar
    static constexpr int BarWidth = 16;   // the part of it that is drawn
    static constexpr QRgb StarredColour = 0x727272;

signals:
    void rowChosen(int row);
    void contextMenuRequested(int row, int column, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers modifiers) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintRows(QPainter& g);
    void paintScrollBar(QPainter& g);
    void paintRow(QPainter& g, int row, int y) const;

    TemplateSets& sets_;
    TemplateLibrary::Kind kind_;
    ProgramGridModel model_;
    std::function<QString(int row, int field)> cellText_;
};
