#pragma once
#include "files/FileDialogs.h"

#include <QTreeWidget>

#include <functional>

struct FileType;
class QMimeData;

// One of the bank manager's two grids: a list of rows with several columns in a border, several rows
// selectable, never sorted. The last column, zero wide, holds the slot or place of the row. A
// contextual click points the selection at its row (ContextualClickFilter) and opens the window's
// menu, which acts on the selection; it auditions nothing.
//
// While its window is not active the grid is inactive: it swallows the mouse's clicks of every
// button (contextual ones too), moves and wheel turns over its rows (the click that brings the
// window to the front selects nothing and opens no menu), its heading and scroll bar are off, and
// it looks as a disabled grid does. It stays an enabled widget all the while, so drops and the
// keyboard reach it as they come.
class BankManagerGrid : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 22;
    static constexpr int HeaderHeight = 18;
    static constexpr int Top = 67;          // both grids start below their headings' captions
    static constexpr int BottomMargin = 20; // kept free below the grids
    explicit BankManagerGrid(QWidget* parent);

    // Columns with their widths ("60,200,0") and headings.
    void setColumns(const QList<int>& widths, const QStringList& headings);
    // The height that shows the heading and that many rows whole, no more.
    int heightShowing(int rows) const;
    // The first selected row, -1 when none.
    int firstSelectedRow() const;
    // Selected rows top to bottom.
    QList<int> selectedRowsTopDown() const;
    // Selected rows top to bottom: the row numbers (column < 0) or the numbers in that column;
    // empty without a selection.
    QList<int> selectedNumbers(int column) const;
    int rowCount() const { return topLevelItemCount(); }
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // Replaces every row at once (each row its cell texts).
    void setRows(const QList<QStringList>& rows);
    // Whether the grid's window is active (see above); it is when the grid is made.
    void setWindowActive(bool active);

    // The texts of the application's program drags the grids take: the bank grid's selection,
    // library rows, and the generator's two lists; whether a drag brings programs of the drag
    // list to file.
    static constexpr QLatin1String BankDrag{"Bank Preset"};
    static constexpr QLatin1String LibraryDrag{"Lib Panel"};
    static constexpr QLatin1String TopOffspringDrag{"Top Offspring"};
    static constexpr QLatin1String KidDrag{"The Kid"};
    static bool carriesPrograms(const QString& text)
    {
        return text == BankDrag || text == TopOffspringDrag || text == KidDrag;
    }
    // The text of one of the application's own program drags; empty for anything else (text
    // dropped from another program never acts on the drag list).
    static QString programDragText(const QMimeData* data);
    // The dropped file the grid takes: the first local file of the type set by setFileDrop among
    // the drop's items, with how many others the drop holds; no path for anything else.
    FileDialogs::FileDrop droppedFile(const QMimeData* data) const;

    // The pane's handlers: a drag start (the drag's text, empty for no drag), a drop of one of
    // the application's program drags (its text, and the row under the pointer: -1 for none), a
    // press (before anything else) and a contextual click (at a screen point).
    void setDragText(std::function<QString(int row)> dragText) { dragText_ = std::move(dragText); }
    void setDropHandler(std::function<void(const QString& text, int row)> dropped) { dropped_ = std::move(dropped); }
    void setPressHandler(std::function<void()> pressed) { pressed_ = std::move(pressed); }
    void setContextMenuHandler(std::function<void(QPoint at)> contextMenu) { contextMenu_ = std::move(contextMenu); }
    // The file type the grid takes from the desktop (none until set: no file drops), and what a
    // drop of such a file does (the file, and how many other items came with it).
    void setFileDrop(const FileType& type, std::function<void(const FileDialogs::FileDrop& drop)> dropFile)
    {
        dropFileType_ = &type;
        dropFile_ = std::move(dropFile);
    }

protected:
    void startDrag(Qt::DropActions actions) override;
    // Drags over the rows come to their area, those over the heading and the border to the grid
    // itself (event); both are taken alike.
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Swallows the mouse over the rows while the window is not active (see above), before the
    // contextual-click filter sees it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The grid keeps the keys that move its selection or the focus (arrows, page keys, Home,
    // End, Tab) and those held with Control, Alt or Command; every other key goes on to the
    // window, whose computer-keyboard piano plays it.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class GridBorder;
    static bool isGridKey(const QKeyEvent& event);
    // Whether the grid takes what a drag carries: one of the application's program drags, or a
    // file of its type. It takes it anywhere on the grid, heading included, whether its window is
    // active or not.
    bool takesDrag(const QMimeData* data) const;
    // A drag entered, moved or let go at a point of the rows' area (viewport coordinates): a
    // program drag acts on the row there (none over the heading), a file is read.
    void takeDragEvent(QDropEvent* event, QPoint at);

    GridBorder* border_ = nullptr;
    bool windowActive_ = true;

    std::function<QString(int row)> dragText_;
    std::function<void(const QString& text, int row)> dropped_;
    std::function<void()> pressed_;
    std::function<void(QPoint at)> contextMenu_;
    const FileType* dropFileType_ = nullptr;
    std::function<void(const FileDialogs::FileDrop& drop)> dropFile_;
};
