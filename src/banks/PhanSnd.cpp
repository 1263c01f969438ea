/*
 * Builds and drives the phantom program banks window: a list of bank files above a grid of the
 * chosen bank's slots, plus buttons that add the current edit buffer and edit a slot. The window
 * reads and changes phantom data only through PhantomBanks, which calls back through the nested
 * View once Event_Open has registered it; the destructor withdraws the View if it is still
 * registered. Grid clicks set the current slot, set its category (column 2) or send it (column 3),
 * and each change to a program marks its bank in PhantomBankChg. registerCommand puts the window
 * and a per-slot program lookup into the command registry.
 */
#include "banks/PhanSnd.h"

#include "files/QuitSaves.h"
#include "controls/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "commands/CommandRegistry.h"
#include "commands/ModPop.h"
#include "files/VUD_FileL_Module.h"
#include "midi/Declarations.h"
#include "midi/MidiSession.h"
#include "midisetup/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/ZZZZZ_programs.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int ListLeft = 8;
constexpr int GridTop = 124;
constexpr int GridBottomMargin = 16;

// Dark path-list cells with white text (light appearance only).
class PathCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        // In the dark appearance the cells keep the style's own painting.
        if (!Additions_Module::darkMode()) {
            painter->fillRect(option.rect, QColor(QRgb(0x242424)));
            opt.palette.setColor(QPalette::Text, Qt::white);
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }
};

} // namespace

// --- the window ---

void PhanSnd::showWindow(PhantomBanks& phantoms, Generator& generator, EditSession& session,
                         CommandRegistry& commands, platform::UserNotice& notices, QuitSaveList& quitSaves)
{
    showInstance(phantoms, generator, session, commands, notices, quitSaves);
}

void PhanSnd::registerCommand(PhantomBanks& phantoms, Generator& generator, EditSession& session,
                              CommandRegistry& commands, platform::UserNotice& notices, QuitSaveList& quitSaves)
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    // The handlers keep references to every object passed in, so those objects have to outlive the
    // registry's use of the handlers.
    commands.setHandler(Target::PhantomBanks,
                        [&phantoms, &generator, &session, &commands, &notices, &quitSaves](Call&) {
                            showWindow(phantoms, generator, session, commands, notices, quitSaves);
                        });
    commands.setHandler(Target::PhantomProgram, [&phantoms](Call& call) {
        // A slot never filled is handed on as an empty program, so a copy never fails half-way.
        const P2_programPtr program = phantoms.PHANP(call.a, call.b);
        call.program = program ? program : std::make_shared<P2_program>();
    });
}

PhanSnd::PhanSnd(PhantomBanks& phantoms, Generator& generator, EditSession& session, CommandRegistry& commands,
                 platform::UserNotice& notices, QuitSaveList& quitSaves)
    : ProgramListWindow(QColor(QRgb(0x0B0B0B)), phantoms.midi()), phantoms_(phantoms), generator_(generator), session_(session),
      commands_(commands), notices_(notices), quitSaves_(quitSaves)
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

    // The context-menu callback pops up ContextMenuItems at the click point and passes the chosen
    // item to ContextMenuAction.
    LPrGrid = new ProgramListGrid(
        content_, midi(),
        {[this](int row, int column, bool contextual) { return LPrGrid_CellClick(row, column, contextual); },
         [this] { LPrGrid_DoubleClick(); },
         [this](const QPoint& at) { ContextMenuAction(commands_.menuPresenter().popUp(ContextMenuItems(), at)); },
         [this] { LPrGrid_LostFocus(); }, [this](int row, const QString& text) { RenameInPlace(row, text); }, {}});
    LPrGrid->setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    LPrGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LPrGrid->setRowCount(PhantomBanks::Rows);
    LPrGrid->setGeometry(ListLeft, GridTop, 445, 254);
    pathList = new QTableWidget(content_);
    setUpProgramList(pathList, {QStringLiteral("Bank"), QStringLiteral("File"), QStringLiteral("Path")});
    pathList->setRowCount(PhantomBanks::Rows);
    pathList->setGeometry(ListLeft, 30, 445, 93);
    pathList->setSelectionMode(QAbstractItemView::SingleSelection);
    pathList->setShowGrid(false);
    pathList->setFocusPolicy(Qt::ClickFocus);
    pathList->setItemDelegate(new PathCellDelegate(pathList));
    Stat = new QLabel(QStringLiteral("-"), content_);
    Stat->setGeometry(234, 3, 219, 20);
    Stat->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    Stat->setTextInteractionFlags(Qt::NoTextInteraction);
    // The status label clears one second after the last send. Because the timer is single-shot and
    // start() restarts it, quick repeated sends keep the text showing.
    TimerStat.setInterval(1000);
    TimerStat.setSingleShot(true);
    ButAdd = new QPushButton(QStringLiteral("ADD CURRENT PROGRAM"), content_);
    ButAdd->setGeometry(8, 6, 147, 18);
    ButAdd->setFocusPolicy(Qt::NoFocus);
    ButEdit = new QPushButton(QStringLiteral("EDIT"), content_);
    ButEdit->setGeometry(160, 6, 55, 18);
    ButEdit->setToolTip(QStringLiteral("Edit Program from the Bank"));
    ButEdit->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {ButAdd, ButEdit}) // the caption of the compact picture keys
        b->setFont(PanelLook::font(QStringLiteral("Arial"), 11));
    setTabOrder(LPrGrid, pathList);

    setMinimumSize(300, 120);
    setMaximumSize(32000, 32000);
    // The height is the 384 px window body plus whatever height the menu bar asks for.
    resize(460, 384 + PhanBar->sizeHint().height());

    connect(pathList, &QTableWidget::itemSelectionChanged, this, [this] { pathList_Change(); });
    connect(ButAdd, &QPushButton::clicked, this, [this] { ButAdd_Changed(); });
    connect(ButEdit, &QPushButton::clicked, this, [this] { ButEdit_Changed(); });
    connect(&TimerStat, &QTimer::timeout, this, [this] { Stat->setText(QString()); });
}

