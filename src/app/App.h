#pragma once
#include "files/QuitSaves.h"
#include "platform/RunState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class AppState;
class Core;
class FileSession;
namespace platform {
class Settings;
}

// The application's start and end: the start-up sequence that builds the shared state before
// the main window opens and the saves at quit. What the windows below use lives in their layers:
// the double-click test in controls/DoubleClick.h (owned by the Core), the list of the saves they add at quit in
// files/QuitSaves.h and the quitting state and the last-chance handler in platform/RunState.h
// (both owned by the Core), the binary preference files in files/PreferenceFiles.h. The parts that need windows (quit
// question, main window, splash) live in app/ui.
namespace App {

// Work of start-up that belongs to other layers, handed in by the caller.
struct StartHooks {
    std::function<void()> buildKnobFilm; // draws the knob film strip (widgets)
    std::function<void()> midiStartUp;   // reads the MIDI settings file and opens the ports
    // runStartUp leaves the MIDI start-up to a later startMidi (once the window is on the screen).
    bool midiStartUpLater = false;
};
// The default hooks: no knob film (no widgets here); no MIDI start-up hook, so the start-up runs
// the MIDI layer's on the Core.
StartHooks defaultStartHooks();

// Builds the parameter map for `core`: its NRPN input forgets the parameter number it holds, every
// entry hands the user's changes to its edit session, and the global settings build their
// entries. runStartUp does it; tests that show the map do it on the test's Core.
void loadParameterMap(Core& core);

// The start-up sequence, in this order: the removal of what saves interrupted
// by a kill left in the application's folders, parameter map, empty layer clipboard,
// wheel preference 1, no bank transfer under way, applyStartSettings (piano velocity 100 and octave 36,
// "vir2pro.ini", "vir2rf.ini", live audition on, knob film), the edit buffer from the initial
// program, category names (the defaults when category 0 has none; 24 "Pads" and
// 25 "Arpeggiator" always), the MIDI start-up, and the commands that need no window (the
// edit-buffer request, the snapshot). Every step stands on its own: one that fails is told once
// (in the Core's AppState) and the next ones still run, so a bad file or resource never leaves
// the editor without its state.
void runStartUp(Core& core, const StartHooks& hooks = defaultStartHooks());
void applyStartSettings(Core& core, const StartHooks& hooks = defaultStartHooks());
// The MIDI start-up step alone (hooks.midiStartUp, or the MIDI layer's when it is empty; a failure
// noted as runStartUp notes it): for a start that opens the MIDI client once the editor window is
// on the screen, and so runs runStartUp with midiStartUpLater set.
void startMidi(Core& core, const StartHooks& hooks);

// Reads the user and factory bank files into the bank image, once per run (as `state` records);
// later calls do nothing. Only banks loaded this way (or received since) are written at quit.
// What the read finds out about the files is kept in files.
void loadBankFiles(AppState& state, FileSession& files);

// The saves at quit, each on its own so one failure never stops the next: "vir2k.dat" and
// "vir2factory.dat" (only when the bank files were loaded this run), "vir2pro.ini",
// "vazadidid2.ini" (when the MIDI choices differ from the file), then the saves other parts
// added (generator settings, ...). A failed write leaves the old file whole.
QList<QuitSaves::SaveResult> runQuitSaves(Core& core);

// "0.1.0": the three-part version number of the application.
QString versionText();

} // namespace App
