/*
 * Runs the snapshot list window: a ProgramListGrid of snapshots under File, Edit and Send buttons
 * and a status line. registerCommand makes a View that the Snapshots list keeps, so a new snapshot
 * can add a row to the window when one exists. The grid's handlers send presses, menus, focus loss
 * and in-place renames to the window's methods. The window tracks currentSnapshot_ through cell
 * presses and selection changes. Column 0 shows each snapshot's index plus one, and snapshotOfRow
 * reads that number back to find the snapshot.
 */
#include "banks/ui/SnapshotWindow.h"

#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "files/FileDialogs.h"
#include "midi/ControllerNames.h"
#include "midi/MidiSession.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"
#include "platform/UserNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <memory>
#include <QStyledItemDelegate>

namespace {

constexpr int GridLeft = 8;
constexpr int GridTop = 27;
constexpr int GridBottomMargin = 14;

} // namespace

// --- the window ---

void SnapshotWindow::showWindow(OwnedWindow<SnapshotWindow>& window)
{
    // Read before instance() is called, so it tells whether a window existed before this call. An
    // existing window may only have been hidden by closing, so it is shown again; every call
    // raises and activates it.
    const bool created = window.get() != nullptr;
    SnapshotWindow* w = &window.instance();
    if (created)
        w->show();
    w->raise();
    w->activateWindow();
}

SnapshotWindow::View& SnapshotWindow::registerCommand(OwnedWindow<SnapshotWindow>& window, Snapshots& snapshots,
                                                      CommandRegistry& commands)
{
    // The handler keeps the view: the list is given the new one before the handler (and with it
    // any earlier view) is replaced.
    auto view = std::make_shared<View>(window);
    // Snapshots receives a raw pointer; the shared pointer captured by the command handler keeps
    // the View alive.
    snapshots.setView(view.get());
    commands.snapshotWindow.setHandler([&window, view] { showWindow(window); });
    return *view;
}

