#pragma once
#include "controls/SingleWindow.h"
#include "model/Program.h"

class EditSession;
class Library;
namespace platform {
class UserNotice;
}

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The add-to dialog: a copy of one program, taken when the dialog opens, is filed at the end of
// a library category under the name and category the user confirms. Not modal; nothing is
// sent to the instrument.
class AddToLibraryDialog : public QWidget, public SingleWindow<AddToLibraryDialog> {
    Q_OBJECT
public:
    // Fills the dialog from a copy of program and shows it (a dialog already open is refilled);
    // OK files it in library (and shows its category in the bank manager while the session
    // has it open); a full category is told to notices.
    static void showFor(Library& library, EditSession& session, platform::UserNotice& notices,
                         const Program& program);

    Program programCopy;
    qint64 category = 0;

    QLabel* nameCaption = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* categoryCaption = nullptr;
    QLabel* categoryLabel = nullptr;
    QPushButton* cancelButton = nullptr; // Cancel
    QPushButton* okButton = nullptr; // OK

    // The categories that are shown, counted and saved, by name; a pick is kept until OK.
    void popUpCategoryMenu();
    void okPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<AddToLibraryDialog>;
    AddToLibraryDialog(Library& library, EditSession& session, platform::UserNotice& notices);
    ~AddToLibraryDialog() override;
    Library& library_;
    EditSession& session_;
    platform::UserNotice& notices_;
};
