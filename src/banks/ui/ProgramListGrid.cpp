/*
 * Builds the program grid used by the snapshot and phantom-bank windows, and the window base they
 * derive from. The grid hands every press, double click, context menu, focus loss and in-place
 * rename to a Handlers set from its window. A cell delegate shares that set with the grid and
 * paints cell grounds, text colours, the "Send" picture and the optional dotted column lines.
 * ProgramListWindow keeps a status line that a one-second single-shot timer empties. Its
 * pressOnProgram turns a press on the "Category" or "Send" column into a category change or an
 * audition through the edit session.
 */
#include "banks/ui/ProgramListGrid.h"

#include "banks/ui/ListPianoKeys.h"
#include "controls/ui/ContextualClickFilter.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/Pictures.h"
#include "midi/MidiSession.h"
#include "midisetup/ComputerKeyPiano.h"
#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

QColor gridLineColour(const QStyleOptionViewItem& cell)
{
    const QWidget* list = cell.widget;
    // A cell painted without a widget falls back to the application style, so the colour still
    // comes from the platform.
    QStyle* style = list ? list->style() : QApplication::style();
    // styleHint returns the colour as an int, which is read back as an RGB value.
    return QColor(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &cell, list)));
}

// A thin dotted line (every other pixel) along the right edge of a cell just painted, in the
// platform's grid colour.
void drawDottedColumnLine(QPainter& painter, const QStyleOptionViewItem& cell)
{
    const QRect r = cell.rect;
    painter.save();
    painter.setPen(gridLineColour(cell));
    // Every other pixel, counted from the list's top, so the dots run on from row to row.
    for (int y = r.top() + (r.top() & 1); y <= r.bottom(); y += 2)
        painter.drawPoint(r.right(), y);
    painter.restore();
}

// Cell grounds and text colours, the "Send" picture, and the in-place editor of the name cell.
class ProgramCellDelegate : public QStyledItemDelegate {
public:
    // The delegate holds a reference to the grid's own Handlers member, not a copy, so a later
    // dropHandlers on the grid also empties what the delegate sees.
    ProgramCellDelegate(ProgramListGrid* grid, const ProgramListGrid::Handlers& handlers)
        : QStyledItemDelegate(grid), grid_(*grid), handlers_(handlers)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool dark = DrawHelpers::darkMode();
        const int row = index.row();
        const int column = index.column();
        // The light appearance gets alternating grounds, even rows and odd rows differing; the
        // dark appearance leaves the style's ground.
        if (!dark)
            painter->fillRect(option.rect, QColor(row % 2 == 0 ? QRgb(0x353535) : QRgb(0x242424)));
        QStyleOptionViewItem opt(option);
        const bool selected = option.state & QStyle::State_Selected;
        QColor text;
        // Dark: only columns 0 and 2 get their own colour. Light and selected: black text in every
        // column. Light and unselected: columns 0, 1 and 2 are coloured. An invalid colour keeps
        // the style's default.
        if (dark)
            text = column == 0 ? QColor(QRgb(0xEEC139)) : column == 2 ? QColor(QRgb(0x6098D7)) : QColor();
        else if (selected)
            text = QColor(QRgb(0x000000));
        else
            text = column == 0   ? QColor(QRgb(0xEEC139))
                   : column == 1 ? QColor(QRgb(0xFFFFFF))
                   : column == 2 ? QColor(QRgb(0x6098D7))
                                 : QColor();
        if (text.isValid()) {
            // The colour is set for both roles so a selected row keeps the same text colour
            // instead of the style's highlighted one.
            opt.palette.setColor(QPalette::Text, text);
            opt.palette.setColor(QPalette::HighlightedText, text);
        }
        QStyledItemDelegate::paint(painter, opt, index);
        // The picture goes in the "Send" column at an inset of 2 pixels, in every row when
        // showsSend is unset, otherwise only where it returns true.
        if (column == 3 && (!handlers_.showsSend || handlers_.showsSend(row)))
            painter->drawPixmap(option.rect.topLeft() + QPoint(2, 2), Pictures::sendKey());
        // The last column gets no dotted line, so the lines fall only between columns.
        if (grid_.showsDottedColumnLines() && column < grid_.columnCount() - 1)
            drawDottedColumnLine(*painter, option);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The rename hook is attached only for a line editor in the name column, and only when a
        // rename handler was given.
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() == 1 && handlers_.renameInPlace)
            connect(line, &QLineEdit::textEdited, this,
                    [rename = handlers_.renameInPlace, row = index.row()](const QString& t) { rename(row, t); });
        return editor;
    }

