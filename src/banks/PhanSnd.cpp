#include "banks/PhanSnd.h"

#include "app/CommandTargets.h"
#include "app/ModPop.h"
#include "controls/DrawHelpers.h"
#include "controls/Pictures.h"
#include "commands/CommandTargets.h"
#include "files/P2_FileTypes.h"
#include "files/VUD_FileL_Module.h"
#include "midi/Declarations.h"
#include "midisetup/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "model/ZZZZZ_programs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace PM = Phantom_Module;

namespace {

PhanSnd* theWindow = nullptr;
bool openedInRun = false;

constexpr int ListLeft = 8;
constexpr int GridTop = 124;
constexpr int GridBottomMargin = 16;

// Cell grounds and text colours of the program grid, the "Send" picture, and the in-place
// editor of the name cell, whose every keystroke renames the program.
class PhanCellDelegate : public QStyledItemDelegate {
public:
    explicit PhanCellDelegate(PhanSnd* owner) : QStyledItemDelegate(owner), owner_(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool dark = Additions_Module::darkMode();
        const int row = index.row();
        const int column = index.column();
        if (!dark)
            painter->fillRect(option.rect, QColor(row % 2 == 0 ? QRgb(0x353535) : QRgb(0x242424)));
        QStyleOptionViewItem opt(option);
        const bool selected = option.state & QStyle::State_Selected;
        QColor text;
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
            opt.palette.setColor(QPalette::Text, text);
            opt.palette.setColor(QPalette::HighlightedText, text);
        }
        QStyledItemDelegate::paint(painter, opt, index);
        if (column == 3)
            painter->drawPixmap(option.rect.topLeft() + QPoint(2, 2), _x_SendPh_up::SendPh_up());
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() == 1)
            connect(line, &QLineEdit::textEdited, owner_,
                    [o = owner_, row = index.row()](const QString& text) { o->RenameInPlace(row, text); });
        return editor;
    }

private:
    PhanSnd* owner_;
};

// Dark path-list cells with white text (light appearance only).
class PathCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        if (!Additions_Module::darkMode()) {
            painter->fillRect(option.rect, QColor(QRgb(0x242424)));
            opt.palette.setColor(QPalette::Text, Qt::white);
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }
};

QTableWidgetItem* cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    return item;
}

void setUpList(QTableWidget* table, const QStringList& headings, int fixedColumns)
{
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionsClickable(false); // a heading press never re-orders the rows
    header->setHighlightSections(false);
    table->setColumnWidth(0, 38);
    table->setColumnWidth(1, 160);
    if (fixedColumns > 3)
        table->setColumnWidth(3, 55);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(22);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSortingEnabled(false);
    table->setDragEnabled(false);
    table->setDropIndicatorShown(false);
    table->setRowCount(PM::Rows);
}

} // namespace

// --- the program grid ---

PhanGrid::PhanGrid(PhanSnd* owner) : QTableWidget(owner), owner_(owner)
{
    setUpList(this, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"), QStringLiteral("Send")},
              4);
    setFont(QFont(QStringLiteral("Helvetica"), 11));
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new PhanCellDelegate(owner));
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, owner, [owner] { owner->LPrGrid_LostFocus(); });
}

void PhanGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const bool contextual = event->button() == Qt::RightButton
                            || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
    if (at.isValid() && owner_->LPrGrid_CellClick(at.row(), at.column(), contextual))
        return;
    if (!contextual)
        QTableWidget::mousePressEvent(event);
}

void PhanGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    owner_->LPrGrid_DoubleClick();
}

void PhanGrid::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    owner_->ContextMenuAction(ModPop::menuPresenter().popUp(owner_->ContextMenuItems(), event->globalPos()));
}

void PhanGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    if (state() != QAbstractItemView::EditingState)
        owner_->LPrGrid_LostFocus();
}

void PhanGrid::keyPressEvent(QKeyEvent* event)
{
    Key_Piano_Module::PlayNoteON(event->text());
    QTableWidget::keyPressEvent(event);
    event->accept();
}

// --- the window ---

PhanSnd* PhanSnd::instance()
{
    if (!theWindow) {
        theWindow = new PhanSnd;
        theWindow->Event_Open();
        Declaration_Module::CenterWithSize(theWindow);
    }
    return theWindow;
}

PhanSnd* PhanSnd::existing() { return theWindow; }

void PhanSnd::destroyInstance() { delete theWindow; }

