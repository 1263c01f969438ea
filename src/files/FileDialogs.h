#pragma once
#include "files/FileChooser.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class EditSession;
class FileSession;
struct FileType;
class QUrl;
class Library;
class Snapshots;
namespace platform {
class UserNotice;
}

// The open and save dialogs through which the user moves single programs, program banks, the
// library and the snapshot list between the system and files, and the load of files dropped on
// the windows. Every dialog goes through the file session's chooser; the formats are DataFiles's.
namespace FileDialogs {

// Dialog titles.
inline constexpr char SaveProgramTitle[] = "Save Vir 2 Program";
inline constexpr char LoadProgramTitle[] = "Load Vir 2 Program";
inline constexpr char LoadBankTitle[] = "Load Vir 2 Program Bank";
inline constexpr char SaveBankTitle[] = "Save Vir 2 Program Bank";
inline constexpr char SaveLibraryTitle[] = "Save Vir 2 Program Library";
inline constexpr char LoadProgramsTitle[] = "Load Vir 2 Programs";

// Shorter content from a program or bank dialog is a cancel or an empty file.
inline constexpr int MinimumDialogContent = 5;

// Name filters of the dialogs.
QStringList programFilters(); // single program or raw SysEx
QStringList bankFilters();    // program bank or raw SysEx
QStringList libraryFilters(); // library
QStringList importFilters();  // library, program bank, single program or raw SysEx

// The open dialog: the chosen path and the whole content of the chosen file (the user is told
// why when it cannot be read).
ChosenFile openAndRead(FileSession& files, const QString& title, const QStringList& filters);
// The save dialog: the chosen path, and whether data was written as that file (not after a
// cancel, nor when the file cannot be written: the user is told why and a file of that name
// stays as it was). beforeWrite, when given, runs on the chosen path first; false from it
// writes nothing.
SavedFile chooseAndWrite(FileSession& files, const QByteArray& data, const QString& title, const QStringList& filters,
                         const QString& suggested = QString(),
                         const std::function<bool(const QString& path)>& beforeWrite = {});

// Tells the user that the file at path was not loaded: "<file name>" was not loaded: why.
void tellNotLoaded(platform::UserNotice& notices, const QString& path, const QString& why);
// Tells the user that the file at path was not loaded because its content is empty or too short.
void tellTooShort(platform::UserNotice& notices, const QString& path, const QByteArray& content);
// Why a SysEx content without a whole program dump gives no program to `use` (what the programs
// were for, "file in the library"): "it holds only edit-buffer dumps (<n>): no programs to <use>."
// when it holds such dumps, else "it holds no Vir 2 programs.".
QString noProgramsReason(int editBufferDumps, const QString& use);
// Whether the content of a file chosen in an open dialog goes on to its reader: not after a
// cancel or an unreadable file (the user was told why), not for an empty file or one under
// `minimum` bytes (the user is told now).
bool dialogContentUsable(platform::UserNotice& notices, const ChosenFile& file, int minimum = MinimumDialogContent);

// --- single programs and program banks ---

// Saves data (a whole single-program file) under the name the user chooses.
bool saveProgramAs(FileSession& files, const QByteArray& data, const QString& name);
// Opens a single-program file and makes its program the edit buffer (shown and sent).
void loadProgramIntoEditBuffer(FileSession& files);
// Opens a program-bank file and puts its 99 programs into bank (0-7); nothing is sent. With
// replaceAllowed, a file that would replace the bank is loaded only once it answers true.
void loadBankAs(FileSession& files, int bank, const std::function<bool()>& replaceAllowed = {});
// Saves bank (0-7) as a program-bank file; "Program Bank not complete!" when a slot holds no
// complete program. True when the file was written.
bool saveBankAs(FileSession& files, int bank, const QString& suggested);

// Tells the user that the file at path was not loaded because it holds no single program.
void tellNotAProgram(platform::UserNotice& notices, const QString& path);
// Makes the program of a single-program content from the file at path the edit buffer (shown
// and sent). A content that holds no single program is refused and the user told what to
// choose instead. True when loaded.
bool loadProgramFile(EditSession& session, platform::UserNotice& notices, const QString& path, const QByteArray& content);
// Tells the user that the bank file at path was loaded although `damaged` of its 99 program
// dumps are damaged: their slots kept their old programs; and what to do.
void tellDamagedDumps(platform::UserNotice& notices, const QString& path, int damaged);
// Loads a program-bank content from the file at path into bank (0-7) (loadBankFile). A content
// too large for a SysEx file, not of 99 messages or without a whole program dump among them is
// refused, and a file whose damaged dumps left slots with their old programs is loaded but said
// so: the user is told either, with what to do. With replaceAllowed, a content that would replace
// programs of the bank is loaded only once it answers true (a refused one is not asked about).
// True when loaded.
bool loadBankFileInto(EditSession& session, platform::UserNotice& notices, const QString& path, int bank,
                      const QByteArray& content, const std::function<bool()>& replaceAllowed = {});
// Loads an all-banks data content from the file at path into U1-U4 (loadAllBanksContent); a content
// without the complete data of the four user banks is refused and the user told. A content that
// would replace them does so only once the user agrees (allBanksReplaceQuestion, OK or Cancel):
// Cancel changes nothing. True when loaded.
bool loadAllBanksFile(EditSession& session, platform::UserNotice& notices, const QString& path, const QByteArray& content);
// The question asked before programs of the file at path replace `programs` programs of the user
// banks `banks` (0-3, ascending): "Load "<file name>" into the user banks?", then on a line of its
// own "It replaces all programs of USER 1 to USER 4." ("all programs" when they are every program
// of those banks, else how many; the banks as "USER 2", "USER 1 and USER 3", "USER 1, USER 2 and
// USER 4", or a run of three or more as its first "to" its last). With playLists the file's play
// list replaces the play lists too, and the second line names them last ("… of USER 3 and the
// play lists.", "… of USER 1, USER 2 and USER 4, and the play lists."); with no bank the question
// reads "Load "<file name>"?" and "It replaces the play lists.".
QString userBanksReplaceQuestion(const QString& path, const QList<int>& banks, int programs, bool playLists = false);
// The question asked before the all-banks data of the file at path replaces the four user banks.
QString allBanksReplaceQuestion(const QString& path);

// Whether a single-program content may become the edit buffer: a raw record of 1024 or 1025
// bytes, or an edit-buffer or program dump of this instrument (F0 01 2C, command 03 or 02, its F7
// where the dump ends) in a content of 1176 to 1179 bytes.
bool isProgramFileContent(const QByteArray& content);

// --- library and snapshots ---

// Writes categories 0-25 of the library as a library file; "Nothing to save." when they hold
// no program. True when the file was written.
bool saveLibraryAs(FileSession& files, const Library& library, const QString& suggested = QString());
// Writes the snapshot list as a library file; "Nothing to save." for an empty list. A file of
// that name that held more program records than the list, or that was damaged, is first kept as
// "<name>.bak" (or the next free name, ".bak2" and on; the user is told which). True when the
// file was written; the list then counts as saved.
bool saveSnapshotsAs(FileSession& files, Snapshots& snapshots, const QString& suggested = QString());
// Before the editor quits: while the snapshot list holds snapshots that are in no file as they
// now are (Snapshots::unsavedCount), asks "Save changes in the snapshot list?", naming how many
// would be lost, in the platform's question box (Yes, No, Cancel). Yes saves the list
// (saveSnapshotsAs); No lets them go with the run. True when the quit may go on: no such
// snapshots, No, or Yes and the file written (a cancelled or failed save and Cancel keep the
// editor running, the list as it was).
bool settleUnsavedSnapshots(FileSession& files, Snapshots& snapshots);
// Adds the programs of a library file, a SysEx file or a single-program file to the library;
// an empty file or one under 200 bytes is told (tellTooShort), and a file of which nothing is
// filed too (tellNothingFiled).
void importIntoLibrary(FileSession& files, Library& library);
// The import's readers in turn, until one takes the content: a library section, the program
// dumps of a SysEx file (after asking how to sort them), one single program. A content with a
// library section goes to the library reader alone; when the section is damaged, what can be
// read is filed and the user is told. True when programs were filed.
bool loadIntoLibrary(platform::UserNotice& notices, Library& library, const QByteArray& content);
// Tells the user that nothing of the content of the file at path was filed in the library,
// unless a library reader found programs in it (it has then told why it filed none, or its
// question was answered Cancel): a SysEx file of edit-buffer dumps alone holds no programs to
// file, any other file no Vir 2 programs.
void tellNothingFiled(platform::UserNotice& notices, const QString& path, const QByteArray& content);
// Appends every program of a library file to the snapshot list. A damaged file loads every
// record that can be read and the user is told. Returns the number of snapshots added.
int loadSnapshots(FileSession& files, Snapshots& snapshots);

// --- dropped files ---

// Where a file is dropped, and so what it is loaded into.
enum class DropTarget {
    Editor,   // the editor's parameter page: one program into the edit buffer
    BankGrid, // a bank grid: a program bank into the bank it shows
    BankList, // the bank list: the all-banks data into the four user banks
};

// What one drop gives a target that loads one file: the file it loads and how many other items
// the drop held, none of which is loaded.
struct FileDrop {
    FileDrop() = default;
    // A drop of that one file (a path converts to it).
    FileDrop(const QString& file) : path(file) {}
    QString path;   // empty when the drop holds no file the target takes
    int others = 0; // the drop's other items
    bool othersAreFiles = true; // whether every other item is a local file (not a web link)
};
// The drop of `items` (what a drag from the desktop carries, in its order) on a target that takes
// files of `type`: the first local file of that type, and every other item.
FileDrop fileDropOf(const QList<QUrl>& items, const FileType& type);

// Loads the dropped file into what the target holds, with no dialog; bank is the bank a bank
// grid shows. A file that is missing, empty, shorter than 10 bytes, unreadable, too large or not
// of the kind the target takes changes nothing, and a short notice tells the user why; the bank
// list asks before it replaces the user banks (loadAllBanksFile), a bank grid through
// replaceAllowed when given (loadBankFileInto). The drop's other items are not loaded, and the
// user is told how many there were ("19 other dropped files were not loaded: ..."), or, when the
// drop's file was not loaded either, that none was ("None of the 20 dropped files was loaded:
// ..."); items that are not local files are called items. True when something was loaded. The
// library grid's drops go to loadDroppedLibraryFile.
bool loadDroppedFile(EditSession& session, platform::UserNotice& notices, const FileDrop& drop, DropTarget target,
                     int bank, const std::function<bool()>& replaceAllowed = {});
// A file dropped on the library grid, into the library, as loadDroppedFile checks and tells.
bool loadDroppedLibraryFile(platform::UserNotice& notices, Library& library, const FileDrop& drop);

} // namespace FileDialogs
