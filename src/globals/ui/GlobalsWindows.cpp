/*
 * Connects the global settings windows to the rest of the program. install hands the globals a
 * view with no state of its own, which passes value and channel changes to whichever windows
 * exist, and routes the Global Settings command to GlbP2. uninstall destroys both windows, and
 * showBoth opens GlbP2 and then brings the panel's window in front of it.
 */
#include "globals/ui/GlobalsWindows.h"

#include "commands/CommandRegistry.h"
#include "controls/MChannelClass.h"
#include "globals/GlobalSettings.h"
#include "globals/Globals_Module.h"
#include "globals/ui/GlbP2.h"
#include "globals/ui/Glb_Win.h"
#include "globals/ui/Glob_Con.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midisetup/ui/MIDI_IO.h"
#include "model/EditSession.h"

#include <QComboBox>

namespace GlobalsWindows {

namespace {

// The windows' view of the global settings. It holds nothing: every call finds the windows
// that exist, and each window what it was handed.
class Views final : public GlobalsView {
public:
    // Returns false when the panel window does not exist; in that case nothing is shown.
    bool Par_SetValue(int index, int value) const override
    {
        Glb_Win* w = Glb_Win::existing();
        if (!w)
            return false;
        w->GlbC()->Par_SetValue(index, value);
        return true;
    }

    void ChannelChanged(int entry) const override
    {
        // The MIDI set-up selector follows the channel only while its set-up is open.
        if (MIDI_IO* io = MIDI_IO::existing(); io && io->setupOpen())
            io->MChannel->SetChannel(entry);
        if (GlbP2* w = GlbP2::existing()) {
            // The combo box change is made under an Applying guard with the stored origin, so it
            // counts as applied data rather than an edit.
            EditSession::Applying guard(w->globals().session(), Origin::Stored);
            w->qSc[2]->setCurrentIndex(entry);
        }
        if (Glb_Win* w = Glb_Win::existing())
            w->GlbC()->Par_SetValue(Globals_Module::ChannelSlot, entry);
    }
};

// One shared instance with no state, so handing out its address is enough.
const Views views{};

} // namespace

void install(GlobalSettings& globals, CommandRegistry& commands)
{
    globals.setView(&views);
    commands.setHandler(CommandTargets::Target::GlobalSettings,
                        [&globals](CommandTargets::Call&) { GlbP2::showWindow(globals); });
}

void uninstall()
{
    Glb_Win::destroyInstance();
    GlbP2::destroyInstance();
}

void showBoth(GlobalSettings& globals, const Settings& settings)
{
    GlbP2::showWindow(globals);
    Glb_Win* w = Glb_Win::instance(globals, settings);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace GlobalsWindows
