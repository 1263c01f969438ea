/*
 * Moves programs between the bank grid, the library grid and the category labels, by drag and drop
 * and through the two grids' context menus. A drag carries only a short text under
 * BankBrowser::DragMimeType that names its source. The programs themselves are gathered beforehand
 * into the edit session's dragged clipboard, with draggedCount, and a drop reads them back from
 * there by index. The grid and label controls turn Qt's drag, press and context-menu events into
 * calls of their callbacks, which the window's handlers below answer. A local file dropped on a
 * grid is taken when the grid's dropFileType accepts its path.
 */
#include "banks/ui/BankManagerWindow.h"

#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "banks/BankBrowser.h"
#include "files/FileSession.h"
#include "files/FileDialogs.h"
#include "files/FileTypes.h"
#include "midi/ControllerNames.h"
#include "model/ProgramList.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

namespace {

constexpr QLatin1String BankPreset("Bank Preset");
constexpr QLatin1String LibPanel("Lib Panel");
constexpr QLatin1String TopOffspring("Top Offspring");
constexpr QLatin1String TheKid("The Kid");

// Lib Panel is not among these: a library drag dropped on a category moves rows, and one dropped
// on the library grid does nothing.
bool carriesPrograms(const QString& text) { return text == BankPreset || text == TopOffspring || text == TheKid; }

ProgramPtr dragEntry(EditSession& session, int k)
{
    return ProgramList::at(session.clipboards().dragged, k);
}

} // namespace

// An empty result means "not a program drag" to every caller: no data, or data without the drag
// format.
QString BankManagerGrid::programDragText(const QMimeData* data)
{
    return data && data->hasFormat(BankBrowser::DragMimeType)
               ? QString::fromUtf8(data->data(BankBrowser::DragMimeType))
               : QString();
}