void PhanSnd::showWindow()
{
    PhanSnd* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

void PhanSnd::registerCommand()
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    CommandTargets::setHandler(Target::PhantomBanks, [](Call&) { showWindow(); });
    CommandTargets::setHandler(Target::PhantomProgram, [](Call& call) {
        // A slot never filled is handed on as an empty program, so a copy never fails half-way.
        const P2_programPtr program = PM::PHANP(call.a, call.b);
        call.program = program ? program : std::make_shared<P2_program>();
    });
    const QString filter = P2_FileTypes::Filter({&P2_FileTypes::P2_ProgramBank(), &P2_FileTypes::RawSysex()});
    PM::setChoosers({[filter](const QString& title, const QString& suggested) {
                         return QFileDialog::getSaveFileName(theWindow, title, suggested, filter);
                     },
                     [filter](const QString& title) {
                         return QFileDialog::getOpenFileName(theWindow, title, QString(), filter);
                     }});
}

PhanSnd::PhanSnd()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint)
{
    setWindowTitle(QStringLiteral("Phantom Program Banks"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PhanBar = new QMenuBar(this);
    layout->setMenuBar(PhanBar);
    content_ = new QWidget(this);
    layout->addWidget(content_);
    content_->installEventFilter(this);
    BuildMenus();

    LPrGrid = new PhanGrid(this);
    LPrGrid->setParent(content_);
    LPrGrid->setGeometry(ListLeft, GridTop, 445, 254);
    pathList = new QTableWidget(content_);
    setUpList(pathList, {QStringLiteral("Bank"), QStringLiteral("File"), QStringLiteral("Path")}, 3);
    pathList->setGeometry(ListLeft, 30, 445, 93);
    pathList->setSelectionMode(QAbstractItemView::SingleSelection);
    pathList->setShowGrid(false);
    pathList->setFocusPolicy(Qt::ClickFocus);
    pathList->setItemDelegate(new PathCellDelegate(pathList));
    Stat = new QLabel(QStringLiteral("-"), content_);
    Stat->setGeometry(234, 3, 219, 20);
    Stat->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    Stat->setTextInteractionFlags(Qt::NoTextInteraction);
    TimerStat.setInterval(1000);
    TimerStat.setSingleShot(true);
    ButAdd = new QPushButton(QStringLiteral("ADD CURRENT PROGRAM"), content_);
    ButAdd->setGeometry(8, 6, 147, 18);
    ButAdd->setFocusPolicy(Qt::NoFocus);
    ButEdit = new QPushButton(QStringLiteral("EDIT"), content_);
    ButEdit->setGeometry(160, 6, 55, 18);
    ButEdit->setToolTip(QStringLiteral("Edit Program from the Bank"));
    ButEdit->setFocusPolicy(Qt::NoFocus);
    setTabOrder(LPrGrid, pathList);

    setMinimumSize(300, 120);
    setMaximumSize(32000, 32000);
    resize(460, 384 + PhanBar->sizeHint().height());

    connect(pathList, &QTableWidget::itemSelectionChanged, this, [this] { pathList_Change(); });
    connect(ButAdd, &QPushButton::clicked, this, [this] { ButAdd_Changed(); });
    connect(ButEdit, &QPushButton::clicked, this, [this] { ButEdit_Changed(); });
    connect(&TimerStat, &QTimer::timeout, this, [this] { Stat->setText(QString()); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { PM::PreSave_Paths(); });
}

PhanSnd::~PhanSnd()
{
    PhantomView::install(nullptr);
    if (theWindow == this)
        theWindow = nullptr;
}

void PhanSnd::Event_Open()
{
    openedInRun = true;
    PhantomView::install(&view_);
    PM::mPhantomBank = -1;
    ResizeMe();
    for (int n = 0; n < PM::Rows; ++n) {
        cell(pathList, n, 0)->setText(QString::number(n + 1) + QLatin1Char('.'));
        cell(LPrGrid, n, 0)->setText(QStringLiteral("S%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        PhanList(0, n);
    }
    PM::PreLoad_Paths();
    pathList->selectRow(0);
    if (PM::mPhantomBank == -1) // the row was already selected: no change event
        PM::ChangePhanBank(0);
}

void PhanSnd::ResizeMe()
{
    const int w = content_->width() - 2 * ListLeft;
    LPrGrid->setGeometry(ListLeft, GridTop, w, std::max(0, content_->height() - GridTop - GridBottomMargin));
    pathList->setGeometry(ListLeft, 30, w, 93);
}

void PhanSnd::PhanList(int bank, int slot)
{
    if (slot < 0 || slot >= PM::Slots)
        return;
    const P2_programPtr program = PM::PHANP(bank, slot);
    const bool usable = program && program->OK();
    cell(LPrGrid, slot, 1)->setText(usable ? QString::fromLatin1(program->Name()) : QString());
    cell(LPrGrid, slot, 2)->setText(usable ? program->Category() : QString());
    cell(LPrGrid, slot, 3);
}

void PhanSnd::ShowPathRow(int row)
{
    if (row < 0 || row >= PM::Rows)
        return;
    const QString path = PM::PathOf(row);
    cell(pathList, row, 1)->setText(path.isEmpty() ? QString() : VUD_FileL_Module::GetFileName(path));
    cell(pathList, row, 2)->setText(path);
}

void PhanSnd::View::ShowSlot(int slot) { w_->PhanList(PM::mPhantomBank, slot); }
void PhanSnd::View::ShowPathRow(int row) { w_->ShowPathRow(row); }

void PhanSnd::View::SelectPathRow(int row)
{
    const QSignalBlocker block(w_->pathList);
    w_->pathList->selectRow(row);
}

void PhanSnd::View::ShowTransmit()
{
    CommandTargets::invoke(CommandTargets::Target::M_TRN);
}

void PhanSnd::pathList_Change()
{
    if (Declarations::GONOT)
        return;
    const QList<QTableWidgetSelectionRange> ranges = pathList->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetItem* number = pathList->item(ranges.first().topRow(), 0);
    if (!number)
        return;
    PM::ChangePhanBank(number->text().chopped(1).toInt() - 1);
}

P2_programPtr PhanSnd::UsableSlot(int slot) const
{
    const P2_programPtr program = PM::PHANP(PM::PhantomBank, slot);
    return program && program->OK() ? program : nullptr;
}

bool PhanSnd::LPrGrid_CellClick(int row, int column, bool contextual)
{
    if (Declarations::GONOT || row < 0 || row >= PM::Slots)
        return false;
    PM::PhantomProg = row;
    if (contextual)
        return true;
    const P2_programPtr program = UsableSlot(row);
    if (!program)
        return false;
    if (column == 2) {
        const int category = ModPop::SetCategory();
        if (category >= 0) {
            program->SetCat(category);
            PhanList(PM::PhantomBank, row);
            PM::PhantomBankChg[std::size_t(PM::PhantomBank)] = true;
        }
    } else if (column == 3) {
        Declarations::GONOT = true;
        TimerStat.start();
        Stat->setText(QStringLiteral("Sent: ") + QString::fromLatin1(program->Name()));
        ZZZZZ::Send_Edit_Program(*program, Declaration_Module::LIVEEDIT);
        Declarations::GONOT = false;
    }
    Key_Piano_Module::Set_Silence();
    return false;
}

void PhanSnd::LPrGrid_DoubleClick()
{
    const QList<QTableWidgetSelectionRange> ranges = LPrGrid->selectedRanges();
    if (ranges.isEmpty())
        return;
    const int row = ranges.first().topRow();
    if (!UsableSlot(row))
        return;
    lastRow = row;
    QTableWidgetItem* name = cell(LPrGrid, row, 1);
    name->setFlags(name->flags() | Qt::ItemIsEditable);
    LPrGrid->editItem(name);
}

void PhanSnd::RenameInPlace(int row, const QString& text)
{
    if (const P2_programPtr program = UsableSlot(row)) {
        program->SetNameA(text);
        // A renamed program is a change the bank file does not hold yet.
        PM::PhantomBankChg[std::size_t(PM::PhantomBank)] = true;
    }
}

void PhanSnd::LPrGrid_LostFocus()
{
    if (QTableWidgetItem* name = LPrGrid->item(lastRow, 1))
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
}

void PhanSnd::ButAdd_Changed()
{
    auto program = std::make_shared<P2_program>();
    program->CopyFrom(Declaration_Module::EVL_EDIT());
    PM::SetPHANP(PM::PhantomBank, PM::PhantomProg, program);
    PhanList(PM::PhantomBank, PM::PhantomProg);
    PM::PhantomBankChg[std::size_t(PM::PhantomBank)] = true;
}

void PhanSnd::ButEdit_Changed()
{
    const P2_programPtr program = UsableSlot(PM::PhantomProg);
    if (!program)
        return;
    Declarations::GONOT = true;
    ZZZZZ::Send_Edit_Program(*program, true);
    Declarations::GONOT = false;
    hide();
    CommandTargets::invoke(CommandTargets::Target::ShowMainWindow);
}

void PhanSnd::keyPressEvent(QKeyEvent* event)
{
    Key_Piano_Module::PlayNoteON(event->text());
    QWidget::keyPressEvent(event);
}

void PhanSnd::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

bool PhanSnd::eventFilter(QObject* watched, QEvent* event)
{
    // The lists follow the area below the menu bar.
    if (watched == content_ && event->type() == QEvent::Resize)
        ResizeMe();
    return QWidget::eventFilter(watched, event);
}

void PhanSnd::closeEvent(QCloseEvent* event)
{
    // The banks and lists live until quit: closing only hides the window.
    event->ignore();
    hide();
}

void PhanSnd::paintEvent(QPaintEvent* event)
{
    (void)event;
    if (Additions_Module::darkMode())
        return;
    QPainter p(this);
    p.fillRect(rect(), QColor(QRgb(0x0B0B0B)));
}
