/*
 * Builds a strip of bank grids, one QrvGridCont per bank, placed side by side and each listing its
 * own bank's slots through Bank_Module::BankRowCaption. Each grid's signals are routed out: a row
 * change selects that program over MIDI, Pop opens the category menu, Pop_Menu opens the bank row
 * menu, and a double click invokes the editor page. Every grid gets an exchange drag over the same
 * session, so a row can be dragged from one bank onto another. The widget itself takes drops of a
 * local .vir2 file and passes that path to File_Manager::Drop_File.
 */
#include "banks/BankLista_cont.h"

#include "banks/Bank_Module.h"
#include "commands/CommandRegistry.h"
#include "commands/ModPop.h"
#include "controls/PanelLook.h"
#include "controls/QrvGridCont.h"
#include "files/File_Manager.h"
#include "midi/MidiSession.h"
#include "midi/Program_Module_midi.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "params/ui/CategoryMenu.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {

// The first dropped item as a local file of the all-banks data type; empty otherwise.
QString droppedAllBanksFile(const QMimeData* data)
{
    // The null, no-URL and empty-list checks all come before urls().first(), so first() is never
    // called on an empty list.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl url = data->urls().first();
    // Only the first URL is looked at, and it must be a local file; a remote URL gives an empty
    // path even when later URLs are local.
    if (!url.isLocalFile())
        return QString();
    const QString path = url.toLocalFile();
    // The suffix test ignores case, so "banks.VIR2" is accepted too.
    return path.endsWith(QStringLiteral(".vir2"), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

BankLista_cont::BankLista_cont(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                               DoubleClick& clicks, QWidget* parent)
    : QWidget(parent), session_(session), midi_(midi), notices_(notices)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this, dragEnterEvent and dropEvent are never delivered to this widget.
    setAcceptDrops(true);
    resize(2600, 485);
    for (int i = 0; i < Banks; ++i) {
        auto* grid = new QrvGridCont(clicks, this);
        grids_[std::size_t(i)] = grid;
        grid->Style = 0;
        grid->Index = i;
        grid->setToolTip(QrvGridCont::DragHelp);
        // Grid i starts at x = GridSpacing * i, and its height comes from the widget's height set
        // just above; resizeEvent keeps that height in step later.
        grid->setGeometry(GridSpacing * i, GridTop, GridWidth, height() - GridTop - 4);
        // The index i is captured by value, so each grid's captions keep reading its own bank; the
        // session is captured by reference and has to outlive the grids.
        grid->GetCaption = [&session, i](int row, int column) {
            return Bank_Module::BankRowCaption(session, i, row, column);
        };
        grid->OpenMe = [] { return false; };
        // Each grid gets its own GridSlotDrag, but every one of them writes to the same session
        // exchange, which is what lets a drag start in one bank's grid and end in another's.
        grid->setSlotDrag(Bank_Module::exchangeDrag(session));
        grid->Open();
        connect(grid, &QrvGridCont::ValueChanged, this, [this, i](int row) { Program_Module::SelectPrg(midi_, session_, i, row); });
        connect(grid, &QrvGridCont::Pop, this,
                [this, i](int row, int, int, int) { Declaration_Module::PopCatMenu(session_, QStringLiteral("BN"), i, row); });
        connect(grid, &QrvGridCont::Pop_Menu, this, [&session, &commands, &notices, i](int row, int, int, int) {
            // The menu gets an empty name when the slot is missing or not OK().
            const P2_programPtr p = session.bankImage().slot(i, row);
            const QString name = p && p->OK() ? QString::fromLatin1(p->Name()) : QString();
            ModPop::ProgBankMenu(session, commands, notices, name, i, row);
        });
        connect(grid, &QrvGridCont::mouse_DoubleClick, this,
                [&commands] { commands.invoke(CommandTargets::Target::EditorPage, 0); });
    }
}

QrvGridCont* BankLista_cont::PBGrid(int bank) const
{
    // A bank outside 0..Banks-1 gives nullptr; the paint and resize code below dereference the
    // result without checking it.
    return bank >= 0 && bank < Banks ? grids_[std::size_t(bank)] : nullptr;
}

void BankLista_cont::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 14, true));
    p.setPen(QColor(0xD7D7D7));
    for (int n = 1; n <= 4; ++n) {
        // With n = 1..4, grids 0-3 are captioned USER 1-4 and grids 4-7 FACTORY 1-4. For example,
        // n = 2 labels grid 1 and grid 5. The text is drawn at y = 16, above the grids.
        p.drawText(PBGrid(n - 1)->x() + 4, 16, QStringLiteral("USER ") + QString::number(n));
        p.drawText(PBGrid(n + 3)->x() + 4, 16, QStringLiteral("FACTORY ") + QString::number(n));
    }
}

void BankLista_cont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The height is measured from the first grid's top and clamped at 0, so a very small widget
    // never gets a negative height.
    const int h = std::max(0, height() - PBGrid(0)->y() - 4);
    for (QrvGridCont* grid : grids_)
        grid->resize(grid->width(), h);
}

void BankLista_cont::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is refused unless the first item is a local .vir2 file, so the cursor shows no drop
    // for other data.
    if (droppedAllBanksFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void BankLista_cont::dropEvent(QDropEvent* event)
{
    // The same test is run again on drop; if it fails, the event is returned without being
    // accepted.
    if (droppedAllBanksFile(event->mimeData()).isEmpty())
        return;
    event->acceptProposedAction();
    // Event_DropObject works out the path from the mime data a second time instead of receiving it
    // as an argument.
    Event_DropObject(event->mimeData());
}

void BankLista_cont::Event_DropObject(const QMimeData* data)
{
    const QString path = droppedAllBanksFile(data);
    if (path.isEmpty())
        return;
    // Replaces U1-U4 only when the file holds four whole banks; the play lists stay.
    File_Manager::Drop_File(session_, notices_, path, QString::fromLatin1(File_Manager::DropAllData), 0);
}