private:
    const ProgramListGrid& grid_;
    const ProgramListGrid::Handlers& handlers_;
};

} // namespace

void drawRowLine(QPainter& painter, const QStyleOptionViewItem& cell)
{
    const QRect r = cell.rect;
    painter.save();
    painter.setPen(gridLineColour(cell));
    // The line runs along the cell's bottom pixel row, the last pixel inside rect.
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.restore();
}

void ProgramListGrid::showDottedColumnLines(bool shown)
{
    dottedColumnLines_ = shown;
    // The lines are drawn by the delegate at paint time, so the viewport is repainted to show or
    // drop them at once.
    viewport()->update();
}

void setUpProgramList(QTableWidget* table, const QStringList& headings)
{
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Every column has a fixed width except column 2, which takes whatever width is left.
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionsClickable(false); // a heading press never re-orders the rows
    header->setHighlightSections(false);
    table->setColumnWidth(0, 38);
    table->setColumnWidth(1, 160);
    // A fourth column gets its width only when a fourth heading is given; three-column lists skip
    // it.
    if (headings.size() > 3)
        table->setColumnWidth(3, 55);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(22);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With no edit triggers, an in-place editor opens only when code asks for one.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSortingEnabled(false);
    table->setDragEnabled(false);
    table->setDropIndicatorShown(false);
}

QTableWidgetItem* programListCell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // Only a newly made item gets these flags; an existing item keeps whatever flags it
        // already has.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    return item;
}

// --- the grid ---

ProgramListGrid::ProgramListGrid(QWidget* parent, MidiSession& midi, Handlers handlers)
    : QTableWidget(parent), midi_(midi), handlers_(std::move(handlers))
{
    // The headings fix the column order the delegate relies on: 0 number, 1 name, 2 category, 3
    // send.
    setUpProgramList(this, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"),
                            QStringLiteral("Send")});
    // The built-in grid is turned off because the delegate draws the column lines itself.
    setShowGrid(false);
    setItemDelegate(new ProgramCellDelegate(this, handlers_));
    // A contextual click points the selection at its row, tells the window its cell (the row its
    // menu names) and opens the menu.
    ContextualClickFilter::install(
        this,
        [this](QPoint at) {
            const QModelIndex cell = indexAt(at);
            // The contextual handler's return value is ignored; the menu then comes from
            // contextMenuEvent.
            if (cell.isValid() && handlers_.cellClick)
                handlers_.cellClick(cell.row(), cell.column(), true);
        },
        ContextualClickFilter::Selection::ForMenu);
    // Ending an in-place rename: the name cell is plain again.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (handlers_.lostFocus)
            handlers_.lostFocus();
    });
}

void ProgramListGrid::mousePressEvent(QMouseEvent* event)
{
    // Contextual presses never come here (ContextualClickFilter).
    const QModelIndex at = indexAt(event->position().toPoint());
    // When the window's handler returns true it has taken the press, and the base class is
    // skipped, so the selection does not move.
    if (at.isValid() && handlers_.cellClick && handlers_.cellClick(at.row(), at.column(), false))
        return;
    QTableWidget::mousePressEvent(event);
}

void ProgramListGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, so the selection and any editing are settled before the window
    // reacts.
    QTableWidget::mouseDoubleClickEvent(event);
    if (handlers_.doubleClick)
        handlers_.doubleClick();
}

void ProgramListGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is accepted so it does not travel on to the parent window.
    event->accept();
    if (handlers_.contextMenu)
        handlers_.contextMenu(event->globalPos());
}

void ProgramListGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    // Focus moving into the row's own in-place editor does not count as leaving; the end of a
    // rename is reported through closeEditor instead.
    if (!isPersistentEditorOpen(currentIndex()) && state() != QAbstractItemView::EditingState && handlers_.lostFocus)
        handlers_.lostFocus();
}

void ProgramListGrid::keyPressEvent(QKeyEvent* event)
{
    // Characters typed while the window is in front play the computer-keyboard piano, and leave
    // the current row alone; the grid still moves its selection with the arrow keys.
    if (!ListPianoKeys::playCharacter(midi_, *event))
        QTableWidget::keyPressEvent(event);
    // The key is always accepted so it does not propagate to ProgramListWindow::keyPressEvent,
    // which would play the same character a second time.
    event->accept();
}

// --- the window ---

ProgramListWindow::ProgramListWindow(const QColor& ground, MidiSession& midi, EditSession& session,
                                     CommandRegistry& commands)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint),
      midi_(midi), session_(session), commands_(commands), ground_(ground)
{
    // A single shot of one second: each showStatus with `briefly` restarts it, so the text empties
    // one second after the last brief message.
    statusTimer_.setInterval(1000);
    statusTimer_.setSingleShot(true);
    connect(&statusTimer_, &QTimer::timeout, this, [this] {
        if (statusLabel_)
            statusLabel_->setText(QString());
    });
}

QLabel* ProgramListWindow::makeStatusLabel(QWidget* parent, const QRect& at)
{
    // The label is kept in statusLabel_, which showStatus and the timer both use; until then both
    // do nothing.
    statusLabel_ = new QLabel(QStringLiteral("-"), parent);
    statusLabel_->setGeometry(at);
    statusLabel_->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    statusLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    return statusLabel_;
}

void ProgramListWindow::showStatus(const QString& text, bool briefly)
{
    if (briefly)
        statusTimer_.start();
    if (statusLabel_)
        statusLabel_->setText(text);
}

bool ProgramListWindow::pressOnProgram(Program& program, int column)
{
    bool recategorised = false;
    if (column == 2) {
        // A negative result means no category was chosen, and the program is left as it was.
        const int category = ProgramCommands::popUpCategoryMenu(commands_.menuPresenter(), session_);
        if (category >= 0) {
            program.setCategory(category);
            recategorised = true;
        }
    } else if (column == 3) {
        // The send and the status update run inside this Applying scope, which ends with the
        // branch.
        const EditSession::Applying quiet(session_, Origin::Stored);
        showStatus(QStringLiteral("Sent: ") + QString::fromLatin1(program.nameBytes()), true);
        ProgramTransfer::sendToEditBuffer(session_, program, session_.flags().liveEdit());
    }
    // Reached for every column, including the number and name columns, which otherwise do nothing.
    ComputerKeyPiano::silenceAll(midi_);
    return recategorised;
}

void ProgramListWindow::centre(QWidget* window) { DrawHelpers::showCentred(window); }

void ProgramListWindow::keyPressEvent(QKeyEvent* event)
{
    ComputerKeyPiano::playKey(midi_, event->text());
    QWidget::keyPressEvent(event);
}

void ProgramListWindow::closeEvent(QCloseEvent* event)
{
    // The lists live until quit: closing only hides the window.
    event->ignore();
    // The close is refused and the window is only hidden, so its lists and state survive until it
    // is shown again.
    hide();
}

void ProgramListWindow::paintEvent(QPaintEvent* event)
{
    (void)event;
    // In the dark appearance the platform's own ground is left showing.
    if (DrawHelpers::darkMode())
        return;
    QPainter p(this);
    p.fillRect(rect(), ground_);
}
