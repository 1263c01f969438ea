#pragma once
#include "model/Program.h"

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class BankImage;
class FileSession;
class MidiSession;
namespace platform {
class UserNotice;
enum class UnsavedChanges;
}

// What the phantom banks ask of their window; the window registers its implementation on the
// phantom banks, until then a default that does nothing answers.
class PhantomView {
public:
    virtual ~PhantomView() = default;
    // Redraw program-grid row slot from the shown bank (name and category, or blank).
    virtual void showSlot(int slot) { (void)slot; }
    // Redraw path-list row (display name and full path, or blank).
    virtual void showPathRow(int row) { (void)row; }
    // Select path-list row without acting on the selection.
    virtual void selectPathRow(int row) { (void)row; }
    // Show the transmit window for the queued dumps; whenDone is told once how it ended (true:
    // the window reported the queue sent).
    virtual void showTransmit(std::function<void(bool sent)> whenDone) { (void)whenDone; }
};

// Phantom banks: up to 99 further banks of 99 programs, each kept in a bank file on the
// computer and listed, one row per bank, in the path list that survives restarts in
// "vir2phan.ini". The programs of every row stay in memory for the run; showing a row reads it
// again from its file. Everything here acts on the row and slot numbers 0-98.
class PhantomBanks {
public:
    static constexpr int Rows = 99;  // rows of the path list
    static constexpr int Slots = 99; // programs of a bank
    static constexpr char PathListFileName[] = "vir2phan.ini";

    // A dump into the instrument sets the receive type of midi; the bank files are chosen in the
    // dialogs of files; what goes wrong with them, and the question whether to save, go to
    // notices.
    PhantomBanks(MidiSession& midi, FileSession& files, platform::UserNotice& notices);
    PhantomBanks(const PhantomBanks&) = delete;
    // The MIDI session the dumps go out on.
    MidiSession& midi() const { return midi_; }
    PhantomBanks& operator=(const PhantomBanks&) = delete;

    // The dialogs in which the bank files are chosen.
    FileSession& files() const { return files_; }
    // Where the phantom banks tell and ask the user.
    platform::UserNotice& notices() const { return notices_; }

    // The program in slot (row, slot); null for a slot that holds no program object (or indexes
    // outside the store). A slot may also hold a program without data (cleared, not usable).
    ProgramPtr programAt(int row, int slot) const;
    void setProgram(int row, int slot, ProgramPtr program);

    // --- the rows in work ---
    // Whether row holds changes that are not in its file. What changes a row marks it; what
    // writes or reloads it clears the mark.
    bool isChanged(int row) const;
    void setChanged(int row, bool changed = true);
    // The row the grid shows; -1 from the window's opening until it shows its first.
    int shownRow() const { return shownRow_; }
    // The window opens: no row counts as shown until the window selects its first.
    void forgetShownRow() { shownRow_ = -1; }
    // The selected row: the commands act on it. It is the shown row except while a switch is
    // under way.
    int selectedRow() const { return selectedRow_; }
    // The file of the shown row, as the row named it when it was shown (or last saved or loaded).
    const QString& shownPath() const { return shownPath_; }
    // The selected slot of the shown bank: the program commands act on it.
    int selectedSlot() const { return selectedSlot_; }
    void selectSlot(int slot) { selectedSlot_ = slot; }

