#pragma once
#include "controls/OwnedWindow.h"
#include "model/BankProgramRows.h"
#include "model/Program.h"
#include "platform/UserNotice.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class BankImage;
class BankManagerGrid;
class CaptionedLedSwitch;
class CommandRegistry;
class EditSession;
class FileSession;
namespace FileDialogs {
struct FileDrop;
}
class Library;
class MidiSession;
class PictureButton;
class QLabel;
class QPoint;
class QWidget;
class WriteProgressWindow;
struct ProgramClipboards;
namespace platform {
class UserNotice;
}

// The bank manager's left half: one bank of the instrument (99 slots). The eight bank buttons
// U - 1 to F - 4 with the caption "Banks:", the switch "Use Loaded Data", the bank grid of the bank
// on show, and the buttons Load, Save, Receive, Transmit and Edit. Its controls stand on the
// window's surface (`surface`), placed as the design places them; while the window is open the
// grid's rows follow the bank image's changes (BankProgramRows).
//
// The bank image, the clipboards and the edit buffer are the edit session's; choosing a slot
// selects it on the instrument through the MIDI session, whose transfer also sends the bank; the
// library names the categories and keeps the slot last chosen; files reload factory banks; its
// dialogs and windows are reached through the command registry (slot writes show their progress
// in `progress`), and it tells and asks through notices.
class BankPane : public QObject {
    Q_OBJECT
public:
    BankPane(QWidget* surface, Library& library, EditSession& session, MidiSession& midi, FileSession& files,
             CommandRegistry& commands, platform::UserNotice& notices, OwnedWindow<WriteProgressWindow>& progress);
    ~BankPane() override;
    BankPane(const BankPane&) = delete;
    BankPane& operator=(const BankPane&) = delete;

    // The controls.
    BankManagerGrid* grid() const { return grid_; }
    PictureButton* bankButton(int bank) const;
    QLabel* caption() const { return caption_; }
    CaptionedLedSwitch* useLoadedData() const { return useLoadedData_; }
    PictureButton* editButton() const { return editButton_; }
    // The bank (0-7) the grid shows.
    int bankOnShow() const { return bankOnShow_; }

    // The window opened: the bank image's changes reach the grid's rows until closedForGood.
    void opened();
    void closedForGood();
    // The window became active: the bank image as it is now, the current slot selected (sending
    // nothing).
    void activated();
    // The grid to the surface's height.
    void fitBankGrid();

    // The 99 slots of the bank on show; bankShown follows.
    void showBank();
    // Control handlers.
    void bankButtonPressed(int index);
    void bankSelectionChanged(int row);
    // The Edit button: the slot into the edit buffer, then the bank manager gives way to the
    // editor. The menu's "Edit Program From Bank" only edits.
    void editFromBankPressed();
    void editFromBank();

    // The slots named with the names they hold in the bank image.
    static QString slotRangeText(BankImage& image, int firstBank, int firstProgram, int lastBank, int lastProgram);
    // The programs of the copy clipboard: its first (whole: to its last).
    static QString copiedRangeText(const ProgramClipboards& copied, bool whole);
    // The context menu's label of its Copy item: the first and the last selected slot.
    QString copyItemText() const;

    // Copy and paste; programsCopied follows a copy.
    void copyFromBank();
    void pasteToBank();
    // The rename dialog for the selected slot.
    void renameBankSlot();
    // Writes the initial program into the selected slot of the bank on show, once the question
    // allows it.
    void initialiseSelected();
    // Drags and drops: the drag text of the selection; a program drag dropped on the grid's row
    // `row` (the row under the pointer, -1 for none; library rows: libraryRowsDropped); a program
    // bank file from the desktop into the bank on show.
    QString bankDragText();
    void dropOnBank(const QString& text, int row);
    void dropFileOnBank(const FileDialogs::FileDrop& drop);
    // The context menu, popped up at a screen point.
    void bankContextMenu(QPoint at);

    // The button Load: the bank-file open dialog, into the bank on show (nothing is sent).
    void loadBankFromFile();
    // The button Receive: the receive window set for the bank on show.
    void receiveBank();
    // The button Transmit: the transmit window with the 99 dumps of the bank on show queued.
    void transmitBank();
    // The button Save: saves the bank on show through the bank-file save dialog ("Vir 2 Bank "
    // and its label proposed); true once it is in a file.
    bool saveBankToFile();
    // After "save changes?" was answered `answer`: false for Cancel, and for OK when the bank
    // could not be saved.
    bool askToSaveBank(platform::UserNotice::Answer answer);
    // Every slot of the bank on show becomes the initial program, in memory, once the question
    // allows it.
    void newBank();
    // Refills the bank on show from block 0-3 of the built-in factory data, for a user bank once
    // the question allows it; false (the bank unchanged) when the user cancelled or that data
    // holds no whole bank there (the user told).
    bool reloadFactoryBank(int block);

    // Writes the programs into consecutive slots of the bank on show from `first`, asking first,
    // with the transfer status window when asked for; false when the user cancelled.
    bool writeRun(const std::vector<ProgramPtr>& programs, int first, int last, const QString& question,
                  bool withStatus);

signals:
    // The grid shows that bank now.
    void bankShown(int bank);
    // Programs of the bank went to the copy clipboard.
    void programsCopied();
    // Library rows were dropped on the grid's row `row` (-1: on no row).
    void libraryRowsDropped(int row);

private:
    // The rows of the bank on show, as the bank image's changes rewrite them (made while the
    // window is open).
    class ShownBankRows final : public BankProgramRows {
    public:
        explicit ShownBankRows(BankPane& pane);
        int shownBank() const override;
        void setRow(int program, const QString& name, const QString& category) override;

    private:
        BankPane& pane_;
    };

    void createControls();
    // Asks before slots first to last of the bank on show are replaced (the question of a
    // paste); true for OK only.
    bool allowedToReplace(int first, int last) const;

    QWidget* surface_;
    Library& library_;
    EditSession& session_;
    MidiSession& midi_;
    FileSession& files_;
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    OwnedWindow<WriteProgressWindow>& progress_;
    std::optional<ShownBankRows> rows_;
    int bankOnShow_ = 0;

    std::array<PictureButton*, 8> bankButtons_{};
    QLabel* caption_ = nullptr;
    CaptionedLedSwitch* useLoadedData_ = nullptr;
    BankManagerGrid* grid_ = nullptr;
    PictureButton* editButton_ = nullptr;
};
