#include "midisetup/ui/MidiSetupWindows.h"

#include "commands/CommandRegistry.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midisetup/ui/MidiSetupWindow.h"
#include "midisetup/ui/PianoStatusWindow.h"
#include "midisetup/ui/OnScreenPiano.h"

namespace MidiSetupWindows {

void install(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices,
             CommandRegistry& commands)
{
    MidiSetupWindow::instance(midi, globals, session, notices);
    commands.midiSetup.setHandler([&midi, &globals, &session, &notices] {
        MidiSetupWindow::instance(midi, globals, session, notices)->showWindow();
    });
    commands.piano.setHandler([&midi] { OnScreenPiano::open(midi); });
    commands.playComputerKey.setHandler([&midi](const QString& key) { ComputerKeyPiano::playKey(midi, key); });
}

void uninstall()
{
    OnScreenPiano::destroyInstance();
    PianoStatusWindow::destroyInstance();
    MidiSetupWindow::destroyInstance();
}

} // namespace MidiSetupWindows
