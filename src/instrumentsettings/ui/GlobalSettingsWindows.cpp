/*
 * Owns the two global settings windows of a session and acts as the view GlobalSettings reports
 * to. Each window is reached through its OwnedWindow holder, and holds nothing once it closes. The
 * view calls update whichever windows exist and ignore the others.
 */
#include "instrumentsettings/ui/GlobalSettingsWindows.h"

#include "commands/CommandRegistry.h"
#include "instrumentsettings/GlobalSettings.h"
#include "instrumentsettings/GlobalParameters.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "instrumentsettings/ui/GlobalPanel.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"

#include <QComboBox>

GlobalSettingsWindows::GlobalSettingsWindows(GlobalSettings& globals, const platform::Settings& settings) : globals_(globals)
{
    settingsWindow_.makeFrom(globals);
    panelWindow_.makeFrom(globals, settings);
}

GlobalSettingsWindows::~GlobalSettingsWindows()
{
    // Clears the view only if it is still this object, so a view set later stays.
    if (&globals_.view() == this)
        globals_.setView(nullptr);
    panelWindow_.destroy();
    settingsWindow_.destroy();
}

void GlobalSettingsWindows::install(CommandRegistry& commands)
{
    globals_.setView(this);
    commands.globalSettings.setHandler([this] { showSettingsWindow(); });
}

GlobalSettingsWindow& GlobalSettingsWindows::showSettingsWindow() { return settingsWindow_.showInstance(); }

void GlobalSettingsWindows::showBoth()
{
    showSettingsWindow();
    panelWindow_.showInstance();
}

bool GlobalSettingsWindows::showValue(int index, int value) const
{
    // Returns false when the panel window is not open, so the caller can tell the value was not
    // shown.
    GlobalPanelWindow* w = panelWindow_.get();
    if (!w)
        return false;
    w->panel()->showValue(index, value);
    return true;
}

void GlobalSettingsWindows::channelChanged(int entry) const
{
    globals_.midi().setupStatus().showChannel(entry);
    if (GlobalSettingsWindow* w = settingsWindow_.get()) {
        // Applying makes choiceChanged ignore the change, so it does not go back to
        // chooseChannelEntry.
        EditSession::Applying guard(w->globals().session(), Origin::Stored);
        w->choices()[2]->setCurrentIndex(entry);
    }
    if (GlobalPanelWindow* w = panelWindow_.get())
        w->panel()->showValue(GlobalParameters::ChannelSlot, entry);
}
