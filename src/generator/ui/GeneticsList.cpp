/*
 * A two-column program list for the generator's panes: fixed-height rows, no headers or visible
 * scroll bars, one selected row, and cells drawn by CellPainter with text colours from
 * DrawHelpers. It is a drag source that carries the text from the dragRow callback under the bank
 * browser's drag type. Once setTakesDrops is on, it is also a drop target that hands dropped text
 * to the dropped callback. Keys other than navigation are ignored so they reach the window, and
 * pressed runs before each mouse press.
 */
#include "generator/ui/GeneticsList.h"

#include "banks/BankBrowser.h"
#include "controls/ui/ContextualClickFilter.h"
#include "controls/PanelLook.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The text a drag carries: the application's own program drag, or text from elsewhere.
QString droppedText(const QMimeData* data)
{
    // Returns empty for no data; the bank browser's own type wins over plain text, and neither
    // gives empty.
    if (!data)
        return QString();
    if (data->hasFormat(BankBrowser::DragMimeType))
        return QString::fromUtf8(data->data(BankBrowser::DragMimeType));
    return data->hasText() ? data->text() : QString();
}

class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(DrawHelpers::CellList kind, QObject* parent) : QStyledItemDelegate(parent), kind_(kind) {}

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        g->save();
        DrawHelpers::fillLibraryCell(*g, option.rect);
        // The row counts as the selected row only when drawn selected, otherwise -1 is passed.
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            g->fillRect(option.rect, option.palette.highlight());
        // One row at most is selected: this one, when it is.
        const int row = index.row();
        const std::optional<QColor> colour = DrawHelpers::cellTextColour(kind_, row, selected ? row : -1, index.column(),
                                                                              DrawHelpers::darkMode());
        // Without a colour from DrawHelpers, the palette's text or highlighted-text colour is
        // used.
        g->setPen(colour ? *colour
                         : option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        g->setFont(option.font);
        // Text is inset 3 pixels on the left and 2 on the right, left-aligned, vertically centred.
        g->drawText(option.rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
        g->restore();
    }

private:
    DrawHelpers::CellList kind_;
};

} // namespace

GeneticsList::GeneticsList(DrawHelpers::CellList kind, QWidget* parent) : QTableWidget(0, 2, parent), kind_(kind)
{
    setFont(PanelLook::font(QStringLiteral("System"), 12));
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setMinimumSectionSize(RowHeight); // first: the default is kept above it
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per-item scrolling makes the vertical scroll bar's value a row index, which topRow and
    // setScrollPosition rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDropIndicatorShown(false);
    setAcceptDrops(false);
    setFrameShape(QFrame::Box);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new CellPainter(kind, this));
    // The lists have no pop-up menu: a contextual click neither selects nor auditions.
    ContextualClickFilter::install(this);
}

void GeneticsList::setTakesDrops(bool on)
{
    // The viewport receives the drag events, so it needs the setting as well as the list; the drag
    // handlers also check acceptDrops().
    setAcceptDrops(on);
    viewport()->setAcceptDrops(on);
}

void GeneticsList::setColumnWidths(const QString& widths)
{
    // E.g. "30, 170" sets column 0 to 30 and column 1 to 170; extra parts are ignored, and a part
    // that is not a number gives width 0.
    const QStringList parts = widths.split(QLatin1Char(','));
    for (int c = 0; c < columnCount() && c < parts.size(); ++c)
        setColumnWidth(c, parts[c].trimmed().toInt());
}

void GeneticsList::setCell(int row, int column, const QString& text)
{
    // An existing item is reused; new items are selectable and draggable but not editable.
    if (QTableWidgetItem* it = item(row, column)) {
        it->setText(text);
        return;
    }
    auto* it = new QTableWidgetItem(text);
    it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    setItem(row, column, it);
}

QString GeneticsList::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

int GeneticsList::topRow() const { return verticalScrollBar()->value(); }

void GeneticsList::setScrollPosition(int topRow) { verticalScrollBar()->setValue(topRow); }

void GeneticsList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Rows scroll; the columns always start at the left edge.
    QTableWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(0);
}

void GeneticsList::mousePressEvent(QMouseEvent* event)
{
    // Runs before the base handling, so before the press changes the selection.
    if (pressed)
        pressed();
    QTableWidget::mousePressEvent(event);
}

void GeneticsList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QTableWidget::keyPressEvent(event);
        return;
    default:
        // Typed keys go on to the window (the computer-keyboard piano), not to a row search.
        event->ignore();
    }
}

void GeneticsList::startDrag(Qt::DropActions)
{
    const QModelIndexList chosen = selectionModel()->selectedRows();
    // Drags the first selected row, or the current row when none is selected.
    const int row = chosen.isEmpty() ? currentRow() : chosen.first().row();
    // No drag starts without a dragRow callback, without a row, or when the callback returns empty
    // text.
    if (row < 0 || !dragRow)
        return;
    const QString text = dragRow(row);
    if (text.isEmpty())
        return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(BankBrowser::DragMimeType, text.toUtf8());
    drag->setMimeData(data);
    // When set, dragRunner_ takes over running the drag; otherwise it runs here as a copy.
    if (dragRunner_)
        dragRunner_(drag);
    else
        drag->exec(Qt::CopyAction);
}

void GeneticsList::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted only while drops are on and the data yields non-empty text.
    if (acceptDrops() && !droppedText(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void GeneticsList::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptDrops() && !droppedText(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void GeneticsList::dropEvent(QDropEvent* event)
{
    if (!acceptDrops()) {
        event->ignore();
        return;
    }
    // Once drops are on, the drop is accepted, and the extracted text goes to dropped when that
    // callback is set.
    event->acceptProposedAction();
    if (dropped)
        dropped(droppedText(event->mimeData()));
}
