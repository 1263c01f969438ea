/*
 * Builds and runs the bank manager window: a bank grid of the 99 slots of the bank on show, a
 * library grid of one category, and a column of 26 category labels with their counts.
 * registerCommands binds the show command, the library-program copy and the quit save. The window
 * is created on first use, and Event_Open then points the library's view and the bank image's row
 * writer at it, so model changes redraw its grids. Activation refills the bank grid and reselects
 * the current program, and deactivation disables both grids.
 */
#include "banks/MBANK.h"

#include "files/QuitSaves.h"
#include "model/EditSession.h"
#include "platform/RunState.h"
#include "commands/CommandRegistry.h"
#include "controls/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "model/BankManagerRows.h"
#include "banks/MBANK_Library.h"
#include "banks/MenuBank.h"
#include "banks/renwin.h"
#include "banks/writesnd.h"
#include "banks/AddToWin.h"
#include "controls/ArrowButton.h"
#include "controls/ContextualClickFilter.h"
#include "controls/LedCheckClassLb.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/QrvBut.h"
#include "files/P2_FileTypes.h"
#include "files/VUD_FileL_Module.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/Library.h"
#include "model/Program_Module.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

// --- category labels ---

MBANKLabel::MBANKLabel(int index, QWidget* parent) : QLabel(parent), Index(index) {}

// Accepting the press keeps it from reaching the window's own mousePressEvent; the index lets the
// window select the category.
void MBANKLabel::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(Index);
    event->accept();
}

// Enter and leave drive the hover colour the window gives the label.
void MBANKLabel::enterEvent(QEnterEvent*) { emit MouseEnter(Index); }

void MBANKLabel::leaveEvent(QEvent*) { emit MouseExit(Index); }

// --- the grids' cells ---

namespace {

// The library colours of the cell texts, the first selected row set apart; in the light
// appearance the cells stand on black.
class MBANKCellDelegate final : public QStyledItemDelegate {
public:
    explicit MBANKCellDelegate(MBANKGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // In dark mode the style's background stays. In light mode, unselected cells get the
        // library cell background painted first, and selected ones keep the selection highlight.
        const bool dark = Additions_Module::darkMode();
        if (!dark && !(option.state & QStyle::State_Selected))
            Additions_Module::Lib_CellBack(*painter, option.rect);
        QStyleOptionViewItem o = option;
        // When the lookup yields a colour for this row and column, given the first selected row,
        // it replaces both the normal and the highlighted text colour, so selection does not
        // change the text colour; otherwise the palette's colours stand.
        if (const auto colour = Additions_Module::cellTextColour(Additions_Module::CellList::Library, index.row(),
                                                                  grid_->ListIndex(), index.column(), dark)) {
            o.palette.setColor(QPalette::Text, *colour);
            o.palette.setColor(QPalette::HighlightedText, *colour);
        }
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    MBANKGrid* grid_;
};

} // namespace

// --- grids ---

MBANKGrid::MBANKGrid(QWidget* parent) : QTreeWidget(parent)
{
    // A flat list with no expand arrows and no sorting, so a row's index keeps matching the order
    // SetRows gave it.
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
    // Rows are forced to RowHeight so that Set_Libra_Height's arithmetic (rows × RowHeight +
    // HeaderHeight) matches what is drawn.
    setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; padding: 0px; }").arg(RowHeight));
    setItemDelegate(new MBANKCellDelegate(this));
    ContextualClickFilter::install(this);
}

