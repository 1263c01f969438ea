#include "globals/ui/GlobalsWindows.h"

#include "commands/CommandTargets.h"
#include "controls/MChannelClass.h"
#include "globals/Globals_Module.h"
#include "globals/GlobalsView.h"
#include "globals/PGlobals_Module.h"
#include "globals/ui/GlbP2.h"
#include "globals/ui/Glb_Win.h"
#include "globals/ui/Glob_Con.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midisetup/ui/MIDI_IO.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"

#include <QComboBox>

namespace GlobalsWindows {

namespace {

class Views final : public GlobalsView {
public:
    void Par_SetValue(int index, int value) override
    {
        if (Glb_Win* w = Glb_Win::existing())
            w->GlbC()->Par_SetValue(index, value);
        else
            GlobalsView::Par_SetValue(index, value);
    }

    void ChannelChanged() override
    {
        const int entry = PGlobals_Module::ChannelEntry();
        if (MidiSession::current().Win_MIDI_IO == 1)
            if (MIDI_IO* io = MIDI_IO::existing())
                io->MChannel->SetChannel(entry);
        if (GlbP2* w = GlbP2::existing()) {
            EditSession::Applying guard(Declaration_Module::session(), Origin::Stored);
            w->qSc[2]->setCurrentIndex(entry);
        }
        if (Glb_Win* w = Glb_Win::existing())
            w->GlbC()->Par_SetValue(Globals_Module::ChannelSlot, entry);
    }
};

Views views;

} // namespace

void install()
{
    GlobalsView::install(&views);
    CommandTargets::setHandler(CommandTargets::Target::GlobalSettings,
                               [](CommandTargets::Call&) { GlbP2::showWindow(); });
}

void uninstall()
{
    CommandTargets::setHandler(CommandTargets::Target::GlobalSettings, nullptr);
    if (&GlobalsView::current() == &views)
        GlobalsView::install(nullptr);
    Glb_Win::destroyInstance();
    GlbP2::destroyInstance();
}

void showBoth(const Settings& settings)
{
    GlbP2::showWindow();
    Glb_Win* w = Glb_Win::instance(settings);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace GlobalsWindows
