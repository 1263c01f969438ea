#pragma once
#include "banks/PhantomBanks.h"
#include "banks/ProgramListGrid.h"
#include "controls/SingleWindow.h"
#include "params/MenuItem.h"

#include <QTableWidget>
#include <QTimer>
#include <QWidget>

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
// One instance, created on first use; closing only hides it. At quit it writes the path list
// when it was opened in the run.
class PhanSnd : public ProgramListWindow, public SingleWindow<PhanSnd> {
    Q_OBJECT
public:
    // The window shows phantoms and fills a bank from the generator's Top Offspring list.
    // Its copy, paste, audition and "ADD CURRENT PROGRAM" work with the edit session's
    // clipboards and edit buffer, its transmit and Edit run commands, what it tells the user goes
    // to notices. The window adds the save of the path list to quitSaves.
    static void showWindow(PhantomBanks& phantoms, Generator& generator, EditSession& session,
                           CommandRegistry& commands, platform::UserNotice& notices, QuitSaveList& quitSaves);
    // Connects the command of commands that shows the window and the phantom program source of
    // the program lists to phantoms.
    static void registerCommand(PhantomBanks& phantoms, Generator& generator, EditSession& session,
                                CommandRegistry& commands, platform::UserNotice& notices,
                                QuitSaveList& quitSaves);

    // The phantom banks the window shows.
    PhantomBanks& phantoms() { return phantoms_; }

    ~PhanSnd() override;

    QMenuBar* PhanBar = nullptr;
    QTableWidget* pathList = nullptr;
    ProgramListGrid* LPrGrid = nullptr;
    QLabel* Stat = nullptr;
    QTimer TimerStat;
    QPushButton* ButAdd = nullptr;
    QPushButton* ButEdit = nullptr;
    int lastRow = 0;

    // Rewrites the name and category of grid row slot from PHANP(bank, slot) (blank for a
    // slot without a usable program).
    void PhanList(int bank, int slot);
    void ShowPathRow(int row);
    // The menu bar's item of that name (nullptr for none).
    QAction* menuItem(const QString& name) const;

    // --- the lists' handlers ---
    void pathList_Change();
    bool LPrGrid_CellClick(int row, int column, bool contextual);
    void LPrGrid_DoubleClick();
    void LPrGrid_LostFocus();
    void RenameInPlace(int row, const QString& text);
    void ButAdd_Changed();
    void ButEdit_Changed();

    // --- copy, paste, rename and initialise (context-menu tags 1 to 4) ---
    Vir2Module::MenuItem ContextMenuItems() const;
    void ContextMenuAction(int tag);
    void mnuCopy();
    void mnuPaste();
    void mnuRename();
    void mnuInit();
    // Top Offspring fill from the selected slot on.
    void FillFromTopOffspring();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SingleWindow<PhanSnd>;
    void openOnce()
    {
        Event_Open();
        centre(this);
    }
    PhanSnd(PhantomBanks& phantoms, Generator& generator, EditSession& session, CommandRegistry& commands,
            platform::UserNotice& notices, QuitSaveList& quitSaves);
    void Event_Open();
    void BuildMenus();
    void ResizeMe();
    QString Label() const;
    P2_programPtr UsableSlot(int slot) const;

    class View : public PhantomView {
    public:
        explicit View(PhanSnd* w) : w_(w) {}
        void ShowSlot(int slot) override;
        void ShowPathRow(int row) override;
        void SelectPathRow(int row) override;
        void ShowTransmit(std::function<void(bool sent)> whenDone) override;

    private:
        PhanSnd* w_;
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
