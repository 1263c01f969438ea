#pragma once

class GlobalSettingsWindow;

// The "Global Settings" window's showing of the stored global values.
namespace GlobalsWindowDisplay {

// Puts the stored values of the window's global settings into its controls as applied data
// (EditSession::Applying), as the window opens. The channel pop-up, and the MIDI set-up window's
// selector while that is open, show the channel in force (GlobalSettings::channelEntry): the
// editor's channel is never changed here. Sends nothing.
void showStoredValues(GlobalSettingsWindow& window);

} // namespace GlobalsWindowDisplay
