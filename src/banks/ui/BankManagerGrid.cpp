#include "banks/ui/BankManagerGrid.h"

#include "banks/BankBrowser.h"
#include "controls/PanelLook.h"
#include "controls/ui/ContextualClickFilter.h"
#include "controls/ui/DrawHelpers.h"
#include "files/FileTypes.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QUrl>

// --- the grids' cells ---

namespace {

// The library colours of the cell texts, the first selected row set apart; in the light
// appearance the cells stand on black.
class BankManagerCellDelegate final : public QStyledItemDelegate {
public:
    explicit BankManagerCellDelegate(BankManagerGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool dark = DrawHelpers::darkMode();
        if (!dark && !(option.state & QStyle::State_Selected))
            DrawHelpers::fillLibraryCell(*painter, option.rect);
        QStyleOptionViewItem o = option;
        if (const auto colour = DrawHelpers::cellTextColour(DrawHelpers::CellList::Library, index.row(),
                                                                  grid_->firstSelectedRow(), index.column(), dark)) {
            o.palette.setColor(QPalette::Text, *colour);
            o.palette.setColor(QPalette::HighlightedText, *colour);
        }
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    BankManagerGrid* grid_;
};

} // namespace

// The grid's border: a line one pixel wide around the grid, over the heading, the rows and the
// scroll bar; it lets every mouse event through.
class BankManagerGrid::GridBorder final : public QWidget {
public:
    explicit GridBorder(BankManagerGrid* grid) : QWidget(grid)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(grid->rect());
        // The scroll bars come to the front when the grid lays them out; the border stays above.
        for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
            if (QWidget* holder = bar->parentWidget(); holder && holder != grid)
                holder->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show)
            raise();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        PanelLook::pixelFrame(g, 0, 0, width(), height(), BorderColour);
    }

private:
    static constexpr QRgb BorderColour = 0x858585;
};

BankManagerGrid::BankManagerGrid(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDropIndicatorShown(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFont(PanelLook::font(QStringLiteral("System"), 13));
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    header()->setFixedHeight(HeaderHeight);
    setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; padding: 0px; }").arg(RowHeight));
    // The heading and the rows fill the grid's whole height, so a grid as high as its rows shows
    // them all (heightShowing); its border is drawn over their outermost pixels, as the program
    // grids draw theirs.
    setFrameShape(QFrame::NoFrame);
    border_ = new GridBorder(this);
    // The columns always start at the left edge: no click, key or wheel moves the "No." column
    // out of sight with no bar to bring it back.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != 0)
            horizontalScrollBar()->setValue(0);
    });
    setItemDelegate(new BankManagerCellDelegate(this));
    ContextualClickFilter::install(this, {}, ContextualClickFilter::Selection::ForMenu);
    // Installed after the contextual-click filter, so it runs before it: an inactive grid's
    // clicks reach neither that filter nor the view.
    viewport()->installEventFilter(this);
    setDragDropMode(QAbstractItemView::DragDrop);
}

void BankManagerGrid::setColumns(const QList<int>& widths, const QStringList& headings)
{
    setColumnCount(int(widths.size()));
    QStringList labels = headings;
    while (labels.size() < widths.size())
        labels << QString();
    setHeaderLabels(labels);
    for (int c = 0; c < widths.size(); ++c) {
        header()->resizeSection(c, widths[c]);
        setColumnHidden(c, widths[c] == 0);
    }
}

void BankManagerGrid::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    border_->setGeometry(rect());
    border_->raise();
}

int BankManagerGrid::heightShowing(int rows) const
{
    // The rows' height as the view lays them out.
    int rowHeight = RowHeight;
    if (QTreeWidgetItem* first = topLevelItem(0))
        rowHeight = std::max(this->rowHeight(indexFromItem(first)), 1);
    return 2 * frameWidth() + HeaderHeight + std::max(rows, 0) * rowHeight;
}

