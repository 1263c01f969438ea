/*
 * Keeps the table of 101 global panel entries and acts as their edit target. buildTable gives
 * every slot a fresh entry, then describes the 44 used slots from Rows and CvKnobs. A user edit is
 * shown first and then sent as the slot's NRPN, unless data is being applied or the slot is
 * protected. The channel slot also moves the MIDI session's channel. The chosen channel entry is
 * remembered beside the session's channel, and channelEntry reconciles the two. Until buildTable
 * runs every slot is null, so entry() and userSet do nothing.
 */
#include "instrumentsettings/GlobalSettings.h"

#include "instrumentsettings/GlobalEntry.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"
#include "params/ParameterMap.h"

#include <algorithm>
#include <iterator>

namespace {

using GlobalParameters::PanelGroup;

// One described control: its table slot, caption, kind, rectangle on the panel, value range and
// NRPN number.
struct Row {
    int index;
    const char* caption;
    ParameterMap::ControlKind kind;
    int left, top, width, height;
    int min, max;
    int nrpn;
};

constexpr ParameterMap::ControlKind Box = ParameterMap::KindValueBox;
constexpr ParameterMap::ControlKind Led = ParameterMap::KindLedButton;
constexpr ParameterMap::ControlKind Knob = ParameterMap::KindKnob;

// The controls that are not CV knobs.
constexpr Row Rows[] = {
    {1, "Coarse", Knob, 30, 28, 64, 65, 0, 24, 4097},
    {2, "Fine", Knob, 100, 28, 64, 65, 0, 100, 4096},
    {3, "MIDI Channel:", Box, 330, 18, 100, 22, 0, 16, 4098},
    {4, "MIDI Clock Mode", Box, 120, 120, 100, 28, 0, 4, 4099},
    {5, "Clock Cable In", Box, 120, 152, 100, 28, 0, 1, 4100},
    {6, "Clock Cable Out", Box, 120, 184, 100, 28, 0, 2, 4101},
    {7, "MIDI Param Send", Box, 120, 216, 100, 28, 0, 2, 4102},
    {9, "MIDI Param Recv", Box, 120, 248, 100, 28, 0, 2, 4103},
    {10, "MIDI Controller Enable", Led, 250, 211, 170, 24, 0, 1, 4104},
    {11, "MIDI SysEx Enable", Led, 250, 115, 170, 28, 0, 1, 4107},
    {12, "MIDI SysEx Cable", Box, 350, 152, 100, 28, 0, 1, 4105},
    {13, "MIDI Out Select", Box, 350, 184, 100, 28, 0, 4, 4106},
    {14, "MIDI Program Send", Led, 250, 243, 150, 24, 0, 1, 4116},
    {15, "MIDI Program Receive", Led, 410, 243, 170, 24, 0, 1, 4117},
    {17, "MIDI Arp Notes", Led, 710, 115, 170, 24, 0, 1, 4112},
    {18, "Local Control", Box, 330, 46, 100, 20, 0, 2, 4108},
    {19, "Mono/Stereo", Box, 580, 46, 100, 28, 0, 1, 4109},
    {20, "Pot Mode:", Box, 330, 78, 100, 32, 0, 2, 4110},
    {21, "Pedal Function:", Box, 580, 216, 100, 28, 0, 5, 4119},
    {22, "Pedal Polarity", Box, 580, 184, 100, 28, 0, 1, 4120},
    {25, "Foot Sw. Polarity", Box, 580, 120, 100, 28, 0, 1, 4121},
    {26, "Foot Sw. Function:", Box, 580, 152, 100, 28, 0, 3, 4122},
    {27, "Alt. Tunings", Box, 580, 18, 140, 28, 0, 16, 4115},
    {28, "Aftertouch Enable", Led, 710, 179, 170, 24, 0, 1, 4123},
    {29, "Aftertouch Curve", Box, 810, 216, 100, 28, 0, 3, 4114},
    {30, "Velocity Curve", Box, 810, 248, 100, 28, 0, 7, 4113},
    {31, "ScreenSaver", Led, 480, 73, 170, 24, 0, 1, 4118},
    {33, "Arp Beat Sync:", Box, 810, 152, 100, 28, 0, 1, 4124},
};

// The CV knobs: four blocks of four ("CV 1" to "CV 4" from left to right), 80 x 64, 0-255.
struct CvKnob {
    // CV knobs share one size, range and kind, so only the slot, position and NRPN vary.
    int index, left, top, nrpn;
};
constexpr CvKnob CvKnobs[] = {
    {34, 30, 340, 4133},  {35, 130, 340, 4134}, {36, 230, 340, 4135}, {37, 330, 340, 4136},
    {38, 30, 440, 4125},  {39, 130, 440, 4126}, {41, 230, 440, 4127}, {42, 330, 440, 4128},
    {43, 450, 340, 4137}, {44, 550, 340, 4138}, {45, 650, 340, 4139}, {46, 750, 340, 4140},
    {47, 450, 440, 4129}, {49, 550, 440, 4130}, {50, 650, 440, 4131}, {51, 750, 440, 4132},
};

// Slots marked protected: the panel refuses to edit them and userSet never sends them.
constexpr int DontChangeSlots[] = {9, 10, 11, 12, 13};

// Sent by chooseChannelEntry with the chosen menu entry as its value.
constexpr int ChannelParameter = 386; // NRPN of the instrument's MIDI channel

} // namespace

