/*
 * Shows the snapshot programs in a grid with number, name, category and an empty fourth column,
 * together with Edit, Send and File buttons and a status line. registerCommand installs a handler
 * that opens the window and keeps alive the View through which the list adds rows and beeps. Grid
 * clicks and selection set CurSnap from the number in a row's first cell, and the buttons act on
 * the selected row. The File menu saves, loads or clears the list.
 */
#include "banks/SnapShotWin.h"

#include "commands/CommandRegistry.h"
#include "commands/ModPop.h"
#include "controls/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "files/File_Manager.h"
#include "midi/Declarations.h"
#include "midi/MidiSession.h"
#include "midisetup/Key_Piano_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/ZZZZZ_programs.h"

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

void SNAP::showWindow(Snapshots& snapshots, FileSession& files, EditSession& session, MidiSession& midi,
                      CommandRegistry& commands)
{
    const bool created = existing() != nullptr;
    SNAP* w = instance(snapshots, files, session, midi, commands);
    if (created)
        w->show();
    w->raise();
    w->activateWindow();
}

SNAP::View& SNAP::registerCommand(Snapshots& snapshots, FileSession& files, EditSession& session, MidiSession& midi,
                                  CommandRegistry& commands)
{
    // The handler keeps the view: the list is given the new one before the handler (and with it
    // any earlier view) is replaced.
    auto view = std::make_shared<View>();
    snapshots.setView(view.get());
    commands.setHandler(CommandTargets::Target::SnapshotWindow,
                        [&snapshots, &files, &session, &midi, &commands, view](CommandTargets::Call&) {
                            showWindow(snapshots, files, session, midi, commands);
                        });
    return *view;
}

SNAP::SNAP(Snapshots& snapshots, FileSession& files, EditSession& session, MidiSession& midi, CommandRegistry& commands)
    : ProgramListWindow(Qt::black, midi), snapshots_(snapshots), files_(files), session_(session), commands_(commands)
{
    setWindowTitle(QStringLiteral("Snapshots"));
    // The minimum and maximum widths are both 387, which fixes the width. The height can vary from
    // 312 upward.
    resize(387, 389);
    setMinimumSize(387, 312);
    setMaximumSize(387, 32000);

    const QFont buttonFont = PanelLook::font(QStringLiteral("System"), 11);
    // The last callback answers true only for rows below SnapPrgCount.
    SnGrid = new ProgramListGrid(
        this, midi, {[this](int row, int column, bool contextual) { return SnGrid_CellClick(row, column, contextual); },
               [this] { SnGrid_DoubleClick(); }, [this](const QPoint&) { SnGrid_ContextMenu(); },
               [this] { SnGrid_LostFocus(); }, [this](int, const QString& text) { RenameOne(text); },
               [this](int row) { return row < snapshots_.SnapPrgCount; }});
    SnGrid->setFont(PanelLook::font(QStringLiteral("Helvetica"), 12));
    SnGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SnGrid->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(SnGrid, &QTableWidget::itemSelectionChanged, this, [this] { SnGrid_Change(); });
    SnGrid->setGeometry(GridLeft, GridTop, 371, 355);
    auto button = [this, &buttonFont](const QString& caption, QRect at) {
        auto* b = new QPushButton(caption, this);
        b->setFont(buttonFont);
        b->setGeometry(at);
        return b;
    };
    PushEdit = button(QStringLiteral("Edit"), QRect(256, 3, 56, 20));
    PushSend = button(QStringLiteral("Send"), QRect(322, 3, 56, 20));
    PushSend->setDefault(true);
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(80, 1, 172, 20);
    Stat->setFont(PanelLook::font(QStringLiteral("System"), 10));
    Stat->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Stat->setTextInteractionFlags(Qt::NoTextInteraction);
    // Each start of the timer clears the status text one second later. Starting it again puts off
    // the clear.
    TimerStat.setInterval(1000);
    TimerStat.setSingleShot(true);
    PushFile = button(QStringLiteral("File"), QRect(8, 3, 56, 20));
    setTabOrder(SnGrid, PushEdit);
    setTabOrder(PushEdit, PushSend);
    setTabOrder(PushSend, PushFile);

    connect(PushEdit, &QPushButton::clicked, this, [this] { PushEdit_Action(); });
    connect(PushSend, &QPushButton::clicked, this, [this] { SendOne(); });
    connect(PushFile, &QPushButton::clicked, this, [this] { PushFile_Action(); });
    connect(&TimerStat, &QTimer::timeout, this, [this] { Stat->setText(QString()); });
}

void SNAP::Event_Open()
{
    session_.flags().snapshotWindowOpened = 1;
    // Rebuilds the grid from scratch, with no current snapshot.
    CurSnap = -1;
    SnGrid->setRowCount(0);
    for (int i = 0; i < snapshots_.SnapPrgCount; ++i)
        AppendRow(i);
    SnGrid->setVisible(true);
}

void SNAP::AppendRow(int n)
{
    // Sets the row count to n + 1, so rows must be appended in order from 0; a smaller n would
    // shrink the grid.
    SnGrid->setRowCount(n + 1);
    SnapList(n);
}

void SNAP::SnapList(int n)
{
    if (n < 0 || n >= SnGrid->rowCount())
        return;
    // A row past the end of SnapPrg shows only its number.
    const P2_programPtr snap = n < int(snapshots_.SnapPrg.size()) ? snapshots_.SnapPrg[std::size_t(n)] : nullptr;
    const QString texts[4] = {QString::number(n + 1), snap ? QString::fromLatin1(snap->Name()) : QString(),
                              snap ? snap->Category(session_.categoryNames()) : QString(), QString()};
    for (int c = 0; c < 4; ++c)
        programListCell(SnGrid, n, c)->setText(texts[c]);
}

