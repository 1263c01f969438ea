#pragma once

class Settings;

// Brings the global settings windows into the application: the command that opens the "Global
// Settings" window (menu item and editor command 106) and the views that follow a changed
// channel. Called once at start-up; uninstall() takes everything down again.
namespace GlobalsWindows {

void install();
void uninstall();

// The bank manager's "Global Settings": the "Global Settings" window, then the global settings
// panel's window in front of it.
void showBoth(const Settings& settings);

} // namespace GlobalsWindows
