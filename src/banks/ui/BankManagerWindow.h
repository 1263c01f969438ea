#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <vector>

class ArrowButton;
class BankPane;
class CommandRegistry;
class EditSession;
class FileSession;
class Generator;
class GlobalSettingsWindows;
class Library;
class LibraryPane;
class MidiSession;
class QAction;
class QuitSaveList;
namespace platform {
class RunState;
}
namespace platform {
class Settings;
}
class WriteProgramDialog;
class WriteProgressWindow;
namespace platform {
class UserNotice;
}

// The bank manager: one bank of the instrument (99 slots, the bank pane) beside the program
// library of 26 categories (the library pane), with the arrows that move programs between and
// within them and the window's own menu bar. A single window of the session, made on first use
// and shown; its close box only hides it, and it closes for good when the application quits.
class BankManagerWindow : public ActivatedWindow<QMainWindow> {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1020;
    static constexpr int DesignHeight = 606;

    // Command 501 shows the window in `window` (made, built and shown on first use); the
    // library's display steps reach the window there, and one taken before the window exists
    // makes and shows it (an add from the add-to dialog or the patch maker); the first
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
    // follows the MIDI output; what it tells the user goes to the notices. The window hands each of
    // its two panes the part of this that it works with.
    static void registerCommands(OwnedWindow<BankManagerWindow>& window, OwnedWindow<WriteProgramDialog>& writeDialog,
                                 Library& library, FileSession& files, EditSession& session,
                                 CommandRegistry& commands, QuitSaveList& quitSaves);

    // The library the window shows and files into.
    Library& library() { return library_; }
    // The preferences the window's controls (and the windows it opens) follow.
    const platform::Settings& settings() const { return settings_; }
    // The global settings windows, which the window's "Global Settings" shows.
    GlobalSettingsWindows& globalWindows() { return globalWindows_; }
    // Whether the window is open: from its opening until it closes for good at quit (its close
    // box only hides it).
    bool isOpen() const { return open_; }
    // The command registry the window's menus and buttons run.
    CommandRegistry& commands() { return commands_; }

    // The two panes and what the window itself shows: the surface they stand on and the two
    // arrows between them.
    BankPane& bankPane() { return *bankPane_; }
    LibraryPane& libraryPane() { return *libraryPane_; }
    QWidget* surface() const { return surface_; }
    ArrowButton* arrowButton(int index) const;

    // The menu item of that name (nullptr when there is none).
    QAction* menuItem(const QString& name) const;
    // Runs the handler bound to a menu item's name (letter case aside); false when none.
    bool runMenuCommand(const QString& name);

    // Both grids to the window's height (the library grid no higher than its rows).
    void fitToWindow();

    // Moves between the panes. The arrows: 0 bank to library, 1 library to bank, 2 library to
    // library (the move-target button).
    void arrowPressed(int index);
    void moveFromBankToLibrary();
    void moveFromLibraryToBank();
    // Library rows dropped on row `first` of the bank grid: written from its slot on (-1, a drop
    // on no row: "Select destination").
    void dropFromLibraryToBank(int first);
    // The 99 programs of the bank on show into the library (each into its own category, or all
    // into the shown one); slots without a usable program are passed over.
    void fileBankInLibrary();

protected:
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
    BankManagerWindow(Library& library, const platform::Settings& settings, Generator& generator,
                      GlobalSettingsWindows& globalWindows, FileSession& files, platform::RunState& run, EditSession& session,
                      MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                      OwnedWindow<WriteProgressWindow>& progress);
    ~BankManagerWindow() override;

    void layOut();
    void bindMenu();
    void createArrows();
    void opened();
    void activated() override;
    void keysReturned() override;
    void deactivated() override;
    void setGridsActive(bool active);
    // Stops being open: the bank image's write paths no longer reach the bank grid's rows.
    void closedForGood();
    // The four Bank and MIDI items that name the bank on show.
    void nameBankItems(int bank);
    void enablePasteItems();
    // Files copies of the usable programs of these slots of the bank on show, each under its
    // own category or all under the one on show; stops at a full category.
    void fileBankSlots(const QList<int>& bankSlots, bool ownCategory);

    Library& library_;
    const platform::Settings& settings_;
    GlobalSettingsWindows& globalWindows_;
    FileSession& files_;
    platform::RunState& run_;
    EditSession& session_;
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    bool open_ = false;

    QWidget* surface_ = nullptr;
    BankPane* bankPane_ = nullptr;
    LibraryPane* libraryPane_ = nullptr;
    std::array<ArrowButton*, 2> arrowButtons_{};
    std::map<QString, QAction*> menuItems_;
};
