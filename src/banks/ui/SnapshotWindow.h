#pragma once
#include "banks/ui/ProgramListGrid.h"
#include "controls/CommandMenu.h"
#include "controls/OwnedWindow.h"
#include "model/Snapshots.h"
#include "model/Program.h"

#include <QTableWidget>
#include <QWidget>

#include <functional>

class CommandRegistry;
class EditSession;
class FileSession;
class MidiSession;
class QLabel;
class QPushButton;
namespace platform {
class UserNotice;
}

// The snapshot window: the snapshot list as a grid under the buttons "File", "Edit" and "Send"
// and a status text. The grid has one row per snapshot, one selected row. One instance of the
// session, made on first use; its close box only hides it, so its rows last until quit and keep
// receiving the snapshots taken while it is hidden. It shows the snapshots it is handed; its
// file commands use the dialogs of the file session, its auditions, copy and paste the edit
// session (and its clipboards); its Edit shows the main window through the commands. "Clear the
// list" asks first.
class SnapshotWindow : public ProgramListWindow {
    Q_OBJECT
public:
    // Shows the window in `window` (made and filled on first use) and brings it to the front.
    static void showWindow(OwnedWindow<SnapshotWindow>& window);
    // What the snapshot list asks of the window: once the window exists (it is made as it first
    // opens) a row for each new snapshot, and the system alert for each.
    class View : public SnapshotView {
    public:
        explicit View(OwnedWindow<SnapshotWindow>& window) : window_(window) {}
        void addSnapshotRow(int index) override;
        void beep() override;

        // Sounds the system alert. By default the platform's (QApplication::beep); tests put
        // their own.
        using AlertRunner = std::function<void()>;
        void setAlertRunner(AlertRunner runner) { alertRunner_ = std::move(runner); }

    private:
        OwnedWindow<SnapshotWindow>& window_;
        AlertRunner alertRunner_;
    };

    // Connects the command of commands that shows the window in `window`, and the list to the
    // window: from then on every snapshot sounds the alert, whether or not the window was ever
    // opened, and once the window exists it gets a row for each. The view the list is given
    // lives as long as the command's handler in commands; returned for its alert.
    static View& registerCommand(OwnedWindow<SnapshotWindow>& window, Snapshots& snapshots, CommandRegistry& commands);

    // The window's parts: the grid and the buttons "Edit", "Send" and "File".
    ProgramListGrid* snapshotGrid() const { return snapshotGrid_; }
    QPushButton* editButton() const { return editButton_; }
    QPushButton* sendButton() const { return sendButton_; }
    QPushButton* fileButton() const { return fileButton_; }
    // The current snapshot (the row last clicked, right-clicked or selected); -1 for none.
    int currentSnapshot() const { return currentSnapshot_; }
    // The row whose name cell was last made editable.
    int editableRow() const { return editableRow_; }

    // Writes the number, name and category cells of row n from snapshot n (the row must exist).
    void showSnapshotRow(int n);

    // --- copy, paste and rename: the context menu's items ---
    // The context menu as shown for the current snapshot, and shown at the mouse with the chosen
    // item run.
    CommandMenu contextMenuItems();
    void showContextMenu();
    void copySelected();
    void pasteIntoSelected();
    void renameSelected();

    // The selected row, -1 for none.
    int selectedRow() const;
    // The list the window shows.
    Snapshots& snapshots() const { return snapshots_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class OwnedWindow<SnapshotWindow>;
    void openOnce()
    {
        opened();
        centre(this);
    }
    SnapshotWindow(Snapshots& snapshots, FileSession& files, EditSession& session, MidiSession& midi, CommandRegistry& commands,
                   platform::UserNotice& notices);
    ~SnapshotWindow() override;
    void opened();
    void appendRow(int n);
    void layOut();
    void sendCurrent();
    void editPressed();
    // The "File" menu: save, load, and clear the list once the user agrees.
    void filePressed();
    void clearList();

    // --- the grid's handlers; true when the event was taken ---
    bool cellPressed(int row, int column, bool contextual);
    void selectionChanged();
    void doubleClicked();
    void gridLostFocus();
    void renameCurrent(const QString& name);

    // The snapshot a row shows (its number cell less one), or -1 when the row or its snapshot
    // does not exist.
    int snapshotOfRow(int row) const;
    // Snapshot index, when it names a usable snapshot of the list; else null.
    ProgramPtr usableSnapshot(int index) const;
    // "NNN name" of a usable snapshot, as the context menu names it (NNN: the number its row
    // shows); empty for any other row.
    QString menuLabel(int index) const;

    Snapshots& snapshots_;
    platform::UserNotice& notices_;
    FileSession& files_;
    ProgramListGrid* snapshotGrid_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QPushButton* fileButton_ = nullptr;
    int currentSnapshot_ = -1;
    int editableRow_ = 0;
};
