#include "TestMidi.h"
#include "FreshCore.h"
#include "SentBytes.h"
#include "midi/PianoMirror.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midi/MidiSession.h"

#include <gtest/gtest.h>

namespace {

// Registers itself as the piano's host while it lives and unregisters on destruction, so no test
// leaves a dangling host behind; it counts release-watch starts and keeps every status text in
// order.
class RecordingHost final : public ComputerKeyPiano::Host {
public:
    RecordingHost() { testCore().midi.keyboardPiano().setHost(this); }
    ~RecordingHost() override { testCore().midi.keyboardPiano().setHost(nullptr); }
    void startReleaseWatch() override { ++timerStarts; }
    void showStatus(const QString& text) override { status << text; }
    int timerStarts = 0;
    QStringList status;
};

// Stands in for the on-screen piano the same way, recording each lit note as "+n" and each dark
// one as "-n".
class RecordingMirror final : public PianoMirror {
public:
    RecordingMirror() { testCore().midi.setPianoMirror(this); }
    ~RecordingMirror() override { testCore().midi.setPianoMirror(nullptr); }
    void noteOn(int note) override { lit << QStringLiteral("+%1").arg(note); }
    void noteOff(int note) override { lit << QStringLiteral("-%1").arg(note); }
    QStringList lit;
};

class KeyPiano : public ::testing::Test {
protected:
    QStringList sentHex() { return takeSent(midi); }
    // Keys typed one after another; "~x" releases x (the release watch ends its note), "#n"
    // makes n the global channel.
    void play(const QStringList& keys)
    {
        for (const QString& k : keys) {
            if (k.startsWith(QLatin1Char('#')))
                testCore().midi.setChannel(k.mid(1).toInt());
            else if (k.startsWith(QLatin1Char('~')))
                ComputerKeyPiano::releaseKey(testCore().midi, k.at(1).toLatin1());
            else
                ComputerKeyPiano::playKey(testCore().midi, k);
        }
    }
    // Declared before host and mirror, so it is built first and destroyed last, after both have
    // unregistered.
    TestMidi midi;
    RecordingHost host;
    RecordingMirror mirror;
};

TEST_F(KeyPiano, KeysToBytes)
{
    struct Case {
        const char* what;
        int channel;
        QStringList keys;
        QStringList bytes;
    };
    // Worked bytes: z at octave 36 is note 36 (0x24) at velocity 100 (0x64) on channel 0, giving
    // 90 24 64. In the velocity case, i raises 100 to 105 (0x69), each u lowers by 5, and c then
    // sounds 0x28 at 95 (0x5F).
    const Case cases[] = {
        {"held z repeats: one note-on, one note-off", 0, {"z", "z", "z", "~z"}, {"90 24 64", "80 24 64"}},
        {"global channel", 5, {"m", "~m"}, {"95 2F 64", "85 2F 64"}},
        {"two keys, one released", 0, {"z", "x", "~z"}, {"90 24 64", "90 26 64", "80 24 64"}},
        {"octave change while held ends the started note", 0, {"z", "p", "~z", "z", "~z"},
         {"90 24 64", "80 24 64", "90 30 64", "80 30 64"}},
        {"channel change while held ends the note where it started", 0, {"z", "#3", "~z", "z", "~z"},
         {"90 24 64", "80 24 64", "93 24 64", "83 24 64"}},
        {"velocity steps", 0, {"i", "z", "~z", "u", "u", "c"}, {"90 24 69", "80 24 69", "90 28 5F"}},
        {"upper case, digits and other text play nothing", 0, {"Z", "S", "1", "", "\u00e9"}, {}},
        {"a release without its note does nothing", 0, {"~z", "~k", "~o"}, {}},
    };
    for (const Case& c : cases) {
        // The velocity and the octave of start-up for each case.
        testCore().midi.keyboardPiano().setVelocity(100);
        testCore().midi.keyboardPiano().setOctave(36);
        testCore().midi.setChannel(c.channel);
        // Drops bytes left over from the previous case before this one plays.
        midi.clear();
        play(c.keys);
        EXPECT_EQ(sentHex(), c.bytes) << c.what;
    }
}

TEST_F(KeyPiano, SpaceSilencesEveryChannelAndHeldKeysStillEnd)
{
    play({"z", " "});
    QStringList expected{"90 24 64"};
    for (int ch = 0; ch < 16; ++ch)
        expected << QStringLiteral("B%1 7B 00").arg(ch, 0, 16).toUpper();
    EXPECT_EQ(sentHex(), expected);
    play({"~z"});
    EXPECT_EQ(sentHex(), QStringList{"80 24 64"});
}

TEST_F(KeyPiano, OctaveAndVelocityStopAtTheirBoundsAndAreShown)
{
    // Octaves move by 12: from 36 three steps reach 0, and the fourth is held at the bound.
    play({"o", "o", "o", "o"});
    EXPECT_EQ(testCore().midi.keyboardPiano().octave(), 0);
    EXPECT_EQ(host.status.last(), "Octave -2");
    for (int i = 0; i < 12; ++i)
        play({"p"});
    EXPECT_EQ(testCore().midi.keyboardPiano().octave(), 120);
    EXPECT_EQ(host.status.last(), "Octave 8");
    // At the top octave z to b play 120-127, the keys above play nothing.
    midi.clear();
    // z sounds 120 and b sounds 127; h and m would pass 127 and send nothing.
    play({"z", "b", "h", "m"});
    EXPECT_EQ(sentHex(), (QStringList{"90 78 64", "90 7F 64"}));
    for (int i = 0; i < 30; ++i)
        play({"i"});
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 125);
    for (int i = 0; i < 40; ++i)
        play({"u"});
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 0);
    EXPECT_EQ(host.status.last(), "Note Velocity: 0");
}

TEST_F(KeyPiano, NotesStartTheReleaseWatchAndAreMirroredOnceThePianoHasOpened)
{
    // A repeated key neither sends a second note-on nor restarts the release watch.
    play({"z", "z"});
    EXPECT_EQ(host.timerStarts, 1);
    EXPECT_TRUE(testCore().midi.keyboardPiano().sounds('z'));
    EXPECT_TRUE(mirror.lit.isEmpty());
    play({"~z"});
    EXPECT_FALSE(testCore().midi.keyboardPiano().sounds('z'));
    testCore().midi.onScreenPianoOpened = true;
    // Only after the on-screen piano has opened are notes mirrored; x sounds 38, two above z.
    play({"x", "~x"});
    EXPECT_EQ(mirror.lit, (QStringList{"+38", "-38"}));
}

} // namespace