// Only the first URL is looked at. A grid without dropFileType, a remote URL, an empty path or a
// path the type rejects all give an empty string.
QString BankManagerGrid::droppedFile(const QMimeData* data) const
{
    if (!dropFileType || !data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return !path.isEmpty() && dropFileType->accepts(path) ? path : QString();
}

// --- the controls' side ---

void BankManagerCategoryLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // A category label takes program drags only, never files.
    if (!BankManagerGrid::programDragText(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void BankManagerCategoryLabel::dropEvent(QDropEvent* event)
{
    const QString text = BankManagerGrid::programDragText(event->mimeData());
    if (text.isEmpty())
        return;
    event->acceptProposedAction();
    emit dropped(categoryIndex, text);
}

void BankManagerGrid::startDrag(Qt::DropActions)
{
    const QModelIndex at = currentIndex();
    // The dragged row is the current one, or the first selected row when there is no valid current
    // index. dragRow fills the dragged clipboard and returns the source text; an empty text means
    // there is nothing to drag.
    const QString text = dragRow ? dragRow(at.isValid() ? at.row() : firstSelectedRow()) : QString();
    if (text.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(BankBrowser::DragMimeType, text.toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Only a copy is offered; exec returns once the drag ends.
    drag->exec(Qt::CopyAction);
}

void BankManagerGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (!programDragText(event->mimeData()).isEmpty() || !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void BankManagerGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (!programDragText(event->mimeData()).isEmpty() || !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void BankManagerGrid::dropEvent(QDropEvent* event)
{
    // When the data carries both, a program drag takes precedence over a file.
    const QString text = programDragText(event->mimeData());
    if (!text.isEmpty()) {
        event->acceptProposedAction();
        if (dropped)
            dropped(text);
        return;
    }
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (dropFile)
        dropFile(path);
}

void BankManagerGrid::mousePressEvent(QMouseEvent* event)
{
    // pressed runs before the base class handles the click, so it sees the selection as it was
    // before the click.
    if (pressed)
        pressed();
    QTreeWidget::mousePressEvent(event);
}

void BankManagerGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (contextMenu)
        contextMenu(event->globalPos());
    // The event is accepted even with no callback set, so it is not passed on to the parent.
    event->accept();
}

// --- the window's handlers ---

QString BankManagerWindow::bankDragText()
{
    // The count is reset before the selected rows are added, so a drag begins with an empty list.
    session_.clipboards().draggedCount = 0;
    bool added = false;
    for (int row : bankGrid->selectedRowsTopDown()) {
        // Column 3 of a bank row holds its slot number, which is what the bank image is indexed
        // by.
        const ProgramPtr p = session_.bankImage().slot(int(bankOnShow), bankGrid->cellText(row, 3).toInt());
        added = DragList::add(session_.clipboards(), p.get());
    }
    return added ? BankPreset : QString();
}

QString BankManagerWindow::libraryDragText(int row)
{
    session_.clipboards().draggedCount = 0;
    // A row out of range, such as -1, gives nothing to drag and leaves the list empty.
    if (row < 0 || row >= libraryGrid->rowCount())
        return {};
    // Column 2 of a library row holds the program's place in the shown category.
    const int place = libraryGrid->cellText(row, 2).toInt();
    const ProgramPtr p = library_.programAt(library_.shownCategory(), place);
    if (!DragList::add(session_.clipboards(), p.get()))
        return {};
    return LibPanel;
}

void BankManagerWindow::dropOnBank(const QString& text)
{
    if (text == LibPanel) {
        // A library drag dropped on the bank goes to dropFromLibraryToBank, with no target row
        // given.
        dropFromLibraryToBank();
        return;
    }
    // A Bank Preset dropped back on the bank is ignored.
    if (text != TopOffspring && text != TheKid)
        return;
    // Written at once, without a question: only into a selected slot of the bank on show.
    const int row = bankGrid->firstSelectedRow();
    const ProgramPtr p = dragEntry(session_, 0);
    // Only entry 0 is written, and only when a bank row is selected and the list is not empty.
    if (row < 0 || !p || session_.clipboards().draggedCount <= 0)
        return;
    ProgramTransfer::writeToSlot(session_, *p, int(bankOnShow), bankGrid->cellText(row, 3).toInt());
}

void BankManagerWindow::dropOnLibrary(const QString& text)
{
    // Nothing is filed unless at least one program was dragged and the text names a source that
    // carries programs.
    if (!dragEntry(session_, 0) || !carriesPrograms(text))
        return;
    const int category = library_.shownCategory();
    // Filing stops at the first program that fileInLibrary refuses, and null entries are skipped.
    // Example: with draggedCount 3 and entry 1 refused, only entry 0 is filed and entry 2 is not
    // tried.
    for (int k = 0; k < session_.clipboards().draggedCount; ++k) {
        const ProgramPtr p = dragEntry(session_, k);
        if (p && !fileInLibrary(*p, category))
            break;
    }
    // Showing the category again puts the newly filed rows into the library grid.
    library_.showCategory(category);
}

void BankManagerWindow::dropOnCategory(int index, const QString& text)
{
    // Labels outside 0 to Categories-1 are ignored, as is a drop while the dragged list is empty.
    if (index < 0 || index >= Categories || !dragEntry(session_, 0))
        return;
    if (carriesPrograms(text)) {
        for (int k = 0; k < session_.clipboards().draggedCount; ++k) {
            const ProgramPtr p = dragEntry(session_, k);
            if (p && !fileInLibrary(*p, index))
                break;
        }
        // The dragged list is emptied once it has been filed.
        session_.clipboards().draggedCount = 0;
        // The shown category is redrawn in full; any other category only has its count label
        // updated.
        if (index == library_.shownCategory())
            library_.showCategory(index);
        else
            setCountLabel(index);
        return;
    }
    if (text != LibPanel || index == library_.shownCategory())
        return;
    // The selected rows of the library grid move to the label's category.
    const int previous = int(moveTarget);
    moveTarget = index;
    moveWithinLibrary();
    moveTarget = previous;
}

void BankManagerWindow::dropFileOnBank(const QString& path)
{
    // A bank file of 99 program dumps replaces the bank on show in memory; nothing is sent.
    if (FileDialogs::loadDroppedFile(files_.session(), files_.notices(), path, QString::fromLatin1(FileDialogs::DropOnBankGrid), int(bankOnShow)))
        showBank();
}

void BankManagerWindow::dropFileOnLibrary(const QString& path)
{
    FileDialogs::loadDroppedLibraryFile(files_.notices(), library_, path);
}

void BankManagerWindow::initialiseSelected()
{
    const int row = bankGrid->firstSelectedRow();
    if (row < 0)
        return;
    const int slot = bankGrid->cellText(row, 3).toInt();
    // With the slot as both ends of the range, the question covers this one slot; on refusal
    // nothing is written.
    if (!allowedToReplace(slot, slot))
        return;
    Program initial;
    initial.initialise();
    ProgramTransfer::writeToSlot(session_, initial, int(bankOnShow), slot);
}

void BankManagerWindow::bankContextMenu(QPoint at)
{
    // Opening either context menu clears the dragged list.
    session_.clipboards().draggedCount = 0;
    if (!bankGrid->isEnabled())
        return;
    const int bank = int(bankOnShow);
    const int selected = bankGrid->firstSelectedRow();
    // With no selected row, the slot named is the one the library reports as selected.
    const int slot = selected < 0 ? library_.selectedBankSlot() : bankGrid->cellText(selected, 3).toInt();
    const QString slotName = slotRangeText(session_.bankImage(), bank, slot, bank, slot);
    const QStringList items = {copyItemText(), QStringLiteral("Paste: ") + copiedRangeText(session_.clipboards(), true),
                               QStringLiteral("Rename: ") + slotName, QStringLiteral("Initialize: ") + slotName};
    // popUpMenu returns the chosen item's index; any other value, such as no choice, does nothing.
    switch (ProgramCommands::popUpMenu(commands_.menuPresenter(), items, at.x(), at.y())) {
    case 0: copyFromBank(); break;
    case 1: pasteToBank(); break;
    case 2: renameBankSlot(); break;
    case 3: initialiseSelected(); break;
    default: break;
    }
}

void BankManagerWindow::libraryContextMenu(QPoint at)
{
    session_.clipboards().draggedCount = 0;
    if (!libraryGrid->isEnabled())
        return;
    // The items that act on the selection name it; Rename takes its first row.
    const QString rows = libraryRowsText();
    const QString firstRow = libraryRowText(libraryGrid->firstSelectedRow());
    // An empty name drops the colon part, so with no rows selected the item reads just "Copy".
    const auto naming = [](const char* item, const QString& what) {
        return what.isEmpty() ? QString::fromLatin1(item) : QString::fromLatin1(item) + QStringLiteral(": ") + what;
    };
    const QStringList items = {naming("Copy", rows),   QStringLiteral("Paste"),     naming("Cut", rows),
                               naming("Delete", rows), naming("Rename", firstRow), QStringLiteral("-"),
                               QStringLiteral("Select All")};
    switch (ProgramCommands::popUpMenu(commands_.menuPresenter(), items, at.x(), at.y())) {
    case 0: copyFromLibrary(); break;
    case 1: pasteToLibrary(); break;
    case 2: cutFromLibrary(); break;
    case 3: deleteFromLibrary(); break;
    case 4: renameLibraryProgram(); break;
    // Index 5 is the separator, so Select All is index 6.
    case 6: libraryGrid->selectAll(); break;
    default: break;
    }
}
