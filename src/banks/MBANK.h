#pragma once
#include "controls/SingleWindow.h"
#include "model/Library.h"
#include "model/P2_program.h"

#include <QLabel>
#include <QMainWindow>
#include <QTreeWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

class ArrowButton;
class BankImage;
class CommandRegistry;
class EditSession;
class Generator;
class GlobalSettings;
class FileSession;
class MidiSession;
struct ProgramClipboards;
class QuitSaveList;
class RunState;
class LedCheckClassLb;
class QAction;
struct FileType;
class QMimeData;
class QToolButton;
class QrvBut;
class Settings;
namespace platform {
class UserNotice;
}

// A label of the bank manager's category column that reports presses and the pointer passing.
class MBANKLabel : public QLabel {
    Q_OBJECT
public:
    MBANKLabel(int index, QWidget* parent);
    const int Index;

signals:
    void MouseDown(int index);
    void MouseEnter(int index);
    void MouseExit(int index);
    void DropObject(int index, const QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// One of the bank manager's two grids: a list of rows with several columns, several rows
// selectable, never sorted. The last column, zero wide, holds the slot or place of the row. A
// contextual click opens the window's menu only: it neither selects nor auditions.
class MBANKGrid : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 22;
    static constexpr int HeaderHeight = 18;
    explicit MBANKGrid(QWidget* parent);

    // Columns with their widths ("60,200,0") and headings.
    void setColumns(const QList<int>& widths, const QStringList& headings);
    // The first selected row, -1 when none.
    int ListIndex() const;
    // Selected rows top to bottom.
    QList<int> SelectedRows() const;
    int RowCount() const { return topLevelItemCount(); }
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    // Replaces every row at once (each row its cell texts).
    void SetRows(const QList<QStringList>& rows);

    // The text of one of the application's own program drags; empty for anything else (text
    // dropped from another program never acts on the drag list).
    static QString programDragText(const QMimeData* data);
    // The dropped file the grid takes: the first item, a local file of DropFileType; empty for
    // anything else.
    QString droppedFile(const QMimeData* data) const;

    // The window's handlers: a drag start (the drag's text, empty for no drag), a drop of one
    // of the application's program drags (its text), a press (before anything else) and a
    // contextual click (at a screen point).
    std::function<QString(int row)> DragRow;
    std::function<void(const QString& text)> DropObject;
    std::function<void()> MouseDown;
    std::function<void(QPoint at)> ContextMenu;
    // The file type the grid takes from the desktop (none: no file drops), and what a drop of
    // such a file does (its path).
    const FileType* DropFileType = nullptr;
    std::function<void(const QString& path)> DropFile;

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The bank manager: one bank of the instrument (99 slots) beside the program library of 26
// categories. A single window, created on first use and shown; its close box only hides it,
// and it closes for good when the application quits.
class MBANK : public QMainWindow, public SingleWindow<MBANK> {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1020;
    static constexpr int DesignHeight = 606;
    static constexpr int Categories = 26;
    static constexpr int CatLeft = 488;
    static constexpr int CatWidth = 170;
    static constexpr int CatHeight = 18;
    static constexpr int CatTop(int i) { return 65 + 20 * i; }
    static constexpr int CatNuTop(int i) { return i < 3 ? 67 + 20 * i : 65 + 20 * i; }
    static constexpr int GridTop = 67;
    static constexpr int BottomMargin = 20;
    static constexpr int MoveRowHeight = 16; // a move-column press counts for the label it is below

    // The single window: created, built and shown on first use.
    // Command 501 shows the window; the first add to the library reads the library file; the
    // library file is written at quit in a run that read it.
    // The window's controls follow the preferences in settings; its paste of the Top Offspring
    // list takes the generator's; its "Global Settings" shows globals.
    // What the read found out about the library file is kept in files, and its save is added to
    // quitSaves. The window closes for good once run is quitting, and its menu commands run under
    // run's last-chance handler. The bank on show, the clipboards and the edit buffer are the
    // edit session's (which the rename, write and add-to dialogs are handed too); a bank
    // transmission sets the MIDI session's receive type and its status follows midi's output.
    // The window's and its dialogs' handlers are registered in commands, which its menus and
    // buttons run; what it tells the user goes to notices.
    static void registerCommands(Library& library, const Settings& settings, Generator& generator,
                                 GlobalSettings& globals, FileSession& files, RunState& run, EditSession& session,
                                 MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                                 QuitSaveList& quitSaves);

    // The library the window shows and files into.
    Library& library() { return library_; }
    // The preferences the window's controls (and the windows it opens) follow.
    const Settings& settings() const { return settings_; }
    // The instrument's global settings, which the window's "Global Settings" shows.
    GlobalSettings& globals() { return globals_; }
    // The command registry the window's menus and buttons run.
    CommandRegistry& commands() { return commands_; }

    // Window state.
    qint64 Cur_Bank = 0;
    qint64 Cur_MoveTo = 0;

    // Controls, named as the window's design names them.
    QWidget* Content = nullptr;
    std::array<MBANKLabel*, Categories> CatN{};
    std::array<MBANKLabel*, Categories> CatNu{};
    QLabel* CatArr = nullptr;
    QToolButton* SSCommand1 = nullptr; // the move-target button, index 2
    MBANKGrid* PrGrid = nullptr;
    MBANKGrid* LbGrid = nullptr;
    QLabel* BankCap = nullptr;
    LedCheckClassLb* AutoBLD = nullptr;
    LedCheckClassLb* AutoLAA = nullptr;
    std::array<QrvBut*, 8> ButB{};
    std::array<QrvBut*, 9> PushBB{};
    QrvBut* PushEdB = nullptr;
    QrvBut* PushEdL = nullptr;
    std::array<ArrowButton*, 2> ArrowB{};

    // The menu item of that name (nullptr when there is none).
    QAction* menuItem(const QString& name) const;
    // Runs the handler bound to a menu item's name (letter case aside); false when none.
    bool runMenuCommand(const QString& name);

    // Bank grid: the 99 slots of Cur_Bank; the bank menu items name the bank.
    void Bank_DisplayAll();
    // Shows a category from its first row.
    void SelectCurCat(int category);
    // Bank grid to the window's height; library grid to its rows.
    void ResizeMe();

    // Library display.
    void Libra_DisplayCat(int category);
    void SetCountLabel(int category);
    void ClearLibraryGrid();
    void Set_Libra_Height();

    // Control handlers.
    void ButB_Changed(int index);
    void CatN_MouseDown(int index);
    void CatNu_MouseDown(int index);
    void ArrowB_Action(int index); // 0 bank to library, 1 library to bank, 2 library to library
    void PushBB_Changed(int index);
    // The Edit buttons: the program into the edit buffer (EditFromBank, EditFromLib), then the
    // bank manager gives way to the editor. The menu's "Edit Program From Bank" and "Edit
    // Program From Lib" only edit.
    void PushEdB_Changed();
    void PushEdL_Changed();
    void EditFromBank();
    bool EditFromLib(); // false when no library row is selected: nothing happens

    // Selection and audition.
    void Change_BankSelection(int row);
    void Change_LibSelection(int row);

    // Slot ranges and their texts.
    // Selected rows top to bottom: the row numbers (column < 0) or the numbers in that column.
    static QList<int> Get_ProgramRange(const MBANKGrid* grid, int column);
    // The slots named with the names they hold in the bank image.
    static QString String_ProgramRange(BankImage& image, int firstBank, int firstProgram, int lastBank,
                                       int lastProgram);
    // The programs of the copy clipboard: its first (whole: to its last).
    static QString String_CopyRange(const ProgramClipboards& copied, bool whole);
    // The bank grid's context-menu label of its Copy item: the first and the last selected slot.
    QString CopyItemText() const;

    // Copy, delete and moves.
    void mnuLCopyAction();
    void mnuLDelAction();
    void CopyFromBank();
    void CopyFromTopToLib();
    void MoveFromBankToLib();
    void MoveFromLibToLib();
    // Appends the clipboard to the current category.
    void PasteToLibrary();

    // Drags and drops: the drag texts the program lists share.
    QString PrGrid_DragRow();
    QString LbGrid_DragRow(int row);
    void PrGrid_DropObject(const QString& text);
    void LbGrid_DropObject(const QString& text);
    void CatN_DropObject(int index, const QString& text);
    // Files from the desktop: a program bank into the bank on show, a library into the library.
    void PrGrid_DropFile(const QString& path);
    void LbGrid_DropFile(const QString& path);
    // Context menus, popped up at a screen point.
    void PrGrid_MouseDown(QPoint at);
    void LbGrid_MouseDown(QPoint at);
    // The rename dialog for the selected bank slot ("BN") or library program ("LL").
    void RenameB();
    void RenameL();
    // Writes the initial program into the selected slot of the bank on show, once the question
    // allows it.
    void InitializeSelected();

    // Writes into device slots.
    void PasteTo_Bank();
    void Drop_FromLibToBank();
    void MoveFromLibToBank();
    // After "save changes?": false for Cancel, and for OK when the bank could not be saved.
    bool Bank_Warning();
    // Saves the bank on show through the bank-file save dialog ("Vir 2 Bank " and its label
    // proposed); true once it is in a file.
    bool SaveBankToFile();
    // The bank-file open dialog, into the bank on show (nothing is sent).
    void LoadBankFromFile();
    // The receive window set for the bank on show.
    void ReceiveBank();
    // The transmit window with the 99 dumps of the bank on show queued.
    void TransmitBank();
    // The open dialog whose programs are added to the library.
    void ImportIntoLibrary();
    // The library save dialog; true once the library is in a file.
    bool SaveLibraryToFile();
    // Empties the library, after offering to save it; a cancelled or failed save keeps it.
    void NewLibrary();

    // Menu commands.
    // The 99 programs of the bank on show into the library (each into its own category, or all
    // into the shown one); slots without a usable program are passed over.
    void LoadFromUserBank();
    // Every slot of the bank on show becomes the initial program, in memory, once the question
    // allows it.
    void NewBank();
    // Refills the bank on show from block 0-3 of the built-in factory data, for a user bank once
    // the question allows it; false (the bank unchanged) when the user cancelled or that data
    // holds no whole bank there (the user told).
    bool ReloadFactoryBank(int block);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class SingleWindow<MBANK>;
    void openOnce()
    {
        show();
        Event_Open();
    }
    MBANK(Library& library, const Settings& settings, Generator& generator, GlobalSettings& globals,
          FileSession& files, RunState& run, EditSession& session, MidiSession& midi, CommandRegistry& commands,
          platform::UserNotice& notices);
    ~MBANK() override;

    // The library's display steps, shown in this window.
    class LibraryDisplay final : public LibraryView {
    public:
        explicit LibraryDisplay(MBANK* w) : w_(w) {}
        void DisplayCat(int category) override;
        void SetCountLabel(int category) override;
        void ClearGrid() override;
        void SetGridVisible(bool visible) override;

    private:
        MBANK* w_;
    };
    Library& library_;
    LibraryDisplay libraryView_;
    const Settings& settings_;
    Generator& generator_;
    GlobalSettings& globals_;
    FileSession& files_;
    RunState& run_;
    EditSession& session_;
    MidiSession& midi_;
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    void Layout();
    void CreateControls();
    void CreateButtons();
    void BindMenu();
    void Event_Open();
    void Event_Activate();
    void Event_Deactivate();
    // Writes the programs into consecutive slots of the bank on show from `first`, asking first,
    // with the transfer status window when asked for; false when the user cancelled.
    bool writeRun(const std::vector<P2_programPtr>& programs, int first, int last, const QString& question,
                  bool withStatus);
    // Asks before slots first to last of the bank on show are replaced (the question of a
    // paste); true for OK only.
    bool allowedToReplace(int first, int last) const;
    // Files copies of the usable programs of these slots of the bank on show, each under its
    // own category or all under the one on show; stops at a full category.
    void fileBankSlots(const QList<int>& bankSlots, bool ownCategory);
    // Files a copy under a category; tells the user and answers false when it is full.
    bool fileInLibrary(const P2_program& program, int category);

    std::map<QString, QAction*> menuItems_;
};
