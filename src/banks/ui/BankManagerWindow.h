#pragma once
#include "controls/OwnedWindow.h"
#include "model/BankManagerRows.h"
#include "model/Library.h"
#include "model/Program.h"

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
class GlobalSettingsWindows;
class WriteProgramDialog;
class WriteProgressWindow;
class FileSession;
class MidiSession;
struct ProgramClipboards;
class QuitSaveList;
class RunState;
class CaptionedLedSwitch;
class QAction;
struct FileType;
class QMimeData;
class QToolButton;
class PictureButton;
class Settings;
namespace platform {
class UserNotice;
}

// A label of the bank manager's category column that reports presses and the pointer passing.
class BankManagerCategoryLabel : public QLabel {
    Q_OBJECT
public:
    BankManagerCategoryLabel(int index, QWidget* parent);
    const int categoryIndex;

signals:
    void pressed(int index);
    void entered(int index);
    void left(int index);
    void dropped(int index, const QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// One of the bank manager's two grids: a list of rows with several columns, several rows
// selectable, never sorted. The last column, zero wide, holds the slot or place of the row. A
// contextual click points the selection at its row (ContextualClickFilter) and opens the window's
// menu, which acts on the selection; it auditions nothing.
class BankManagerGrid : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 22;
    static constexpr int HeaderHeight = 18;
    explicit BankManagerGrid(QWidget* parent);

    // Columns with their widths ("60,200,0") and headings.
    void setColumns(const QList<int>& widths, const QStringList& headings);
    // The height that shows the heading and that many rows whole, no more.
    int heightShowing(int rows) const;
    // The first selected row, -1 when none.
    int firstSelectedRow() const;
    // Selected rows top to bottom.
    QList<int> selectedRowsTopDown() const;
    int rowCount() const { return topLevelItemCount(); }
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // Replaces every row at once (each row its cell texts).
    void setRows(const QList<QStringList>& rows);

    // The text of one of the application's own program drags; empty for anything else (text
    // dropped from another program never acts on the drag list).
    static QString programDragText(const QMimeData* data);
    // The dropped file the grid takes: the first item, a local file of dropFileType; empty for
    // anything else.
    QString droppedFile(const QMimeData* data) const;

    // The window's handlers: a drag start (the drag's text, empty for no drag), a drop of one
    // of the application's program drags (its text), a press (before anything else) and a
    // contextual click (at a screen point).
    std::function<QString(int row)> dragRow;
    std::function<void(const QString& text)> dropped;
    std::function<void()> pressed;
    std::function<void(QPoint at)> contextMenu;
    // The file type the grid takes from the desktop (none: no file drops), and what a drop of
    // such a file does (its path).
    const FileType* dropFileType = nullptr;
    std::function<void(const QString& path)> dropFile;

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The grid keeps the keys that move its selection or the focus (arrows, page keys, Home,
    // End, Tab) and those held with Control, Alt or Command; every other key goes on to the
    // window, whose computer-keyboard piano plays it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool isGridKey(const QKeyEvent& event);
};

// The bank manager: one bank of the instrument (99 slots) beside the program library of 26
// categories. A single window of the session, made on first use and shown; its close box only
// hides it, and it closes for good when the application quits.
class BankManagerWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1020;
    static constexpr int DesignHeight = 606;
    static constexpr int Categories = 26;
    static constexpr int CategoryLeft = 488;
    static constexpr int CategoryWidth = 170;
    static constexpr int CategoryHeight = 18;
    static constexpr int CategoryTop(int i) { return 65 + 20 * i; }
    static constexpr int CategoryCountTop(int i) { return i < 3 ? 67 + 20 * i : 65 + 20 * i; }
    static constexpr int GridTop = 67;
    static constexpr int BottomMargin = 20;
    static constexpr int MoveRowHeight = 16; // a move-column press counts for the label it is below

    // Command 501 shows the window in `window` (made, built and shown on first use); the first
    // add to library reads the library file; the library file is written at quit in a run that
    // read it. What the read found out about the library file is kept in files, and its save is
    // added to quitSaves. The window's and its dialogs' handlers are registered in commands (the
    // write dialog runs in `writeDialog`); the rename and write dialogs are handed the edit
    // session.
    //
    // The window is made with what its owner hands it: its controls follow the preferences in
    // the settings; its paste of the Top Offspring list takes the generator's; its "Global
    // Settings" shows the global settings windows. The window closes for good once the run
    // state is quitting, and its menu commands run under its last-chance handler. The bank on
    // show, the clipboards and the edit buffer are the edit session's; a bank transmission sets
    // the MIDI session's receive type and its status (in the progress window it is handed)
    // follows the MIDI output; what it tells the user goes to the notices.
    static void registerCommands(OwnedWindow<BankManagerWindow>& window, OwnedWindow<WriteProgramDialog>& writeDialog,
                                 Library& library, FileSession& files, EditSession& session,
                                 CommandRegistry& commands, QuitSaveList& quitSaves);

    // The library the window shows and files into.
    Library& library() { return library_; }
    // The preferences the window's controls (and the windows it opens) follow.
    const Settings& settings() const { return settings_; }
    // The global settings windows, which the window's "Global Settings" shows.
    GlobalSettingsWindows& globalWindows() { return globalWindows_; }
    // Whether the window is open: from its opening until it closes for good at quit (its close
    // box only hides it).
    bool isOpen() const { return open_; }
    // The command registry the window's menus and buttons run.
    CommandRegistry& commands() { return commands_; }

    // Window state.
    qint64 bankOnShow = 0;
    qint64 moveTarget = 0;

    // The window's controls.
    QWidget* content = nullptr;
    std::array<BankManagerCategoryLabel*, Categories> categoryLabels{};
    std::array<BankManagerCategoryLabel*, Categories> categoryCounts{};
    QLabel* categoryArrow = nullptr;
    QToolButton* moveTargetButton = nullptr; // the move-target button, index 2
    BankManagerGrid* bankGrid = nullptr;
    BankManagerGrid* libraryGrid = nullptr;
    QLabel* bankCaption = nullptr;
    CaptionedLedSwitch* useLoadedData = nullptr;
    CaptionedLedSwitch* autoAuditionLibrary = nullptr;
    std::array<PictureButton*, 8> bankButtons{};
    std::array<PictureButton*, 9> commandButtons{};
    PictureButton* editFromBankButton = nullptr;
    PictureButton* editFromLibraryButton = nullptr;
    std::array<ArrowButton*, 2> arrowButtons{};

    // The menu item of that name (nullptr when there is none).
    QAction* menuItem(const QString& name) const;
    // Runs the handler bound to a menu item's name (letter case aside); false when none.
    bool runMenuCommand(const QString& name);

    // Bank grid: the 99 slots of bankOnShow; the bank menu items name the bank.
    void showBank();
    // Shows a category from its first row.
    void showCategoryFromTop(int category);
    // Bank grid to the window's height; library grid to its rows.
    void fitToWindow();

    // Library display.
    void showLibraryCategory(int category);
    void setCountLabel(int category);
    void clearLibraryGrid();
    void fitLibraryGrid();

    // Control handlers.
    void bankButtonPressed(int index);
    void categoryPressed(int index);
    void categoryCountPressed(int index);
    void arrowPressed(int index); // 0 bank to library, 1 library to bank, 2 library to library
    void commandButtonPressed(int index);
    // The Edit buttons: the program into the edit buffer (editFromBank, editFromLibrary), then the
    // bank manager gives way to the editor. The menu's "Edit Program From Bank" and "Edit
    // Program From Lib" only edit.
    void editFromBankPressed();
    void editFromLibraryPressed();
    void editFromBank();
    bool editFromLibrary(); // false when no library row is selected: nothing happens

    // Selection and audition.
    void bankSelectionChanged(int row);
    void librarySelectionChanged(int row);

    // Slot ranges and their texts.
    // Selected rows top to bottom: the row numbers (column < 0) or the numbers in that column.
    static QList<int> selectedNumbers(const BankManagerGrid* grid, int column);
    // The slots named with the names they hold in the bank image.
    static QString slotRangeText(BankImage& image, int firstBank, int firstProgram, int lastBank,
                                       int lastProgram);
    // The programs of the copy clipboard: its first (whole: to its last).
    static QString copiedRangeText(const ProgramClipboards& copied, bool whole);
    // The bank grid's context-menu label of its Copy item: the first and the last selected slot.
    QString copyItemText() const;
    // The selected library rows as the library's menu and questions name them, each by its number
    // and name: "003 Lead Warm", "003 Lead Warm and 005 Pad", or for more the first and the last
    // with the count, "002 Bass ... 009 Keys (4 programs)". Empty without a selection.
    QString libraryRowsText() const;
    // One library row as those texts name it ("003 Lead Warm"); empty for no row.
    QString libraryRowText(int row) const;

    // Copy, delete and moves.
    void copyFromLibrary();
    // Delete and Cut remove the selected library programs once the user agreed to the question
    // naming them; Cancel changes nothing (Cut copies nothing either).
    void deleteFromLibrary();
    void cutFromLibrary();
    // Empties the category on show once the user agreed to the question naming it and its count.
    void clearShownCategory();
    void copyFromBank();
    void copyTopOffspringToLibrary();
    void moveFromBankToLibrary();
    void moveWithinLibrary();
    // Appends the clipboard to the current category.
    void pasteToLibrary();

    // Drags and drops: the drag texts the program lists share.
    QString bankDragText();
    QString libraryDragText(int row);
    void dropOnBank(const QString& text);
    void dropOnLibrary(const QString& text);
    void dropOnCategory(int index, const QString& text);
    // Files from the desktop: a program bank into the bank on show, a library into the library.
    void dropFileOnBank(const QString& path);
    void dropFileOnLibrary(const QString& path);
    // Context menus, popped up at a screen point.
    void bankContextMenu(QPoint at);
    void libraryContextMenu(QPoint at);
    // The rename dialog for the selected bank slot or library program.
    void renameBankSlot();
    void renameLibraryProgram();
    // Writes the initial program into the selected slot of the bank on show, once the question
    // allows it.
    void initialiseSelected();

    // Writes into device slots.
    void pasteToBank();
    void dropFromLibraryToBank();
    void moveFromLibraryToBank();
    // After "save changes?" was answered `answer`: false for Cancel, and for OK when the bank
    // could not be saved.
    bool askToSaveBank(int answer);
    // Saves the bank on show through the bank-file save dialog ("Vir 2 Bank " and its label
    // proposed); true once it is in a file.
    bool saveBankToFile();
    // The bank-file open dialog, into the bank on show (nothing is sent).
    void loadBankFromFile();
    // The receive window set for the bank on show.
    void receiveBank();
    // The transmit window with the 99 dumps of the bank on show queued.
    void transmitBank();
    // The open dialog whose programs are added to the library.
    void importIntoLibrary();
    // The library save dialog; true once the library is in a file.
    bool saveLibraryToFile();
    // Empties the library, after offering to save it; a cancelled or failed save keeps it.
    void newLibrary();

    // Menu commands.
    // The 99 programs of the bank on show into the library (each into its own category, or all
    // into the shown one); slots without a usable program are passed over.
    void fileBankInLibrary();
    // Every slot of the bank on show becomes the initial program, in memory, once the question
    // allows it.
    void newBank();
    // Refills the bank on show from block 0-3 of the built-in factory data, for a user bank once
    // the question allows it; false (the bank unchanged) when the user cancelled or that data
    // holds no whole bank there (the user told).
    bool reloadFactoryBank(int block);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class OwnedWindow<BankManagerWindow>;
    void openOnce()
    {
        show();
        opened();
    }
    BankManagerWindow(Library& library, const Settings& settings, Generator& generator,
                      GlobalSettingsWindows& globalWindows, FileSession& files, RunState& run, EditSession& session,
                      MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                      OwnedWindow<WriteProgressWindow>& progress);
    ~BankManagerWindow() override;

    // The library's display steps, shown in this window.
    class LibraryDisplay final : public LibraryView {
    public:
        explicit LibraryDisplay(BankManagerWindow* w) : w_(w) {}
        void showCategory(int category) override;
        void setCountLabel(int category) override;
        void clearGrid() override;
        void setGridVisible(bool visible) override;

    private:
        BankManagerWindow* w_;
    };
    // The rows of the bank on show, as the bank image's write paths rewrite them (registered
    // while the window is open).
    class ShownBankRows final : public BankManagerRows {
    public:
        explicit ShownBankRows(BankManagerWindow* w) : w_(w) {}
        int shownBank() const override;
        void setRow(int program, const QString& name, const QString& category) override;

    private:
        BankManagerWindow* w_;
    };
    // Stops being open: the bank image's write paths no longer reach its rows.
    void closedForGood();

    Library& library_;
    LibraryDisplay libraryView_;
    ShownBankRows bankRows_;
    const Settings& settings_;
    Generator& generator_;
    GlobalSettingsWindows& globalWindows_;
    OwnedWindow<WriteProgressWindow>& progress_;
    bool open_ = false;
    FileSession& files_;
    RunState& run_;
    EditSession& session_;
    MidiSession& midi_;
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    void layOut();
    void createControls();
    void createButtons();
    void bindMenu();
    void opened();
    void activated();
    void deactivated();
    // Writes the programs into consecutive slots of the bank on show from `first`, asking first,
    // with the transfer status window when asked for; false when the user cancelled.
    bool writeRun(const std::vector<ProgramPtr>& programs, int first, int last, const QString& question,
                  bool withStatus);
    // Asks the question with "&Cancel" and "&OK"; true for OK only.
    bool answeredOk(const QString& question) const;
    // Asks before slots first to last of the bank on show are replaced (the question of a
    // paste); true for OK only.
    bool allowedToReplace(int first, int last) const;
    // Removes the selected library programs from the category on show.
    void removeSelectedFromLibrary();
    // Files copies of the usable programs of these slots of the bank on show, each under its
    // own category or all under the one on show; stops at a full category.
    void fileBankSlots(const QList<int>& bankSlots, bool ownCategory);
    // Files a copy under a category; tells the user and answers false when it is full.
    bool fileInLibrary(const Program& program, int category);

    std::map<QString, QAction*> menuItems_;
};
