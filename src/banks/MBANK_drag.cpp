/*
 * Handles drag and drop for the bank window's two grids and its category labels. When a drag
 * starts, a grid asks its DragRow callback for a text tag, and the window's DragRow handlers fill
 * the session's dragged clipboard while producing it. The tag travels as the Bank_Module drag MIME
 * type, and the drop side reads it back to pick an action: filing the dragged programs into a
 * library category, writing one into a bank slot, or moving library rows between categories. A
 * drop of a local file that DropFileType accepts goes to DropFile instead. The mouse-down handlers
 * empty the dragged clipboard count and offer context menus.
 */
#include "banks/MBANK.h"

#include "commands/CommandRegistry.h"
#include "commands/ModPop.h"
#include "banks/Bank_Module.h"
#include "files/FileSession.h"
#include "files/File_Manager.h"
#include "files/P2_FileTypes.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ_programs.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// Drag tags compared by the drop handlers. Bank Preset and Lib Panel are produced by the DragRow
// handlers below; the other two are only compared in this file.
constexpr QLatin1String BankPreset("Bank Preset");
constexpr QLatin1String LibPanel("Lib Panel");
constexpr QLatin1String TopOffspring("Top Offspring");
constexpr QLatin1String TheKid("The Kid");

// These tags mean the dragged clipboard holds programs to be filed. Lib Panel is left out because
// its drops go to the separate library moves.
bool carriesPrograms(const QString& text) { return text == BankPreset || text == TopOffspring || text == TheKid; }

// Entry k of the dragged clipboard. Callers keep k below draggedCount and treat a null entry at
// index 0 as nothing dragged.
P2_programPtr dragEntry(EditSession& session, int k)
{
    return Declaration_Module::ListEntry(session.clipboards().dragged, k);
}

} // namespace

// Gives an empty string for a null payload or one without the drag MIME type, and every caller
// here rejects the drag on that empty result.
QString MBANKGrid::programDragText(const QMimeData* data)
{
    return data && data->hasFormat(Bank_Module::DragMimeType)
               ? QString::fromUtf8(data->data(Bank_Module::DragMimeType))
               : QString();
}

