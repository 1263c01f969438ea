/*
 * Builds and drives the phantom-bank window, with a path list of bank files above a grid of the
 * shown bank's program slots and the add and edit buttons. registerCommand wires the show command
 * and the phantom program source, the constructor lays out the widgets, and opened runs once
 * through openOnce to attach the nested View, label the rows, load the path list and register its
 * save at quit. The phantom banks call back through View to redraw slot and path rows, to select a
 * path row without a switch and to show the transmit window. The list handlers do nothing while
 * session().applying() holds, and each edit marks the selected bank changed with setChanged.
 */
#include "banks/ui/PhantomBankWindow.h"

#include "banks/ui/ListPianoKeys.h"
#include "files/QuitSaves.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/ui/PictureButton.h"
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
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Left inset shared by both lists; layOut keeps the same inset on the right by taking 2 * ListLeft
// off the width.
constexpr int ListLeft = 8;
// Top edge of the program grid, just below the path list, which is 93 tall from y 30.
constexpr int GridTop = 124;
constexpr int GridBottomMargin = 16;
// Put before the path in the Path column when the bank file is flagged missing.
constexpr QLatin1String MissingFileMark("File missing: ");

// Dark path-list cells with white text (light appearance only), and a thin solid line under
// every row.
class PathCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Works on a copy of the option so the white text colour stays in this cell's paint. The row
    // line is drawn after the base paint so it lies over the cell, in both appearances.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        if (!DrawHelpers::darkMode()) {
            painter->fillRect(option.rect, QColor(QRgb(0x242424)));
            opt.palette.setColor(QPalette::Text, Qt::white);
        }
        QStyledItemDelegate::paint(painter, opt, index);
        drawRowLine(*painter, option);
    }
};

// Fixed-geometry TallKey button owned by its Qt parent, so it needs no delete.
PictureButton* makeButton(QWidget* parent, const QString& caption, const QRect& at)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(at);
    b->setUp(caption, PictureButton::Face::TallKey);
    return b;
}

} // namespace

// --- the window ---

void PhantomBankWindow::registerCommand(OwnedWindow<PhantomBankWindow>& window, PhantomBanks& phantoms,
                                        CommandRegistry& commands)
{
    // Both handlers keep references, so window and phantoms must outlive the registry's use of
    // them.
    commands.phantomBanks.setHandler([&window] { window.showInstance(); });
    commands.phantomProgram.setHandler([&phantoms](int row, int slot) {
        // A slot never filled is handed on as an empty program, so a copy never fails half-way.
        const ProgramPtr program = phantoms.programAt(row, slot);
        return program ? program : std::make_shared<Program>();
    });
}

