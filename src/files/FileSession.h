#pragma once
#include "files/AllBanksLayout.h"
#include "files/FileChooser.h"

class EditSession;
namespace platform {
class UserNotice;
}

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// What a start-up read found out about one of the application folder's files.
struct FileState {
    bool damaged = false;    // the file held more than was loaded: keep it before replacing it
    bool backupKept = false; // the damaged file has been copied beside itself this run
    QString backupName;      // the name of the backup the user was told of
};

// What the start-up reads found out about the application folder's bank and library files.
struct AppFolderFiles {
    FileState userFile;    // "vir2k.dat"
    FileState factoryFile; // "vir2factory.dat"
    FileState libraryFile; // "Vir2lib.ini"
    // Where the sections of the user-bank file and the program data of the factory-bank file
    // lie, so that their quit saves keep the bytes around them.
    AllBanksLayout userLayout;
    AllBanksLayout factoryLayout;
};

// The file commands' state while the editor runs: the dialogs they show, where a raw SysEx file
// chosen for the bank loader goes, and what the start-up reads found out about the bank and
// library files of the application folder. What a dialog chose is returned by the command that
// showed it, not kept here. The Core owns one; the file commands and the windows that load and
// save files are handed it. It is handed the edit session whose bank image, play lists and edit
// buffer its readers fill and its writers save, and what tells the user what went wrong.
class FileSession {
public:
    // Where a raw SysEx file chosen for the bank loader goes: its path and content.
    using BankLoader = std::function<void(const QString& path, const QByteArray& content)>;

    FileSession(EditSession& session, platform::UserNotice& notices) : session_(session), notices_(notices) {}
    FileSession(const FileSession&) = delete;
    FileSession& operator=(const FileSession&) = delete;

    // The edit session the files are read into and written from.
    EditSession& session() const { return session_; }
    // What tells and asks the user.
    platform::UserNotice& notices() const { return notices_; }

    // The open and save dialogs in use (never null): the cancelling default until the shell sets
    // the platform's dialogs (or a test its scripted answers). With setChooser the caller keeps
    // ownership (nullptr puts the default back); with ownChooser the session keeps the chooser.
    FileChooser& chooser() const { return *chooser_; }
    void setChooser(FileChooser* chooser)
    {
        chooser_ = chooser ? chooser : &cancelling_;
        if (owned_.get() != chooser_)
            owned_.reset();
    }
    void ownChooser(std::unique_ptr<FileChooser> chooser)
    {
        FileChooser* dialogs = chooser.get();
        owned_ = std::move(chooser);
        chooser_ = dialogs ? dialogs : &cancelling_;
    }

    // Where a raw SysEx load for the bank loader hands its content; until one is set (and after
    // an empty one), such a load only returns the bytes to its caller.
    const BankLoader& bankLoader() const { return bankLoader_; }
    void setBankLoader(BankLoader loader) { bankLoader_ = std::move(loader); }

    // What the start-up reads found out about the application folder's files (DataFiles).
    AppFolderFiles& appFiles() { return appFiles_; }
    const AppFolderFiles& appFiles() const { return appFiles_; }

private:
    EditSession& session_;
    platform::UserNotice& notices_;
    FileChooser cancelling_;
    std::unique_ptr<FileChooser> owned_;
    FileChooser* chooser_ = &cancelling_;
    BankLoader bankLoader_;
    AppFolderFiles appFiles_;
};