SnapshotWindow::SnapshotWindow(Snapshots& snapshots, FileSession& files, EditSession& session, MidiSession& midi,
                               CommandRegistry& commands, platform::UserNotice& notices)
    : ProgramListWindow(Qt::black, midi, session, commands), snapshots_(snapshots), notices_(notices), files_(files)
{
    setWindowTitle(QStringLiteral("Snapshots"));
    resize(387, 389);
    // Equal minimum and maximum widths of 387 leave only the height resizable.
    setMinimumSize(387, 312);
    setMaximumSize(387, 32000);

    const QFont buttonFont = PanelLook::font(QStringLiteral("System"), 11);
    snapshotGrid_ = new ProgramListGrid(
        this, midi, {[this](int row, int column, bool contextual) { return cellPressed(row, column, contextual); },
               [this] { doubleClicked(); }, [this](const QPoint&) { showContextMenu(); },
               [this] { gridLostFocus(); }, [this](int, const QString& text) { renameCurrent(text); },
               [this](int row) { return row < snapshots_.count(); }});
    snapshotGrid_->setFont(PanelLook::font(QStringLiteral("Helvetica"), 12));
    snapshotGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    snapshotGrid_->showDottedColumnLines(true);
    snapshotGrid_->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(snapshotGrid_, &QTableWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    snapshotGrid_->setGeometry(GridLeft, GridTop, 371, 355);
    auto button = [this, &buttonFont](const QString& caption, QRect at) {
        auto* b = new QPushButton(caption, this);
        b->setFont(buttonFont);
        b->setGeometry(at);
        return b;
    };
    editButton_ = button(QStringLiteral("Edit"), QRect(256, 3, 56, 20));
    sendButton_ = button(QStringLiteral("Send"), QRect(322, 3, 56, 20));
    sendButton_->setDefault(true);
    QLabel* status = makeStatusLabel(this, QRect(80, 1, 172, 20));
    status->setFont(PanelLook::font(QStringLiteral("System"), 10));
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fileButton_ = button(QStringLiteral("File"), QRect(8, 3, 56, 20));
    setTabOrder(snapshotGrid_, editButton_);
    setTabOrder(editButton_, sendButton_);
    setTabOrder(sendButton_, fileButton_);

    connect(editButton_, &QPushButton::clicked, this, [this] { editPressed(); });
    connect(sendButton_, &QPushButton::clicked, this, [this] { sendCurrent(); });
    connect(fileButton_, &QPushButton::clicked, this, [this] { filePressed(); });
}

// The grid loses focus while the window is being taken apart, and its lostFocus handler would
// otherwise call into a window that is partly destroyed.
SnapshotWindow::~SnapshotWindow() { snapshotGrid_->dropHandlers(); }

void SnapshotWindow::opened()
{
    // The grid is rebuilt from scratch, so no earlier current snapshot can point at a row that has
    // changed.
    currentSnapshot_ = -1;
    snapshotGrid_->setRowCount(0);
    for (int i = 0; i < snapshots_.count(); ++i)
        appendRow(i);
    snapshotGrid_->setVisible(true);
}

void SnapshotWindow::appendRow(int n)
{
    // Assumes n is the next row at the end. For example, n 0 on an empty grid gives one row.
    snapshotGrid_->setRowCount(n + 1);
    showSnapshotRow(n);
}

void SnapshotWindow::showSnapshotRow(int n)
{
    // An index with no row, such as a snapshot added before any rows were built, is ignored.
    if (n < 0 || n >= snapshotGrid_->rowCount())
        return;
    const ProgramPtr snap = snapshots_.program(n);
    const QString texts[4] = {QString::number(n + 1), snap ? QString::fromLatin1(snap->nameBytes()) : QString(),
                              snap ? snap->categoryName(session().categoryNames()) : QString(), QString()};
    for (int c = 0; c < 4; ++c)
        programListCell(snapshotGrid_, n, c)->setText(texts[c]);
}

void SnapshotWindow::View::addSnapshotRow(int index)
{
    // When no window has been made yet, nothing is added; opened builds every row once the window
    // exists.
    if (SnapshotWindow* w = window_.get())
        w->appendRow(index);
}

void SnapshotWindow::View::beep()
{
    // A set alertRunner_ replaces the system beep.
    if (alertRunner_)
        alertRunner_();
    else
        QApplication::beep();
}

int SnapshotWindow::snapshotOfRow(int row) const
{
    if (row < 0 || row >= snapshotGrid_->rowCount())
        return -1;
    const QTableWidgetItem* cell = snapshotGrid_->item(row, 0);
    bool ok = false;
    // The number shown is one-based, so "3" gives index 2. A blank or non-numeric cell fails
    // toInt, and the result is -1.
    const int index = cell ? cell->text().toInt(&ok) - 1 : -1;
    return ok && index >= 0 && index < snapshots_.count() ? index : -1;
}

int SnapshotWindow::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = snapshotGrid_->selectedRanges();
    // Selection is single, so the first range's top row is the only selected row.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

ProgramPtr SnapshotWindow::usableSnapshot(int index) const
{
    if (index >= snapshots_.count())
        return nullptr;
    const ProgramPtr snap = snapshots_.program(index);
    return snap && snap->isUsable() ? snap : nullptr;
}

bool SnapshotWindow::cellPressed(int row, int column, bool contextual)
{
    // While the session is applying, a press is ignored, and returning false lets the grid handle
    // it normally.
    if (session().applying() || row < 0)
        return false;
    currentSnapshot_ = snapshotOfRow(row);
    // A contextual press only records the current snapshot, for the menu that opens next.
    if (contextual)
        return true;
    const ProgramPtr snap = usableSnapshot(currentSnapshot_);
    if (snap && pressOnProgram(*snap, column))
        showSnapshotRow(currentSnapshot_);
    // Returning false lets the base class select the pressed row, including after a Send or
    // Category press.
    return false;
}

void SnapshotWindow::selectionChanged()
{
    // An empty selection leaves the current snapshot as it was.
    const int row = selectedRow();
    if (row >= 0)
        currentSnapshot_ = snapshotOfRow(row);
}

void SnapshotWindow::sendCurrent()
{
    // Nothing is sent until a press or selection change has set a current snapshot.
    if (currentSnapshot_ < 0)
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    currentSnapshot_ = snapshotOfRow(row);
    const ProgramPtr snap = usableSnapshot(currentSnapshot_);
    if (!snap)
        return;
    // Not brief: the "Sent" text stays until the next message. The send always passes true, where
    // pressOnProgram passes the session's live-edit flag.
    showStatus(QStringLiteral("Sent: ") + QString::fromLatin1(snap->nameBytes()), false);
    ProgramTransfer::sendToEditBuffer(session(), *snap, true);
}

void SnapshotWindow::editPressed()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The selected row number is used directly as the snapshot index.
    const ProgramPtr snap = usableSnapshot(row);
    if (!snap)
        return;
    ProgramTransfer::sendToEditBuffer(session(), *snap, true);
    // The window is hidden and the main window is brought up to edit the snapshot now in the edit
    // buffer.
    hide();
    commands().showMainWindow();
}

void SnapshotWindow::filePressed()
{
    const CommandMenu menu = {
        {QStringLiteral("Save Programs"), [this] { FileDialogs::saveSnapshotsAs(files_, snapshots_); }},
        {QStringLiteral("Load Programs"), [this] { FileDialogs::loadSnapshots(files_, snapshots_); }},
        CommandMenuItem::separator(),
        {QStringLiteral("Clear the list"), [this] { clearList(); }}};
    // The menu opens at the mouse position, not at the File button.
    commands().menuPresenter().run(menu, QCursor::pos());
}

void SnapshotWindow::clearList()
{
    // The snapshots exist nowhere else: the list goes only once the user agrees.
    const int count = snapshots_.count();
    if (count == 0)
        return;
    // A count of 1 reads "the snapshot"; a count of 4 reads "all 4 snapshots".
    const QString which = count == 1 ? QStringLiteral("the snapshot") : QStringLiteral("all %1 snapshots").arg(count);
    if (!notices_.agrees(QStringLiteral("Clear the list: delete %1?").arg(which)))
        return;
    snapshots_.clear();
    // With the list emptied, the rows go too, so no row is left naming a missing snapshot.
    snapshotGrid_->setRowCount(0);
}

void SnapshotWindow::layOut()
{
    // The grid keeps a margin of 8 on each side, its top at 27 and 14 below. At the starting size
    // of 387 by 389 it is 371 wide and 348 high.
    snapshotGrid_->setGeometry(GridLeft, GridTop, width() - 2 * GridLeft, height() - GridTop - GridBottomMargin);
}

void SnapshotWindow::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so width() and height() already give the new size when layOut
    // reads them.
    QWidget::resizeEvent(event);
    layOut();
}
