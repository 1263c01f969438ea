#pragma once
#include <QColor>
#include <QDialog>

#include <optional>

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
    // The category name's text colour in the light appearance, where the rename and write
    // dialogs set it off from the other labels.
    static inline const QColor CategoryColour{0x1F, 0x3A, 0x7A};

    // The category OK stores.
    int category() const { return category_; }

    // The dialog's fields and buttons.
    QLineEdit* nameEdit() const { return nameEdit_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QLabel* categoryLabel() const { return categoryLabel_; } // the category's name

    virtual void okPressed() = 0;
    // The category menu; a choice is kept until OK.
    virtual void popUpCategoryMenu() = 0;

protected:
    explicit NameDialog(Qt::WindowFlags flags);

    // Puts the name into the name field, selected.
    void showName(const QString& name);
    // Gives the name field the keyboard, with its name selected.
    void focusName();
    // Takes the category OK stores, and shows its name.
    void showCategory(int category, const QString& name);
    // Colours the category name for the appearance at this moment (judged as the dialog opens):
    // `light` in the light appearance, `dark` in the dark one (none: the colour the other labels
    // carry).
    void colourCategoryName(const QColor& light, std::optional<QColor> dark = std::nullopt);
    QLabel* categoryCaption() const { return categoryCaption_; } // "Program Category:"

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int category_ = 0;
    QLineEdit* nameEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* categoryLabel_ = nullptr;
    QLabel* categoryCaption_ = nullptr;
};
