/*
 * Checks how choosing an entry of the global channel list moves the core's MIDI channel and what
 * that choice sends. Entry 0 is kept as itself and maps to channel 0, entries 1 to 16 map to
 * channel entry − 1, and out-of-range entries do nothing. The expected traffic is built from
 * channelNrpn, so the byte layout of one channel-parameter NRPN is written in one place.
 */
#include "TestMidi.h"
#include "FreshCore.h"
#include "instrumentsettings/GlobalSettings.h"
#include "midisetup/ComputerKeyPiano.h"

#include <gtest/gtest.h>

namespace {

class GlobalsWindowDisplayTest : public ::testing::Test {
protected:
    // Recording MIDI output read by both tests: clear() empties it before each case, and flush()
    // comes before reading sent().
    TestMidi midi;
};

// The four controller messages of NRPN 386 = n on one channel.
QList<QByteArray> channelNrpn(int channel, int n)
{
    // Builds one control-change message. 0xB0 + channel is the controller status, so channel must
    // be 0 to 15 for the first byte to stay a status byte.
    const auto cc = [channel](int controller, int value) {
        const char bytes[3] = {char(0xB0 + channel), char(controller), char(value)};
        return QByteArray(bytes, 3);
    };
    // Controllers 99 and 98 pick the parameter (3 × 128 + 2 = 386), and 6 and 38 carry the value
    // with its high part 0, so n must fit in 7 bits.
    return {cc(0x63, 3), cc(0x62, 2), cc(0x06, 0), cc(0x26, n)};
}

TEST_F(GlobalsWindowDisplayTest, ChannelChangeIsAWholeNrpnOnTheOldChannelThenOnEveryChannel)
{
    struct Case {
        int oldChannel;
        int entry;
        int newChannel;
    };
    const Case cases[] = {{0, 1, 0}, {4, 16, 15}, {9, 0, 0}, {0, 5, 4}, {15, 15, 14}};
    for (const Case& c : cases) {
        midi.clear();
        testCore().midi.setChannel(c.oldChannel);
        testCore().globalSettings.chooseChannelEntry(c.entry);
        EXPECT_EQ(testCore().midi.channel(), c.newChannel);
        EXPECT_EQ(testCore().globalSettings.channelEntry(), c.entry);
        midi.flush();
        QList<QByteArray> expected = channelNrpn(c.oldChannel, c.entry);
        // For case {0, 5, 4} there is one NRPN on old channel 0, then channels 0 to 5 from this
        // loop and 5 to 15 from the next, 18 NRPNs in all; for entry 16 the second loop adds none.
        for (int k = 0; k <= std::min(c.entry, 15); ++k)
            expected << channelNrpn(k, c.entry);
        for (int k = c.entry; k <= 15; ++k)
            expected << channelNrpn(k, c.entry);
        ASSERT_EQ(midi.sent(), expected) << "entry " << c.entry;
        // No bare data-entry pair: every value is preceded by the channel parameter's number, so
        // an instrument whose last NRPN was another parameter keeps it.
        const QList<QByteArray> sent = midi.sent();
        for (int i = 0; i < sent.size(); i += 4) {
            EXPECT_EQ(sent[i].at(1), 0x63);
            EXPECT_EQ(sent[i + 1].at(1), 0x62);
        }
    }
}

TEST_F(GlobalsWindowDisplayTest, ChosenEntryIsKeptAndFollowsTheRestoredChannelUntilThen)
{
    testCore().midi.setChannel(6); // as read from the settings file
    // Until an entry is chosen, it is derived from the channel: channel 6 reads back as entry 7.
    EXPECT_EQ(testCore().globalSettings.channelEntry(), 7);
    testCore().globalSettings.chooseChannelEntry(0);
    EXPECT_EQ(testCore().midi.channel(), 0);
    EXPECT_EQ(testCore().globalSettings.channelEntry(), 0) << "\"All Channels\" stays itself, not channel 1";
    // Each rejected entry sends nothing and leaves the channel at 0 from the choice above.
    for (int bad : {-1, 17, 200}) {
        midi.clear();
        testCore().globalSettings.chooseChannelEntry(bad);
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty());
        EXPECT_EQ(testCore().midi.channel(), 0);
    }
}

} // namespace
