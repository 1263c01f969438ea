#include "banks/ui/BankManagerWindow.h"

#include "files/QuitSaves.h"
#include "model/EditSession.h"
#include "platform/RunState.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "model/BankManagerRows.h"
#include "banks/LibraryFileLoading.h"
#include "banks/ui/BankManagerMenus.h"
#include "banks/ui/RenameDialog.h"
#include "banks/ui/WriteProgramDialog.h"
#include "banks/ui/AddToLibraryDialog.h"
#include "controls/ui/ArrowButton.h"
#include "controls/ui/ContextualClickFilter.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/PictureButton.h"
#include "files/FileTypes.h"
#include "files/DataFiles.h"
#include "midi/ControllerNames.h"
#include "model/SlotNames.h"
#include "model/Library.h"
#include "model/DragList.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

// --- category labels ---

BankManagerCategoryLabel::BankManagerCategoryLabel(int index, QWidget* parent) : QLabel(parent), categoryIndex(index) {}

void BankManagerCategoryLabel::mousePressEvent(QMouseEvent* event)
{
    emit pressed(categoryIndex);
    event->accept();
}

void BankManagerCategoryLabel::enterEvent(QEnterEvent*) { emit entered(categoryIndex); }

void BankManagerCategoryLabel::leaveEvent(QEvent*) { emit left(categoryIndex); }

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

// --- grids ---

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
    // them all (heightShowing).
    setFrameShape(QFrame::NoFrame);
    // The columns always start at the left edge: no click, key or wheel moves the "No." column
    // out of sight with no bar to bring it back.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != 0)
            horizontalScrollBar()->setValue(0);
    });
    setItemDelegate(new BankManagerCellDelegate(this));
    ContextualClickFilter::install(this, {}, ContextualClickFilter::Selection::ForMenu);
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

// --- the window ---