QString MBANKGrid::droppedFile(const QMimeData* data) const
{
    // Only the first URL is considered. With no DropFileType set, every file drop is refused.
    if (!DropFileType || !data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return !path.isEmpty() && DropFileType->accepts(path) ? path : QString();
}

// --- the controls' side ---

void MBANKLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // Labels take program drags only, never files.
    if (!MBANKGrid::programDragText(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MBANKLabel::dropEvent(QDropEvent* event)
{
    const QString text = MBANKGrid::programDragText(event->mimeData());
    if (text.isEmpty())
        return;
    event->acceptProposedAction();
    // The label's Index goes with the tag, so the receiver knows which category label was hit.
    emit DropObject(Index, text);
}

void MBANKGrid::startDrag(Qt::DropActions)
{
    const QModelIndex at = currentIndex();
    // When no index is current, ListIndex() is used as the row. An empty tag, because there is no
    // callback or nothing could be dragged, cancels the drag.
    const QString text = DragRow ? DragRow(at.isValid() ? at.row() : ListIndex()) : QString();
    if (text.isEmpty())
        return;
    // setMimeData hands ownership of the data to the drag, and the QDrag is parented to the grid.
    auto* data = new QMimeData;
    data->setData(Bank_Module::DragMimeType, text.toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec blocks until the drop ends. Only a copy is offered, so the drag itself never removes
    // the source rows.
    drag->exec(Qt::CopyAction);
}

void MBANKGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (!programDragText(event->mimeData()).isEmpty() || !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MBANKGrid::dragMoveEvent(QDragMoveEvent* event)
{
    // The same test is repeated on every move, so the drop stays accepted as the pointer crosses
    // rows.
    if (!programDragText(event->mimeData()).isEmpty() || !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MBANKGrid::dropEvent(QDropEvent* event)
{
    // A program tag takes precedence over a file. The event is accepted even when no DropObject
    // callback is set.
    const QString text = programDragText(event->mimeData());
    if (!text.isEmpty()) {
        event->acceptProposedAction();
        if (DropObject)
            DropObject(text);
        return;
    }
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (DropFile)
        DropFile(path);
}

void MBANKGrid::mousePressEvent(QMouseEvent* event)
{
    // MouseDown runs before the base handler, so it sees the selection as it was before this click
    // changes it.
    if (MouseDown)
        MouseDown();
    QTreeWidget::mousePressEvent(event);
}

void MBANKGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (ContextMenu)
        ContextMenu(event->globalPos());
    // The event is accepted even without a callback, so the menu request goes no further.
    event->accept();
}

// --- the window's handlers ---

QString MBANK::PrGrid_DragRow()
{
    // Refills the dragged clipboard from every selected row, reading the slot number from column
    // 3. The returned tag and lastStepOk follow the DragProgram result for the last selected row.
    session_.clipboards().draggedCount = 0;
    bool added = false;
    for (int row : PrGrid->SelectedRows()) {
        const P2_programPtr p = session_.bankImage().slot(int(Cur_Bank), PrGrid->Cell(row, 3).toInt());
        added = Program_Module::DragProgram(session_.clipboards(), p.get());
        session_.flags().lastStepOk = added;
    }
    return added ? BankPreset : QString();
}

QString MBANK::LbGrid_DragRow(int row)
{
    // The clipboard is emptied first, so a refused or out-of-range row leaves nothing dragged.
    session_.clipboards().draggedCount = 0;
    if (row < 0 || row >= LbGrid->RowCount())
        return {};
    // Column 2 holds the place within the current category. After a successful DragProgram that
    // place is kept in DragPosition.
    const int place = LbGrid->Cell(row, 2).toInt();
    const P2_programPtr p = library_.LIB_PRG(library_.Cur_Cat, place);
    session_.flags().lastStepOk = Program_Module::DragProgram(session_.clipboards(), p.get());
    if (!session_.flags().lastStepOk)
        return {};
    library_.DragPosition = place;
    return LibPanel;
}

void MBANK::PrGrid_DropObject(const QString& text)
{
    // Library rows dropped on the bank grid go through Drop_FromLibToBank.
    if (text == LibPanel) {
        Drop_FromLibToBank();
        return;
    }
    if (text != TopOffspring && text != TheKid)
        return;
    // Written at once, without a question: only into a selected slot of the bank on show.
    const int row = PrGrid->ListIndex();
    // Only the first dragged entry is written, into the slot shown in column 3 of the selected
    // row. For example, a selected row showing slot 12 while bank 2 is on show gives
    // Send_Write_Program(session, entry, 2, 12).
    const P2_programPtr p = dragEntry(session_, 0);
    if (row < 0 || !p || session_.clipboards().draggedCount <= 0)
        return;
    ZZZZZ::Send_Write_Program(session_, *p, int(Cur_Bank), PrGrid->Cell(row, 3).toInt());
}

void MBANK::LbGrid_DropObject(const QString& text)
{
    // Files the dragged programs into the current category in order and stops at the first
    // refusal, which fileInLibrary has already reported. The grid is redrawn even after a partial
    // fill.
    if (!dragEntry(session_, 0) || !carriesPrograms(text))
        return;
    const int category = library_.Cur_Cat;
    for (int k = 0; k < session_.clipboards().draggedCount; ++k) {
        const P2_programPtr p = dragEntry(session_, k);
        if (p && !fileInLibrary(*p, category))
            break;
    }
    library_.Libra_DisplayCat(category);
}

void MBANK::CatN_DropObject(int index, const QString& text)
{
    // index must fall within the Categories labels, and something must have been dragged.
    if (index < 0 || index >= Categories || !dragEntry(session_, 0))
        return;
    if (carriesPrograms(text)) {
        for (int k = 0; k < session_.clipboards().draggedCount; ++k) {
            const P2_programPtr p = dragEntry(session_, k);
            if (p && !fileInLibrary(*p, index))
                break;
        }
        // The clipboard count is cleared once filing ends. The grid is redrawn only if the target
        // category is on show; otherwise only that label's count is updated.
        session_.clipboards().draggedCount = 0;
        if (index == library_.Cur_Cat)
            library_.Libra_DisplayCat(index);
        else
            SetCountLabel(index);
        return;
    }
    // A Lib Panel drop onto the category already on show does nothing.
    if (text != LibPanel || index == library_.Cur_Cat)
        return;
    // The selected rows of the library grid move to the label's category.
    const int previous = int(Cur_MoveTo);
    Cur_MoveTo = index;
    MoveFromLibToLib();
    Cur_MoveTo = previous;
}

void MBANK::PrGrid_DropFile(const QString& path)
{
    // A bank file of 99 program dumps replaces the bank on show in memory; nothing is sent.
    if (File_Manager::Drop_File(files_.session(), files_.notices(), path, QString::fromLatin1(File_Manager::DropBankData), int(Cur_Bank)))
        Bank_DisplayAll();
}

void MBANK::LbGrid_DropFile(const QString& path)
{
    File_Manager::Drop_Library_File(files_.session(), files_.notices(), library_, path);
}

void MBANK::InitializeSelected()
{
    const int row = PrGrid->ListIndex();
    if (row < 0)
        return;
    const int slot = PrGrid->Cell(row, 3).toInt();
    // allowedToReplace is asked about a range of one slot, with the same slot as first and last.
    if (!allowedToReplace(slot, slot))
        return;
    // A freshly initialized program is sent to the selected slot of the bank on show.
    P2_program initial;
    initial.INITIALIZE();
    ZZZZZ::Send_Write_Program(session_, initial, int(Cur_Bank), slot);
}

void MBANK::PrGrid_MouseDown(QPoint at)
{
    // Any click empties the dragged clipboard count, even on a disabled grid.
    session_.clipboards().draggedCount = 0;
    if (!PrGrid->isEnabled())
        return;
    const int bank = int(Cur_Bank);
    const int selected = PrGrid->ListIndex();
    // With no row selected, the menu names the slot held in Cur_InBank.
    const int slot = selected < 0 ? library_.Cur_InBank : PrGrid->Cell(selected, 3).toInt();
    const QString slotName = String_ProgramRange(session_.bankImage(), bank, slot, bank, slot);
    // The Paste item names the whole clipboard. For example, three copied programs A, B and C show
    // "Paste: A ... C".
    const QStringList items = {CopyItemText(), QStringLiteral("Paste: ") + String_CopyRange(session_.clipboards(), true),
                               QStringLiteral("Rename: ") + slotName, QStringLiteral("Initialize: ") + slotName};
    // The item order fixes the result indexes 0 to 3; any other result, such as a dismissed menu,
    // does nothing.
    switch (Program_Module::PopMenu(commands_.menuPresenter(), items, at.x(), at.y())) {
    case 0: CopyFromBank(); break;
    case 1: PasteTo_Bank(); break;
    case 2: RenameB(); break;
    case 3: InitializeSelected(); break;
    default: break;
    }
}

void MBANK::LbGrid_MouseDown(QPoint at)
{
    session_.clipboards().draggedCount = 0;
    if (!LbGrid->isEnabled())
        return;
    // Index 5 is the "-" entry and has no action, so Select All is index 6.
    const QStringList items = {QStringLiteral("Copy"),   QStringLiteral("Paste"), QStringLiteral("Cut"),
                               QStringLiteral("Delete"), QStringLiteral("Rename"), QStringLiteral("-"),
                               QStringLiteral("Select All")};
    switch (Program_Module::PopMenu(commands_.menuPresenter(), items, at.x(), at.y())) {
    case 0: mnuLCopyAction(); break;
    case 1: PasteToLibrary(); break;
    // Cut is a copy followed by a delete of the same selection.
    case 2:
        mnuLCopyAction();
        mnuLDelAction();
        break;
    case 3: mnuLDelAction(); break;
    case 4: RenameL(); break;
    case 6: LbGrid->selectAll(); break;
    default: break;
    }
}
