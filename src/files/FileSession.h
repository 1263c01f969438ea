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

// The file commands' state while the editor runs: the dialogs they show and what the last
// dialogs answered, and what the start-up reads found out about the bank and library files of
// the application folder. The Core owns one; the file commands and the windows that load and
// save files are handed it. It is handed the edit session whose bank image, play lists and edit
// buffer its readers fill and its writers save, and what tells the user what went wrong.
class FileSession {
public:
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

    // --- the program, bank and library dialogs ---

    // The native path of the file chosen in the last dialog: emptied when a dialog opens, set as
    // soon as a file is chosen (also when it then proves empty or is refused), empty after a
    // cancel.
    QString lastChosenPath;

    // --- the type-code dialogs (TypedFileCommands) ---

    // A load: empty while the open dialog is up and after a cancel, then the whole content of
    // the chosen file; a save: the content about to be written. Kept after the command, so a
    // caller can read the loaded bytes.
    QByteArray typeDialogContent;
    // The default extension of the current kind of data, dot included.
    QString defaultExtension;
    // The full native path of the file chosen in the last type-code dialog.
    QString typeDialogPath;
    // The title given to the next type-code dialog.
    QString typeDialogTitle;
    // Where the content of a raw SysEx load for the bank loader goes; until one is set, such a
    // load ends with the bytes in typeDialogContent.
    std::function<void(const QByteArray& content)> bankLoader;

    // --- the application folder's files (DataFiles) ---
    AppFolderFiles appFiles;

private:
    EditSession& session_;
    platform::UserNotice& notices_;
    FileChooser cancelling_;
    std::unique_ptr<FileChooser> owned_;
    FileChooser* chooser_ = &cancelling_;
};