void MBANKGrid::setColumns(const QList<int>& widths, const QStringList& headings)
{
    // Headings shorter than widths are padded with empty labels, and a width of 0 hides its
    // column. Example: widths {70,190,200,0} with three headings gives a fourth column that is
    // hidden and unlabelled.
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

int MBANKGrid::ListIndex() const
{
    // Taken from the sorted selection, so this is the topmost selected row, not the current item.
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> MBANKGrid::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    // selectedRows comes in selection order; sorting makes the list run top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString MBANKGrid::Cell(int row, int column) const
{
    // A row out of range reads as an empty string, and SetCell ignores it.
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void MBANKGrid::SetCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

void MBANKGrid::SetRows(const QList<QStringList>& rows)
{
    // The old rows are dropped first, and the new ones are added in one batch.
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& r : rows)
        items << new QTreeWidgetItem(r);
    addTopLevelItems(items);
}

// --- the window ---

namespace {

// Light-mode window background, category bar, label text, and a category label's hover text.
const QColor Background(0x28, 0x28, 0x28);
const QColor LabelBar(0x4F, 0x4F, 0x4F);
const QColor LabelText(0xFF, 0xFF, 0xFF);
const QColor LabelHover(0xFF, 0xE9, 0xD2);

// The bank image's write paths rewrite the rows of the bank on show through this.
class WindowBankRows final : public BankManagerRows {
public:
    int shownBank() const override
    {
        // -1 while the window does not exist, so no bank counts as on show.
        const MBANK* w = MBANK::existing();
        return w ? int(w->Cur_Bank) : -1;
    }
    void setRow(int program, const QString& name, const QString& category) override
    {
        MBANK* w = MBANK::existing();
        if (!w)
            return;
        // Columns 1 and 2 of the bank grid hold the name and the category. The program number is
        // used directly as the row, which relies on Bank_DisplayAll filling rows in slot order.
        w->PrGrid->SetCell(program, 1, name);
        w->PrGrid->SetCell(program, 2, category);
    }
};

// One shared instance, handed to the bank image in Event_Open and withdrawn in the destructor.
WindowBankRows bankRows;

// Paints the window's background and the bars behind the category labels.
class MBANKContent final : public QWidget {
public:
    explicit MBANKContent(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        // The bars are painted in both appearances. Each bar starts 6 pixels left of its label and
        // spans the label's height: for i = 1 it runs from (482,85) to (658,102).
        if (!Additions_Module::darkMode())
            g.fillRect(rect(), Background);
        for (int i = 0; i < MBANK::Categories; ++i)
            g.fillRect(QRect(QPoint(MBANK::CatLeft - 6, MBANK::CatTop(i)),
                             QPoint(MBANK::CatLeft + MBANK::CatWidth, MBANK::CatTop(i) + MBANK::CatHeight - 1)),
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

void MBANK::registerCommands(Library& library, const Settings& settings, Generator& generator, GlobalSettings& globals,
                             FileSession& files, RunState& run, EditSession& session, MidiSession& midi,
                             CommandRegistry& commands, platform::UserNotice& notices, QuitSaveList& quitSaves)
{
    // instance creates, builds and shows the window on first use, so show is called only for a
    // window that already existed and may be hidden. Raise and activate bring it forward either
    // way.
    const auto showWindow = [&library, &settings, &generator, &globals, &files, &run, &session, &midi, &commands,
                             &notices](CommandTargets::Call&) {
        const bool created = !exists();
        MBANK* w = instance(library, settings, generator, globals, files, run, session, midi, commands, notices);
        if (!created)
            w->show();
        w->raise();
        w->activateWindow();
    };
    commands.setHandler(CommandTargets::Target::BankManager, showWindow);
    // The copy of a library program for the program lists' Copy.
    commands.setHandler(CommandTargets::Target::LibraryProgram, [&library](CommandTargets::Call& call) {
        // call.a is the category and call.b the place within it, as LIB_PRG takes them; the
        // program is handed back in call.program.
        call.program = library.LIB_PRG(call.a, call.b);
    });
    renwin::registerCommand(session, commands);
    writesnd::registerCommand(session, commands);
    // Done at registration, so the library file is read before the first add even if this window
    // never opens.
    MBANK_Library::LoadBeforeFirstAdd(files, library);
    // The quit save is listed under the library file's name.
    quitSaves.add(QString::fromLatin1(VUD_FileL_Module::LibraryFileName),
                  [&files, &library](QString* error) { return MBANK_Library::PreSave_Lib(files, library, error); });
}

MBANK::MBANK(Library& library, const Settings& settings, Generator& generator, GlobalSettings& globals,
             FileSession& files, RunState& run, EditSession& session, MidiSession& midi, CommandRegistry& commands,
             platform::UserNotice& notices)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint),
      library_(library), libraryView_(this), settings_(settings), generator_(generator), globals_(globals),
      files_(files), run_(run), session_(session), midi_(midi), commands_(commands), notices_(notices)
{
    // Layout comes first: it creates Content, which every control is placed on.
    Layout();
    CreateControls();
}

MBANK::~MBANK()
{
    // Detaches only what this window attached. The library view is cleared only if it is still
    // this window's, and the row writer and open flag only if this is the registered single
    // window.
    if (&library_.view() == &libraryView_)
        library_.setView(nullptr);
    if (existing() == this) {
        leave();
        session_.bankImage().setManagerRows(nullptr);
        session_.flags().bankManagerOpen = 0;
    }
}

void MBANK::Layout()
{
    // The menu is built first so that the menu bar's height can be added to the design height. For
    // example, a 24-pixel bar gives 1020 × 630.
    BindMenu();
    setWindowTitle(QStringLiteral("Vir 2 Bank Manager"));
    Content = new MBANKContent(this);
    Content->setObjectName(QStringLiteral("MBANKContent"));
    setCentralWidget(Content);
    const int bar = menuBar()->sizeHint().height();
    setMinimumSize(400, 200 + bar);
    setMaximumSize(32000, 32000);
    resize(DesignWidth, DesignHeight + bar);
}

// Each menu command runs inside run_.runHandled, and the name-to-action map is kept for menuItem
// and the bank captions.
void MBANK::BindMenu()
{
    // An item is enabled exactly when it has a command.
    menuItems_ = MenuTable::build(menuBar(), MenuBank::entries(), *this,
                                  [this](const std::function<bool()>& command) { run_.runHandled(command); });
}

QAction* MBANK::menuItem(const QString& name) const
{
    // A linear search because names are matched without letter case; the map's own lookup is
    // case-sensitive.
    for (const auto& [n, action] : menuItems_) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

bool MBANK::runMenuCommand(const QString& name) { return MenuTable::run(MenuBank::entries(), name, *this); }

void MBANK::CreateControls()
{
    // Each category gets a name label and a count label with the same index. Name label 0, the
    // unassigned part of the library, is bold at 13 px; the others are 12 px.
    for (int i = 0; i < Categories; ++i) {
        auto* label = new MBANKLabel(i, Content);
        label->setObjectName(QStringLiteral("CatN%1").arg(i));
        label->setGeometry(CatLeft, CatTop(i), CatWidth, CatHeight);
        label->setText(QStringLiteral("-"));
        setTextColour(label, LabelText);
        setLabelFont(label, i == 0 ? 13 : 12, i == 0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAcceptDrops(true);
        connect(label, &MBANKLabel::MouseDown, this, [this](int k) { CatN_MouseDown(k); });
        // Hover recolours through CatN by index; CatN is filled below in this same loop, before
        // any pointer event can arrive.
        connect(label, &MBANKLabel::MouseEnter, this, [this](int k) { setTextColour(CatN[std::size_t(k)], LabelHover); });
        connect(label, &MBANKLabel::MouseExit, this, [this](int k) { setTextColour(CatN[std::size_t(k)], LabelText); });
        CatN[std::size_t(i)] = label;

        auto* count = new MBANKLabel(i, Content);
        count->setObjectName(QStringLiteral("CatNu%1").arg(i));
        // Counts sit at x 667. CatNuTop places the first three 2 pixels lower than the 65 + 20i
        // pattern: row 0 at 67, row 3 at 125.
        count->setGeometry(667, CatNuTop(i), 34, 13);
        count->setText(QStringLiteral("-"));
        setTextColour(count, LabelText);
        setLabelFont(count, 11, false);
        count->setAlignment(Qt::AlignCenter);
        connect(count, &MBANKLabel::MouseDown, this, [this](int k) { CatNu_MouseDown(k); });
        CatNu[std::size_t(i)] = count;
    }

    PrGrid = new MBANKGrid(Content);
    PrGrid->setObjectName(QStringLiteral("PrGrid"));
    PrGrid->setGeometry(6, GridTop, 398, 484);
    // The zero-wide fourth column holds each row's slot.
    PrGrid->setColumns({70, 190, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});

    LbGrid = new MBANKGrid(Content);
    LbGrid->setObjectName(QStringLiteral("LbGrid"));
    // Starts at header height only; Set_Libra_Height grows it to fit its rows.
    LbGrid->setGeometry(748, GridTop, 263, MBANKGrid::HeaderHeight);
    LbGrid->setColumns({60, 200}, {QStringLiteral("No."), QStringLiteral("Program")});

    for (int i = 0; i < 2; ++i) {
        auto* arrow = new ArrowButton(Content);
        arrow->setObjectName(QStringLiteral("ArrowB%1").arg(i));
        // ArrowB0 sits at y 91 facing 1 and ArrowB1 at y 247 facing 0.
        arrow->setGeometry(423, i == 0 ? 91 : 247, 34, 141);
        arrow->Facing = i == 0 ? 1 : 0;
        ArrowB[std::size_t(i)] = arrow;
    }

    CatArr = new QLabel(Content);
    CatArr->setObjectName(QStringLiteral("CatArr"));
    CatArr->setGeometry(465, 69, 12, 12);
    CatArr->setPixmap(_x_libarr::libarr());

    SSCommand1 = new QToolButton(Content);
    SSCommand1->setObjectName(QStringLiteral("SSCommand12"));
    SSCommand1->setGeometry(706, 69, 30, 14);
    SSCommand1->setIcon(QIcon(_x_ArrowRedLeft::ArrowRedLeft()));
    SSCommand1->setIconSize(_x_ArrowRedLeft::ArrowRedLeft().deviceIndependentSize().toSize());
    SSCommand1->setText(QStringLiteral(" "));
    SSCommand1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A raised dark key of the panel, as the picture buttons around it.
    SSCommand1->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; border-top-color: %2; border-left-color: %2;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4); padding: 0px; }"
                       " QToolButton:pressed { background: %4; }")
            .arg(PanelLook::KeyShadow.name(), PanelLook::KeyHighlight.name(), PanelLook::KeyTop.name(),
                 PanelLook::KeyBottom.name()));

    BankCap = new QLabel(QStringLiteral("Banks:"), Content);
    BankCap->setObjectName(QStringLiteral("BankCap"));
    BankCap->setGeometry(6, 25, 69, 15);
    setTextColour(BankCap, LabelText);
    setLabelFont(BankCap, 13, false);

    AutoBLD = new LedCheckClassLb(Content);
    AutoBLD->setObjectName(QStringLiteral("AutoBLD"));
    AutoBLD->setGeometry(126, 26, 130, 14);
    AutoBLD->setToolTip(QStringLiteral("If enabled, selected programs in the bank will be automatically sent to "
                                       "Vir 2 edit buffer instead of changing programs in the bank."));
    // The caption and text size are applied when the control emits OpenMe.
    connect(AutoBLD, &LedCheckClass::OpenMe, this, [this] {
        AutoBLD->Caption = QStringLiteral("Use Loaded Data");
        AutoBLD->tSize = 10;
    });
    AutoLAA = new LedCheckClassLb(Content);
    AutoLAA->setObjectName(QStringLiteral("AutoLAA"));
    AutoLAA->setGeometry(762, 26, 116, 16);
    AutoLAA->setToolTip(QStringLiteral("If enabled, selected library programs will be sent to automatically to "
                                       "Vir 2 edit buffer, "));
    connect(AutoLAA, &LedCheckClass::OpenMe, this, [this] {
        AutoLAA->Caption = QStringLiteral("Auto Audition");
        AutoLAA->tSize = 10;
    });

    CreateButtons();

    // Arrow 0 and 1 map to ArrowB_Action 0 and 1; the move-target button maps to 2.
    for (int i = 0; i < 2; ++i)
        connect(ArrowB[std::size_t(i)], &ArrowButton::Action, this, [this, i] { ArrowB_Action(i); });
    connect(SSCommand1, &QToolButton::clicked, this, [this] { ArrowB_Action(2); });
    PrGrid->setDragEnabled(true);
    LbGrid->setDragEnabled(true);
    // Both the grid and its viewport accept drops, since an item view receives drops on its
    // viewport.
    for (MBANKGrid* grid : {PrGrid, LbGrid}) {
        grid->setAcceptDrops(true);
        grid->viewport()->setAcceptDrops(true);
    }
    PrGrid->setDragDropMode(QAbstractItemView::DragDrop);
    LbGrid->setDragDropMode(QAbstractItemView::DragDrop);
    // The bank grid's drag handler ignores the row it is given; the library grid's uses it.
    PrGrid->DragRow = [this](int) { return PrGrid_DragRow(); };
    LbGrid->DragRow = [this](int row) { return LbGrid_DragRow(row); };
    PrGrid->DropObject = [this](const QString& text) { PrGrid_DropObject(text); };
    LbGrid->DropObject = [this](const QString& text) { LbGrid_DropObject(text); };
    // A press on either grid resets the clipboard's dragged count.
    PrGrid->MouseDown = [this] { session_.clipboards().draggedCount = 0; };
    LbGrid->MouseDown = [this] { session_.clipboards().draggedCount = 0; };
    PrGrid->ContextMenu = [this](QPoint at) { PrGrid_MouseDown(at); };
    // The bank grid takes program-bank files and the library grid takes library files.
    PrGrid->DropFileType = &P2_FileTypes::P2_ProgramBank();
    LbGrid->DropFileType = &P2_FileTypes::P2_Library();
    PrGrid->DropFile = [this](const QString& path) { PrGrid_DropFile(path); };
    LbGrid->DropFile = [this](const QString& path) { LbGrid_DropFile(path); };
    LbGrid->ContextMenu = [this](QPoint at) { LbGrid_MouseDown(at); };
    for (MBANKLabel* label : CatN)
        connect(label, &MBANKLabel::DropObject, this, [this](int k, const QString& text) { CatN_DropObject(k, text); });
    connect(PrGrid, &QTreeWidget::itemDoubleClicked, this, [this] { RenameB(); });
    connect(LbGrid, &QTreeWidget::itemDoubleClicked, this, [this] { RenameL(); });
    // Selection changes made while the edit session is applying a change, such as Event_Activate's
    // reselection, are not acted on.
    connect(PrGrid, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!session_.applying())
            Change_BankSelection(PrGrid->ListIndex());
    });
    connect(LbGrid, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!session_.applying())
            Change_LibSelection(LbGrid->ListIndex());
    });
}

