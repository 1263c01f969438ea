#include "MidiSetupFixture.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "Waits.h"
#include "midi/MidiSession.h"

namespace {

// The editor's SLIDERS panel as the slider module sees it: records each drawing with the pair
// stored at that moment.
class RecordingSliderPanel final : public TouchSliders::SliderPanel {
public:
    RecordingSliderPanel() { testCore().midi.sliders().setPanel(this); }
    ~RecordingSliderPanel() override { testCore().midi.sliders().setPanel(nullptr); }
    bool isVisible() const override { return visible; }
    void paintSlider1() override
    {
        drawn << QStringLiteral("1:%1/%2").arg(testCore().midi.sliders().slider1Position()).arg(testCore().midi.sliders().slider1Pressure());
    }
    void paintSlider2() override
    {
        drawn << QStringLiteral("2:%1/%2").arg(testCore().midi.sliders().slider2Position()).arg(testCore().midi.sliders().slider2Pressure());
    }
    void redraw(bool) override {}
    bool visible = true;
    QStringList drawn;
};

class SliderTimer : public MidiSetupTest {
protected:
    SliderTimer() { MidiPorts::connectReadEvents(testRoad()); }
    void receive(const char* hexBytes)
    {
        midi.backend().injectAlways(platform::MidiInPort::Instrument, bytesFromHex(hexBytes));
    }
    // Waits for the window's own slider timer to fire.
    bool timerFires()
    {
        QSignalSpy fired(&window().sliderTimer(), &QTimer::timeout);
        return fired.wait(GenerousWaitMs);
    }
    RecordingSliderPanel panel;
};

TEST_F(SliderTimer, TheSetUpWindowHostsTheOneSliderTimerFromStartUp)
{
    // Installed as the MIDI layer's set-up window before any window is shown.
    EXPECT_EQ(&testCore().midi.setupStatus(), static_cast<SetupStatus*>(&window()));
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().sliderTimer().interval(), 10);
    EXPECT_TRUE(window().sliderTimer().isSingleShot());
    EXPECT_FALSE(window().sliderTimer().isActive());
}

TEST_F(SliderTimer, ABurstOfSliderMessagesIsDrawnOnceWithTheLatestValuesAndNothingIsSentBack)
{
    receive("B0 0E 40");
    receive("B0 0E 50");
    receive("B0 10 20");
    receive("B0 0F 11");
    receive("B0 11 7F");
    // Stored in the read event, drawn only from the timer.
    EXPECT_EQ(testCore().midi.sliders().receivedSlider1Position(), 0x50);
    EXPECT_EQ(testCore().midi.sliders().slider1Position(), 0);
    EXPECT_TRUE(panel.drawn.isEmpty());
    EXPECT_TRUE(window().sliderTimer().isActive());

    ASSERT_TRUE(timerFires());
    EXPECT_EQ(panel.drawn, (QStringList{"1:80/0", "2:17/0", "1:80/32", "2:17/127"}));
    EXPECT_EQ(testCore().midi.sliders().slider1Position(), 80);
    EXPECT_EQ(testCore().midi.sliders().slider1Pressure(), 32);
    EXPECT_EQ(testCore().midi.sliders().slider2Position(), 17);
    EXPECT_EQ(testCore().midi.sliders().slider2Pressure(), 127);
    EXPECT_FALSE(window().sliderTimer().isActive());
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty()) << "the instrument's own movement goes back to it";

    // A repeated value arms nothing.
    receive("B0 0E 50");
    EXPECT_FALSE(window().sliderTimer().isActive());
}

TEST_F(SliderTimer, AHiddenPanelKeepsItsPairUntilItIsShownAndTheNextChangeArrives)
{
    panel.visible = false;
    receive("B1 0E 30"); // any channel
    ASSERT_TRUE(timerFires());
    EXPECT_EQ(testCore().midi.sliders().slider1Position(), 0);
    EXPECT_TRUE(panel.drawn.isEmpty());

    panel.visible = true;
    receive("B0 0E 31");
    ASSERT_TRUE(timerFires());
    EXPECT_EQ(panel.drawn, QStringList{"1:49/0"});
}

TEST_F(SliderTimer, AContinuousStreamIsStillDrawnWhileItLasts)
{
    // A message every few milliseconds for longer than the timer's period: the display follows
    // during the stream, not only after it.
    QElapsedTimer clock;
    clock.start();
    int value = 1;
    while (panel.drawn.isEmpty() && clock.elapsed() < GenerousWaitMs) {
        receive(QStringLiteral("B0 0E %1").arg(value++ % 128, 2, 16, QLatin1Char('0')).toLatin1().constData());
        QTest::qWait(3);
    }
    EXPECT_FALSE(panel.drawn.isEmpty());
}

} // namespace