namespace {

const QColor Background(0x28, 0x28, 0x28);
const QColor LabelBar(0x4F, 0x4F, 0x4F);
const QColor LabelText(0xFF, 0xFF, 0xFF);
const QColor LabelHover(0xFF, 0xE9, 0xD2);

// Paints the window's background and the bars behind the category labels.
class BankManagerContent final : public QWidget {
public:
    explicit BankManagerContent(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        if (!DrawHelpers::darkMode())
            g.fillRect(rect(), Background);
        for (int i = 0; i < BankManagerWindow::Categories; ++i)
            g.fillRect(QRect(QPoint(BankManagerWindow::CategoryLeft - 6, BankManagerWindow::CategoryTop(i)),
                             QPoint(BankManagerWindow::CategoryLeft + BankManagerWindow::CategoryWidth, BankManagerWindow::CategoryTop(i) + BankManagerWindow::CategoryHeight - 1)),
                       LabelBar);
    }
};

void setLabelFont(QLabel* label, int pixelSize, bool bold)
{
    label->setFont(PanelLook::font(QStringLiteral("System"), pixelSize, bold));
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

int BankManagerWindow::ShownBankRows::shownBank() const { return int(w_->bankOnShow); }

void BankManagerWindow::ShownBankRows::setRow(int program, const QString& name, const QString& category)
{
    w_->bankGrid->setCellText(program, 1, name);
    w_->bankGrid->setCellText(program, 2, category);
}

void BankManagerWindow::registerCommands(OwnedWindow<BankManagerWindow>& window,
                                         OwnedWindow<WriteProgramDialog>& writeDialog, Library& library,
                                         FileSession& files, EditSession& session, CommandRegistry& commands,
                                         QuitSaveList& quitSaves)
{
    const auto showWindow = [&window] {
        const bool created = !window.get();
        BankManagerWindow& w = window.instance();
        if (!created)
            w.show();
        w.raise();
        w.activateWindow();
    };
    commands.bankManager.setHandler(showWindow);
    // The copy of a library program for the program lists' Copy.
    commands.libraryProgram.setHandler([&library](int category, int position) { return library.programAt(category, position); });
    RenameDialog::registerCommand(session, commands);
    WriteProgramDialog::registerCommand(writeDialog, commands);
    LibraryFileLoading::loadBeforeFirstAdd(files, library);
    quitSaves.add(QString::fromLatin1(DataFiles::LibraryFileName),
                  [&files, &library](QString* error) { return LibraryFileLoading::saveAtQuit(files, library, error); });
}

BankManagerWindow::BankManagerWindow(Library& library, const Settings& settings, Generator& generator,
                                     GlobalSettingsWindows& globalWindows, FileSession& files, RunState& run,
                                     EditSession& session, MidiSession& midi, CommandRegistry& commands,
                                     platform::UserNotice& notices, OwnedWindow<WriteProgressWindow>& progress)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint),
      library_(library), libraryView_(this), bankRows_(this), settings_(settings), generator_(generator),
      globalWindows_(globalWindows), progress_(progress), files_(files), run_(run), session_(session), midi_(midi),
      commands_(commands), notices_(notices)
{
    layOut();
    createControls();
}

BankManagerWindow::~BankManagerWindow()
{
    if (&library_.view() == &libraryView_)
        library_.setView(nullptr);
    closedForGood();
}

void BankManagerWindow::closedForGood()
{
    open_ = false;
    if (&session_.bankImage().managerRows() == &bankRows_)
        session_.bankImage().setManagerRows(nullptr);
}

void BankManagerWindow::layOut()
{
    bindMenu();
    setWindowTitle(QStringLiteral("Vir 2 Bank Manager"));
    content = new BankManagerContent(this);
    content->setObjectName(QStringLiteral("BankManagerContent"));
    setCentralWidget(content);
    const int bar = menuBar()->sizeHint().height();
    setMinimumSize(400, 200 + bar);
    setMaximumSize(32000, 32000);
    resize(DesignWidth, DesignHeight + bar);
}

void BankManagerWindow::bindMenu()
{
    // An item is enabled exactly when it has a command.
    menuItems_ = MenuTable::build(menuBar(), BankManagerMenus::entries(), *this,
                                  [this](const std::function<bool()>& command) { run_.runHandled(command); });
}

QAction* BankManagerWindow::menuItem(const QString& name) const
{
    for (const auto& [n, action] : menuItems_) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

bool BankManagerWindow::runMenuCommand(const QString& name) { return MenuTable::run(BankManagerMenus::entries(), name, *this); }

void BankManagerWindow::createControls()
{
    for (int i = 0; i < Categories; ++i) {
        auto* label = new BankManagerCategoryLabel(i, content);
        label->setObjectName(QStringLiteral("CategoryLabel%1").arg(i));
        label->setGeometry(CategoryLeft, CategoryTop(i), CategoryWidth, CategoryHeight);
        label->setText(QStringLiteral("-"));
        setTextColour(label, LabelText);
        setLabelFont(label, i == 0 ? 13 : 12, i == 0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAcceptDrops(true);
        connect(label, &BankManagerCategoryLabel::pressed, this, [this](int k) { categoryPressed(k); });
        connect(label, &BankManagerCategoryLabel::entered, this, [this](int k) { setTextColour(categoryLabels[std::size_t(k)], LabelHover); });
        connect(label, &BankManagerCategoryLabel::left, this, [this](int k) { setTextColour(categoryLabels[std::size_t(k)], LabelText); });
        categoryLabels[std::size_t(i)] = label;

        auto* count = new BankManagerCategoryLabel(i, content);
        count->setObjectName(QStringLiteral("CategoryCount%1").arg(i));
        count->setGeometry(667, CategoryCountTop(i), 34, 13);
        count->setText(QStringLiteral("-"));
        setTextColour(count, LabelText);
        setLabelFont(count, 11, false);
        count->setAlignment(Qt::AlignCenter);
        connect(count, &BankManagerCategoryLabel::pressed, this, [this](int k) { categoryCountPressed(k); });
        categoryCounts[std::size_t(i)] = count;
    }

    bankGrid = new BankManagerGrid(content);
    bankGrid->setObjectName(QStringLiteral("BankGrid"));
    bankGrid->setGeometry(6, GridTop, 398, 484);
    bankGrid->setColumns({70, 190, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});

    libraryGrid = new BankManagerGrid(content);
    libraryGrid->setObjectName(QStringLiteral("LibraryGrid"));
    libraryGrid->setGeometry(748, GridTop, 263, BankManagerGrid::HeaderHeight);
    libraryGrid->setColumns({60, 200}, {QStringLiteral("No."), QStringLiteral("Program")});

    for (int i = 0; i < 2; ++i) {
        auto* arrow = new ArrowButton(content);
        arrow->setObjectName(QStringLiteral("MoveArrow%1").arg(i));
        arrow->setGeometry(423, i == 0 ? 91 : 247, 34, 141);
        arrow->setFacing(i == 0 ? 1 : 0);
        arrowButtons[std::size_t(i)] = arrow;
    }

    categoryArrow = new QLabel(content);
    categoryArrow->setObjectName(QStringLiteral("CategoryMarker"));
    categoryArrow->setGeometry(465, 69, 12, 12);
    categoryArrow->setPixmap(Pictures::categoryMarker());

    moveTargetButton = new QToolButton(content);
    moveTargetButton->setObjectName(QStringLiteral("MoveTargetButton"));
    moveTargetButton->setGeometry(706, 69, 30, 14);
    moveTargetButton->setIcon(QIcon(Pictures::moveTargetArrow()));
    moveTargetButton->setIconSize(Pictures::moveTargetArrow().deviceIndependentSize().toSize());
    moveTargetButton->setText(QStringLiteral(" "));
    moveTargetButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A raised dark key of the panel, as the picture buttons around it.
    moveTargetButton->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; border-top-color: %2; border-left-color: %2;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4); padding: 0px; }"
                       " QToolButton:pressed { background: %4; }")
            .arg(PanelLook::KeyShadow.name(), PanelLook::KeyHighlight.name(), PanelLook::KeyTop.name(),
                 PanelLook::KeyBottom.name()));

    bankCaption = new QLabel(QStringLiteral("Banks:"), content);
    bankCaption->setObjectName(QStringLiteral("BankCaption"));
    bankCaption->setGeometry(6, 25, 69, 15);
    setTextColour(bankCaption, LabelText);
    setLabelFont(bankCaption, 13, false);

    useLoadedData = new CaptionedLedSwitch(content);
    useLoadedData->setObjectName(QStringLiteral("UseLoadedData"));
    useLoadedData->setGeometry(126, 26, 130, 14);
    useLoadedData->setToolTip(QStringLiteral("If enabled, selected programs in the bank will be automatically sent to "
                                       "Vir 2 edit buffer instead of changing programs in the bank."));
    connect(useLoadedData, &LedSwitch::opened, this, [this] {
        useLoadedData->setCaption(QStringLiteral("Use Loaded Data"));
        useLoadedData->setCaptionSize(10);
    });
    autoAuditionLibrary = new CaptionedLedSwitch(content);
    autoAuditionLibrary->setObjectName(QStringLiteral("AutoAuditionLibrary"));
    autoAuditionLibrary->setGeometry(762, 26, 116, 16);
    autoAuditionLibrary->setToolTip(QStringLiteral("If enabled, selected library programs will be sent to automatically to "
                                       "Vir 2 edit buffer, "));
    connect(autoAuditionLibrary, &LedSwitch::opened, this, [this] {
        autoAuditionLibrary->setCaption(QStringLiteral("Auto Audition"));
        autoAuditionLibrary->setCaptionSize(10);
    });

    createButtons();

    for (int i = 0; i < 2; ++i)
        connect(arrowButtons[std::size_t(i)], &ArrowButton::clicked, this, [this, i] { arrowPressed(i); });
    connect(moveTargetButton, &QToolButton::clicked, this, [this] { arrowPressed(2); });
    bankGrid->setDragEnabled(true);
    libraryGrid->setDragEnabled(true);
    for (BankManagerGrid* grid : {bankGrid, libraryGrid}) {
        grid->setAcceptDrops(true);
        grid->viewport()->setAcceptDrops(true);
    }
    bankGrid->setDragDropMode(QAbstractItemView::DragDrop);
    libraryGrid->setDragDropMode(QAbstractItemView::DragDrop);
    bankGrid->dragRow = [this](int) { return bankDragText(); };
    libraryGrid->dragRow = [this](int row) { return libraryDragText(row); };
    bankGrid->dropped = [this](const QString& text) { dropOnBank(text); };
    libraryGrid->dropped = [this](const QString& text) { dropOnLibrary(text); };
    bankGrid->pressed = [this] { session_.clipboards().draggedCount = 0; };
    libraryGrid->pressed = [this] { session_.clipboards().draggedCount = 0; };
    bankGrid->contextMenu = [this](QPoint at) { bankContextMenu(at); };
    bankGrid->dropFileType = &FileTypes::programBank();
    libraryGrid->dropFileType = &FileTypes::programLibrary();
    bankGrid->dropFile = [this](const QString& path) { dropFileOnBank(path); };
    libraryGrid->dropFile = [this](const QString& path) { dropFileOnLibrary(path); };
    libraryGrid->contextMenu = [this](QPoint at) { libraryContextMenu(at); };
    for (BankManagerCategoryLabel* label : categoryLabels)
        connect(label, &BankManagerCategoryLabel::dropped, this, [this](int k, const QString& text) { dropOnCategory(k, text); });
    connect(bankGrid, &QTreeWidget::itemDoubleClicked, this, [this] { renameBankSlot(); });
    connect(libraryGrid, &QTreeWidget::itemDoubleClicked, this, [this] { renameLibraryProgram(); });
    connect(bankGrid, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!session_.applying())
            bankSelectionChanged(bankGrid->firstSelectedRow());
    });
    connect(libraryGrid, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!session_.applying())
            librarySelectionChanged(libraryGrid->firstSelectedRow());
    });
}

