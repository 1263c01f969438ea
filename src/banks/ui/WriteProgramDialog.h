#pragma once
#include "banks/ui/NameDialog.h"
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include "model/BankSlotWatch.h"

class CommandRegistry;
class EditSession;
class MidiSession;
class QComboBox;
class QTreeWidget;

// The write dialog: the edit buffer, under the name and category the user confirms, is stored
// into a slot of one of the user banks U1-U4 and written into that slot of the instrument.
// Each activation reloads name, category, bank and slot from the edit buffer and the current
// slot; OK stays disabled until a bank and a slot are chosen. The slot list names each slot's
// program as it is, a slot that changes while the dialog shows included. The edit buffer, the
// slots and the current slot are those of the edit session the dialog is handed.
//
// The keys typed in the dialog play the computer-keyboard piano of the MIDI session it is handed,
// except in the name field, which keeps its keys. On the bank choice and the slot list a typed
// character only plays: it never moves the bank or the slot that OK writes into.
class WriteProgramDialog : public ActivatedWindow<NameDialog> {
    Q_OBJECT
public:
    // Makes the dialog in `dialog` and runs it (modal), and discards it; nothing is written
    // unless OK is pressed. While one runs, it only comes to the front.
    static void runFor(OwnedWindow<WriteProgramDialog>& dialog);
    // Routes the write command (editor menu, command 104, generator buttons) of commands to the
    // dialog in `dialog`.
    static void registerCommand(OwnedWindow<WriteProgramDialog>& dialog, CommandRegistry& commands);

    // The choice of the bank and the list of its slots.
    QComboBox* bankChoice() const { return bankChoice_; }
    QTreeWidget* slotList() const { return slotList_; }

    // Loads name, category, bank and slot from the edit buffer and the current slot.
    void reloadFromEditBuffer();
    // Refills the slot list with the chosen bank and selects the current slot number in it.
    void bankChosen();
    void popUpCategoryMenu() override;
    void okPressed() override;

protected:
    // Each activation reloads the dialog from the edit buffer.
    void activated() override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class OwnedWindow<WriteProgramDialog>;
    WriteProgramDialog(EditSession& session, MidiSession& midi);
    ~WriteProgramDialog() override;
    void updateOk();
    int currentSlot() const;
    // Rewrites the name of the slot's row while the list shows its bank.
    void showSlotName(int bank, int slot);
    EditSession& session_;
    MidiSession& midi_;
    QComboBox* bankChoice_ = nullptr;
    QTreeWidget* slotList_ = nullptr;
    BankSlotWatch slotWatch_;
};