void MBANK::CreateButtons()
{
    // Each button starts with the caption BANKS; its OpenMe handler then sets its real caption.
    auto make = [this](const QString& name, const QRect& r) {
        auto* b = new QrvBut(Content);
        b->setObjectName(name);
        b->setBounds(r.x(), r.y(), r.width(), r.height());
        b->Caption = QStringLiteral("BANKS");
        return b;
    };
    // Eight bank buttons sit 48 pixels apart from x 6. The first four are captioned U - 1 to U - 4
    // and the rest F - 1 to F - 4 (i = 5 gives F - 2).
    for (int i = 0; i < 8; ++i) {
        QrvBut* b = make(QStringLiteral("ButB%1").arg(i), QRect(6 + 48 * i, 46, 46, 18));
        b->Index = i;
        connect(b, &QrvBut::OpenMe, this, [b, i] {
            b->SetMe(QString(), 202);
            b->SetCaption(i < 4 ? QStringLiteral("U - %1").arg(i + 1) : QStringLiteral("F - %1").arg(i - 3));
        });
        connect(b, &QrvBut::Changed, this, [this, i] { ButB_Changed(i); });
        ButB[std::size_t(i)] = b;
    }
    // Geometry and captions are indexed together. PushBB0 is Add Current Program at (530,3), 1 to
    // 4 are the bank's Load, Save, Receive and Transmit, and 5 to 8 sit at x 702 to 938 on the
    // library side.
    static const std::array<QRect, 9> pushGeometry = {
        QRect(530, 3, 149, 18), QRect(6, 3, 56, 18),   QRect(66, 3, 56, 18),
        QRect(126, 3, 56, 18),  QRect(186, 3, 56, 18), QRect(762, 2, 56, 18),
        QRect(822, 2, 56, 18),  QRect(702, 2, 56, 18), QRect(882, 2, 56, 18)};
    static const std::array<const char*, 9> pushCaptions = {"Add Current Program", "Load", "Save", "Receive",
                                                            "Transmit", "Load", "Save", "New", "Import"};
    for (int i = 0; i < 9; ++i) {
        QrvBut* b = make(QStringLiteral("PushBB%1").arg(i), pushGeometry[std::size_t(i)]);
        b->Index = i;
        connect(b, &QrvBut::OpenMe, this, [b, i] {
            b->SetMe(QString(), 202);
            b->SetCaption(QString::fromLatin1(pushCaptions[std::size_t(i)]));
        });
        connect(b, &QrvBut::Changed, this, [this, i] { PushBB_Changed(i); });
        PushBB[std::size_t(i)] = b;
    }
    PushEdB = make(QStringLiteral("PushEdB"), QRect(335, 3, 56, 18));
    PushEdB->setToolTip(QStringLiteral("Edit Program from the Bank"));
    PushEdL = make(QStringLiteral("PushEdL"), QRect(942, 2, 56, 18));
    PushEdL->setToolTip(QStringLiteral("Edit Program from Library"));
    for (QrvBut* b : {PushEdB, PushEdL})
        connect(b, &QrvBut::OpenMe, this, [b] { b->SetMe(QStringLiteral("Edit"), 202); });
    connect(PushEdB, &QrvBut::Changed, this, [this] { PushEdB_Changed(); });
    connect(PushEdL, &QrvBut::Changed, this, [this] { PushEdL_Changed(); });
}