void BankManagerWindow::createButtons()
{
    auto make = [this](const QString& name, const QRect& r) {
        auto* b = new PictureButton(content);
        b->setObjectName(name);
        b->setBounds(r.x(), r.y(), r.width(), r.height());
        b->setCaption(QStringLiteral("BANKS"));
        return b;
    };
    for (int i = 0; i < 8; ++i) {
        PictureButton* b = make(QStringLiteral("BankButton%1").arg(i), QRect(6 + 48 * i, 46, 46, 18));
        connect(b, &PictureButton::opened, this, [b, i] {
            b->setUp(QString(), PictureButton::Face::TallKey);
            b->setCaption(i < 4 ? QStringLiteral("U - %1").arg(i + 1) : QStringLiteral("F - %1").arg(i - 3));
        });
        connect(b, &PictureButton::changed, this, [this, i] { bankButtonPressed(i); });
        bankButtons[std::size_t(i)] = b;
    }
    static const std::array<QRect, 9> pushGeometry = {
        QRect(530, 3, 149, 18), QRect(6, 3, 56, 18),   QRect(66, 3, 56, 18),
        QRect(126, 3, 56, 18),  QRect(186, 3, 56, 18), QRect(762, 2, 56, 18),
        QRect(822, 2, 56, 18),  QRect(702, 2, 56, 18), QRect(882, 2, 56, 18)};
    static const std::array<const char*, 9> pushCaptions = {"Add Current Program", "Load", "Save", "Receive",
                                                            "Transmit", "Load", "Save", "New", "Import"};
    for (int i = 0; i < 9; ++i) {
        PictureButton* b = make(QStringLiteral("CommandButton%1").arg(i), pushGeometry[std::size_t(i)]);
        connect(b, &PictureButton::opened, this, [b, i] {
            b->setUp(QString(), PictureButton::Face::TallKey);
            b->setCaption(QString::fromLatin1(pushCaptions[std::size_t(i)]));
        });
        connect(b, &PictureButton::changed, this, [this, i] { commandButtonPressed(i); });
        commandButtons[std::size_t(i)] = b;
    }
    editFromBankButton = make(QStringLiteral("EditFromBankButton"), QRect(335, 3, 56, 18));
    editFromBankButton->setToolTip(QStringLiteral("Edit Program from the Bank"));
    editFromLibraryButton = make(QStringLiteral("EditFromLibraryButton"), QRect(942, 2, 56, 18));
    editFromLibraryButton->setToolTip(QStringLiteral("Edit Program from Library"));
    for (PictureButton* b : {editFromBankButton, editFromLibraryButton})
        connect(b, &PictureButton::opened, this, [b] { b->setUp(QStringLiteral("Edit"), PictureButton::Face::TallKey); });
    connect(editFromBankButton, &PictureButton::changed, this, [this] { editFromBankPressed(); });
    connect(editFromLibraryButton, &PictureButton::changed, this, [this] { editFromLibraryPressed(); });
}

