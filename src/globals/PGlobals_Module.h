#pragma once
#include <array>

// The instrument's global settings as the editor keeps them, and the global MIDI channel.
namespace PGlobals_Module {

// Makes entry n of a channel menu (0 "All Channels", 1-16 "Channel n") the global channel of
// the instrument and of the editor: the editor's channel becomes n - 1 (0 for all channels), and
// the instrument hears NRPN 386 = n as four whole controller messages, first on the channel in
// force before the change and then on every channel, so that whatever channel it listens on it
// takes the change and no other parameter. Values outside 0-16 change nothing.
void SetMidiChan(int n);

// The channel entry last chosen (0-16). Until a choice is made, and whenever the editor's
// channel was changed by another way since (the settings file, the global panel, the piano), it
// follows the editor's channel (channel + 1), so the menus show the channel in force.
int ChannelEntry();

// Notes entry n (0-16) as the last chosen one, for a channel set by another way (the global
// settings panel's "MIDI Channel:"); sends nothing and does not change the channel.
void KeepChannelEntry(int n);

// The stored global values that both global editors show when they open: the "Global Settings"
// window reads them by its own global numbers (0-21, 151, 152), the global settings panel by its
// table slots. Nothing fills them (the instrument's global data is not read), so they stay 0.
constexpr int MainParUpper = 500;
extern std::array<int, MainParUpper + 1> MAIN_PAR;

// Puts the stored values into the "Global Settings" window's controls as applied data
// (EditSession::Applying), while the window is open (SessionFlags::globalsWindowOpen is 1). The channel pop-up, and the
// MIDI set-up window's selector while that is open, show the channel in force (ChannelEntry):
// the editor's channel is never changed here. Sends nothing.
void Display_Main();

// Forgets the chosen entry and clears the stored values.
void resetForTests();

} // namespace PGlobals_Module
