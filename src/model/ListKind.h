#pragma once

// Which list a program acted on belongs to, for the rename dialog and the category menu: the
// bank slots, a place of the library category on show, a phantom-bank slot, a snapshot, the edit
// buffer; and the rename and write dialogs, whose category menu only returns the choice (they
// keep the category until they are confirmed).
enum class ListKind {
    BankSlot,
    Library,
    PhantomSlot,
    Snapshot,
    EditBuffer,
    RenameDialog,
    WriteDialog,
};
