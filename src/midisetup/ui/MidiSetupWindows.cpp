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
    commands.setHandler(CommandTargets::Target::MidiSetup, [&midi, &globals, &session, &notices](CommandTargets::Call&) {
        MidiSetupWindow::instance(midi, globals, session, notices)->showWindow();
    });
    commands.setHandler(CommandTargets::Target::Piano, [&midi](CommandTargets::Call&) { OnScreenPiano::open(midi); });
    commands.setHandler(CommandTargets::Target::PlayComputerKey,
                        [&midi](CommandTargets::Call& c) { ComputerKeyPiano::playKey(midi, c.text); });
}

void uninstall()
{
    OnScreenPiano::destroyInstance();
    PianoStatusWindow::destroyInstance();
    MidiSetupWindow::destroyInstance();
}

} // namespace MidiSetupWindows