// The dark colour goes to ProgramListWindow. The geometries set here are placeholders: layOut
// replaces them when the window opens and on each resize of content_.
PhantomBankWindow::PhantomBankWindow(PhantomBanks& phantoms, Generator& generator, EditSession& session, CommandRegistry& commands,
                 platform::UserNotice& notices, QuitSaveList& quitSaves)
    : ProgramListWindow(QColor(QRgb(0x0B0B0B)), phantoms.midi(), session, commands), phantoms_(phantoms),
      generator_(generator), notices_(notices), quitSaves_(quitSaves)
{
    setWindowTitle(QStringLiteral("Phantom Program Banks"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    content_ = new QWidget(this);
    layout->addWidget(content_);
    // content_ is watched so that its resizes reach eventFilter and re-run layOut.
    content_->installEventFilter(this);
    buildMenus();

    // The handlers are press, double-click, context menu, focus loss and in-place rename, and the
    // last slot is left empty. Each captures this, which is why the destructor drops them.
    programGrid_ = new ProgramListGrid(
        content_, midi(),
        {[this](int row, int column, bool contextual) { return programCellPressed(row, column, contextual); },
         [this] { programDoubleClicked(); },
         [this](const QPoint& at) { showContextMenu(at); },
         [this] { programGridLostFocus(); }, [this](int row, const QString& text) { renameInPlace(row, text); }, {}});
    programGrid_->setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    programGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    programGrid_->setRowCount(PhantomBanks::Rows);
    programGrid_->setGeometry(ListLeft, GridTop, 445, 254);
    pathList_ = new QTableWidget(content_);
    setUpProgramList(pathList_, {QStringLiteral("Bank"), QStringLiteral("File"), QStringLiteral("Path")});
    pathList_->setRowCount(PhantomBanks::Rows);
    pathList_->setGeometry(ListLeft, 30, 445, 93);
    pathList_->setSelectionMode(QAbstractItemView::SingleSelection);
    pathList_->setShowGrid(false);
    pathList_->setFocusPolicy(Qt::ClickFocus);
    pathList_->setItemDelegate(new PathCellDelegate(pathList_));
    ListPianoKeys::install(pathList_, midi());
    makeStatusLabel(content_, QRect(234, 3, 219, 20))->setFont(PanelLook::font(QStringLiteral("System"), 11));
    addButton_ = makeButton(content_, QStringLiteral("ADD CURRENT PROGRAM"), QRect(8, 6, 147, 18));
    editButton_ = makeButton(content_, QStringLiteral("EDIT"), QRect(160, 6, 55, 18));
    editButton_->setToolTip(QStringLiteral("Edit Program from the Bank"));
    setTabOrder(programGrid_, pathList_);

    setMinimumSize(300, 120);
    setMaximumSize(32000, 32000);
    // The menu bar's height is added so the area below it is 384 tall, the height the fixed
    // geometries were laid out for.
    resize(460, 384 + menuBar_->sizeHint().height());

    // A selection change in the path list switches the bank shown, unless View::selectPathRow
    // blocks the signal.
    connect(pathList_, &QTableWidget::itemSelectionChanged, this, [this] { pathRowChanged(); });
    connect(addButton_, &PictureButton::changed, this, [this] { addPressed(); });
    connect(editButton_, &PictureButton::changed, this, [this] { editPressed(); });
}

// The grid's callbacks are dropped first because they capture this. The view is cleared only while
// it is still this window's, so another registered view is left in place.
PhantomBankWindow::~PhantomBankWindow()
{
    programGrid_->dropHandlers();
    if (&phantoms_.view() == &view_)
        phantoms_.setView(nullptr);
}

// The order matters. setView comes first so the phantom banks' redraws reach this window, and
// forgetShownRow makes shownRow() -1 so the check at the end can tell whether selecting row 0
// caused a switch. Grid labels are zero-padded: n = 5 gives "S06".
void PhantomBankWindow::opened()
{
    phantoms_.setView(&view_);
    phantoms_.forgetShownRow();
    layOut();
    for (int n = 0; n < PhantomBanks::Rows; ++n) {
        programListCell(pathList_, n, 0)->setText(PhantomBanks::rowNumber(n));
        programListCell(programGrid_, n, 0)->setText(QStringLiteral("S%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        showSlotRow(0, n);
    }
    // The path list is read only after the rows are labelled, so the per-row redraws it causes
    // land on existing cells.
    phantoms_.loadPathList();
    // Read once the window first opens, the list of bank files is written back at quit.
    quitSaves_.add(QString::fromLatin1(PhantomBanks::PathListFileName),
                     [&phantoms = phantoms_](QString* error) { return phantoms.savePathList(error); });
    pathList_->selectRow(0);
    if (phantoms_.shownRow() == -1) // the row was already selected: no change event
        phantoms_.switchToRow(0);
}

// Both lists span the content width less the insets, and the grid takes the rest of the height
// down to the bottom margin, clamped at 0. Example: content 460 by 384 gives width 444 and grid
// height 384 - 124 - 16 = 244.
void PhantomBankWindow::layOut()
{
    const int w = content_->width() - 2 * ListLeft;
    programGrid_->setGeometry(ListLeft, GridTop, w, std::max(0, content_->height() - GridTop - GridBottomMargin));
    pathList_->setGeometry(ListLeft, 30, w, 93);
}

// Slots outside 0..Slots-1 are ignored. Name and category are blanked rather than left stale when
// the slot is empty or unusable.
void PhantomBankWindow::showSlotRow(int bank, int slot)
{
    if (slot < 0 || slot >= PhantomBanks::Slots)
        return;
    const ProgramPtr program = phantoms_.programAt(bank, slot);
    const bool usable = program && program->isUsable();
    // The name is read as Latin-1 bytes.
    programListCell(programGrid_, slot, 1)->setText(usable ? QString::fromLatin1(program->nameBytes()) : QString());
    programListCell(programGrid_, slot, 2)->setText(usable ? program->categoryName(session().categoryNames()) : QString());
    programListCell(programGrid_, slot, 3);
}

// Out-of-range rows are ignored. An empty path leaves both the File and Path columns blank, with
// no missing mark.
void PhantomBankWindow::showPathRow(int row)
{
    if (row < 0 || row >= PhantomBanks::Rows)
        return;
    const QString path = phantoms_.pathOf(row);
    programListCell(pathList_, row, 1)->setText(path.isEmpty() ? QString() : DataFiles::bankDisplayName(path));
    // A bank whose file could not be read stays listed, and says so before its path.
    programListCell(pathList_, row, 2)->setText(phantoms_.fileMissing(row) ? MissingFileMark + path : path);
}

// Slots are always redrawn from the bank on show, whatever bank the caller changed.
void PhantomBankWindow::View::showSlot(int slot) { w_->showSlotRow(w_->phantoms_.shownRow(), slot); }
void PhantomBankWindow::View::showPathRow(int row) { w_->showPathRow(row); }

// The signal is blocked so this selection does not reach pathRowChanged and switch the bank a
// second time.
void PhantomBankWindow::View::selectPathRow(int row)
{
    const QSignalBlocker block(w_->pathList_);
    w_->pathList_->selectRow(row);
}

void PhantomBankWindow::View::showTransmit(std::function<void(bool sent)> whenDone)
{
    // Without a transmit window nothing is sent, and the dump is not waited for.
    if (!w_->commands().transmitWindow(whenDone) && whenDone)
        whenDone(false);
}

// The bank to show comes from the label in column 0, not from the table row index. Its last
// character is dropped, the rest is parsed and the number is made zero-based. Text that does not
// parse reads as 0, giving row -1.
void PhantomBankWindow::pathRowChanged()
{
    if (session().applying())
        return;
    const QList<QTableWidgetSelectionRange> ranges = pathList_->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetItem* number = pathList_->item(ranges.first().topRow(), 0);
    if (!number)
        return;
    phantoms_.switchToRow(number->text().chopped(1).toInt() - 1);
}

// Looks in the selected bank, not the shown one. Returns null for an empty or unusable slot, so
// callers need only a null check.
ProgramPtr PhantomBankWindow::usableSlot(int slot) const
{
    const ProgramPtr program = phantoms_.programAt(phantoms_.selectedRow(), slot);
    return program && program->isUsable() ? program : nullptr;
}

// Returns false when ignored and false after a plain press, true only for a contextual press on a
// valid row. A plain press on a usable program redraws the row and marks the bank changed only
// when pressOnProgram reports that it acted.
bool PhantomBankWindow::programCellPressed(int row, int column, bool contextual)
{
    if (session().applying() || row < 0 || row >= PhantomBanks::Slots)
        return false;
    phantoms_.selectSlot(row);
    if (contextual)
        return true;
    const ProgramPtr program = usableSlot(row);
    if (program && pressOnProgram(*program, column)) {
        showSlotRow(phantoms_.selectedRow(), row);
        phantoms_.setChanged(phantoms_.selectedRow());
    }
    return false;
}

// Only the top row of the first selected range is made editable, and only when it holds a usable
// program. editedRow_ records it so programGridLostFocus can take the flag back.
void PhantomBankWindow::programDoubleClicked()
{
    const QList<QTableWidgetSelectionRange> ranges = programGrid_->selectedRanges();
    if (ranges.isEmpty())
        return;
    const int row = ranges.first().topRow();
    if (!usableSlot(row))
        return;
    editedRow_ = row;
    QTableWidgetItem* name = programListCell(programGrid_, row, 1);
    name->setFlags(name->flags() | Qt::ItemIsEditable);
    programGrid_->editItem(name);
}

// Runs on each keystroke, so the bank is marked changed as soon as typing starts.
void PhantomBankWindow::renameInPlace(int row, const QString& text)
{
    if (const ProgramPtr program = usableSlot(row)) {
        program->setName(text);
        // A renamed program is a change the bank file does not hold yet.
        phantoms_.setChanged(phantoms_.selectedRow());
    }
}

// Removes the editable flag from the last row opened for editing, so a later single click cannot
// start an edit.
void PhantomBankWindow::programGridLostFocus()
{
    if (QTableWidgetItem* name = programGrid_->item(editedRow_, 1))
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
}

// Asks only when the selected slot already holds a usable program. The slot gets a fresh Program
// filled from the edit buffer rather than the buffer itself.
void PhantomBankWindow::addPressed()
{
    if (!mayReplace(phantoms_.selectedSlot(), phantoms_.selectedSlot()))
        return;
    auto program = std::make_shared<Program>();
    program->copyFrom(session().buffer());
    phantoms_.setProgram(phantoms_.selectedRow(), phantoms_.selectedSlot(), program);
    showSlotRow(phantoms_.selectedRow(), phantoms_.selectedSlot());
    phantoms_.setChanged(phantoms_.selectedRow());
}

// The Applying guard is scoped to the send alone, so the window's handlers ignore the changes the
// send causes, and it ends before the window hides and the main window shows.
void PhantomBankWindow::editPressed()
{
    const ProgramPtr program = usableSlot(phantoms_.selectedSlot());
    if (!program)
        return;
    {
        const EditSession::Applying quiet(session(), Origin::Stored);
        ProgramTransfer::sendToEditBuffer(session(), *program, true);
    }
    hide();
    commands().showMainWindow();
}

// Never consumes the event: it only re-lays the lists and then passes the event on.
bool PhantomBankWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The lists follow the area below the menu bar.
    if (watched == content_ && event->type() == QEvent::Resize)
        layOut();
    return QWidget::eventFilter(watched, event);
}
