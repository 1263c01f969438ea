#pragma once

// The instrument's global settings as the editor keeps them, and the global MIDI channel.
namespace PGlobals_Module {

// Makes entry n of a channel menu (0 "All Channels", 1-16 "Channel n") the global channel of
// the instrument and of the editor: the editor's channel becomes n - 1 (0 for all channels), and
// the instrument hears NRPN 386 = n as four whole controller messages, first on the channel in
// force before the change and then on every channel, so that whatever channel it listens on it
// takes the change and no other parameter. Values outside 0-16 change nothing.
void SetMidiChan(int n);

// The channel entry last chosen (0-16). Until a choice is made it follows the editor's channel
// (channel + 1), so a channel restored from the settings file is what the menus show.
int ChannelEntry();

void resetForTests();

} // namespace PGlobals_Module
