#pragma once
#include "banks/PhantomBanks.h"
#include "banks/ui/ProgramListGrid.h"
#include "controls/CommandMenu.h"
#include "controls/OwnedWindow.h"

#include <QTableWidget>
#include <QWidget>

#include <vector>

class CommandRegistry;
class EditSession;
class Generator;
class QAction;
class QLabel;
class QMenuBar;
class PictureButton;
class QuitSaveList;
namespace platform {
class UserNotice;
}

// The phantom-bank window "Phantom Program Banks": the path list of 99 bank files above the
// grid of the shown bank's 99 programs, the buttons "ADD CURRENT PROGRAM" and "EDIT", a status
// text and its own menu bar. Its program grid has 99 rows S01 to S99, several rows selectable.
// One instance of the session, made on first use; closing only hides it. At quit it writes the
// path list when it was opened in the run.
//
// The window shows the phantom banks it is handed and fills a bank from the generator's Top
// Offspring list. Its copy, paste, audition and "ADD CURRENT PROGRAM" work with the edit
// session's clipboards and edit buffer, its transmit and Edit run commands, what it tells the
// user goes to the notices. The window adds the save of the path list to the quit saves.
// Initialize asks first, and so do Paste, the Top Offspring fill and "ADD CURRENT PROGRAM" when
// they would replace a program; Remove Bank, a switch to another bank, the loads ("Load Vir 2
// Bank Data" and "Load From" a user bank) and the quit (through the phantom banks) offer to save
// a bank's unsaved changes.
class PhantomBankWindow : public ProgramListWindow {
    Q_OBJECT
public:
    // Connects the command of commands that shows the window in `window` (made on first use) and
    // the phantom program source of the program lists to phantoms.
    static void registerCommand(OwnedWindow<PhantomBankWindow>& window, PhantomBanks& phantoms,
                                CommandRegistry& commands);

    // The phantom banks the window shows.
    PhantomBanks& phantoms() { return phantoms_; }

    ~PhantomBankWindow() override;

    // The window's parts: its menu bar, the path list, the program grid and the two buttons.
    QMenuBar* menuBar() const { return menuBar_; }
    QTableWidget* pathList() const { return pathList_; }
    ProgramListGrid* programGrid() const { return programGrid_; }
    PictureButton* addButton() const { return addButton_; }
    PictureButton* editButton() const { return editButton_; }

    // Rewrites the name and category of grid row slot from programAt(bank, slot) (blank for a
    // slot without a usable program).
    void showSlotRow(int bank, int slot);
    // The menu bar's item of that name (nullptr for none).
    QAction* menuItem(const QString& name) const;

    // In-place rename of grid row `row` (each keystroke of its name cell).
    void renameInPlace(int row, const QString& text);

    // --- copy, paste, rename and initialise ---
    // The program grid's context menu at a screen point: the chosen item runs its command.
    void showContextMenu(const QPoint& at);
    void copySelected();
    void pasteIntoSelected();
    void renameSelected();
    // Asks first, as a bank grid's Initialize does; OK puts the initial program into the slot.
    void initialiseSelected();
    // Top Offspring fill from the selected slot on.
    void fillFromTopOffspring();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class OwnedWindow<PhantomBankWindow>;
    void openOnce()
    {
        opened();
        centre(this);
    }
    PhantomBankWindow(PhantomBanks& phantoms, Generator& generator, EditSession& session, CommandRegistry& commands,
            platform::UserNotice& notices, QuitSaveList& quitSaves);
    void opened();
    void buildMenus();
    void layOut();
    void showPathRow(int row);

    // --- the lists' handlers ---
    void pathRowChanged();
    bool programCellPressed(int row, int column, bool contextual);
    void programDoubleClicked();
    void programGridLostFocus();
    void addPressed();
    void editPressed();

    // The context menu's items, each carrying its command.
    CommandMenu contextItems();
    // "NNN name" of a slot of the bank on show, as the context menu names it: NNN is the number
    // its row shows.
    QString label(int slot) const;
    // The slots Copy copies: the selection when it holds the current slot, else that slot alone.
    std::vector<int> slotsToCopy() const;
    ProgramPtr usableSlot(int slot) const;
    // The question a bank grid asks before programs replace its slots, naming slots first to last
    // of the shown bank as their rows do ("S06", "S06  . . . S08"); true for OK only.
    bool askToReplace(int first, int last) const;
    // askToReplace when one of slots first to last holds a program; true, asking nothing, when
    // they are all empty.
    bool mayReplace(int first, int last) const;

    class View : public PhantomView {
    public:
        explicit View(PhantomBankWindow* w) : w_(w) {}
        void showSlot(int slot) override;
        void showPathRow(int row) override;
        void selectPathRow(int row) override;
        void showTransmit(std::function<void(bool sent)> whenDone) override;

    private:
        PhantomBankWindow* w_;
    };
    PhantomBanks& phantoms_;
    Generator& generator_;
    platform::UserNotice& notices_;
    QuitSaveList& quitSaves_;
    View view_{this};
    QWidget* content_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QTableWidget* pathList_ = nullptr;
    ProgramListGrid* programGrid_ = nullptr;
    PictureButton* addButton_ = nullptr;
    PictureButton* editButton_ = nullptr;
    int editedRow_ = 0; // the grid row whose name cell was last made editable
};
