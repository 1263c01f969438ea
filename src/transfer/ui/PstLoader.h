#pragma once
#include "controls/SingleWindow.h"
#include "transfer/BankLoaderData.h"

#include <QDialog>
#include <QList>

class EditSession;
class MidiSession;
class QPushButton;
class QTreeWidget;
namespace platform {
class UserNotice;
}

// "Bank Loader": shows which banks and how many programs a SysEx file holds, and whether it
// holds a play list; lists any of its banks; loads one bank into a chosen user bank, or the
// file's user banks into the same user banks ("Load All"), into the edit session's bank image and through the
// transmit window to the instrument; sends the file's play list.
//
// A single instance, modal, created on first use and discarded (with the file's data) when
// closed.
class PstLoader final : public QDialog, public SingleWindow<PstLoader> {
public:

    // Reads the messages of a SysEx file and shows the summary.
    void LoadSysexToBanks(const SysexMessages& messages);

    void PushL_Action(int bank);   // a file bank to list
    void PushA_Action(int dest);   // load the listed file bank into user bank dest
    void ButApp_Action();          // "Load All"
    void PushPL_Action();          // "Play List"

    const BankLoaderData& Data() const { return data_; }
    int Sel_PBN() const { return selPBN_; }

    QPushButton* PushL(int bank) const { return pushL_[bank]; }
    QPushButton* PushA(int bank) const { return pushA_[bank]; }
    QPushButton* PushPL() const { return pushPL_; }
    QPushButton* ButApp() const { return butApp_; }
    QPushButton* ButClose() const { return butClose_; }
    QTreeWidget* LDbank() const { return ldBank_; }

protected:
    // Close, Return, Escape and the close box all close the window (and discard it).
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<PstLoader>;
    PstLoader(MidiSession& midi, EditSession& session);

    MidiSession& midi_;
    EditSession& session_;

    void Bank_Disp();
    void resetList();

    BankLoaderData data_;
    int selPBN_ = -1;
    QList<QPushButton*> pushL_;
    QList<QPushButton*> pushA_;
    QPushButton* pushPL_;
    QPushButton* butApp_;
    QPushButton* butClose_;
    QTreeWidget* ldBank_;
};

namespace VUD_FileL_Module {
// Loads a plain SysEx file into the banks: splits the content and opens the bank loader with it
// when it holds at least one program dump the loader can take; otherwise tells the user "No Vir 2
// Programs Data found in this file!". A content too large for a SysEx file is refused
// (VUD_FileL_Module::SysexFileFits). Returns whether the loader opened.
bool LoadSysexFileToBanks(MidiSession& midi, EditSession& session, platform::UserNotice& notices,
                          const QByteArray& content);
} // namespace VUD_FileL_Module