void MBANK::Event_Open()
{
    // Marks the manager open and points the library's display and the bank image's row writer at
    // this window, before the grids and labels are set up.
    session_.flags().bankManagerOpen = 1;
    library_.setView(&libraryView_);
    session_.bankImage().setManagerRows(&bankRows);
    LbGrid->setColumns({60, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program")});
    PrGrid->setColumns({70, 190, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
    // Category 0 gets a fixed name; names 1 to 25 come from the library.
    CatN[0]->setText(QStringLiteral("Library (Not Assigned)"));
    for (int i = 1; i < Categories; ++i)
        CatN[std::size_t(i)]->setText(library_.categoryNames()[std::size_t(i)]);
    MBANK_Library::PreLoad_Lib(files_, library_);
    // Fits both grids to the window now that it is shown.
    ResizeMe();
}

void MBANK::Event_Activate()
{
    // Rebuilt on each activation, so changes made while the window was inactive appear.
    Bank_DisplayAll();
    const int slot = session_.flags().currentProgram;
    // currentProgram is a slot number. It is selected under the Applying guard, so the selection
    // handler does not act on it.
    if (slot >= 0 && slot < PrGrid->RowCount()) {
        const EditSession::Applying guard(session_, Origin::Stored);
        PrGrid->setCurrentItem(PrGrid->topLevelItem(slot));
    }
    PrGrid->setEnabled(true);
    LbGrid->setEnabled(true);
    setFocus(Qt::ActiveWindowFocusReason);
}

void MBANK::Event_Deactivate()
{
    PrGrid->setEnabled(false);
    LbGrid->setEnabled(false);
}

void MBANK::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Event_Activate();
        else
            Event_Deactivate();
    }
    QMainWindow::changeEvent(event);
}

void MBANK::closeEvent(QCloseEvent* event)
{
    // Only a quit really closes the window; it also clears the open flag here.
    if (run_.quitting()) {
        session_.flags().bankManagerOpen = 0;
        event->accept();
        return;
    }
    // The close box only hides the window: its bank, library view and state stay.
    hide();
    event->ignore();
}

// Keys reaching the window are always accepted; those with no text do nothing.
void MBANK::keyPressEvent(QKeyEvent* event)
{
    // Typed keys play the computer-keyboard piano.
    if (!event->text().isEmpty()) {
        CommandTargets::Call call;
        call.text = event->text();
        commands_.invoke(CommandTargets::Target::PlayNoteON, call);
    }
    event->accept();
}

void MBANK::mousePressEvent(QMouseEvent* event)
{
    // A press inside the move-target button's column, within the 16 pixels below the top of a
    // count label (edges excluded), chooses that label's category.
    const QPoint at = Content->mapFrom(this, event->position().toPoint());
    if (at.x() > SSCommand1->x() && at.x() < SSCommand1->x() + SSCommand1->width()) {
        for (int i = 0; i < Categories; ++i) {
            const QLabel* count = CatNu[std::size_t(i)];
            if (at.y() > count->y() && at.y() < count->y() + MoveRowHeight) {
                CatNu_MouseDown(i);
                break;
            }
        }
    }
    // Every press still reaches the base handler.
    QMainWindow::mousePressEvent(event);
}

void MBANK::resizeEvent(QResizeEvent* event)
{
    // The PrGrid check skips fitting until the controls exist, since Layout resizes the window
    // before CreateControls runs.
    QMainWindow::resizeEvent(event);
    if (PrGrid)
        ResizeMe();
}

void MBANK::ResizeMe()
{
    // The bank grid reaches to BottomMargin above Content's bottom, never below zero height: with
    // Content 606 high, 606 - 67 - 20 = 519.
    PrGrid->resize(PrGrid->width(), std::max(0, Content->height() - PrGrid->y() - BottomMargin));
    Set_Libra_Height();
}

void MBANK::Bank_DisplayAll()
{
    // Always 99 rows. An empty or unusable slot keeps its number but has a blank name and
    // category, and the hidden fourth column holds the slot.
    const int bank = int(Cur_Bank);
    QList<QStringList> rows;
    rows.reserve(99);
    for (int slot = 0; slot < 99; ++slot) {
        const P2_programPtr p = session_.bankImage().slot(bank, slot);
        const bool ok = p && p->OK();
        rows << QStringList{Declaration_Module::FormatPrg(bank, slot), ok ? QString::fromLatin1(p->Name()) : QString(),
                            ok ? p->Category(library_.categoryNames()) : QString(), QString::number(slot)};
    }
    PrGrid->SetRows(rows);
    const QString label = MenuBank::BankLabel(bank);
    // Four bank menu items get the bank's label appended; any item missing from the menu is
    // skipped.
    static const std::array<std::pair<const char*, const char*>, 4> captions = {
        {{"mnuLUD", "Load to Bank "}, {"mnuSUD", "Save Bank "}, {"mnuTR", "Transmit Bank "}, {"mnuRC", "Receive Bank "}}};
    for (const auto& [name, text] : captions) {
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setText(QString::fromLatin1(text) + label);
    }
}

void MBANK::SelectCurCat(int category)
{
    // Goes through the library, not straight to Libra_DisplayCat. The scroll afterwards makes the
    // category show from its first row.
    library_.Libra_DisplayCat(category);
    LbGrid->scrollToTop();
}

// --- library display ---

void MBANK::Libra_DisplayCat(int category)
{
    // A category out of range leaves the display unchanged.
    if (category < 0 || category >= Categories)
        return;
    for (MBANKLabel* label : CatN)
        setLabelFont(label, 12, false);
    setLabelFont(CatN[std::size_t(category)], 13, true);
    // The grid is hidden while it is refilled and sized, and shown again at the end.
    LbGrid->hide();
    // The arrow marks the chosen category 4 pixels below its top: category 2 gives 65 + 40 + 4 =
    // 109.
    CatArr->move(CatArr->x(), CatTop(category) + 4);
    const int count = library_.LIB_SIZE(category);
    QList<QStringList> rows;
    rows.reserve(count);
    for (int j = 0; j < count; ++j) {
        // Places are numbered from 1 with three zero-padded digits (place 0 shows 001); the hidden
        // third column keeps the 0-based place.
        rows << QStringList{QStringLiteral("%1").arg(j + 1, 3, 10, QLatin1Char('0')),
                            QString::fromLatin1(library_.LIB_PRG(category, j)->Name()), QString::number(j)};
    }
    LbGrid->SetRows(rows);
    SetCountLabel(category);
    Set_Libra_Height();
    LbGrid->show();
}

void MBANK::SetCountLabel(int category)
{
    if (category >= 0 && category < Categories)
        CatNu[std::size_t(category)]->setText(library_.CountLabel(category));
}

void MBANK::ClearLibraryGrid()
{
    LbGrid->clear();
    // Back to header height only, with no scroll bar.
    LbGrid->resize(LbGrid->width(), MBANKGrid::HeaderHeight);
    LbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MBANK::Set_Libra_Height()
{
    // With Content 606 high, 519 pixels are available. Ten rows need 10 × 22 + 18 = 238 pixels and
    // fit without a scroll bar; thirty rows need 678, so the grid stops at 519 and scrolls.
    const int needed = LbGrid->RowCount() * MBANKGrid::RowHeight + MBANKGrid::HeaderHeight;
    const int available = Content->height() - LbGrid->y() - BottomMargin;
    if (needed < available) {
        LbGrid->resize(LbGrid->width(), needed);
        LbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        LbGrid->resize(LbGrid->width(), std::max(0, available));
        LbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

// --- control handlers ---

void MBANK::ButB_Changed(int index)
{
    // The session's current bank and the window's Cur_Bank are kept equal before the bank grid is
    // redrawn.
    if (index < 0 || index > 7)
        return;
    session_.flags().currentBank = index;
    Cur_Bank = index;
    Bank_DisplayAll();
}

void MBANK::CatN_MouseDown(int index) { SelectCurCat(index); }

void MBANK::CatNu_MouseDown(int index)
{
    if (index < 0 || index >= Categories)
        return;
    // The move-target button jumps to the chosen count label's row, and the category is kept in
    // Cur_MoveTo.
    SSCommand1->move(SSCommand1->x(), CatNu[std::size_t(index)]->y());
    Cur_MoveTo = index;
}

// Each library view step is forwarded to the window's own display method.
void MBANK::LibraryDisplay::DisplayCat(int category) { w_->Libra_DisplayCat(category); }
void MBANK::LibraryDisplay::SetCountLabel(int category) { w_->SetCountLabel(category); }
void MBANK::LibraryDisplay::ClearGrid() { w_->ClearLibraryGrid(); }
void MBANK::LibraryDisplay::SetGridVisible(bool visible) { w_->LbGrid->setVisible(visible); }