int BankManagerGrid::firstSelectedRow() const
{
    const QList<int> rows = selectedRowsTopDown();
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> BankManagerGrid::selectedRowsTopDown() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> BankManagerGrid::selectedNumbers(int column) const
{
    QList<int> list;
    if (firstSelectedRow() < 0 || rowCount() == 0)
        return list;
    for (int row : selectedRowsTopDown())
        list << (column < 0 ? row : cellText(row, column).toInt());
    return list;
}

QString BankManagerGrid::cellText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void BankManagerGrid::setCellText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

void BankManagerGrid::setRows(const QList<QStringList>& rows)
{
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& r : rows)
        items << new QTreeWidgetItem(r);
    addTopLevelItems(items);
}

// --- the grid of an inactive window ---

void BankManagerGrid::setWindowActive(bool active)
{
    if (windowActive_ == active)
        return;
    windowActive_ = active;
    // The heading and the scroll bar take neither drops nor keys: they are simply off meanwhile.
    header()->setEnabled(active);
    verticalScrollBar()->setEnabled(active);
    // The rows in a disabled grid's colours, whatever colour group the style reads them from;
    // back to the colours the grid inherits once active.
    if (active) {
        setPalette(QPalette());
        return;
    }
    QPalette inactive = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            inactive.setBrush(group, r, inactive.brush(QPalette::Disabled, r));
    }
    setPalette(inactive);
}

bool BankManagerGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && !windowActive_) {
        // Every click, of any button and with any key held, contextual ones included.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

bool BankManagerGrid::isGridKey(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

void BankManagerGrid::keyPressEvent(QKeyEvent* event)
{
    if (isGridKey(*event)) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // Not taken here: the window plays it, as it does when no control holds the focus.
    event->ignore();
}

// --- drags and drops ---

QString BankManagerGrid::programDragText(const QMimeData* data)
{
    return data && data->hasFormat(BankBrowser::DragMimeType)
               ? QString::fromUtf8(data->data(BankBrowser::DragMimeType))
               : QString();
}

FileDialogs::FileDrop BankManagerGrid::droppedFile(const QMimeData* data) const
{
    if (!dropFileType_ || !data || !data->hasUrls())
        return {};
    return FileDialogs::fileDropOf(data->urls(), *dropFileType_);
}

void BankManagerGrid::startDrag(Qt::DropActions)
{
    const QModelIndex at = currentIndex();
    const QString text = dragText_ ? dragText_(at.isValid() ? at.row() : firstSelectedRow()) : QString();
    if (text.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(BankBrowser::DragMimeType, text.toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

bool BankManagerGrid::takesDrag(const QMimeData* data) const
{
    return !programDragText(data).isEmpty() || !droppedFile(data).path.isEmpty();
}

bool BankManagerGrid::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drag = static_cast<QDropEvent*>(event);
        takeDragEvent(drag, viewport()->mapFrom(this, drag->position().toPoint()));
        return true;
    }
    default:
        return QTreeWidget::event(event);
    }
}

void BankManagerGrid::dragEnterEvent(QDragEnterEvent* event) { takeDragEvent(event, event->position().toPoint()); }

void BankManagerGrid::dragMoveEvent(QDragMoveEvent* event) { takeDragEvent(event, event->position().toPoint()); }

void BankManagerGrid::dropEvent(QDropEvent* event) { takeDragEvent(event, event->position().toPoint()); }

void BankManagerGrid::takeDragEvent(QDropEvent* event, QPoint at)
{
    const QMimeData* data = event->mimeData();
    if (!takesDrag(data)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return;
    const QString text = programDragText(data);
    if (!text.isEmpty()) {
        // A drop acts on the row under the pointer, whatever is selected.
        if (dropped_)
            dropped_(text, indexAt(at).row());
        return;
    }
    const FileDialogs::FileDrop drop = droppedFile(data);
    if (!drop.path.isEmpty() && dropFile_)
        dropFile_(drop);
}

void BankManagerGrid::mousePressEvent(QMouseEvent* event)
{
    if (pressed_)
        pressed_();
    QTreeWidget::mousePressEvent(event);
}

void BankManagerGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (contextMenu_)
        contextMenu_(event->globalPos());
    event->accept();
}
