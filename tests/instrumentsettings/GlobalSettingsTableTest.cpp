/*
 * Checks the global settings table built at start-up against an expected row for each of the 44
 * globals. Each row gives the global's description, value texts, value menu and the NRPN a change
 * sends. Further tests cover the slots left spare, value texts at and past the ends of their
 * lists, and knob frames. They also check the channel global moving the editor's channel, and that
 * nothing is sent under an applying guard or a dismissed menu. Every change is sent with the
 * editor's channel set beforehand, and sentNow() drains the queue both before and after each step.
 */
#include "GlobalSettingsFixture.h"
#include "FreshCore.h"
#include "model/EditSession.h"

#include <set>

namespace {

using GlobalParameters::valueText;

constexpr int Box = ParameterMap::KindValueBox;
constexpr int Led = ParameterMap::KindLedButton;
constexpr int Knob = ParameterMap::KindKnob;

// One expected row for a global slot. The kind is a value box, LED button or knob, and values run
// from 0 to max.
struct Global {
    int index;
    const char* caption;
    int kind;
    int nrpn;
    int max;
    // Expected isProtected(): a change to such a global is shown but never sent.
    bool dontChange;
    QStringList texts; // every value's text from 0 (value boxes); first and last (knobs)
};

// Seventeen rows to match the channel global's maximum of 16. Row 0 is "All Channels" and row n is
// "Channel n".
QStringList channels()
{
    QStringList t{"All Channels"};
    for (int n = 1; n <= 16; ++n)
        t << QStringLiteral("Channel %1").arg(n);
    return t;
}

// Seventeen names, one for each value 0 to 16 of the tunings global.
const QStringList tunings = {"Equal Temperam.", "HrmA1-60", "HrmA-12T", "Meantone",
                             "1/4 Tone Equal Temp.", "19 Tone Equal Temp.", "31 Tone Equal Temp.",
                             "Pythagorean C", "JI A7/5D", "3-5 Latt A", "3-7 Latt A", "7 Lim Blk C",
                             "Pel Slen B", "JI Maj Yam", "JI Min Yam", "Partch 11", "Arabian C"};

// Built once and shared by all tests. The indexes skip slots 8, 16, 23, 24, 32, 40 and 48, which
// must stay spare, and the NRPNs cover 4096 to 4140 except 4111.
const std::vector<Global>& globals()
{
    static const std::vector<Global> table = {
        {1, "Coarse", Knob, 4097, 24, false, {"-12", "12"}},
        {2, "Fine", Knob, 4096, 100, false, {"-50", "50"}},
        {3, "MIDI Channel:", Box, 4098, 16, false, channels()},
        {4, "MIDI Clock Mode", Box, 4099, 4, false, {"OFF", "Out Master", "Slave", "Slave Thru", "Slave No S/S"}},
        {5, "Clock Cable In", Box, 4100, 1, false, {"MIDI port", "USB"}},
        {6, "Clock Cable Out", Box, 4101, 2, false, {"MIDI 1 port", "MIDI 2 port", "USB"}},
        {7, "MIDI Param Send", Box, 4102, 2, false, {"OFF", "CC", "NRPN"}},
        {9, "MIDI Param Recv", Box, 4103, 2, true, {"OFF", "CC", "NRPN"}},
        {10, "MIDI Controller Enable", Led, 4104, 1, true, {}},
        {11, "MIDI SysEx Enable", Led, 4107, 1, true, {}},
        {12, "MIDI SysEx Cable", Box, 4105, 1, true, {"MIDI", "USB"}},
        {13, "MIDI Out Select", Box, 4106, 4, true, {"OFF", "MIDI 1", "MIDI 2", "USB", "MIDI ALL"}},
        {14, "MIDI Program Send", Led, 4116, 1, false, {}},
        {15, "MIDI Program Receive", Led, 4117, 1, false, {}},
        {17, "MIDI Arp Notes", Led, 4112, 1, false, {}},
        {18, "Local Control", Box, 4108, 2, false, {"All Off", "Key/Wheels Off", "ON"}},
        {19, "Mono/Stereo", Box, 4109, 1, false, {"Stereo", "Mono"}},
        {20, "Pot Mode:", Box, 4110, 2, false, {"Relative", "PassThru", "Jump"}},
        {21, "Pedal Function:", Box, 4119, 5, false, {"Breath CC2", "Foot CC4", "Exp CC11", "Volume", "LPF Full", "LPF Half"}},
        {22, "Pedal Polarity", Box, 4120, 1, false, {"Normal", "Reversed"}},
        {25, "Foot Sw. Polarity", Box, 4121, 1, false, {"Normal", "Reversed"}},
        {26, "Foot Sw. Function:", Box, 4122, 3, false, {"Sustain", "Arp Hold", "Arp Hold Mom", "Gate+Trigger"}},
        {27, "Alt. Tunings", Box, 4115, 16, false, tunings},
        {28, "Aftertouch Enable", Led, 4123, 1, false, {}},
        {29, "Aftertouch Curve", Box, 4114, 3, false, {"Curve 1", "Curve 2", "Curve 3", "Curve 4"}},
        {30, "Velocity Curve", Box, 4113, 7, false, {"Curve 1", "Curve 2", "Curve 3", "Curve 4", "Curve 5", "Curve 6", "Curve 7", "Curve 8"}},
        {31, "ScreenSaver", Led, 4118, 1, false, {}},
        {33, "Arp Beat Sync:", Box, 4124, 1, false, {"Off", "Quantize"}},
        {34, "CV 1", Knob, 4133, 255, false, {"-127", "128"}},
        {35, "CV 2", Knob, 4134, 255, false, {"-127", "128"}},
        {36, "CV 3", Knob, 4135, 255, false, {"-127", "128"}},
        {37, "CV 4", Knob, 4136, 255, false, {"-127", "128"}},
        {38, "CV 1", Knob, 4125, 255, false, {"-127", "128"}},
        {39, "CV 2", Knob, 4126, 255, false, {"-127", "128"}},
        {41, "CV 3", Knob, 4127, 255, false, {"-127", "128"}},
        {42, "CV 4", Knob, 4128, 255, false, {"-127", "128"}},
        {43, "CV 1", Knob, 4137, 255, false, {"-127", "128"}},
        {44, "CV 2", Knob, 4138, 255, false, {"-127", "128"}},
        {45, "CV 3", Knob, 4139, 255, false, {"-127", "128"}},
        {46, "CV 4", Knob, 4140, 255, false, {"-127", "128"}},
        {47, "CV 1", Knob, 4129, 255, false, {"-127", "128"}},
        {49, "CV 2", Knob, 4130, 255, false, {"-127", "128"}},
        {50, "CV 3", Knob, 4131, 255, false, {"-127", "128"}},
        {51, "CV 4", Knob, 4132, 255, false, {"-127", "128"}},
    };
    return table;
}

// Every global: its description, the texts of its values, its value menu, and the NRPN that a
// change to its maximum sends on the editor's channel (nothing for the globals the editor must
// leave alone). The channel global also moves the editor's channel: it is tested on its own.
TEST_F(GlobalSettingsTest, EveryGlobalDescribesShowsOffersAndSendsItsValue)
{
    ValueMenuAnswer menu;
    // 44 rows: the seven gaps below 52 and slot 0 account for the rest.
    ASSERT_EQ(globals().size(), 44u);
    for (const Global& g : globals()) {
        SCOPED_TRACE(g.caption + QStringLiteral(" (slot %1)").arg(g.index).toStdString());
        const GlobalEntry& e = entry(g.index);
        EXPECT_EQ(e.description().captionText, QString::fromLatin1(g.caption));
        EXPECT_EQ(e.description().groupCode, GlobalParameters::PanelGroup);
        EXPECT_EQ(e.description().controlKind, g.kind);
        EXPECT_EQ(e.description().nrpnNumber, g.nrpn);
        EXPECT_EQ(e.description().minValue, 0);
        EXPECT_EQ(e.description().maxValue, g.max);
        EXPECT_EQ(e.isProtected(), g.dontChange);
        EXPECT_TRUE(e.isVisible());

        if (g.kind == Box) {
            for (int v = 0; v < g.texts.size(); ++v)
                EXPECT_EQ(valueText(g.index, v), g.texts[v]) << v;
            // One value past the last row reads as an empty text.
            EXPECT_EQ(valueText(g.index, int(g.texts.size())), QString());
            EXPECT_EQ(g.texts.size(), g.max + 1) << "a row for every value";
        } else if (g.kind == Knob) {
            // A knob's text is an offset of its value. Coarse reads 0 as "-12" and 24 as "12"; CV
            // reads 0 as "-127" and 255 as "128".
            EXPECT_EQ(valueText(g.index, 0), g.texts.first());
            EXPECT_EQ(valueText(g.index, g.max), g.texts.last());
        } else {
            // LED buttons show no value text.
            EXPECT_EQ(valueText(g.index, 0), QString());
            EXPECT_EQ(valueText(g.index, 1), QString());
        }

        // The change: a value box through its menu (last row), the others directly.
        testCore().midi.setChannel(2);
        // Drains anything earlier steps queued, so the check below sees only this global's change.
        sentNow();
        menu.shown = 0;
        // The menu answer picks the last row, so a value box ends at its maximum just as a direct
        // change does.
        menu.choice = g.max;
        GlobalEntry& live = entry(g.index);
        if (g.kind == Box) {
            live.requestValueMenu();
            EXPECT_EQ(menu.shown, 1);
            // The rows are exactly the value texts, and each row's tag is its value.
            EXPECT_EQ(menu.rows, g.texts);
            std::vector<int> tags(std::size_t(g.texts.size()));
            for (std::size_t v = 0; v < tags.size(); ++v)
                tags[v] = int(v);
            EXPECT_EQ(menu.tags, tags);
        } else {
            live.sendChange(g.max);
        }
        EXPECT_EQ(live.shownValue(), g.max) << "shown whether sent or not";
        const QList<QByteArray> sent = sentNow();
        if (g.dontChange) {
            EXPECT_TRUE(sent.isEmpty());
        } else {
            // Four controller messages on channel 2: number and value each split into high and low
            // 7-bit parts.
            EXPECT_EQ(sent, nrpnBytes(2, g.nrpn, g.max));
        }
        // The channel global moves the editor's channel as it sends (choice 16 gives channel 15),
        // so only the other globals must leave it at 2.
        if (g.index != GlobalParameters::ChannelSlot) {
            EXPECT_EQ(testCore().midi.channel(), 2);
        }
    }
}

TEST_F(GlobalSettingsTest, SpareSlotsAreNeverShownAndTheNumbersAreUnique)
{
    std::set<int> used;
    std::set<int> numbers;
    // Every slot is checked, including 0 and the gaps, up to the table's upper bound.
    for (int i = 0; i <= GlobalParameters::EntryUpper; ++i) {
        const GlobalEntry& e = entry(i);
        if (e.description().groupCode == GlobalParameters::PanelGroup) {
            used.insert(i);
            EXPECT_TRUE(numbers.insert(e.description().nrpnNumber).second) << "NRPN " << e.description().nrpnNumber << " twice";
        } else {
            // A spare slot has group 0, stays hidden, has zero width and is not protected.
            EXPECT_EQ(e.description().groupCode, 0) << i;
            EXPECT_FALSE(e.isVisible()) << i;
            EXPECT_EQ(e.rectWidth(), 0) << i;
            EXPECT_FALSE(e.isProtected()) << i;
        }
    }
    std::set<int> expected;
    for (const Global& g : globals())
        expected.insert(g.index);
    EXPECT_EQ(used, expected);
    EXPECT_EQ(numbers.size(), 44u);
    EXPECT_EQ(*numbers.begin(), 4096);
    EXPECT_EQ(*numbers.rbegin(), 4140);
    EXPECT_EQ(numbers.count(4111), 0u);
    // Indexes outside the table give no entry rather than a clamped one.
    EXPECT_EQ(globalSettings().entry(101), nullptr);
    EXPECT_EQ(globalSettings().entry(-1), nullptr);
}

TEST_F(GlobalSettingsTest, ValueTextsAtTheEdgesOfTheirLists)
{
    struct Case {
        int index, value;
        const char* text;
    };
    // Fine 150 reads "100", so the text is not clamped to the range. Coarse 12 and CV 127 read
    // "0", the middle. Value boxes and tuning names give "" past either end.
    const Case cases[] = {
        {1, 12, "0"},         {2, 0, "-50"},   {2, 150, "100"},          {3, 17, ""},
        {29, 4, ""},          {30, 7, "Curve 8"}, {30, 8, ""},         {34, 127, "0"},
        {51, 255, "128"},     {27, 17, ""},    {4, -1, ""},              {33, 0, "Off"},
        {0, 0, ""},           {60, 5, "-122"}, // a spare slot above 33 reads as a CV knob
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueText(c.index, c.value), QString::fromLatin1(c.text))
            << c.index << " " << c.value;
    EXPECT_EQ(GlobalParameters::tuningName(-1), QString());
}

TEST_F(GlobalSettingsTest, KnobFramesAndTheTextOfAValueOutsideTheRange)
{
    // show() clamps to the range: 150 is shown as 100, the last frame (54). The texts follow the
    // shown value, so "50".
    entry(2).show(150);
    EXPECT_EQ(entry(2).shownValue(), 100);
    EXPECT_EQ(entry(2).knobFrame(), 54);
    EXPECT_EQ(entry(2).valueText(), QStringLiteral("50")) << "the text of the value shown";
    entry(2).show(50);
    // These pairs fit a scale from 0..max onto frames 0..54. Fine 50 of 100 gives 27, and Coarse 1
    // of 24 gives 2.25, which becomes 2.
    EXPECT_EQ(entry(2).knobFrame(), 27);
    entry(1).show(1);
    EXPECT_EQ(entry(1).knobFrame(), 2);
    entry(1).show(0);
    EXPECT_EQ(entry(1).knobFrame(), 0);
}

TEST_F(GlobalSettingsTest, ChannelGlobalSendsOnTheOldChannelThenMovesTheEditorsChannel)
{
    ValueMenuAnswer menu;
    struct Case {
        int oldChannel, choice, newChannel, shownEntry;
    };
    // Choice n above 0 gives channel n − 1. Both choice 0 ("All Channels") and choice 1 give
    // channel 0, but channelEntry keeps them apart.
    const Case cases[] = {{0, 5, 4, 5}, {9, 0, 0, 0}, {3, 16, 15, 16}, {15, 1, 0, 1}};
    for (const Case& c : cases) {
        testCore().midi.setChannel(c.oldChannel);
        // Shows the current channel's row first, so each choice is a real change.
        entry(3).show(c.oldChannel + 1);
        sentNow();
        menu.choice = c.choice;
        entry(3).requestValueMenu();
        // The NRPN goes out on the channel in force before the change, not the new one.
        EXPECT_EQ(sentNow(), nrpnBytes(c.oldChannel, 4098, c.choice)) << c.choice;
        EXPECT_EQ(testCore().midi.channel(), c.newChannel) << c.choice;
        EXPECT_EQ(globalSettings().channelEntry(), c.shownEntry)
            << "\"All Channels\" is kept as itself for the other channel menus";
    }
}

TEST_F(GlobalSettingsTest, NothingIsSentUnderTheEchoGuardOrWhenTheMenuIsDismissed)
{
    ValueMenuAnswer menu;
    testCore().midi.setChannel(3);
    sentNow();

    // A choice of -1 dismisses the menu: the value stays 0 and nothing is sent.
    menu.choice = -1;
    entry(4).requestValueMenu();
    EXPECT_EQ(entry(4).shownValue(), 0);
    EXPECT_TRUE(sentNow().isEmpty());

    {
        // While the stored origin is applying, changes are shown but neither sent nor acted on.
        EditSession::Applying guard(testCore().editSession, Origin::Stored);
        entry(2).sendChange(80);
        EXPECT_EQ(entry(2).shownValue(), 80) << "shown all the same";
        menu.choice = 7;
        entry(3).requestValueMenu();
        EXPECT_EQ(entry(3).shownValue(), 7);
        EXPECT_TRUE(sentNow().isEmpty());
        EXPECT_EQ(testCore().midi.channel(), 3) << "the channel moves only with a sent change";
    }

    // A request equal to the value shown sends nothing.
    entry(2).sendChange(80);
    EXPECT_TRUE(sentNow().isEmpty());
}

TEST_F(GlobalSettingsTest, EditorChannelSetterAndStoredValues)
{
    // Values 0 to 15 are taken as they are; 16 and -3 both give channel 0.
    const std::pair<int, int> cases[] = {{15, 15}, {16, 0}, {0, 0}, {7, 7}, {-3, 0}};
    for (auto [given, channel] : cases) {
        testCore().midi.setChannel(5);
        globalSettings().setMidiChannel(given);
        EXPECT_EQ(testCore().midi.channel(), channel) << given;
    }
    EXPECT_TRUE(sentNow().isEmpty());
    // A fresh core holds 0 in every stored value.
    for (int i = 0; i <= GlobalSettings::StoredValuesUpper; ++i)
        EXPECT_EQ(globalSettings().storedValue(i), 0);
    // The window's edits are kept unsent, and it says so.
    EXPECT_TRUE(GlobalParameters::windowEdit(151, 1).contains(QStringLiteral("not sent")));
    EXPECT_TRUE(sentNow().isEmpty());
}

} // namespace
