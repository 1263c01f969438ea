#pragma once
#include <QColor>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <functional>

class CommandRegistry;
class EditSession;
class MidiSession;
class Program;
class QLabel;
class QPainter;
class QStyleOptionViewItem;

// What the phantom-bank window and the snapshot window share of their program lists.
//
// The list's layout: a table of fixed columns whose third stretches, one line of 22 pixels a row,
// whole rows selected, no row numbers, sorting, dragging or editing unless asked for, and
// headings that never re-order the rows.
void setUpProgramList(QTableWidget* table, const QStringList& headings);
// The cell at (row, column), made (enabled and selectable, not editable) when it is missing.
QTableWidgetItem* programListCell(QTableWidget* table, int row, int column);
// A thin solid line along the bottom edge of a cell just painted, in the platform's grid colour.
void drawRowLine(QPainter& painter, const QStyleOptionViewItem& cell);

// The program grid: four columns ("No.", "Program", "Category", "Send") painted as the
// instrument's panel is, with the "Send" picture in the rows that can send. Presses go to the
// window first; a press it takes selects nothing, and a contextual click points the selection at
// its row (ContextualClickFilter, quietly), tells the window its cell and opens the menu. Typed
// characters play the computer-keyboard piano and leave the current row alone; the arrow keys
// still move the selection. The in-place editor of the name cell renames at every keystroke.
class ProgramListGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Handlers {
        // True when the window took the press.
        std::function<bool(int row, int column, bool contextual)> cellClick;
        std::function<void()> doubleClick;
        std::function<void(const QPoint& globalPos)> contextMenu;
        // The grid lost the focus or an in-place rename ended.
        std::function<void()> lostFocus;
        std::function<void(int row, const QString& text)> renameInPlace;
        // Whether a row shows the "Send" picture; unset: every row.
        std::function<bool(int row)> showsSend;
    };

    // Keys play the computer-keyboard piano of midi.
    ProgramListGrid(QWidget* parent, MidiSession& midi, Handlers handlers);

    // The window that handed the handlers drops them as it goes: the grid loses the focus while
    // the window is taken apart, when nothing of the window may be reached any more.
    void dropHandlers() { handlers_ = {}; }
    // Thin dotted lines between the columns (none at first); no grid lines otherwise.
    void showDottedColumnLines(bool shown);
    bool showsDottedColumnLines() const { return dottedColumnLines_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MidiSession& midi_;
    Handlers handlers_;
    bool dottedColumnLines_ = false;
};

// The window of a program list: a tool window with title, close, minimise and maximise boxes.
// Closing only hides it (its lists last until quit); keys typed while it is in front play the
// computer-keyboard piano; in the light appearance its ground is painted in its colour. A press
// on a program's cell auditions it or sets its category through the edit session and commands
// it is handed, and says so in its status line.
class ProgramListWindow : public QWidget {
    Q_OBJECT
public:
    // The status line and the timer that empties it a second after an audition.
    QLabel* statusLabel() const { return statusLabel_; }
    const QTimer& statusTimer() const { return statusTimer_; }

protected:
    // Keys play the computer-keyboard piano of midi.
    ProgramListWindow(const QColor& ground, MidiSession& midi, EditSession& session, CommandRegistry& commands);

    MidiSession& midi() const { return midi_; }
    EditSession& session() const { return session_; }
    CommandRegistry& commands() const { return commands_; }

    // Makes the status line at `at` in parent, reading "-".
    QLabel* makeStatusLabel(QWidget* parent, const QRect& at);
    // Shows text in the status line; `briefly`: emptied again a second later.
    void showStatus(const QString& text, bool briefly);

    // A left press on a cell of a usable program's row. The "Category" column pops up the
    // category menu and gives the program the category chosen; the "Send" column auditions the
    // program: it goes to the edit buffer (sent to the instrument as the live-edit flag says)
    // and "Sent: " and its name show for a second. Every such press then silences the notes.
    // Returns whether the category changed (the window then rewrites the row).
    bool pressOnProgram(Program& program, int column);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Centres a window just made, at its size.
    static void centre(QWidget* window);

private:
    MidiSession& midi_;
    EditSession& session_;
    CommandRegistry& commands_;
    QColor ground_;
    QLabel* statusLabel_ = nullptr;
    QTimer statusTimer_;
};
