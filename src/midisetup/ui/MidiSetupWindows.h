#pragma once

class CommandRegistry;
class EditSession;
class GlobalSettings;
class MidiSession;

namespace platform {
class UserNotice;
}

// Brings the MIDI set-up window and the pianos into the application: creates the set-up window
// hidden (its timers serve the editor and the computer-keyboard piano from the MIDI start-up
// on), and connects the commands that open the windows and the computer-keyboard piano to them,
// each handed the MIDI session (the set-up window also the global settings, for its channel
// selector, the edit session, whose applying its own refills set, and the notices that tell of
// a MIDI settings file that could not be written). The commands are
// registered in commands. Called once at start-up, before the MIDI start-up; uninstall() takes
// the windows down again (the commands go with the registry).

namespace MidiSetupWindows {

void install(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices,
             CommandRegistry& commands);
void uninstall();

} // namespace MidiSetupWindows
