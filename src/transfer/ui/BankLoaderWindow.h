#pragma once
#include "controls/OwnedWindow.h"
#include "transfer/BankLoaderData.h"

#include <QDialog>
#include <QList>

class BankTransmitWindow;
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
// transmit window to the instrument; sends the file's play list. A load into the user banks or
// the play lists asks first, naming the banks and the play lists
// (FileDialogs::userBanksReplaceQuestion): Cancel replaces nothing, sends nothing and opens no
// transmit window. "Load All" of a file with neither programs of the user banks nor a play list
// says why it loads nothing and how to load a factory bank of the file. A damaged play list (any
// play-list message but a whole 325-byte one of data bytes) is neither offered, named, applied nor sent: "Load All" loads
// the programs and then says that the play lists kept their entries.
//
// A single instance, modal, created on first use and discarded (with the file's data) when
// closed.
class BankLoaderWindow final : public QDialog {
public:
    // Loads a plain SysEx file (the content of the file at path) into the banks: splits the
    // content and opens the bank loader (made in `loader` when there is none) with it when it
    // holds at least one program dump the loader can take; otherwise tells the user "No Vir 2
    // Programs Data found in this file!". A content too large for a SysEx file is refused
    // (DataFiles::sysexFileFits). Returns whether the loader opened.
    static bool loadSysexFile(OwnedWindow<BankLoaderWindow>& loader, platform::UserNotice& notices,
                              const QString& path, const QByteArray& content);


    // Reads the messages of the SysEx file at path and shows the summary.
    void showFile(const QString& path, const SysexMessages& messages);

    void listFileBank(int bank);   // a file bank to list
    void loadIntoUserBank(int dest);   // load the listed file bank into user bank dest
    void loadAllPressed();          // "Load All"
    void playListPressed();          // "Play List"

    const BankLoaderData& data() const { return data_; }
    int listedBank() const { return listedBank_; }

    QPushButton* listButton(int bank) const { return listButtons_[bank]; }
    QPushButton* loadButton(int bank) const { return loadButtons_[bank]; }
    QPushButton* playListButton() const { return playListButton_; }
    QPushButton* loadAllButton() const { return loadAllButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QTreeWidget* programList() const { return programList_; }

protected:
    // Close, Return, Escape and the close box all close the window (and discard it).
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OwnedWindow<BankLoaderWindow>;
    // Its loads into the user banks ask through notices and open the transmit window in
    // `transmit`.
    BankLoaderWindow(MidiSession& midi, EditSession& session, platform::UserNotice& notices,
                     OwnedWindow<BankTransmitWindow>& transmit);

    MidiSession& midi_;
    EditSession& session_;
    platform::UserNotice& notices_;
    OwnedWindow<BankTransmitWindow>& transmit_;

    void showListedBank();
    void resetList();
    // Whether the user lets the file's programs replace `programs` programs of the user banks
    // `banks`, and with playLists its play list the play lists.
    bool replaceAllowed(const QList<int>& banks, int programs, bool playLists);
    // Applies the file's play list to the play lists and sends it to the instrument.
    void applyPlayList();

    BankLoaderData data_;
    QString path_;
    int listedBank_ = -1;
    QList<QPushButton*> listButtons_;
    QList<QPushButton*> loadButtons_;
    QPushButton* playListButton_;
    QPushButton* loadAllButton_;
    QPushButton* closeButton_;
    QTreeWidget* programList_;
};