void BankManagerWindow::opened()
{
    open_ = true;
    library_.setView(&libraryView_);
    session_.bankImage().setManagerRows(&bankRows_);
    libraryGrid->setColumns({60, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program")});
    bankGrid->setColumns({70, 190, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
    categoryLabels[0]->setText(QStringLiteral("Library (Not Assigned)"));
    for (int i = 1; i < Categories; ++i)
        categoryLabels[std::size_t(i)]->setText(library_.categoryNames()[std::size_t(i)]);
    LibraryFileLoading::loadOnce(files_, library_);
    fitToWindow();
}

void BankManagerWindow::activated()
{
    showBank();
    const int slot = session_.flags().currentProgram();
    if (slot >= 0 && slot < bankGrid->rowCount()) {
        const QSignalBlocker quiet(bankGrid); // showing the current slot auditions nothing
        bankGrid->setCurrentItem(bankGrid->topLevelItem(slot));
    }
    bankGrid->setEnabled(true);
    libraryGrid->setEnabled(true);
    setFocus(Qt::ActiveWindowFocusReason);
}

void BankManagerWindow::deactivated()
{
    bankGrid->setEnabled(false);
    libraryGrid->setEnabled(false);
}

void BankManagerWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            activated();
        else
            deactivated();
    }
    QMainWindow::changeEvent(event);
}

void BankManagerWindow::closeEvent(QCloseEvent* event)
{
    if (run_.quitting()) {
        closedForGood();
        event->accept();
        return;
    }
    // The close box only hides the window: its bank, library view and state stay.
    hide();
    event->ignore();
}

void BankManagerWindow::keyPressEvent(QKeyEvent* event)
{
    // Typed keys play the computer-keyboard piano.
    if (!event->text().isEmpty()) {
        commands_.playComputerKey(event->text());
    }
    event->accept();
}

void BankManagerWindow::mousePressEvent(QMouseEvent* event)
{
    // A press inside the move-target button's column, within the 16 pixels below the top of a
    // count label (edges excluded), chooses that label's category.
    const QPoint at = content->mapFrom(this, event->position().toPoint());
    if (at.x() > moveTargetButton->x() && at.x() < moveTargetButton->x() + moveTargetButton->width()) {
        for (int i = 0; i < Categories; ++i) {
            const QLabel* count = categoryCounts[std::size_t(i)];
            if (at.y() > count->y() && at.y() < count->y() + MoveRowHeight) {
                categoryCountPressed(i);
                break;
            }
        }
    }
    QMainWindow::mousePressEvent(event);
}

void BankManagerWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (bankGrid)
        fitToWindow();
}

void BankManagerWindow::fitToWindow()
{
    bankGrid->resize(bankGrid->width(), std::max(0, content->height() - bankGrid->y() - BottomMargin));
    fitLibraryGrid();
}

void BankManagerWindow::showBank()
{
    const int bank = int(bankOnShow);
    QList<QStringList> rows;
    rows.reserve(99);
    for (int slot = 0; slot < 99; ++slot) {
        const ProgramPtr p = session_.bankImage().slot(bank, slot);
        const bool ok = p && p->isUsable();
        rows << QStringList{SlotNames::slotLabel(bank, slot), ok ? QString::fromLatin1(p->nameBytes()) : QString(),
                            ok ? p->categoryName(library_.categoryNames()) : QString(), QString::number(slot)};
    }
    bankGrid->setRows(rows);
    const QString label = BankManagerMenus::bankLabel(bank);
    static const std::array<std::pair<const char*, const char*>, 4> captions = {
        {{"BankLoad", "Load to Bank "}, {"BankSave", "Save Bank "}, {"MidiTransmitBank", "Transmit Bank "}, {"MidiReceiveBank", "Receive Bank "}}};
    for (const auto& [name, text] : captions) {
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setText(QString::fromLatin1(text) + label);
    }
}

void BankManagerWindow::showCategoryFromTop(int category)
{
    library_.showCategory(category);
    libraryGrid->scrollToTop();
}

// --- library display ---

void BankManagerWindow::showLibraryCategory(int category)
{
    if (category < 0 || category >= Categories)
        return;
    for (BankManagerCategoryLabel* label : categoryLabels)
        setLabelFont(label, 12, false);
    setLabelFont(categoryLabels[std::size_t(category)], 13, true);
    libraryGrid->hide();
    categoryArrow->move(categoryArrow->x(), CategoryTop(category) + 4);
    const int count = library_.count(category);
    QList<QStringList> rows;
    rows.reserve(count);
    for (int j = 0; j < count; ++j) {
        rows << QStringList{QStringLiteral("%1").arg(j + 1, 3, 10, QLatin1Char('0')),
                            QString::fromLatin1(library_.programAt(category, j)->nameBytes()), QString::number(j)};
    }
    libraryGrid->setRows(rows);
    setCountLabel(category);
    fitLibraryGrid();
    libraryGrid->show();
}

void BankManagerWindow::setCountLabel(int category)
{
    if (category >= 0 && category < Categories)
        categoryCounts[std::size_t(category)]->setText(library_.countLabel(category));
}

void BankManagerWindow::clearLibraryGrid()
{
    libraryGrid->clear();
    libraryGrid->resize(libraryGrid->width(), libraryGrid->heightShowing(0));
    libraryGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void BankManagerWindow::fitLibraryGrid()
{
    // As high as its rows while they fit; otherwise as high as the window allows, with a scroll bar.
    const int needed = libraryGrid->heightShowing(libraryGrid->rowCount());
    const int available = content->height() - libraryGrid->y() - BottomMargin;
    if (needed < available) {
        libraryGrid->resize(libraryGrid->width(), needed);
        libraryGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        libraryGrid->resize(libraryGrid->width(), std::max(0, available));
        libraryGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

// --- control handlers ---

void BankManagerWindow::bankButtonPressed(int index)
{
    if (index < 0 || index > 7)
        return;
    session_.flags().setCurrentBank(index);
    bankOnShow = index;
    showBank();
}

void BankManagerWindow::categoryPressed(int index) { showCategoryFromTop(index); }

void BankManagerWindow::categoryCountPressed(int index)
{
    if (index < 0 || index >= Categories)
        return;
    moveTargetButton->move(moveTargetButton->x(), categoryCounts[std::size_t(index)]->y());
    moveTarget = index;
}

void BankManagerWindow::LibraryDisplay::showCategory(int category) { w_->showLibraryCategory(category); }
void BankManagerWindow::LibraryDisplay::setCountLabel(int category) { w_->setCountLabel(category); }
void BankManagerWindow::LibraryDisplay::clearGrid() { w_->clearLibraryGrid(); }
void BankManagerWindow::LibraryDisplay::setGridVisible(bool visible) { w_->libraryGrid->setVisible(visible); }
