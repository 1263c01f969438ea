#include "globals/PGlobals_Module.h"

#include "globals/GlobalsView.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiSession.h"
#include "midisetup/Key_Piano_Module.h"

#include <algorithm>

namespace PGlobals_Module {

namespace {

constexpr int ChannelParameter = 386; // NRPN of the instrument's MIDI channel
constexpr int NoEntry = -1;
int chosenEntry = NoEntry;

// NRPN 386 = n on one channel.
void sendChannelNrpn(int channel, int n) { MIDI_Module::sendNrpnOnChannel(channel, ChannelParameter, n); }

} // namespace

void SetMidiChan(int n)
{
    if (n < 0 || n > 16)
        return;
    const int old = MidiSession::current().MIDI_CH;
    MidiSession::current().MIDI_CH = n == 0 ? 0 : n - 1;
    chosenEntry = n;
    // The channel the instrument listened on until now first, then every channel: the chosen
    // one up to it and from it on, as the instrument's own channel change is announced.
    sendChannelNrpn(old, n);
    for (int k = 0; k <= std::min(n, 15); ++k)
        sendChannelNrpn(k, n);
    for (int k = n; k <= 15; ++k)
        sendChannelNrpn(k, n);
    GlobalsView::current().ChannelChanged();
}

void KeepChannelEntry(int n)
{
    if (n >= 0 && n <= 16)
        chosenEntry = n;
}

std::array<int, MainParUpper + 1> MAIN_PAR{};

int ChannelEntry()
{
    const int followed = MidiSession::current().MIDI_CH + 1;
    if (chosenEntry == NoEntry)
        return followed;
    // "All Channels" and "Channel 1" both mean channel 0; any other way of changing the channel
    // since the last choice wins over it.
    const int chosenChannel = chosenEntry == 0 ? 0 : chosenEntry - 1;
    return chosenChannel == MidiSession::current().MIDI_CH ? chosenEntry : followed;
}

void resetForTests()
{
    chosenEntry = NoEntry;
    MAIN_PAR.fill(0);
}

} // namespace PGlobals_Module
