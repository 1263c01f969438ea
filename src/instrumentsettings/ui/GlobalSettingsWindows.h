#pragma once

class CommandRegistry;
class GlobalSettings;
class Settings;

// Brings the global settings windows into the application: the command that opens the "Global
// Settings" window (menu item and editor command 106) and the views that follow a changed
// channel, set on the global settings (the views hold nothing and outlive every session).
// Called once at start-up, registering the command in commands; uninstall() takes the windows
// down again (the command goes with the registry).
namespace GlobalSettingsWindows {

void install(GlobalSettings& globals, CommandRegistry& commands);
void uninstall();

// The bank manager's "Global Settings": the "Global Settings" window, then the global settings
// panel's window in front of it.
void showBoth(GlobalSettings& globals, const Settings& settings);

} // namespace GlobalSettingsWindows
