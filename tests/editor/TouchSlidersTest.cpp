/*
 * Checks how the two touch sliders turn positions and pressures into MIDI controller messages and
 * when they draw. Each test sets a FakeSliderPanel on the shared session's sliders and reads back,
 * as hex strings, what the TestMidi member collected. The sliders keep a stored position and
 * pressure for each slider. A set call sends only the values that differ from that pair, position
 * before pressure, and stores the new pair only while a visible panel is set. Calls whose last
 * argument is false stand for received movements; these are drawn but never sent.
 */
#include "TestMidi.h"
#include "FreshCore.h"
#include "midi/TouchSliders.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midi/MidiSession.h"

#include <gtest/gtest.h>

namespace {

// A SLIDERS panel that records what it was asked to draw.
class FakeSliderPanel : public TouchSliders::SliderPanel {
public:
    // Cleared by tests to stand for a panel that is off screen; isVisible reports it.
    bool shown = true;
    // Call counts, so a test can tell which slider was painted and whether the panel was redrawn.
    int paints1 = 0, paints2 = 0, redraws = 0;
    bool isVisible() const override { return shown; }
    void paintSlider1() override { ++paints1; }
    void paintSlider2() override { ++paints2; }
    void redraw(bool) override { ++redraws; }
};

class TouchSlidersTest : public ::testing::Test {
protected:
    TouchSlidersTest()
    {
        // The sliders belong to the shared core, so the panel is set anew for each test.
        testCore().midi.sliders().setPanel(&panel);
    }

    // flush comes first so that messages still buffered are included; hex() then formats each one
    // as spaced upper-case bytes, as in "B0 0E 40".
    QStringList sent()
    {
        midi.flush();
        QStringList out;
        for (const auto& m : midi.sent())
            out << hex(m);
        return out;
    }

