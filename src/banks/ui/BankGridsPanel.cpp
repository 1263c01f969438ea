/*
 * Lays out eight program grids in a row and wires each to the edit session, the MIDI session and
 * the command registry. Every grid's lambdas capture its bank index i, so row text, program
 * selection, the category menu and the slot command menu all address that bank, while the double
 * click opens editor page 0 for any grid. The panel paints the bank titles above the grids, makes
 * the grids' height follow its own, and accepts a drop only when it carries an all-banks data
 * file, which is handed to the file loader for the bank list.
 */
#include "banks/ui/BankGridsPanel.h"

#include "banks/BankBrowser.h"
#include "commands/CommandRegistry.h"
#include "controls/PanelLook.h"
#include "controls/ui/ProgramGrid.h"
#include "files/FileDialogs.h"
#include "files/FileTypes.h"
#include "midi/MidiSession.h"
#include "midi/ProgramDumps.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "params/ui/CategoryMenu.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {

// The drop's all-banks data file, if it holds one.
FileDialogs::FileDrop droppedAllBanksFile(const QMimeData* data)
{
    // A drop without URLs yields a default FileDrop, and its empty path is what every caller below
    // takes as nothing to load.
    return data && data->hasUrls() ? FileDialogs::fileDropOf(data->urls(), FileTypes::allBanksData())
                                   : FileDialogs::FileDrop();
}

} // namespace

BankGridsPanel::BankGridsPanel(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                               DoubleClick& clicks, QWidget* parent)
    : QWidget(parent), session_(session), midi_(midi), notices_(notices)
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    resize(2600, 485);
    for (int i = 0; i < Banks; ++i) {
        auto* grid = new ProgramGrid(clicks, this);
        grids_[std::size_t(i)] = grid;
        grid->setGridStyle(ProgramGridModel::RowStyle::TwoLines);
        grid->setContextualSelection(ContextualClickFilter::Selection::ForMenu);
        grid->setSlotBank(i);
        grid->setToolTip(ProgramGrid::DragHelp);
        // Grid i starts at 240*i, so bank 7 spans x 1680 to 1910; the height fills the panel below
        // GridTop less 4 px, e.g. 485-20-4 = 461.
        grid->setGeometry(GridSpacing * i, GridTop, GridWidth, height() - GridTop - 4);
        // The bank index is captured by value, so each grid reads the rows of its own bank.
        grid->setCellText([&session, i](int row, int column) {
            return BankBrowser::bankRowText(session, i, row, column);
        });
        grid->setSlotDrag(BankBrowser::exchangeDrag(session));
        grid->openNow();
        connect(grid, &ProgramGrid::rowChosen, this, [this, i](int row) { ProgramDumps::selectProgram(midi_, session_, i, row); });
        connect(grid, &ProgramGrid::categoryPressed, this,
                [this, i](int row, int, int, int) { CategoryMenu::popUpCategories(session_, ListKind::BankSlot, i, row); });
        // The menu acts on the row the contextual click made the selection.
        connect(grid, &ProgramGrid::contextMenuRequested, this, [&session, &commands, &notices, grid, i] {
            // The row is read when the menu is requested, after the contextual click has selected
            // it.
            BankBrowser::runSelectedRowMenu(session, commands, notices, i, grid->selectedRow());
        });
        connect(grid, &ProgramGrid::doubleClicked, this,
                [&commands] { commands.editorPage(0); });
    }
}

ProgramGrid* BankGridsPanel::bankGrid(int bank) const
{
    return bank >= 0 && bank < Banks ? grids_[std::size_t(bank)] : nullptr;
}

void BankGridsPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 14, true));
    p.setPen(QColor(0xD7D7D7));
    // Grids 0-3 get USER 1-4 and grids 4-7 get FACTORY 1-4, each drawn 4 px right of its grid's
    // left edge on a baseline at 16, just above GridTop.
    for (int n = 1; n <= 4; ++n) {
        p.drawText(bankGrid(n - 1)->x() + 4, 16, QStringLiteral("USER ") + QString::number(n));
        p.drawText(bankGrid(n + 3)->x() + 4, 16, QStringLiteral("FACTORY ") + QString::number(n));
    }
}

void BankGridsPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // All grids share bank 0's top, so one height serves them; it is clamped at 0 when the panel
    // is shorter than GridTop plus 4.
    const int h = std::max(0, height() - bankGrid(0)->y() - 4);
    for (ProgramGrid* grid : grids_)
        grid->resize(grid->width(), h);
}

void BankGridsPanel::dragEnterEvent(QDragEnterEvent* event)
{
    // The same test as the drop, so a drag is accepted only when the drop would load something.
    if (droppedAllBanksFile(event->mimeData()).path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void BankGridsPanel::dropEvent(QDropEvent* event)
{
    // A drop with no all-banks file is left unaccepted.
    if (droppedAllBanksFile(event->mimeData()).path.isEmpty())
        return;
    event->acceptProposedAction();
    dropData(event->mimeData());
}

void BankGridsPanel::dropData(const QMimeData* data)
{
    // Checked again here because dropData is public and can be handed data that did not pass
    // dropEvent.
    const FileDialogs::FileDrop drop = droppedAllBanksFile(data);
    if (drop.path.isEmpty())
        return;
    // Replaces U1-U4 only when the file holds four whole banks; the play lists stay.
    FileDialogs::loadDroppedFile(session_, notices_, drop, FileDialogs::DropTarget::BankList, 0);
}
