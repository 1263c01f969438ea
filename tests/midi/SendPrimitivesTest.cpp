/*
 * Tests the editor's outgoing MIDI helpers against the recording backend of TestMidi, whose clock
 * is advanced by hand so that timing is exact. One test covers the nesting rules of
 * EditSession::Applying. The others check the bytes of NRPN, channel, program and SysEx messages,
 * and how long a SysEx send holds back what follows it.
 */
#include "TestMidi.h"
#include "FreshCore.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"

#include <gtest/gtest.h>

using Port = PortChoice::Port;

namespace {

TEST(ControllerNames, Guard)
{
    TestMidi midi;
    EXPECT_FALSE(testCore().editSession.applying());
    {
        // Applying is a scope guard: the session counts as applying from its construction until
        // its destruction.
        EditSession::Applying outer(testCore().editSession, Origin::Stored);
        EXPECT_TRUE(testCore().editSession.applying());
        {
            // A nested guard opened and closed at once, to show its end does not lower the outer
            // guard.
            EditSession::Applying inner(testCore().editSession, Origin::Stored);
        }
        EXPECT_TRUE(testCore().editSession.applying()) << "the inner region's end leaves the outer one guarded";
        try {
            // The throw unwinds this guard while the outer one is still alive.
            EditSession::Applying failing(testCore().editSession, Origin::Stored);
            throw 1;
        } catch (int) {
        }
        EXPECT_TRUE(testCore().editSession.applying()) << "so does a failure inside the inner region";
    }
    EXPECT_FALSE(testCore().editSession.applying());
    try {
        // Here there is no outer guard, so unwinding the only one must leave the session not
        // applying.
        EditSession::Applying g(testCore().editSession, Origin::Stored);
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(testCore().editSession.applying()) << "a failure inside a guarded region lowers the guard";
}

TEST(SendNRPN, FourControllersOnTheGlobalChannel)
{
    struct Case {
        int channel, parameter, value;
        const char* expected;
    };
    // Each NRPN is four controller messages on the status byte B0 plus the channel: 63 and 62
    // carry the parameter's high and low 7 bits, and 06 and 26 carry the value's. For example, 300
    // = 2*128 + 44 gives 0602 and 262C. Values 600 and -1 leave as zero, while 511 leaves as 03
    // 7F.
    const Case cases[] = {
        {0, 5, 300, "B06300 B06205 B00602 B0262C"},
        {2, 386, 3, "B26303 B26202 B20600 B22603"},
        {0, 4096, 1, "B06320 B06200 B00600 B02601"},
        {0, 7, 600, "B06300 B06207 B00600 B02600"},
        {0, 7, -1, "B06300 B06207 B00600 B02600"},
        {15, 0, 511, "BF6300 BF6200 BF0603 BF267F"},
    };
    for (const Case& c : cases) {
        TestMidi midi;
        testCore().midi.setChannel(c.channel);
        MidiTraffic::sendNrpn(testCore().midi, c.parameter, c.value);
        QStringList got;
        for (const auto& m : midi.sent())
            got << QString::fromLatin1(m.toHex().toUpper());
        EXPECT_EQ(got.join(' ').toStdString(), c.expected) << c.parameter << "=" << c.value;
    }
}

TEST(SendPrimitives, ChannelAndProgramMessagesLeaveAsGiven)
{
    TestMidi midi;
    MidiTraffic::sendChannelMessage(testCore().midi, 0x90, 60, 100);
    // The status byte is sent as given, so C3 already holds its channel.
    MidiTraffic::sendProgramChange(testCore().midi, 0xC3, 17);
    ASSERT_EQ(midi.sent().size(), 2);
    EXPECT_EQ(midi.sent()[0], bytesFromHex("903C64"));
    EXPECT_EQ(midi.sent()[1], bytesFromHex("C311"));
}

TEST(SendSysex, PieceSizeFollowsTheOutputName)
{
    TestMidi midi;
    struct Case {
        const char* name;
        int piece;
    };
    // Only names whose first two letters are "pr", in either case, get 6-byte pieces. A leading
    // space or a single "p" falls back to 3.
    for (const Case c : {Case{"pro:Vir 2", 6}, Case{"Pr", 6}, Case{"pR x", 6}, Case{"PRO", 6},
                         Case{"p", 3}, Case{"", 3}, Case{"USB MIDI", 3}, Case{" pr", 3}}) {
        testCore().midi.ports().setName(Port::Output, QString::fromLatin1(c.name));
        EXPECT_EQ(MidiTraffic::sysexPieceSize(testCore().midi), c.piece) << c.name;
    }
}

TEST(SendSysex, LongMessageHoldsTheNextByItsPieces)
{
    TestMidi midi;
    QByteArray dump(325, '\x01');
    dump[0] = '\xF0';
    dump[324] = '\xF7';
    testCore().midi.ports().setName(Port::Output, "pro");
    MidiTraffic::sendSysex(testCore().midi, dump);
    MidiTraffic::sendChannelMessage(testCore().midi, 0xB0, 7, 100);
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0], dump) << "the message leaves whole";
    // 325 bytes in 6-byte pieces take 55 pieces (54 whole plus one partial), one millisecond each,
    // so the controller is still held at 54 ms.
    midi.clock().advance(54);
    EXPECT_EQ(midi.sent().size(), 1);
    midi.clock().advance(1);
    ASSERT_EQ(midi.sent().size(), 2);
    EXPECT_EQ(midi.sentWithTimes()[1].atMs, 55);
}

TEST(SendSysex, SeveralMessagesInARowLeaveOneByOne)
{
    TestMidi midi;
    QByteArray first(60, '\x02');
    first[0] = '\xF0';
    first[59] = '\xF7';
    const QByteArray second = bytesFromHex("F0012C06F7");
    const QByteArray third = bytesFromHex("F0012C0EF7");
    testCore().midi.ports().setName(Port::Output, "USB");
    // One call given three SysEx messages splits them at each F7 and sends only the first at once.
    MidiTraffic::sendSysex(testCore().midi, first + second + third);
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0], first);
    midi.clock().advance(20); // 60 bytes in 3-byte pieces
    ASSERT_EQ(midi.sent().size(), 3);
    EXPECT_EQ(midi.sent()[1], second);
    EXPECT_EQ(midi.sent()[2], third);
    // Both later messages have left by 20 ms. The second one's send time is exactly where the
    // first message's hold ends.
    EXPECT_EQ(midi.sentWithTimes()[1].atMs, 20);
}

} // namespace
