#pragma once
#include "banks/PhantomBanks.h"
#include "banks/ui/ProgramListGrid.h"
#include "controls/OwnedWindow.h"
#include "params/MenuItem.h"

#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <vector>

class CommandRegistry;
class EditSession;
class Generator;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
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

    QMenuBar* menuBar = nullptr;
    QTableWidget* pathList = nullptr;
    ProgramListGrid* programGrid = nullptr;
    QLabel* statusLabel = nullptr;
    QTimer statusTimer;
    QPushButton* addButton = nullptr;
    QPushButton* editButton = nullptr;
    int lastRow = 0;

    // Rewrites the name and category of grid row slot from programAt(bank, slot) (blank for a
    // slot without a usable program).
    void showSlotRow(int bank, int slot);
    void showPathRow(int row);
    // The menu bar's item of that name (nullptr for none).
    QAction* menuItem(const QString& name) const;

    // --- the lists' handlers ---
    void pathRowChanged();
    bool programCellPressed(int row, int column, bool contextual);
    void programDoubleClicked();
    void programGridLostFocus();
    void renameInPlace(int row, const QString& text);
    void addPressed();
    void editPressed();

    // --- copy, paste, rename and initialise (context-menu tags 1 to 4) ---
    ParameterMap::MenuItem contextMenuItems() const;
    void contextMenuChosen(int tag);
    void copySelected();
    void pasteIntoSelected();
    void renameSelected();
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
    // "NNN name" of a slot of the bank on show, as the context menu names it.
    QString label(int slot) const;
    // The slots Copy copies: the selection when it holds the current slot, else that slot alone.
    std::vector<int> slotsToCopy() const;
    ProgramPtr usableSlot(int slot) const;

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
    EditSession& session_;
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    QuitSaveList& quitSaves_;
    View view_{this};
    QWidget* content_ = nullptr;
};