    TestMidi midi;
    FakeSliderPanel panel;
};

MidiSession& session() { return testCore().midi; }

TEST_F(TouchSlidersTest, SendsOnlyWhatChangedPositionFirst)
{
    struct Case {
        const char* what;
        int slider, value, pressure;
        QStringList expected;
    };
    // The cases run in order against the same sliders, so each one compares with the pair the case
    // before it stored. For example, 65/10 after 64/10 differs only in position and sends
    // controller 14 (0x0E) with 0x41. B0 is a control change on channel 1; slider 1 uses
    // controllers 14 and 16, slider 2 uses 15 and 17.
    const Case cases[] = {
        {"both change, slider 1", 1, 64, 10, {"B0 0E 40", "B0 10 0A"}},
        {"position alone, slider 1", 1, 65, 10, {"B0 0E 41"}},
        {"pressure alone, slider 1", 1, 65, 11, {"B0 10 0B"}},
        {"stored pair again, slider 1", 1, 65, 11, {}},
        {"both change, slider 2", 2, 3, 4, {"B0 0F 03", "B0 11 04"}},
        {"pressure alone, slider 2", 2, 3, 5, {"B0 11 05"}},
        {"position alone, slider 2", 2, 7, 5, {"B0 0F 07"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that sent() shows only that case's messages.
        midi.clear();
        if (c.slider == 1)
            testCore().midi.sliders().setSlider1(c.value, c.pressure, true);
        else
            testCore().midi.sliders().setSlider2(c.value, c.pressure, true);
        EXPECT_EQ(sent(), c.expected) << c.what;
    }
    // The final stored pairs are those of the last case for each slider.
    EXPECT_EQ(session().sliders().slider1Position(), 65);
    EXPECT_EQ(session().sliders().slider1Pressure(), 11);
    EXPECT_EQ(session().sliders().slider2Position(), 7);
    EXPECT_EQ(session().sliders().slider2Pressure(), 5);
}

TEST_F(TouchSlidersTest, AlwaysChannelOneWhateverTheGlobalChannel)
{
    // Channel 9 is set, yet the status byte stays B0, channel 1.
    testCore().midi.setChannel(9);
    testCore().midi.sliders().setSlider1(1, 2, true);
    EXPECT_EQ(sent(), (QStringList{"B0 0E 01", "B0 10 02"}));
}

TEST_F(TouchSlidersTest, ReceivedMovementIsDrawnButNeverSentBack)
{
    testCore().midi.sliders().setSlider2(100, 20, false);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(session().sliders().slider2Position(), 100);
    EXPECT_EQ(session().sliders().slider2Pressure(), 20);
    EXPECT_EQ(panel.paints2, 1);
    EXPECT_EQ(panel.paints1, 0);
    EXPECT_EQ(panel.redraws, 1);
}

TEST_F(TouchSlidersTest, EqualPairNeitherSendsNorDraws)
{
    // The sliders start at rest, (0, 0), so this pair equals the stored one.
    testCore().midi.sliders().setSlider1(0, 0, true);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(panel.paints1, 0);
    EXPECT_EQ(panel.redraws, 0);
}

TEST_F(TouchSlidersTest, HiddenPanelStillSendsButKeepsTheOldPair)
{
    panel.shown = false;
    testCore().midi.sliders().setSlider1(50, 0, true);
    testCore().midi.sliders().setSlider1(50, 0, true); // the pair was not stored, so the same call sends again
    EXPECT_EQ(sent(), (QStringList{"B0 0E 32", "B0 0E 32"}));
    // Nothing was stored, so the position is still the starting 0.
    EXPECT_EQ(session().sliders().slider1Position(), 0);
    EXPECT_EQ(panel.paints1, 0);

    testCore().midi.sliders().setSlider1(60, 0, false); // a received movement is not stored either
    EXPECT_EQ(session().sliders().slider1Position(), 0);

    testCore().midi.sliders().setPanel(nullptr); // no editor page at all: the same
    testCore().midi.sliders().setSlider2(5, 5, true);
    EXPECT_EQ(session().sliders().slider2Position(), 0);
}

TEST_F(TouchSlidersTest, ReleaseSendsTheZerosSoTheInstrumentRestsWithTheScreen)
{
    testCore().midi.sliders().setSlider1(70, 30, true);
    testCore().midi.sliders().setSlider2(0, 12, true);
    midi.clear();

    // Both of slider 1's values were non-zero, so both zeros go out, position first, and the pair
    // becomes (0, 0).
    testCore().midi.sliders().releaseSlider1();
    EXPECT_EQ(sent(), (QStringList{"B0 0E 00", "B0 10 00"}));
    EXPECT_EQ(session().sliders().slider1Position(), 0);
    EXPECT_EQ(session().sliders().slider1Pressure(), 0);

    midi.clear();
    testCore().midi.sliders().releaseSlider2(); // only the pressure was not zero
    EXPECT_EQ(sent(), (QStringList{"B0 11 00"}));

    midi.clear();
    testCore().midi.sliders().releaseSlider1(); // already at rest
    EXPECT_TRUE(sent().isEmpty());

    // Let go while the panel is hidden: the zeros go out and the kept pair rests all the same,
    // so the next touch is measured from rest.
    testCore().midi.sliders().setSlider2(90, 40, true);
    panel.shown = false;
    midi.clear();
    testCore().midi.sliders().releaseSlider2();
    EXPECT_EQ(sent(), (QStringList{"B0 0F 00", "B0 11 00"}));
    EXPECT_EQ(session().sliders().slider2Position(), 0);
    EXPECT_EQ(session().sliders().slider2Pressure(), 0);
}

TEST_F(TouchSlidersTest, PadReleaseReturnsOnlyUnlatchedPositions)
{
    testCore().midi.sliders().setSlider1(40, 9, true);
    testCore().midi.sliders().setSlider2(80, 7, true);
    midi.clear();

    // With the first flag set, only slider 1's position returns to 0 (controller 14); its pressure
    // 9 and all of slider 2 stay.
    testCore().midi.sliders().releasePad(true, false);
    EXPECT_EQ(sent(), (QStringList{"B0 0E 00"}));
    EXPECT_EQ(session().sliders().slider1Position(), 0);
    EXPECT_EQ(session().sliders().slider1Pressure(), 9);
    EXPECT_EQ(session().sliders().slider2Position(), 80);

    midi.clear();
    // With the second flag set, slider 2's position goes to 0 through controller 15, and its
    // pressure 7 is kept.
    testCore().midi.sliders().releasePad(false, true);
    EXPECT_EQ(sent(), (QStringList{"B0 0F 00"}));
    EXPECT_EQ(session().sliders().slider2Pressure(), 7);
}

} // namespace
