/*
 * Hooks the set-up window, the on-screen piano and the computer-key piano to their commands.
 */
#include "midisetup/ui/MidiSetupWindows.h"

#include "commands/CommandRegistry.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midisetup/ui/MidiSetupWindow.h"
#include "midisetup/ui/OnScreenPiano.h"

namespace MidiSetupWindows {

void install(OwnedWindow<MidiSetupWindow>& setup, OwnedWindow<OnScreenPiano>& piano, MidiSession& midi,
             CommandRegistry& commands)
{
    // Makes the set-up window now, not at the first command.
    setup.instance();
    // The handlers keep references to setup, piano and midi, so these must outlive the registered
    // commands.
    commands.midiSetup.setHandler([&setup] { setup.instance().showWindow(); });
    commands.piano.setHandler([&piano] { OnScreenPiano::open(piano); });
    commands.playComputerKey.setHandler([&midi](const QString& key) { ComputerKeyPiano::playKey(midi, key); });
}

} // namespace MidiSetupWindows
