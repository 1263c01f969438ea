#pragma once
#include "controls/SingleWindow.h"
#include "generator/PadPresetClass.h"

#include <QByteArray>
#include <QWidget>

#include <optional>

class CommandRegistry;
class PadControl;
class ParameterEntries;
class QuitSaveList;
class SessionFlags;

// The floating "X-Y Pad" window: one XY pad of its own, so the pad can be played beside any
// other window. It keeps the pad's current preset in "soundPad.prfn" (read when the window is
// first opened, written at quit), its close box only hides it, and while it is active every key
// typed goes to the computer-keyboard piano (the command registry's PlayNoteON).
class MousePad : public QWidget, public SingleWindow<MousePad> {
    Q_OBJECT
public:
    static constexpr const char* PadFileName = PadPresetClass::PadFileName;

    // The editor command "Pad": creates the window centred, or shows and fronts the existing one.
    // The window adds the save of its file to quitSaves, notes its first opening in flags and
    // plays typed keys through commands; the pad edits the parameters through `entries`.
    static void showPad(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries);
    // Routes the "Pad" command of commands here.
    static void registerCommand(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries);

    PadControl* PadC = nullptr;
    // The window's copy of its pad block: none until a load or save succeeded.
    std::optional<QByteArray> GF_PADSET;

    // Reads "soundPad.prfn": true when it held a pad block (its first 100 bytes are kept).
    bool File_Load_Pad();
    // Writes the pad's current preset as the 100-byte "soundPad.prfn"; false when it could not
    // be written.
    bool File_Save_Pad();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class SingleWindow<MousePad>;
    MousePad(CommandRegistry& commands, QuitSaveList& quitSaves, SessionFlags& flags, ParameterEntries& entries);
    ~MousePad() override;
    void openOnce() { Event_Open(); }
    void Event_Open();

    CommandRegistry& commands_;
    QuitSaveList& quitSaves_;
    SessionFlags& flags_;
};
