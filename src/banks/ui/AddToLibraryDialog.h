#pragma once
#include "banks/ui/NameDialog.h"
#include "controls/SingleWindow.h"
#include "model/Program.h"

class EditSession;
class Library;
namespace platform {
class UserNotice;
}

// The add-to dialog: a copy of one program, taken when the dialog opens, is filed at the end of
// a library category under the name and category the user confirms. Not modal; nothing is
// sent to the instrument. Closed, it is gone at once: the next opening builds a fresh one.
class AddToLibraryDialog : public NameDialog, public SingleWindow<AddToLibraryDialog> {
    Q_OBJECT
public:
    // Fills the dialog from a copy of program and shows it (a dialog already open is refilled);
    // the dialog comes to the front with the keyboard in its name field. OK files the copy in
    // library (and shows its category in the bank manager while the session has it open); a
    // full category is told to notices.
    static void showFor(Library& library, EditSession& session, platform::UserNotice& notices,
                         const Program& program);

    Program programCopy;

    QLabel* nameCaption = nullptr;

    // The categories that are shown, counted and saved, by name; a pick is kept until OK.
    void popUpCategoryMenu() override;
    void okPressed() override;

    // OK, Cancel, Escape and the close box end here.
    void done(int result) override;

private:
    friend class SingleWindow<AddToLibraryDialog>;
    AddToLibraryDialog(Library& library, EditSession& session, platform::UserNotice& notices);
    ~AddToLibraryDialog() override;
    Library& library_;
    EditSession& session_;
    platform::UserNotice& notices_;
};
