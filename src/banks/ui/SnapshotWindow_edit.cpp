// The snapshot grid's copy, paste and rename.
#include "banks/ui/SnapshotWindow.h"

#include "banks/ui/RenameDialog.h"
#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "model/ProgramList.h"
#include "model/EditSession.h"

QString SnapshotWindow::menuLabel(int index) const
{
    const ProgramPtr snap = usableSnapshot(index);
    if (!snap)
        return {};
    return QStringLiteral("%1 ").arg(index + 1, 3, 10, QLatin1Char('0')) + QString::fromLatin1(snap->nameBytes());
}

CommandMenu SnapshotWindow::contextMenuItems()
{
    const QString label = menuLabel(currentSnapshot_);
    const QString named = label.isEmpty() ? QString() : QStringLiteral(" ") + label;
    QString paste = QStringLiteral("Paste");
    const int count = session().clipboards().programCount;
    const ProgramPtr first = ProgramList::at(session().clipboards().programs, 0);
    const ProgramPtr last = ProgramList::at(session().clipboards().programs, count - 1);
    if (count >= 1 && first)
        paste += QStringLiteral(" ") + QString::fromLatin1(first->nameBytes());
    if (count >= 2 && first && last)
        paste += QStringLiteral("...") + QString::fromLatin1(last->nameBytes());
    return {{QStringLiteral("Copy") + named, [this] { copySelected(); }},
            {paste, [this] { pasteIntoSelected(); }},
            {QStringLiteral("Rename") + named, [this] { renameSelected(); }}};
}

void SnapshotWindow::showContextMenu() { commands().menuPresenter().run(contextMenuItems(), std::nullopt); }

void SnapshotWindow::copySelected()
{
    if (!usableSnapshot(currentSnapshot_))
        return;
    // What the menu names is copied: the current snapshot, also when the context menu was opened
    // on a row other than the selected one (the grid selects one row at most).
    session().clipboards().programCount = 0;
    auto copy = std::make_shared<Program>();
    copy->copyFrom(*snapshots_.program(currentSnapshot_));
    ProgramList::put(session().clipboards().programs, 0, copy);
    session().clipboards().programCount = 1;
}

void SnapshotWindow::pasteIntoSelected()
{
    if (!ProgramList::at(session().clipboards().programs, 0))
        return;
    // The clipboard is read, never changed: the same programs can be pasted again.
    for (int i = 0; i < session().clipboards().programCount; ++i)
        if (const ProgramPtr program = ProgramList::at(session().clipboards().programs, i))
            snapshots_.add(*program);
}

void SnapshotWindow::renameSelected()
{
    // The shared rename dialog: its OK renames the snapshot and rewrites its row.
    if (const ProgramPtr snap = usableSnapshot(currentSnapshot_))
        RenameDialog::runFor(session(), *snap, 0, currentSnapshot_, ListKind::Snapshot, this);
}

void SnapshotWindow::doubleClicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    currentSnapshot_ = snapshotOfRow(row);
    if (!usableSnapshot(currentSnapshot_))
        return;
    editableRow_ = row;
    QTableWidgetItem* cell = snapshotGrid_->item(row, 1);
    if (!cell)
        return;
    cell->setFlags(cell->flags() | Qt::ItemIsEditable);
    snapshotGrid_->editItem(cell);
}

void SnapshotWindow::renameCurrent(const QString& name)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    if (const ProgramPtr snap = usableSnapshot(snapshotOfRow(row)))
        snap->setName(name);
}

void SnapshotWindow::gridLostFocus()
{
    // A row removed by clearing the list is left alone.
    if (editableRow_ < 0 || editableRow_ >= snapshotGrid_->rowCount())
        return;
    if (QTableWidgetItem* cell = snapshotGrid_->item(editableRow_, 1))
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
}