GlobalSettings::GlobalSettings(MidiSession& midi, EditSession& session) : midi_(midi), session_(session) {}

GlobalSettings::~GlobalSettings() = default;

void GlobalSettings::buildTable(const ParameterEntries& shownThrough)
{
    for (auto& slot : entries_) {
        // Every slot, used or not, gets an entry wired to this object and to the painter and
        // presenter, so entry() is non-null for 0-100 after this.
        slot = std::make_unique<GlobalEntry>();
        slot->sendEditsTo(*this);
        slot->showThrough(shownThrough);
    }
    for (const Row& r : Rows)
        entries_[std::size_t(r.index)]->describeGlobal(r.index, PanelGroup,
                                                  QString::fromLatin1(r.caption), r.left, r.top,
                                                  r.width, r.height, r.min, r.max, r.kind, r.nrpn);
    // The caption counts 1-4 within each block of four: i = 5 (slot 39) gives "CV 2".
    for (int i = 0; i < int(std::size(CvKnobs)); ++i) {
        const CvKnob& k = CvKnobs[i];
        entries_[std::size_t(k.index)]->describeGlobal(k.index, PanelGroup,
                                                  QStringLiteral("CV %1").arg(i % 4 + 1), k.left,
                                                  k.top, 80, 64, 0, 255, Knob, k.nrpn);
    }
    // Marking comes after describing, so later describeGlobal calls cannot undo it.
    for (int i : DontChangeSlots)
        entries_[std::size_t(i)]->setProtected(true);
    // A value box's caption stands to its left, written by the panel.
    for (auto& e : entries_)
        e->setCaptionByHost(e->description().groupCode == PanelGroup && e->description().controlKind == Box);
}

GlobalEntry* GlobalSettings::entry(int i) const
{
    return i >= 0 && i <= GlobalParameters::EntryUpper ? entries_[std::size_t(i)].get() : nullptr;
}

void GlobalSettings::userSet(int index, int value)
{
    // Out-of-range slots, or any call before buildTable, give null and the edit is dropped.
    const GlobalEntry* changed = entry(index);
    if (!changed)
        return;
    // Shown before the checks, so the panel shows the value even when it is not sent.
    showValue(index, value);
    if (session_.applying() || changed->isProtected())
        return;
    // Sent before the channel moves, so this NRPN still goes out on the old channel.
    MidiTraffic::sendNrpn(midi_, changed->description().nrpnNumber, value);
    if (index == GlobalParameters::ChannelSlot) {
        // Entries 0 and 1 both give channel 0; entry 5 gives channel 4.
        setMidiChannel(value == 0 ? 0 : value - 1);
        // Recorded so that channelEntry reports the box's choice, keeping "All Channels" apart
        // from "Channel 1".
        keepChannelEntry(value);
        channelChanged();
    }
}

void GlobalSettings::setMidiChannel(int channel)
{
    // Out-of-range channels fall back to 0: 16 gives 0 and -1 gives 0.
    midi_.setChannel(channel > 15 || channel < 0 ? 0 : channel);
}

void GlobalSettings::chooseChannelEntry(int n)
{
    if (n < 0 || n > 16)
        return;
    // Read before the change, so the first message reaches the channel the instrument was set to.
    const int old = midi_.channel();
    // Changes the channel first; each send names its channel explicitly, so the new editor channel
    // does not affect where they go.
    midi_.setChannel(n == 0 ? 0 : n - 1);
    chosenEntry_ = n;
    // NRPN 386 = n on one channel.
    const auto sendChannelNrpn = [this, n](int channel) {
        MidiTraffic::sendNrpnOnChannel(midi_, channel, ChannelParameter, n);
    };
    // The channel the instrument listened on until now first, then every channel: the chosen
    // one up to it and from it on, as the instrument's own channel change is announced.
    sendChannelNrpn(old);
    // Between them the two loops reach every channel 0-15 for any n: n = 16 runs the first loop
    // over 0-15 and skips the second, and n = 0 covers 0 and then 0-15.
    for (int k = 0; k <= std::min(n, 15); ++k)
        sendChannelNrpn(k);
    for (int k = n; k <= 15; ++k)
        sendChannelNrpn(k);
    channelChanged();
}

int GlobalSettings::channelEntry() const
{
    const int followed = midi_.channel() + 1;
    if (chosenEntry_ == NoEntry)
        return followed;
    // "All Channels" and "Channel 1" both mean channel 0; any other way of changing the channel
    // since the last choice wins over it.
    const int chosenChannel = chosenEntry_ == 0 ? 0 : chosenEntry_ - 1;
    // If the channel was changed since the choice, the choice is ignored. For example, a chosen 0
    // with channel 0 gives 0 ("All Channels"), but a chosen 0 after the channel moved to 4 gives
    // 5.
    return chosenChannel == midi_.channel() ? chosenEntry_ : followed;
}

void GlobalSettings::keepChannelEntry(int n)
{
    // Entries outside 0-16 keep the earlier choice.
    if (n >= 0 && n <= 16)
        chosenEntry_ = n;
}

void GlobalSettings::setView(const GlobalSettingsView* view) { view_ = view ? view : &defaultView_; }

void GlobalSettings::showValue(int index, int value)
{
    // A view that shows the value on its panel takes it there; the default view returns false, so
    // the table entry alone is set.
    if (view_->showValue(index, value))
        return;
    if (GlobalEntry* e = entry(index))
        e->show(value);
}