    // --- the path list ---
    // The number the path list shows for row: "1." to "99.".
    static QString rowNumber(int row);
    // The full path of a row's bank file (empty for a row without a file): its bytes as
    // "vir2phan.ini" holds them, as a path text of the platform's (platform/NativeFiles.h) that
    // opens the file whether or not its name is UTF-8.
    QString pathOf(int row) const;
    // Records path (such a path text) as the row's bank file (display name and full path).
    void recordPath(const QString& path, int row);
    // Whether the row's file could not be read when the row was last shown: the row keeps its
    // path (a disk that is not plugged in) and shows no programs.
    bool fileMissing(int row) const;
    // The lines of the content of "vir2phan.ini", each a path exactly as the line holds it (its
    // bytes, whatever their encoding, and any blanks it ends in) but for the carriage return of
    // a CR LF line end; an empty line is an empty path. The line break after the last line
    // begins no line.
    static QList<QByteArray> pathListLines(const QByteArray& content);
    // The rows from the content of "vir2phan.ini": one line a row (pathListLines), an empty line
    // an empty row. Lines after the 99th have no row: those that name a file are kept, to be
    // written back after the rows, and the user is told. Replaces the whole list.
    void readPathList(const QByteArray& content);
    // The content of "vir2phan.ini": in row order the path of each row that has one, then the
    // lines that had no row. Empty rows are left out: the banks after them move up at the next
    // read.
    QByteArray pathListContent() const;
    // The bank files "vir2phan.ini" in the application folder names, each as a path text of the
    // platform's, rows and lines without a row alike; none without the file. The window need not
    // be open.
    static QStringList listedBankFiles();
    // Reads and writes "vir2phan.ini" in the application folder. The write is atomic; false
    // (with *error) when it could not be written.
    void loadPathList();
    bool savePathList(QString* error = nullptr) const;

    // --- bank files ---
    // Switches the shown bank to row n, first offering to save the changes of the shown one.
    // Returns false when the switch did not happen (Cancel, or a save that failed): the
    // selection is then back on the shown row.
    bool switchToRow(int n);
    // Shows the file of shownPath in row n (clears the row when there is none). A file that
    // cannot be read empties the row's slots but keeps its path, marked missing (the user is
    // told): only "Remove Bank" takes a path off the list.
    void showRowFile(int n);
    // Fills row n from bank-file data (or from the file at path when data is short) and records
    // path as its file (the shown row's shownPath too). A file of fewer than 99 messages is
    // refused ("Program Bank not complete!") and changes nothing, as does one too large for a
    // SysEx file (the user is told). Of the first 99 messages each program dump of this
    // instrument becomes the program of its slot; any other (a damaged dump, another
    // instrument's message) leaves its slot empty. The user is told how many slots were not read
    // and how many messages after the 99th were left out. Returns whether at least one program
    // was loaded.
    bool loadRow(int n, const QByteArray& data, const QString& path);
    // The bank-file data of row n: its 99 programs as dumps with bank byte 0, empty slots filled
    // with the initial program first. Empty (after "Nothing to save.") when no slot is usable.
    // The changed flag is left to the caller, who clears it once the data is written.
    QByteArray rowFileData(int n);

    // --- unsaved changes ---
    // Before row's changes would be lost: when the row is marked changed, asks "Save changes in
    // the bank " and the bank as its path-list row names it: its file's display name, or for a
    // row without a file its number, in the platform's question box (Yes: save, No: discard,
    // Cancel). Yes writes the row to its file, or offers Save As when it has none or its file
    // could not be read. Returns whether the caller may go on: true when nothing was to be
    // asked, the row was saved, there was nothing to save, or the changes were discarded (the
    // mark is then cleared: the row is read from its file again when next shown); false for
    // Cancel or a save that did not complete, with the row as it was.
    bool settleChanges(int row);
    // Replaces the programs of row through `replace` (which answers whether it replaced them),
    // once settleChanges allows it: Cancel, or a save that did not complete, calls it off. When
    // `replace` does not complete either, changes let go with No keep their mark, as nothing has
    // replaced them. Returns whether the row was replaced.
    bool replaceAfterSettling(int row, const std::function<bool()>& replace);
    // settleChanges for every changed row, as the editor quits; false as soon as one is not
    // settled (the quit is then called off).
    bool settleAllChanges();
    // "Remove Bank": settleChanges first, then clearRow; the row is then no line of the path
    // list file, whatever it was. Returns whether the row was cleared.
    bool removeRow(int row);

