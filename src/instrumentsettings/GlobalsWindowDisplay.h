#pragma once

class GlobalSettings;

// The "Global Settings" window's showing of the stored global values.
namespace GlobalsWindowDisplay {

// Puts the stored values of `globals` into the "Global Settings" window's controls as applied
// data (EditSession::Applying), while the window is open (SessionFlags::globalsWindowOpen is 1).
// The channel pop-up, and the MIDI set-up window's selector while that is open, show the channel
// in force (GlobalSettings::channelEntry): the editor's channel is never changed here. Sends
// nothing.
void showStoredValues(const GlobalSettings& globals);

} // namespace GlobalsWindowDisplay