PhanSnd::~PhanSnd()
{
    if (&phantoms_.view() == &view_)
        phantoms_.setView(nullptr);
}

void PhanSnd::Event_Open()
{
    phantoms_.setView(&view_);
    // Setting -1 first lets the check after selectRow tell whether the selection change has
    // already chosen a bank.
    phantoms_.mPhantomBank = -1;
    ResizeMe();
    for (int n = 0; n < PhantomBanks::Rows; ++n) {
        programListCell(pathList, n, 0)->setText(QString::number(n + 1) + QLatin1Char('.'));
        // Slot labels are zero-padded to two digits, so row 0 reads S01 and row 9 reads S10.
        programListCell(LPrGrid, n, 0)->setText(QStringLiteral("S%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        // Each row is first filled from bank 0, until ChangePhanBank picks the bank to show.
        PhanList(0, n);
    }
    phantoms_.PreLoad_Paths();
    // Read once the window first opens, the list of bank files is written back at quit.
    quitSaves_.add(QString::fromLatin1(PhantomBanks::PathListFileName),
                     [&phantoms = phantoms_](QString* error) { return phantoms.PreSave_Paths(error); });
    pathList->selectRow(0);
    if (phantoms_.mPhantomBank == -1) // the row was already selected: no change event
        phantoms_.ChangePhanBank(0);
}

void PhanSnd::ResizeMe()
{
    const int w = content_->width() - 2 * ListLeft;
    // Both lists span the content width less 8 px on each side. The grid takes the height below
    // 124 px less a 16 px margin and never goes below zero; for example, a 400 px tall area gives
    // a 260 px grid.
    LPrGrid->setGeometry(ListLeft, GridTop, w, std::max(0, content_->height() - GridTop - GridBottomMargin));
    pathList->setGeometry(ListLeft, 30, w, 93);
}

void PhanSnd::PhanList(int bank, int slot)
{
    // Slots outside the bank are ignored.
    if (slot < 0 || slot >= PhantomBanks::Slots)
        return;
    const P2_programPtr program = phantoms_.PHANP(bank, slot);
    const bool usable = program && program->OK();
    programListCell(LPrGrid, slot, 1)->setText(usable ? QString::fromLatin1(program->Name()) : QString());
    programListCell(LPrGrid, slot, 2)->setText(usable ? program->Category(session_.categoryNames()) : QString());
    // Column 3 is only fetched through programListCell and is given no text.
    programListCell(LPrGrid, slot, 3);
}

void PhanSnd::ShowPathRow(int row)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return;
    const QString path = phantoms_.PathOf(row);
    // An empty path leaves the file-name cell blank instead of deriving a name from it.
    programListCell(pathList, row, 1)->setText(path.isEmpty() ? QString() : VUD_FileL_Module::GetFileName(path));
    programListCell(pathList, row, 2)->setText(path);
}

void PhanSnd::View::ShowSlot(int slot) { w_->PhanList(w_->phantoms_.mPhantomBank, slot); }
void PhanSnd::View::ShowPathRow(int row) { w_->ShowPathRow(row); }

void PhanSnd::View::SelectPathRow(int row)
{
    // Signals are blocked so that a selection made from PhantomBanks does not reach
    // pathList_Change and select the bank a second time.
    const QSignalBlocker block(w_->pathList);
    w_->pathList->selectRow(row);
}

void PhanSnd::View::ShowTransmit(std::function<void(bool sent)> whenDone)
{
    CommandTargets::Call call;
    call.whenDone = std::move(whenDone);
    // Without a transmit window nothing is sent, and the dump is not waited for.
    if (!w_->commands_.invoke(CommandTargets::Target::M_TRN, call) && call.whenDone)
        call.whenDone(false);
}

void PhanSnd::pathList_Change()
{
    // Selection changes are ignored while the session is applying, the same state
    // LPrGrid_CellClick checks.
    if (session_.applying())
        return;
    const QList<QTableWidgetSelectionRange> ranges = pathList->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetItem* number = pathList->item(ranges.first().topRow(), 0);
    if (!number)
        return;
    // The bank number is read from the row's first-column label, which Event_Open wrote as "n.".
    // For example, "3." loses its dot, reads as 3 and selects bank 2.
    phantoms_.ChangePhanBank(number->text().chopped(1).toInt() - 1);
}

P2_programPtr PhanSnd::UsableSlot(int slot) const
{
    const P2_programPtr program = phantoms_.PHANP(phantoms_.PhantomBank, slot);
    return program && program->OK() ? program : nullptr;
}

bool PhanSnd::LPrGrid_CellClick(int row, int column, bool contextual)
{
    if (session_.applying() || row < 0 || row >= PhantomBanks::Slots)
        return false;
    // The clicked row becomes the current slot even for a context click or an empty slot, so the
    // context menu and ButAdd act on that row.
    phantoms_.PhantomProg = row;
    if (contextual)
        return true;
    const P2_programPtr program = UsableSlot(row);
    if (!program)
        return false;
    if (column == 2) {
        // A negative result means no category was chosen, and nothing changes.
        const int category = ModPop::SetCategory(commands_.menuPresenter(), session_);
        if (category >= 0) {
            program->SetCat(category);
            PhanList(phantoms_.PhantomBank, row);
            phantoms_.PhantomBankChg[std::size_t(phantoms_.PhantomBank)] = true;
        }
    } else if (column == 3) {
        // The Applying guard lasts to the end of this branch, and while it holds, the window's own
        // cell-click and path-list handlers return early.
        const EditSession::Applying quiet(session_, Origin::Stored);
        TimerStat.start();
        Stat->setText(QStringLiteral("Sent: ") + QString::fromLatin1(program->Name()));
        // Column 3 sends with the session's live-edit flag, whereas the EDIT button always passes
        // true.
        ZZZZZ::Send_Edit_Program(session_, *program, session_.flags().liveEdit);
    }
    // Every click that reaches this point silences the piano, whatever column it was on.
    Key_Piano_Module::Set_Silence(midi());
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
    // lastRow remembers the row so that LPrGrid_LostFocus can make its name read-only again.
    lastRow = row;
    QTableWidgetItem* name = programListCell(LPrGrid, row, 1);
    name->setFlags(name->flags() | Qt::ItemIsEditable);
    LPrGrid->editItem(name);
}

void PhanSnd::RenameInPlace(int row, const QString& text)
{
    if (const P2_programPtr program = UsableSlot(row)) {
        program->SetNameA(text);
        // A renamed program is a change the bank file does not hold yet.
        phantoms_.PhantomBankChg[std::size_t(phantoms_.PhantomBank)] = true;
    }
}

void PhanSnd::LPrGrid_LostFocus()
{
    if (QTableWidgetItem* name = LPrGrid->item(lastRow, 1))
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
}

void PhanSnd::ButAdd_Changed()
{
    // A new program is filled from the edit buffer and stored in the current bank and slot,
    // replacing what was there. The row is then redrawn and the bank marked changed.
    auto program = std::make_shared<P2_program>();
    program->CopyFrom(session_.buffer());
    phantoms_.SetPHANP(phantoms_.PhantomBank, phantoms_.PhantomProg, program);
    PhanList(phantoms_.PhantomBank, phantoms_.PhantomProg);
    phantoms_.PhantomBankChg[std::size_t(phantoms_.PhantomBank)] = true;
}

void PhanSnd::ButEdit_Changed()
{
    const P2_programPtr program = UsableSlot(phantoms_.PhantomProg);
    if (!program)
        return;
    {
        const EditSession::Applying quiet(session_, Origin::Stored);
        // The inner scope ends the Applying guard before the window hides and the main window is
        // asked to show.
        ZZZZZ::Send_Edit_Program(session_, *program, true);
    }
    hide();
    commands_.invoke(CommandTargets::Target::ShowMainWindow);
}

bool PhanSnd::eventFilter(QObject* watched, QEvent* event)
{
    // The lists follow the area below the menu bar.
    if (watched == content_ && event->type() == QEvent::Resize)
        ResizeMe();
    // The event is always passed on to the base filter, so content_ still receives its resize
    // normally.
    return QWidget::eventFilter(watched, event);
}
