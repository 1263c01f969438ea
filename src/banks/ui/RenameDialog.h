#pragma once
#include "banks/ui/NameDialog.h"
#include "model/ListKind.h"
#include "model/Program.h"

#include <QPointer>

class CommandRegistry;
class EditSession;

// The rename dialog: one program gets a new name and, except in the library, a new category.
// The list kind says which list the program belongs to: a bank slot (bank, slot), a place of the
// library category on show, a phantom-bank slot (row, slot), a snapshot, the edit buffer. OK writes
// the name (printable ASCII, at most 20 characters, blank padded) back into that list's own
// program; a bank program and the edit buffer are then sent to the instrument whole. The bank
// slots and the edit buffer are those of the edit session the dialog is handed; the library, the
// phantom banks and the snapshots those of the window that asks (the bank manager, the phantom-
// bank window, the snapshot window), whose row then shows the new name.
class RenameDialog : public NameDialog {
    Q_OBJECT
public:
    // Loads the dialog for the program and runs it (modal); the indexes pick the program again
    // at OK, in the list of `asker` for the library, the phantom banks and the snapshots.
    static void runFor(EditSession& session, const Program& program, int bank, int index, ListKind list,
                       QWidget* asker = nullptr);
    // Routes the program lists' rename command for a bank slot of the session, and the editor's
    // rename of the edit buffer, of commands here.
    static void registerCommand(EditSession& session, CommandRegistry& commands);

    // The list the program belongs to.
    ListKind listKind() const { return listKind_; }

    void okPressed() override;
    void popUpCategoryMenu() override;

private:
    RenameDialog(EditSession& session, QWidget* asker);
    ~RenameDialog() override;

    EditSession& session_;
    QPointer<QWidget> asker_; // the window whose list holds the program
    ListKind listKind_ = ListKind::EditBuffer;
    int slotBank_ = 0;
    int slotIndex_ = 0;
};
