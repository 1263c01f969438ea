#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"

#include <QImage>
#include <QWidget>

#include <array>

class CommandRegistry;
class EditSession;
class SourceSlotPicker;
class Library;
class DeviceDisplay;
class ParameterEntries;
class LockToggle;
class QLabel;
class PictureButton;
class QTimer;
namespace platform {
class Settings;
}
class SingleParameterControl;

// The patch maker: builds the edit buffer out of programs of the bank image. Row 0 copies a
// program's whole voice, rows 1-18 one parameter group each (row 19 is a hidden spare). About
// 200 ms after a choice the edit buffer goes to the instrument as one edit-buffer dump, and the
// four value controls (voice volume, tempo, arpeggiator and sequencer switches) put back and
// send every value whose lock is closed. One window at most; closing it ends it.
class PatchMaker : public ActivatedWindow<QWidget> {
    Q_OBJECT
public:
    static constexpr int RowCount = 20;
    static constexpr int SendDelayMs = 200;
    // Program offsets of the four value controls.
    static constexpr int VolumeByte = 99;
    static constexpr int TempoByte = 276;
    static constexpr int ArpByte = 283;
    static constexpr int SeqByte = 417;

    // Makes the editor's "Patch Maker" command of `commands` show the window in `window`, made
    // when there is none (called once at start-up; the window runs its own commands there too).
    // The window builds the edit buffer of the edit session it is handed from the session's bank
    // image, its "Add to Lib" files in the library, its value controls hand their changes to the
    // session, read the values back from the parameter entries and follow the settings.
    static void registerCommand(CommandRegistry& commands, OwnedWindow<PatchMaker>& window);

    // The four values the window keeps: each has its control and its lock.
    enum class KeptValue { Volume, Tempo, Arpeggiator, Sequencer };
    static constexpr int KeptValueCount = 4;

    // The source picker of row `row` (0 the whole voice, 1-18 a group each, 19 the hidden
    // spare); nullptr outside 0-19.
    SourceSlotPicker* picker(int row) const;
    SingleParameterControl* valueControl(KeptValue value) const { return valueControls_[std::size_t(value)]; }
    LockToggle* valueLock(KeptValue value) const { return valueLocks_[std::size_t(value)]; }
    // The device display over the window, showing the edit buffer's name and category.
    const DeviceDisplay* display() const { return deviceDisplay_; }
    // The text of the status line.
    const QString& statusText() const { return statusText_; }
    // Sends the edit buffer about SendDelayMs after the last choice.
    const QTimer* sendTimer() const { return sendTimer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OwnedWindow<PatchMaker>;
    PatchMaker(CommandRegistry& commands, Library& library, EditSession& session, const ParameterEntries& entries,
               const platform::Settings& settings);
    ~PatchMaker() override;

    // --- handlers ---
    // The window came to the front: it shows the edit buffer afresh.
    void activated() override;
    void pickerChanged(SourceSlotPicker* picker);
    void pickerEntered(SourceSlotPicker* picker);
    void pickerExited();
    // Both switches show the edit buffer's arpeggiator and sequencer states.
    void refreshSwitches();
    void sendTick();
    // ADD TO LIBRARY: the edit buffer into the library, under its own category.
    void addToLibrary();
    void showStatus(const QString& text);

    // The value the entry of byte `offset` shows (the edit buffer as the panels last showed it,
    // before a row's change is sent); 0 without one.
    int storedValue(int offset) const;

    CommandRegistry& commands_;
    Library& library_;
    EditSession& session_;
    const ParameterEntries& entries_;
    const platform::Settings& settings_;
    // Describes the four value controls and makes the status line's picture, once the window
    // is made (OwnedWindow calls it).
    void openOnce();

    QString statusText_;
    QImage statusPicture_;
    DeviceDisplay* deviceDisplay_ = nullptr;
    QLabel* hintLabel_ = nullptr; // the hint beside the display, hidden once a choice is sent
    std::array<SourceSlotPicker*, RowCount> pickers_{};
    std::array<SingleParameterControl*, KeptValueCount> valueControls_{};
    std::array<LockToggle*, KeptValueCount> valueLocks_{};
    QTimer* sendTimer_ = nullptr;
};