    // --- whole-bank operations ---
    // Empties the 99 slots (programs without data), clears the changed flag and the path-list
    // row. Clearing the shown row also forgets its file, so no later save writes over it.
    void clearRow(int row);
    // Puts the initial program into every slot of row that holds no usable program; the row is
    // changed when at least one slot was filled. Returns the number of slots filled.
    int insertInitialPrograms(int row);
    int insertInitialPrograms();
    // Copies user bank u (0-3) of the bank image into row and saves it as a new bank file, first
    // offering to save the row's unsaved changes (replaceAfterSettling). When the save does not
    // complete the row gets back its programs, flag and file. Returns whether saved.
    bool copyUserBankToRow(const BankImage& image, int u, int row);
    // Queues the usable programs of row as dumps into user bank u (0-3) and shows the transmit
    // window. The bank image takes the queued programs once the transmit reports the bank sent
    // (bankTransmitted); a transmit that ends otherwise drops them (dropPendingDump).
    void dumpRowToUserBank(int u, int row);
    // The transmit window reports the queue sent: the programs of the last dump go into the
    // bank image's user bank (slot for slot, skipped slots untouched). Returns the number
    // stored.
    int bankTransmitted();
    // The transmit ended without reporting the queue sent: the bank image stays as it was.
    void dropPendingDump();
    // Whether a dump waits for the transmit to end.
    bool dumpPending() const;
    // Appends the usable ones of the first `count` entries of the Top Offspring list `kids` into
    // row from slot start on (stopping at slot 98); the row is marked changed when anything was
    // copied. Returns the number copied.
    int fillFromTopOffspring(const std::vector<ProgramPtr>& kids, int count, int row, int start);
    // How many of the first `count` programs are usable: the slots a fill from them takes.
    static int usableCount(const std::vector<ProgramPtr>& programs, int count);

    // --- what the file dialogs of the phantom banks (PhantomBankFiles) need ---
    // Records a save of row to path, written or not: the row is changed unless it was written;
    // a written file becomes the row's file (and the shown row's shownPath).
    void savedAs(int row, const QString& path, bool written);
    // Whether path may be written as a bank file: a new file or an existing regular one.
    // Otherwise *error says why.
    static bool isBankFilePath(const QString& path, QString* error = nullptr);

    // The window the phantom banks show through; nullptr puts the do-nothing default back. The
    // caller keeps ownership.
    void setView(PhantomView* view) { view_ = view ? view : &defaultView_; }
    PhantomView& view() const { return *view_; }

private:
    static constexpr int StoreRows = 100;  // rows 0-99 (row 99 is never used)
    static constexpr int StoreSlots = 128; // slots 0-127 (slots 99-127 are never used)

    // The last dump queued: its target bank and a copy of each program queued, by slot. The
    // serial tells a transmit window's late word about an earlier dump from one about this dump.
    struct SentDump {
        int bank = -1;
        std::vector<ProgramPtr> programs;
        int serial = 0;
    };
    // What a failed save puts back into a row.
    struct RowCopy {
        std::vector<ProgramPtr> programs;
        bool changed = false;
        QByteArray path;
        bool missing = false;
    };

    // Where "vir2phan.ini" lies: in the application folder.
    static QString pathListFile();
    static bool isRow(int row);
    static bool inStore(int row, int slot);
    static bool usable(const ConstProgramPtr& program);
    void showSlotIfShown(int row, int slot);
    void showRowIfShown(int row);
    void clearPathRow(int row);
    void emptySlots(int row);
    void tellPartialLoad(const QString& path, int notRead, qsizetype leftOut) const;
    RowCopy keepRow(int row) const;
    void restoreRow(int row, const RowCopy& copy);
    // What became of row's unsaved changes: Saved also when there was nothing to ask or to
    // save; Discarded clears the mark, the programs staying in memory.
    platform::UnsavedChanges settle(int row);
    bool saveToShownFile(int row);

    MidiSession& midi_;
    FileSession& files_;
    platform::UserNotice& notices_;
    std::vector<ProgramPtr> store_; // by row and slot; empty until the first program is set
    // The path of each row as "vir2phan.ini" holds it (bytes of the file system's encoding).
    QList<QByteArray> paths_ = QList<QByteArray>(Rows);
    // The lines of "vir2phan.ini" after the 99th: no row shows them, they are written back.
    QList<QByteArray> unlistedPaths_;
    std::array<bool, Rows> fileMissing_{};
    std::array<bool, Rows> changed_{}; // by row: changes not in the row's file
    int shownRow_ = 0;
    int selectedRow_ = 0;
    QString shownPath_;
    int selectedSlot_ = 0;
    SentDump pendingDump_;
    int dumpSerial_ = 0;
    mutable PhantomView defaultView_;
    PhantomView* view_ = &defaultView_;
};
