#pragma once
#include "controls/SingleWindow.h"
#include "model/P2_program.h"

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
class AddToWin : public QWidget, public SingleWindow<AddToWin> {
    Q_OBJECT
public:
    // Fills the dialog from a copy of program and shows it (a dialog already open is refilled);
    // OK files it in library (and shows its category in the bank manager while the session
    // has it open); a full category is told to notices.
    static void AddToLib(Library& library, EditSession& session, platform::UserNotice& notices,
                         const P2_program& program);

    P2_program ATL;
    qint64 categX = 0;

    QLabel* SText = nullptr;
    QLineEdit* EText = nullptr;
    QLabel* Categ1 = nullptr;
    QLabel* Categ = nullptr;
    QPushButton* PushButton1 = nullptr; // Cancel
    QPushButton* PushButton2 = nullptr; // OK

    // The categories that are shown, counted and saved, by name; a pick is kept until OK.
    void PopCatAP();
    void PushButton2_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<AddToWin>;
    AddToWin(Library& library, EditSession& session, platform::UserNotice& notices);
    ~AddToWin() override;
    Library& library_;
    EditSession& session_;
    platform::UserNotice& notices_;
};
