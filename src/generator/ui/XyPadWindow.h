#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include "generator/PadPresets.h"

#include <QByteArray>
#include <QWidget>

#include <optional>

class CommandRegistry;
class PadControl;
class ParameterEntries;
class QuitSaveList;
namespace platform {
class UserNotice;
}

// The floating "X-Y Pad" window: one XY pad of its own, so the pad can be played beside any
// other window. It keeps the pad's current preset in "soundPad.prfn" (read when the window is
// first opened, written at quit), its close box only hides it, and while it is active every key
// typed goes to the computer-keyboard piano (the command registry's PlayComputerKey). A pad file
// it cannot read is told (through the notices it is handed) and kept beside itself.
class XyPadWindow : public ActivatedWindow<QWidget> {
    Q_OBJECT
public:
    static constexpr const char* PadFileName = PadPresets::PadFileName;

    // The editor command "Pad": makes the window in `pad` and shows it centred, or shows and
    // fronts the existing one. The window adds the save of its file to the quit saves it is
    // handed and plays typed keys through the commands; the pad edits the parameters through the
    // entries.
    static void showPad(OwnedWindow<XyPadWindow>& pad);
    // Routes the "Pad" command of commands to the window in `pad`.
    static void registerCommand(CommandRegistry& commands, OwnedWindow<XyPadWindow>& pad);

    PadControl* padControl() const { return padControl_; }
    // The window's copy of its pad block: none until a load or save succeeded.
    const std::optional<QByteArray>& padBlock() const { return padBlock_; }

    // Reads "soundPad.prfn": true when it held a pad block (its first 100 bytes are kept).
    bool loadPadFile();
    // Writes the pad's current preset as the 100-byte "soundPad.prfn"; false when it could not
    // be written.
    bool savePadFile();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Coming to the front the window takes the keyboard for itself.
    void activated() override;

private:
    friend class OwnedWindow<XyPadWindow>;
    XyPadWindow(CommandRegistry& commands, QuitSaveList& quitSaves, ParameterEntries& entries,
                platform::UserNotice& notices);
    ~XyPadWindow() override;
    void openOnce() { opened(); }
    void opened();

    CommandRegistry& commands_;
    QuitSaveList& quitSaves_;
    platform::UserNotice& notices_;
    PadControl* padControl_ = nullptr;
    std::optional<QByteArray> padBlock_;
};
