#include "instrumentsettings/ui/GlobalSettingsWindows.h"

#include "commands/CommandRegistry.h"
#include "controls/ui/MidiChannelField.h"
#include "instrumentsettings/GlobalSettings.h"
#include "instrumentsettings/GlobalParameters.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "instrumentsettings/ui/GlobalPanel.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midisetup/ui/MidiSetupWindow.h"
#include "model/EditSession.h"

#include <QComboBox>

namespace GlobalSettingsWindows {

namespace {

// The windows' view of the global settings. It holds nothing: every call finds the windows
// that exist, and each window what it was handed.
class Views final : public GlobalSettingsView {
public:
    bool showValue(int index, int value) const override
    {
        GlobalPanelWindow* w = GlobalPanelWindow::existing();
        if (!w)
            return false;
        w->panel()->showValue(index, value);
        return true;
    }

    void channelChanged(int entry) const override
    {
        if (MidiSetupWindow* io = MidiSetupWindow::existing(); io && io->setupOpen())
            io->channelField->showChannel(entry);
        if (GlobalSettingsWindow* w = GlobalSettingsWindow::existing()) {
            EditSession::Applying guard(w->globals().session(), Origin::Stored);
            w->choices[2]->setCurrentIndex(entry);
        }
        if (GlobalPanelWindow* w = GlobalPanelWindow::existing())
            w->panel()->showValue(GlobalParameters::ChannelSlot, entry);
    }
};

const Views views{};

} // namespace

void install(GlobalSettings& globals, CommandRegistry& commands)
{
    globals.setView(&views);
    commands.globalSettings.setHandler([&globals] { GlobalSettingsWindow::showWindow(globals); });
}

void uninstall()
{
    GlobalPanelWindow::destroyInstance();
    GlobalSettingsWindow::destroyInstance();
}

void showBoth(GlobalSettings& globals, const Settings& settings)
{
    GlobalSettingsWindow::showWindow(globals);
    GlobalPanelWindow* w = GlobalPanelWindow::instance(globals, settings);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace GlobalSettingsWindows
