#include "SeqFixture.h"
#include "SeqGestures.h"
#include "sequencer/SeqTrack.h"

namespace {

class SeqMouseTest : public SeqFixture {
protected:
    // Presets the edit buffer, loads the track and plays the events as the toolkit delivers
    // them: drags only after a press that asked for them.
    void play(const SeqGestures::Case& c, SeqTrack& track)
    {
        layout32(c.thirtyTwo);
        if (c.track > 0)
            setByte(398 + c.track, 1); // a destination, so the track is shown
        for (const auto& [offset, value] : c.preset)
            setByte(offset, value);
        track.drawRow = c.cntMode;
        track.penMode = c.pen;
        track.setTieMode(c.tieMode);
        track.shown = true;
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
        SeqTrack track(c.track, testCore().editSession, testCore().parameters);
        play(c, track);
        EXPECT_EQ(changed(), c.bytes);
        EXPECT_EQ(sentNrpns(), c.sent);
    }
}

TEST_F(SeqMouseTest, PointerHeightGivesTheValue)
{
    struct Case {
        int mode, y, raw;
    };
    const Case cases[] = {
        {SeqTrack::ModeNote, 10, 120}, {SeqTrack::ModeNote, 11, 118}, {SeqTrack::ModeNote, 121, 0},
        {SeqTrack::ModeNote, 5, 125}, {SeqTrack::ModeNote, 200, -85},
        {SeqTrack::ModeVelocity, 10, 127}, {SeqTrack::ModeVelocity, 137, 0}, {SeqTrack::ModeSlew, 0, 137},
        {SeqTrack::ModeValue, 73, 128}, {SeqTrack::ModeValue, 74, 127}, {SeqTrack::ModeValue, 75, 124},
        {SeqTrack::ModeValue, 10, 254}, {SeqTrack::ModeValue, 137, 0}, {7, 50, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeqTrack::pointerValue(c.mode, c.y), c.raw) << c.mode << " at " << c.y;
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

TEST_F(SeqMouseTest, HiddenTrackIgnoresTheMouse)
{
    SeqTrack track(0, testCore().editSession, testCore().parameters);
    track.sliderHeld = track.tieHeld = true;
    EXPECT_FALSE(track.pressAt(SeqGestures::X(3), 100));
    EXPECT_FALSE(track.sliderHeld);
    EXPECT_FALSE(track.tieHeld);
    track.pointerMovedTo(SeqGestures::X(3));
    track.turnWheel(settings, 1);
    EXPECT_TRUE(sentNrpns().empty());
}

TEST_F(SeqMouseTest, PressInTheSliderZoneAsksForDrags)
{
    SeqTrack track(0, testCore().editSession, testCore().parameters);
    track.shown = true;
    EXPECT_TRUE(track.pressAt(SeqGestures::X(3), 142));
    EXPECT_TRUE(track.sliderHeld);
    EXPECT_EQ(track.currentStep, 3);
    track.setTieMode(true);
    EXPECT_TRUE(track.pressAt(SeqGestures::X(4), 0));
    EXPECT_TRUE(track.tieHeld);
    EXPECT_EQ(track.firstTiedStep, 4);
    EXPECT_FALSE(track.pressAt(SeqGestures::X(4), 160)); // the rest row answers in tie mode too
    EXPECT_EQ(track.rests[4], 1);
}

TEST_F(SeqMouseTest, ReversedWheelSwapsTheDirections)
{
    settings.preferences[Settings::WheelStep] = -1;
    setByte(512 + 16 + 2, 100);
    SeqTrack track(1, testCore().editSession, testCore().parameters);
    track.drawRow = SeqTrack::ModeValue;
    track.shown = true;
    track.reloadSteps();
    track.pointerMovedTo(SeqGestures::X(2));
    track.turnWheel(settings, 1);
    EXPECT_EQ(byte(530), 99);
    track.turnWheel(settings, 0); // no movement: the same value again
    EXPECT_EQ(sentNrpns(), (Nrpns{{530, 99}, {530, 99}}));
}
