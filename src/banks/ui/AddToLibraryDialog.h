#pragma once
#include "banks/ui/NameDialog.h"
#include "controls/OwnedWindow.h"
#include "model/Program.h"

class BankManagerWindow;
class EditSession;
class Library;
namespace platform {
class UserNotice;
}

// The add-to dialog: a copy of one program, taken when the dialog opens, is filed at the end of
// a library category under the name and category the user confirms. Not modal; nothing is
// sent to the instrument. Closed, it is gone at once: the next opening builds a fresh one.
class AddToLibraryDialog : public NameDialog {
    Q_OBJECT
public:
    // Fills the dialog in `dialog` (made when there is none) from a copy of program and shows it
    // (a dialog already open is refilled); the dialog comes to the front with the keyboard in its
    // name field. OK files the copy in the library it is handed, which brings up the bank
    // manager it is handed when there is none, and shows its category there; a full category is
    // told to the notices.
    static void showFor(OwnedWindow<AddToLibraryDialog>& dialog, const Program& program);

    // The categories that are shown, counted and saved, by name; a pick is kept until OK.
    void popUpCategoryMenu() override;
    void okPressed() override;

    // OK, Cancel, Escape and the close box end here.
    void done(int result) override;

signals:
    // The dialog closed: it is gone for everyone, and the event loop deletes it.
    void closed();

private:
    friend class OwnedWindow<AddToLibraryDialog>;
    AddToLibraryDialog(Library& library, EditSession& session, platform::UserNotice& notices,
                       OwnedWindow<BankManagerWindow>& manager);
    ~AddToLibraryDialog() override;
    Library& library_;
    EditSession& session_;
    platform::UserNotice& notices_;
    OwnedWindow<BankManagerWindow>& manager_;
    Program programCopy_; // taken when the dialog opens
    QLabel* nameCaption_ = nullptr;
};
