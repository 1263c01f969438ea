#include "SeqFixture.h"
#include "SeqGestures.h"
#include "sequencer/SeqTrack.h"

namespace {

// A track of the edit buffer that is shown (or hidden) without a canvas.
class ShownTrack : public SeqTrack {
public:
    explicit ShownTrack(int index) : SeqTrack(index, testCore().editSession, testCore().parameters) { setShown(true); }
    using SeqTrack::setShown;
};

class SeqMouseTest : public SeqFixture {
protected:
    // Presets the edit buffer, loads the track and plays the events as the toolkit delivers
    // them: drags only after a press that asked for them.
    void play(const SeqGestures::Case& c, ShownTrack& track)
    {
        layout32(c.thirtyTwo);
        if (c.track > 0)
            setByte(398 + c.track, 1); // a destination, so the track is shown
        for (const auto& [offset, value] : c.preset)
            setByte(offset, value);
        track.setDrawMode(c.mode);
        track.setPenMode(c.pen);
        track.setTieMode(c.tieMode);
        track.reloadSteps();
        midi.clear();
        before_ = edit().recordCopy();
        bool dragging = false;
        for (const SeqGestures::Event& e : c.events) {
            switch (e.kind) {
            case SeqGestures::Event::Down: dragging = track.pressAt(e.x, e.y); break;
            case SeqGestures::Event::Drag:
                if (dragging)
                    track.dragTo(e.x, e.y);
                break;
            case SeqGestures::Event::Release: dragging = false; break;
            case SeqGestures::Event::Move: track.pointerMovedTo(e.x); break;
            case SeqGestures::Event::Wheel: track.turnWheel(settings, e.y); break;
            }
        }
    }
    std::map<int, int> changed() const
    {
        std::map<int, int> out;
        for (int n = 0; n < 1024; ++n)
            if (static_cast<unsigned char>(before_.at(n)) != byte(n))
                out[n] = byte(n);
        return out;
    }
    QByteArray before_;
};

} // namespace

TEST_F(SeqMouseTest, GesturesChangeTheirBytesAndSendThem)
{
    for (const SeqGestures::Case& c : SeqGestures::cases()) {
        SCOPED_TRACE(c.name);
        SetUp();
        ShownTrack track(c.track);
        play(c, track);
        EXPECT_EQ(changed(), c.bytes);
        EXPECT_EQ(sentNrpns(), c.sent);
    }
}

TEST_F(SeqMouseTest, PointerHeightGivesTheValue)
{
    using Mode = SeqTrack::DrawMode;
    struct Case {
        Mode mode;
        int y, raw;
    };
    const Case cases[] = {
        {Mode::Note, 10, 120}, {Mode::Note, 11, 118}, {Mode::Note, 121, 0},
        {Mode::Note, 5, 125}, {Mode::Note, 200, -85},
        {Mode::Velocity, 10, 127}, {Mode::Velocity, 137, 0}, {Mode::Slew, 0, 137},
        {Mode::Value, 73, 128}, {Mode::Value, 74, 127}, {Mode::Value, 75, 124},
        {Mode::Value, 10, 254}, {Mode::Value, 137, 0}, {static_cast<Mode>(7), 50, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeqTrack::pointerValue(c.mode, c.y), c.raw) << static_cast<int>(c.mode) << " at " << c.y;
}

TEST_F(SeqMouseTest, StepHitTestInBothLayouts)
{
    struct Case {
        bool thirtyTwo;
        int x, step, tieColumn;
    };
    const Case cases[] = {
        {false, 0, -1, -1},  {false, 29, -1, -1}, {false, 58, -1, -1}, {false, 28, 0, 0},
        {false, 30, 1, 1},   {false, 463, 15, 15}, {false, 464, -1, -1}, {false, 470, -1, 16},
        {false, 493, -1, -1}, {true, 927, 31, 31}, {true, 928, -1, -1}, {true, 940, -1, 32},
        {true, 500, 17, 17},
    };
    SeqTrack track(0, testCore().editSession, testCore().parameters);
    for (const Case& c : cases) {
        layout32(c.thirtyTwo);
        EXPECT_EQ(track.stepAt(c.x), c.step) << c.x;
        EXPECT_EQ(track.tieStepAt(c.x), c.tieColumn) << c.x;
    }
}

// A press on a hidden track takes nothing and ends the gesture held before it was hidden: the
// drags that follow, a slider's or the tie gesture's, change nothing, and neither does the wheel.
TEST_F(SeqMouseTest, HiddenTrackIgnoresTheMouse)
{
    using SeqGestures::X;
    for (bool tie : {false, true}) {
        SCOPED_TRACE(tie ? "tie gesture" : "slider");
        ShownTrack track(0);
        track.setTieMode(tie);
        ASSERT_TRUE(track.pressAt(X(3), 100));
        track.setShown(false);
        EXPECT_FALSE(track.pressAt(X(3), 100));
        track.dragTo(X(6), 10);
        track.pointerMovedTo(X(3));
        track.turnWheel(settings, 1);
        EXPECT_TRUE(sentNrpns().empty());
    }
}

// A press in the slider zone asks for drags: they set the pressed step with the sliders, and in
// tie mode tie the steps from the pressed one to the one left of the pointer.
TEST_F(SeqMouseTest, PressInTheSliderZoneAsksForDrags)
{
    using SeqGestures::X;
    ShownTrack track(0);
    EXPECT_TRUE(track.pressAt(X(3), 142));
    track.dragTo(X(5), 10);
    EXPECT_EQ(sentNrpns(), (Nrpns{{515, 120}}));
    track.setTieMode(true);
    EXPECT_TRUE(track.pressAt(X(4), 0));
    track.dragTo(X(6), 0);
    EXPECT_EQ(sentNrpns(), (Nrpns{{772, 128}, {773, 128}}));
    EXPECT_FALSE(track.pressAt(X(4), 160)); // the rest row answers in tie mode too
    EXPECT_EQ(track.rests()[4], 1);
}

TEST_F(SeqMouseTest, ReversedWheelSwapsTheDirections)
{
    settings.setPreference(platform::Settings::WheelStep, -1);
    setByte(512 + 16 + 2, 100);
    ShownTrack track(1);
    track.setDrawMode(SeqTrack::DrawMode::Value);
    track.reloadSteps();
    track.pointerMovedTo(SeqGestures::X(2));
    track.turnWheel(settings, 1);
    EXPECT_EQ(byte(530), 99);
    track.turnWheel(settings, 0); // no movement: the same value again
    EXPECT_EQ(sentNrpns(), (Nrpns{{530, 99}, {530, 99}}));
}