void SNAP::View::AddSnapRow(int index)
{
    // Does nothing while no window exists.
    if (SNAP* w = existing())
        w->AppendRow(index);
}

void SNAP::View::Beep()
{
    // When alertRunner_ is set, it replaces the system beep.
    if (alertRunner_)
        alertRunner_();
    else
        QApplication::beep();
}

// Maps a grid row to a snapshot index through the number in its first cell; for example, "5" gives
// 4. Returns -1 for a row out of range, a missing or non-numeric cell, or an index at or past
// SnapPrgCount.
int SNAP::SnapIndexOfRow(int row) const
{
    if (row < 0 || row >= SnGrid->rowCount())
        return -1;
    const QTableWidgetItem* cell = SnGrid->item(row, 0);
    bool ok = false;
    const int index = cell ? cell->text().toInt(&ok) - 1 : -1;
    return ok && index >= 0 && index < snapshots_.SnapPrgCount ? index : -1;
}

int SNAP::SelectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = SnGrid->selectedRanges();
    // The grid allows single selection only, so the first range's top row is the selected row.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

P2_programPtr SNAP::UsableSnap(int index) const
{
    // The index must fall within both SnapPrgCount and SnapPrg, and the program must report OK.
    if (index < 0 || index >= snapshots_.SnapPrgCount || index >= int(snapshots_.SnapPrg.size()))
        return nullptr;
    const P2_programPtr& snap = snapshots_.SnapPrg[std::size_t(index)];
    return snap && snap->OK() ? snap : nullptr;
}

bool SNAP::SnGrid_CellClick(int row, int column, bool contextual)
{
    // A contextual click only sets CurSnap and returns true; every other handled click returns
    // false.
    if (session_.applying() || row < 0)
        return false;
    CurSnap = SnapIndexOfRow(row);
    if (contextual)
        return true;
    const P2_programPtr snap = UsableSnap(CurSnap);
    if (!snap)
        return false;
    // Column 2 asks for a category, and a negative answer leaves the category unchanged. Column 3
    // sends the snapshot as the edit program while an Applying guard with origin Stored is held,
    // shows its name for one second, and follows the liveEdit flag.
    if (column == 2) {
        const int category = ModPop::SetCategory(commands_.menuPresenter(), session_);
        if (category >= 0) {
            snap->SetCat(category);
            SnapList(CurSnap);
        }
    } else if (column == 3) {
        const EditSession::Applying quiet(session_, Origin::Stored);
        TimerStat.start();
        Stat->setText(QStringLiteral("Sent: ") + QString::fromLatin1(snap->Name()));
        ZZZZZ::Send_Edit_Program(session_, *snap, session_.flags().liveEdit);
    }
    // Every non-contextual click on a usable snapshot ends with Set_Silence, including clicks on
    // columns 0 and 1.
    Key_Piano_Module::Set_Silence(midi());
    return false;
}

void SNAP::SnGrid_Change()
{
    // An empty selection leaves the current snapshot as it was.
    const int row = SelectedRow();
    if (row >= 0)
        CurSnap = SnapIndexOfRow(row);
}

void SNAP::SendOne()
{
    if (CurSnap < 0)
        return;
    const int row = SelectedRow();
    if (row < 0)
        return;
    // CurSnap is read again from the selection. The snapshot is sent with true whatever the
    // liveEdit setting is.
    CurSnap = SnapIndexOfRow(row);
    const P2_programPtr snap = UsableSnap(CurSnap);
    if (!snap)
        return;
    Stat->setText(QStringLiteral("Sent: ") + QString::fromLatin1(snap->Name()));
    ZZZZZ::Send_Edit_Program(session_, *snap, true);
}

void SNAP::PushEdit_Action()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const P2_programPtr snap = UsableSnap(row);
    if (!snap)
        return;
    // After sending, the window hides and the main-window command is invoked.
    ZZZZZ::Send_Edit_Program(session_, *snap, true);
    hide();
    commands_.invoke(CommandTargets::Target::ShowMainWindow);
}

void SNAP::PushFile_Action()
{
    Vir2Module::MenuItem menu = Vir2Module::MenuItem::menu(QString());
    menu.children.push_back(Vir2Module::MenuItem::item(QStringLiteral("Save Programs"), 1));
    menu.children.push_back(Vir2Module::MenuItem::item(QStringLiteral("Load Programs"), 2));
    menu.children.push_back(Vir2Module::MenuItem::item(QStringLiteral("-"), -1));
    menu.children.push_back(Vir2Module::MenuItem::item(QStringLiteral("Clear the list"), 3));
    // The separator's -1 and a dismissed menu both fall through to default. Clearing only sets
    // SnapPrgCount to zero and removes the grid's rows.
    switch (commands_.menuPresenter().popUp(menu, QCursor::pos())) {
    case 1: File_Manager::Save_Snap_Shots(files_, snapshots_); break;
    case 2: File_Manager::Load_Snap_Shots(files_, snapshots_); break;
    case 3:
        snapshots_.SnapPrgCount = 0;
        SnGrid->setRowCount(0);
        break;
    default: break;
    }
}

void SNAP::ResizeMe()
{
    // The grid fills the window less 8 pixels on each side, 27 at the top and 14 at the bottom.
    // For example, a 387×389 window gives a grid 371 wide and 348 high.
    SnGrid->setGeometry(GridLeft, GridTop, width() - 2 * GridLeft, height() - GridTop - GridBottomMargin);
}

void SNAP::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the grid is fitted to the new size.
    QWidget::resizeEvent(event);
    ResizeMe();
}
