#include "midisetup/ui/MidiSetupWindows.h"

#include "app/CommandTargets.h"
#include "editor/EditorTargets.h"
#include "midisetup/Key_Piano_Module.h"
#include "midisetup/ui/MIDI_IO.h"
#include "midisetup/ui/StatWin.h"
#include "midisetup/ui/VPiano.h"

namespace MidiSetupWindows {

namespace {

// The computer-keyboard piano's release watch runs on the set-up window's timer; its octave and
// velocity show in its own status window.
class PianoHost final : public Key_Piano_Module::Host {
public:
    void StartTimerNote() override { MIDI_IO::instance()->TimerNote.start(); }
    void ShowStatus(const QString& text) override { StatWin::showStatus(text); }
};

PianoHost pianoHost;

} // namespace

void install()
{
    MIDI_IO::instance();
    Key_Piano_Module::Host::install(&pianoHost);
    CommandTargets::setHandler(CommandTargets::Target::MidiSetup,
                               [](CommandTargets::Call&) { MIDI_IO::instance()->Show_MIDI_Setup(); });
    CommandTargets::setHandler(CommandTargets::Target::Piano, [](CommandTargets::Call&) { VPiano::open(); });
    EditorTargets::PlayNoteON = [](const QString& key) { Key_Piano_Module::PlayNoteON(key); };
}

void uninstall()
{
    CommandTargets::setHandler(CommandTargets::Target::MidiSetup, nullptr);
    CommandTargets::setHandler(CommandTargets::Target::Piano, nullptr);
    EditorTargets::PlayNoteON = nullptr;
    if (&Key_Piano_Module::Host::current() == &pianoHost)
        Key_Piano_Module::Host::install(nullptr);
    VPiano::destroyInstance();
    StatWin::destroyInstance();
    MIDI_IO::destroyInstance();
}

} // namespace MidiSetupWindows
