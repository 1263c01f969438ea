#pragma once
#include "controls/SingleWindow.h"
#include "model/P2_program.h"

#include <QColor>
#include <QDialog>

class CommandRegistry;
class EditSession;
class QLabel;
class QLineEdit;
class QPushButton;

// The rename dialog: one program gets a new name and, except in the library, a new category.
// The context says which list the program belongs to: "BN" a bank slot (bank, slot), "LL" a
// place of the library category on show, "PH" a phantom-bank slot (row, slot), "SN" a snapshot,
// "ED" the edit buffer. OK writes
// the name (printable ASCII, at most 20 characters, blank padded) back into that list's own
// program; a bank program and the edit buffer are then sent to the instrument whole. The bank
// slots and the edit buffer are those of the edit session the dialog is handed.
class renwin : public QDialog, public SingleWindow<renwin> {
    Q_OBJECT
public:
    // Loads the dialog for the program and runs it (modal); the indexes pick the program again
    // at OK.
    static void Set_Rename(EditSession& session, const P2_program& program, int bank, int index,
                           const QString& context);
    // Routes the program lists' rename command for a bank slot of the session, and the editor's
    // rename of the edit buffer, of commands here.
    static void registerCommand(EditSession& session, CommandRegistry& commands);

    // The category name's text colour in the light appearance.
    static inline const QColor CategoryColour{0x1F, 0x3A, 0x7A};

    QString Typex;
    qint64 BankX = 0;
    qint64 ProgX = 0;
    qint64 categX = 0;

    QPushButton* PushButton1 = nullptr; // Cancel
    QPushButton* PushButton2 = nullptr; // OK
    QLineEdit* EText = nullptr;
    QLabel* Categ = nullptr;
    QLabel* Categ1 = nullptr;

    void PushButton2_Action();
    // The category menu; a choice is kept until OK.
    void Categ_MouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SingleWindow<renwin>;
    explicit renwin(EditSession& session);
    ~renwin() override;

    EditSession& session_;
};
