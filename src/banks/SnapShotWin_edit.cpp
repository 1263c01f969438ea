// The snapshot grid's copy, paste and rename.
#include "banks/SnapShotWin.h"

#include "banks/renwin.h"
#include "commands/CommandRegistry.h"
#include "commands/ModPop.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"

QString SNAP::Label(int index) const
{
    const P2_programPtr snap = UsableSnap(index);
    if (!snap)
        return {};
    return QStringLiteral("%1 ").arg(index, 3, 10, QLatin1Char('0')) + QString::fromLatin1(snap->Name());
}

Vir2Module::MenuItem SNAP::ContextMenuItems() const
{
    using Vir2Module::MenuItem;
    const QString label = Label(CurSnap);
    const QString named = label.isEmpty() ? QString() : QStringLiteral(" ") + label;
    QString paste = QStringLiteral("Paste");
    const int count = session_.clipboards().programCount;
    const P2_programPtr first = Declaration_Module::ListEntry(session_.clipboards().programs, 0);
    const P2_programPtr last = Declaration_Module::ListEntry(session_.clipboards().programs, count - 1);
    if (count >= 1 && first)
        paste += QStringLiteral(" ") + QString::fromLatin1(first->Name());
    if (count >= 2 && first && last)
        paste += QStringLiteral("...") + QString::fromLatin1(last->Name());
    MenuItem menu = MenuItem::menu(QString());
    menu.children.push_back(MenuItem::item(QStringLiteral("Copy") + named, 1));
    menu.children.push_back(MenuItem::item(paste, 2));
    menu.children.push_back(MenuItem::item(QStringLiteral("Rename") + named, 3));
    return menu;
}

void SNAP::SnGrid_ContextMenu() { ContextMenuAction(commands_.menuPresenter().popUp(ContextMenuItems(), std::nullopt)); }

void SNAP::ContextMenuAction(int tag)
{
    switch (tag) {
    case 1: mnuCopy(); break;
    case 2: mnuPaste(); break;
    case 3: mnuRename(); break;
    default: break;
    }
}

void SNAP::mnuCopy()
{
    if (!UsableSnap(CurSnap))
        return;
    // What the menu names is copied: the current snapshot, also when the context menu was opened
    // on a row other than the selected one (the grid selects one row at most).
    session_.clipboards().programCount = 0;
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(*snapshots_.SnapPrg[std::size_t(CurSnap)]);
    Declaration_Module::PutInList(session_.clipboards().programs, 0, copy);
    session_.clipboards().programCount = 1;
}

void SNAP::mnuPaste()
{
    if (!Declaration_Module::ListEntry(session_.clipboards().programs, 0))
        return;
    // The clipboard is read, never changed: the same programs can be pasted again.
    for (int i = 0; i < session_.clipboards().programCount; ++i)
        if (const P2_programPtr program = Declaration_Module::ListEntry(session_.clipboards().programs, i))
            snapshots_.AddSnapShot(*program);
}

void SNAP::mnuRename()
{
    // The shared rename dialog: its OK renames the snapshot and rewrites its row.
    if (const P2_programPtr snap = UsableSnap(CurSnap))
        renwin::Set_Rename(session_, *snap, 0, CurSnap, QStringLiteral("SN"));
}

void SNAP::SnGrid_DoubleClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    CurSnap = SnapIndexOfRow(row);
    if (!UsableSnap(CurSnap))
        return;
    lastrow = row;
    QTableWidgetItem* cell = SnGrid->item(row, 1);
    if (!cell)
        return;
    cell->setFlags(cell->flags() | Qt::ItemIsEditable);
    SnGrid->editItem(cell);
}

void SNAP::RenameOne(const QString& name)
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (const P2_programPtr snap = UsableSnap(SnapIndexOfRow(row)))
        snap->SetNameA(name);
}

void SNAP::SnGrid_LostFocus()
{
    // A row removed by clearing the list is left alone.
    if (lastrow < 0 || lastrow >= SnGrid->rowCount())
        return;
    if (QTableWidgetItem* cell = SnGrid->item(lastrow, 1))
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
}
