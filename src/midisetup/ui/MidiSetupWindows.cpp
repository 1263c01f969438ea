#include "midisetup/ui/MidiSetupWindows.h"

#include "commands/CommandRegistry.h"
#include "midisetup/Key_Piano_Module.h"
#include "midisetup/ui/MIDI_IO.h"
#include "midisetup/ui/StatWin.h"
#include "midisetup/ui/VPiano.h"

namespace MidiSetupWindows {

void install(MidiSession& midi, GlobalSettings& globals, EditSession& session, platform::UserNotice& notices,
             CommandRegistry& commands)
{
    MIDI_IO::instance(midi, globals, session, notices);
    commands.setHandler(CommandTargets::Target::MidiSetup, [&midi, &globals, &session, &notices](CommandTargets::Call&) {
        MIDI_IO::instance(midi, globals, session, notices)->Show_MIDI_Setup();
    });
    commands.setHandler(CommandTargets::Target::Piano, [&midi](CommandTargets::Call&) { VPiano::open(midi); });
    commands.setHandler(CommandTargets::Target::PlayNoteON,
                        [&midi](CommandTargets::Call& c) { Key_Piano_Module::PlayNoteON(midi, c.text); });
}

void uninstall()
{
    VPiano::destroyInstance();
    StatWin::destroyInstance();
    MIDI_IO::destroyInstance();
}

} // namespace MidiSetupWindows
