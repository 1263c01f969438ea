#include "banks/ui/PhantomBankWindow.h"

#include "files/QuitSaves.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "files/DataFiles.h"
#include "midi/ControllerNames.h"
#include "midi/MidiSession.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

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
constexpr QLatin1String MissingFileMark("File missing: ");

// Dark path-list cells with white text (light appearance only).
class PathCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        if (!DrawHelpers::darkMode()) {
            painter->fillRect(option.rect, QColor(QRgb(0x242424)));
            opt.palette.setColor(QPalette::Text, Qt::white);
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }
};

} // namespace

// --- the window ---

void PhantomBankWindow::registerCommand(OwnedWindow<PhantomBankWindow>& window, PhantomBanks& phantoms,
                                        CommandRegistry& commands)
{
    commands.phantomBanks.setHandler([&window] { window.showInstance(); });
    commands.phantomProgram.setHandler([&phantoms](int row, int slot) {
        // A slot never filled is handed on as an empty program, so a copy never fails half-way.
        const ProgramPtr program = phantoms.programAt(row, slot);
        return program ? program : std::make_shared<Program>();
    });
}

PhantomBankWindow::PhantomBankWindow(PhantomBanks& phantoms, Generator& generator, EditSession& session, CommandRegistry& commands,
                 platform::UserNotice& notices, QuitSaveList& quitSaves)
    : ProgramListWindow(QColor(QRgb(0x0B0B0B)), phantoms.midi()), phantoms_(phantoms), generator_(generator), session_(session),
      commands_(commands), notices_(notices), quitSaves_(quitSaves)
{
    setWindowTitle(QStringLiteral("Phantom Program Banks"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    content_ = new QWidget(this);
    layout->addWidget(content_);
    content_->installEventFilter(this);
    buildMenus();

    programGrid = new ProgramListGrid(
        content_, midi(),
        {[this](int row, int column, bool contextual) { return programCellPressed(row, column, contextual); },
         [this] { programDoubleClicked(); },
         [this](const QPoint& at) { contextMenuChosen(commands_.menuPresenter().popUp(contextMenuItems(), at)); },
         [this] { programGridLostFocus(); }, [this](int row, const QString& text) { renameInPlace(row, text); }, {}});
    programGrid->setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    programGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    programGrid->setRowCount(PhantomBanks::Rows);
    programGrid->setGeometry(ListLeft, GridTop, 445, 254);
    pathList = new QTableWidget(content_);
    setUpProgramList(pathList, {QStringLiteral("Bank"), QStringLiteral("File"), QStringLiteral("Path")});
    pathList->setRowCount(PhantomBanks::Rows);
    pathList->setGeometry(ListLeft, 30, 445, 93);
    pathList->setSelectionMode(QAbstractItemView::SingleSelection);
    pathList->setShowGrid(false);
    pathList->setFocusPolicy(Qt::ClickFocus);
    pathList->setItemDelegate(new PathCellDelegate(pathList));
    statusLabel = new QLabel(QStringLiteral("-"), content_);
    statusLabel->setGeometry(234, 3, 219, 20);
    statusLabel->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    statusLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    statusTimer.setInterval(1000);
    statusTimer.setSingleShot(true);
    addButton = new QPushButton(QStringLiteral("ADD CURRENT PROGRAM"), content_);
    addButton->setGeometry(8, 6, 147, 18);
    addButton->setFocusPolicy(Qt::NoFocus);
    editButton = new QPushButton(QStringLiteral("EDIT"), content_);
    editButton->setGeometry(160, 6, 55, 18);
    editButton->setToolTip(QStringLiteral("Edit Program from the Bank"));
    editButton->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {addButton, editButton}) // the caption of the compact picture keys
        b->setFont(PanelLook::font(QStringLiteral("Arial"), 11));
    setTabOrder(programGrid, pathList);

    setMinimumSize(300, 120);
    setMaximumSize(32000, 32000);
    resize(460, 384 + menuBar->sizeHint().height());

    connect(pathList, &QTableWidget::itemSelectionChanged, this, [this] { pathRowChanged(); });
    connect(addButton, &QPushButton::clicked, this, [this] { addPressed(); });
    connect(editButton, &QPushButton::clicked, this, [this] { editPressed(); });
    connect(&statusTimer, &QTimer::timeout, this, [this] { statusLabel->setText(QString()); });
}

PhantomBankWindow::~PhantomBankWindow()
{
    programGrid->dropHandlers();
    if (&phantoms_.view() == &view_)
        phantoms_.setView(nullptr);
}

void PhantomBankWindow::opened()
{
    phantoms_.setView(&view_);
    phantoms_.shownRow = -1;
    layOut();
    for (int n = 0; n < PhantomBanks::Rows; ++n) {
        programListCell(pathList, n, 0)->setText(QString::number(n + 1) + QLatin1Char('.'));
        programListCell(programGrid, n, 0)->setText(QStringLiteral("S%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        showSlotRow(0, n);
    }
    phantoms_.loadPathList();
    // Read once the window first opens, the list of bank files is written back at quit.
    quitSaves_.add(QString::fromLatin1(PhantomBanks::PathListFileName),
                     [&phantoms = phantoms_](QString* error) { return phantoms.savePathList(error); });
    pathList->selectRow(0);
    if (phantoms_.shownRow == -1) // the row was already selected: no change event
        phantoms_.switchToRow(0);
}

void PhantomBankWindow::layOut()
{
    const int w = content_->width() - 2 * ListLeft;
    programGrid->setGeometry(ListLeft, GridTop, w, std::max(0, content_->height() - GridTop - GridBottomMargin));
    pathList->setGeometry(ListLeft, 30, w, 93);
}

void PhantomBankWindow::showSlotRow(int bank, int slot)
{
    if (slot < 0 || slot >= PhantomBanks::Slots)
        return;
    const ProgramPtr program = phantoms_.programAt(bank, slot);
    const bool usable = program && program->isUsable();
    programListCell(programGrid, slot, 1)->setText(usable ? QString::fromLatin1(program->nameBytes()) : QString());
    programListCell(programGrid, slot, 2)->setText(usable ? program->categoryName(session_.categoryNames()) : QString());
    programListCell(programGrid, slot, 3);
}

void PhantomBankWindow::showPathRow(int row)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return;
    const QString path = phantoms_.pathOf(row);
    programListCell(pathList, row, 1)->setText(path.isEmpty() ? QString() : DataFiles::bankDisplayName(path));
    // A bank whose file could not be read stays listed, and says so before its path.
    programListCell(pathList, row, 2)->setText(phantoms_.fileMissing(row) ? MissingFileMark + path : path);
}

void PhantomBankWindow::View::showSlot(int slot) { w_->showSlotRow(w_->phantoms_.shownRow, slot); }
void PhantomBankWindow::View::showPathRow(int row) { w_->showPathRow(row); }

void PhantomBankWindow::View::selectPathRow(int row)
{
    const QSignalBlocker block(w_->pathList);
    w_->pathList->selectRow(row);
}

void PhantomBankWindow::View::showTransmit(std::function<void(bool sent)> whenDone)
{
    // Without a transmit window nothing is sent, and the dump is not waited for.
    if (!w_->commands_.transmitWindow(whenDone) && whenDone)
        whenDone(false);
}

void PhantomBankWindow::pathRowChanged()
{
    if (session_.applying())
        return;
    const QList<QTableWidgetSelectionRange> ranges = pathList->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetItem* number = pathList->item(ranges.first().topRow(), 0);
    if (!number)
        return;
    phantoms_.switchToRow(number->text().chopped(1).toInt() - 1);
}

ProgramPtr PhantomBankWindow::usableSlot(int slot) const
{
    const ProgramPtr program = phantoms_.programAt(phantoms_.selectedRow, slot);
    return program && program->isUsable() ? program : nullptr;
}

bool PhantomBankWindow::programCellPressed(int row, int column, bool contextual)
{
    if (session_.applying() || row < 0 || row >= PhantomBanks::Slots)
        return false;
    phantoms_.selectedSlot = row;
    if (contextual)
        return true;
    const ProgramPtr program = usableSlot(row);
    if (!program)
        return false;
    if (column == 2) {
        const int category = ProgramCommands::popUpCategoryMenu(commands_.menuPresenter(), session_);
        if (category >= 0) {
            program->setCategory(category);
            showSlotRow(phantoms_.selectedRow, row);
            phantoms_.rowChanged[std::size_t(phantoms_.selectedRow)] = true;
        }
    } else if (column == 3) {
        const EditSession::Applying quiet(session_, Origin::Stored);
        statusTimer.start();
        statusLabel->setText(QStringLiteral("Sent: ") + QString::fromLatin1(program->nameBytes()));
        ProgramTransfer::sendToEditBuffer(session_, *program, session_.flags().liveEdit());
    }
    ComputerKeyPiano::silenceAll(midi());
    return false;
}

void PhantomBankWindow::programDoubleClicked()
{
    const QList<QTableWidgetSelectionRange> ranges = programGrid->selectedRanges();
    if (ranges.isEmpty())
        return;
    const int row = ranges.first().topRow();
    if (!usableSlot(row))
        return;
    lastRow = row;
    QTableWidgetItem* name = programListCell(programGrid, row, 1);
    name->setFlags(name->flags() | Qt::ItemIsEditable);
    programGrid->editItem(name);
}

void PhantomBankWindow::renameInPlace(int row, const QString& text)
{
    if (const ProgramPtr program = usableSlot(row)) {
        program->setName(text);
        // A renamed program is a change the bank file does not hold yet.
        phantoms_.rowChanged[std::size_t(phantoms_.selectedRow)] = true;
    }
}

void PhantomBankWindow::programGridLostFocus()
{
    if (QTableWidgetItem* name = programGrid->item(lastRow, 1))
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
}

void PhantomBankWindow::addPressed()
{
    auto program = std::make_shared<Program>();
    program->copyFrom(session_.buffer());
    phantoms_.setProgram(phantoms_.selectedRow, phantoms_.selectedSlot, program);
    showSlotRow(phantoms_.selectedRow, phantoms_.selectedSlot);
    phantoms_.rowChanged[std::size_t(phantoms_.selectedRow)] = true;
}

void PhantomBankWindow::editPressed()
{
    const ProgramPtr program = usableSlot(phantoms_.selectedSlot);
    if (!program)
        return;
    {
        const EditSession::Applying quiet(session_, Origin::Stored);
        ProgramTransfer::sendToEditBuffer(session_, *program, true);
    }
    hide();
    commands_.showMainWindow();
}

bool PhantomBankWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The lists follow the area below the menu bar.
    if (watched == content_ && event->type() == QEvent::Resize)
        layOut();
    return QWidget::eventFilter(watched, event);
}
