#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// What the dialogs that name a program share: a name field that takes what the instrument can
// show (printable ASCII, at most 20 characters), OK and Cancel, and the category beside its
// caption, a press on either popping up the category menu.
//
// The keyboard belongs to the name field. The dialog opens with the focus there and the name
// selected, so a name typed at once replaces it; the buttons never take the focus, so Space types
// a blank and never presses one; Return presses OK, the default button, and Escape Cancel.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    qint64 category = 0; // the category OK stores

    QLineEdit* nameEdit = nullptr;
    QPushButton* okButton = nullptr;     // OK
    QPushButton* cancelButton = nullptr; // Cancel
    QLabel* categoryLabel = nullptr;     // the category's name
    QLabel* categoryCaption = nullptr;   // "Program Category:"

    virtual void okPressed() = 0;
    // The category menu; a choice is kept until OK.
    virtual void popUpCategoryMenu() = 0;

protected:
    explicit NameDialog(Qt::WindowFlags flags);

    // Puts the name into the name field, selected.
    void showName(const QString& name);
    // Gives the name field the keyboard, with its name selected.
    void focusName();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
