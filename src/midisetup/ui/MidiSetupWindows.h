#pragma once
#include "controls/OwnedWindow.h"

class CommandRegistry;
class MidiSession;
class MidiSetupWindow;
class OnScreenPiano;
class PianoStatusWindow;

// Brings the MIDI set-up window and the pianos into the application: makes the set-up window
// (hidden: its timers serve the editor and the computer-keyboard piano from the MIDI start-up
// on), and connects the commands that open the windows and the computer-keyboard piano to them,
// each on the MIDI session. The windows are the session's (made from what their owner hands
// them); the commands are registered in commands. Called once at start-up, before the MIDI
// start-up.
namespace MidiSetupWindows {

void install(OwnedWindow<MidiSetupWindow>& setup, OwnedWindow<OnScreenPiano>& piano, MidiSession& midi,
             CommandRegistry& commands);

} // namespace MidiSetupWindows
