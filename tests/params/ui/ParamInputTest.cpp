// Mouse input on the parameter controls, through real widgets: what each press, drag, release,
// double click and wheel step sends, and what it leaves alone.
#include "FreshCore.h"
#include "sim/CoreRoad.h"
#include "ParamUiFixture.h"
#include "Waits.h"

#include "midi/MidiTraffic.h"
#include "model/EditSession.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace {

constexpr int DelayAmount = 111;  // knob, 0-127, width 65, NRPN 209
constexpr int DelayTime = 103;    // knob, 0-255, NRPN 206
constexpr int DelaySync = 119;    // LED button, 0-1, NRPN 208
constexpr int LfoSync = 163;      // switch, 0-1, width 58, NRPN 168
constexpr int NotesOnOff = 398;   // LED button, 0-149, NRPN 340
constexpr int SeqLayout = 414;    // value box that toggles

void wheel(QWidget& w, int angleY)
{
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

class ParamInput : public ParamUiTest {};

TEST_F(ParamInput, SendChangeLimitsAndSkipsAnUnchangedValue)
{
    ParameterEntry& fm = entry(32); // "FM", 0-255, NRPN 7
    fm.show(10);
    fm.sendChange(10);
    EXPECT_TRUE(sent().isEmpty());

    fm.sendChange(300);
    EXPECT_EQ(sent(), nrpn(7, 255));
    // The change came back to the entry through the edit buffer and the panels' view.
    EXPECT_EQ(fm.shownValue(), 255);
    EXPECT_EQ(editByte(32), 255);

    midi.clear();
    fm.sendChange(400); // 255 again: already shown
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ParamInput, ToggleFlipsBetweenTheEnds)
{
    ParameterEntry& sync = entry(52); // "Sync", 0-1, NRPN 11
    sync.show(1);
    sync.toggle();
    EXPECT_EQ(sent(), nrpn(11, 0));
    midi.clear();
    sync.toggle();
    EXPECT_EQ(sent(), nrpn(11, 1));

    ParameterEntry& notes = entry(398); // "Notes On/Off", 0 or 149
    notes.show(0);
    midi.clear();
    notes.toggle();
    EXPECT_EQ(sent(), nrpn(340, 149));
}

TEST_F(ParamInput, KnobTurnFollowsThePointerAroundTheSweep)
{
    ParameterEntry& knob = entry(DelayAmount);
    ASSERT_EQ(knob.description().controlKind, ParameterMap::KindKnob);
    ASSERT_EQ(knob.rectWidth(), 65);
    struct Case {
        int x, y, turn;
    } const cases[] = {
        {0, 32, 24},   // straight left: 90 degrees
        {32, 0, 63},   // straight up: 180 degrees
        {64, 32, 102}, // straight right: 270 degrees
        {32, 64, 0},   // straight down: the gap maps to the lower end
        {20, 64, 0},   // lower left inside the gap
        {44, 64, 127}, // lower right inside the gap
        {0, 0, 43},    // upper left: 135 degrees
        {32, 32, -1},  // the centre has no angle
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamControl::knobOffsetAt(knob, c.x, c.y, QPoint(32, 32)), c.turn) << c.x << "," << c.y;
}

TEST_F(ParamInput, CircularDragSendsTheValueTheGeometryGives)
{
    receive(DelayAmount, 64);
    auto h = host(DelayAmount);
    QTest::mousePress(h.get(), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(h.get(), QPoint(0, 32));
    QTest::mouseMove(h.get(), QPoint(32, 32)); // onto the centre: nothing
    QTest::mouseMove(h.get(), QPoint(32, 0));
    QTest::mouseMove(h.get(), QPoint(64, 32));
    QTest::mouseRelease(h.get(), Qt::LeftButton, {}, QPoint(64, 32));
    QTest::mouseMove(h.get(), QPoint(0, 32)); // after the release: nothing

    QList<QByteArray> expected = nrpn(209, 24) + nrpn(209, 63) + nrpn(209, 102);
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(editByte(DelayAmount), 102);
    EXPECT_EQ(entry(DelayAmount).shownValue(), 102);
    EXPECT_EQ(entry(DelayAmount).knobFrame(), entry(DelayAmount).knobFrameOf(102));
}

TEST_F(ParamInput, KnobAtAnEndDoesNotJumpAcrossTheGap)
{
    receive(DelayAmount, 127);
    auto h = host(DelayAmount);
    QTest::mousePress(h.get(), Qt::LeftButton, {}, QPoint(60, 50));
    QTest::mouseMove(h.get(), QPoint(0, 50));  // lower left half: ignored
    QTest::mouseMove(h.get(), QPoint(32, 0));  // top, 63: still the lower half
    EXPECT_TRUE(sent().isEmpty());
    QTest::mouseMove(h.get(), QPoint(64, 32)); // past the top to the right: followed again
    QTest::mouseRelease(h.get(), Qt::LeftButton, {}, QPoint(64, 32));
    EXPECT_EQ(sent(), nrpn(209, 102));
}

TEST_F(ParamInput, LinearKnobMotionsCountPixelsFromThePress)
{
    struct Case {
        const char* what;
        int motion, offset, start;
        QPoint press, to;
        int sent; // -1: nothing
    } const cases[] = {
        {"vertical, 10 up", ParamControl::KnobVertical, DelayAmount, 64, {30, 40}, {30, 30}, 74},
        {"vertical, 200 down, limited", ParamControl::KnobVertical, DelayAmount, 64, {30, 40},
         {30, 240}, 0},
        {"vertical, small range: 15 pixels a step", ParamControl::KnobVertical, 85, 1, {30, 40},
         {30, 20}, 2},
        {"vertical and horizontal", ParamControl::KnobVerticalHorizontal, DelayAmount, 64,
         {30, 40}, {40, 43}, 71},
        {"unknown motion", 7, DelayAmount, 64, {30, 40}, {30, 30}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(entry(c.offset).description().controlKind, ParameterMap::KindKnob);
        testCore().settings.setPreference(platform::Settings::KnobMotion, c.motion);
        receive(c.offset, c.start);
        midi.clear();
        auto h = host(c.offset);
        QTest::mousePress(h.get(), Qt::LeftButton, {}, c.press);
        QTest::mouseMove(h.get(), c.to);
        QTest::mouseRelease(h.get(), Qt::LeftButton, {}, c.to);
        if (c.sent < 0)
            EXPECT_TRUE(sent().isEmpty());
        else
            EXPECT_EQ(sent(), nrpn(entry(c.offset).description().nrpnNumber, c.sent));
    }
}

TEST_F(ParamInput, KnobWithoutRangeShowsFrameZeroAndNeverSends)
{
    // A knob whose Min equals Max, as a one-parameter control could be given.
    ParameterEntry knob;
    knob.describeShown(DelayAmount, ParameterMap::GroupDelay, QStringLiteral("Fixed"), 0, 16, 65, 65, 5, 5, ParameterMap::KindKnob,
                       ParameterMap::StyleNumber, 209);
    knob.sendEditsTo(testCore().editSession);
    knob.show(5);
    EXPECT_EQ(knob.knobFrame(), 0);
    ParamEntryHost h(&knob, testCore().settings);
    h.show();
    QTest::mousePress(&h, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&h, QPoint(60, 20));
    QTest::mouseMove(&h, QPoint(32, 32));
    QTest::mouseRelease(&h, Qt::LeftButton, {}, QPoint(32, 32));
    wheel(h, 120);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ParamInput, LedButtonTogglesOnThePressLeftOfItsCaption)
{
    receive(DelaySync, 0);
    auto h = host(DelaySync);
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(30, 10)); // on the caption: nothing
    EXPECT_TRUE(sent().isEmpty());
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(sent(), nrpn(208, 1));
    EXPECT_EQ(editByte(DelaySync), 1);
    midi.clear();
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(sent(), nrpn(208, 0));
    midi.clear();
    QTest::mouseClick(h.get(), Qt::RightButton, {}, QPoint(10, 10)); // contextual: not the entry's
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ParamInput, DoubleClickOnAnLedButtonIsTwoPresses)
{
    receive(DelaySync, 0);
    auto h = host(DelaySync);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.get(), GenerousWaitMs));
    // Through the window system, as a real double click arrives.
    QTest::mouseDClick(h->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(sent(), nrpn(208, 1) + nrpn(208, 0));
}

TEST_F(ParamInput, NotesOnOffButtonJumpsBetweenItsEnds)
{
    ASSERT_EQ(entry(NotesOnOff).description().maxValue, 149);
    receive(NotesOnOff, 0);
    auto h = host(NotesOnOff);
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(sent(), nrpn(340, 149));
    midi.clear();
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(sent(), nrpn(340, 0));
}

TEST_F(ParamInput, SwitchReactsOnlyOnItsCentredLed)
{
    ParameterEntry& sw = entry(LfoSync);
    ASSERT_EQ(sw.description().controlKind, ParameterMap::KindSwitch);
    ASSERT_EQ(sw.rectWidth(), 58); // LED zone 19 < x < 39
    receive(LfoSync, 0);
    auto h = host(LfoSync);
    for (int x : {19, 39, 5, 50})
        QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(x, 8));
    EXPECT_TRUE(sent().isEmpty());
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(sent(), nrpn(168, 1));
    midi.clear();
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(38, 8));
    EXPECT_EQ(sent(), nrpn(168, 0));
}

TEST_F(ParamInput, SequencerLayoutBoxTogglesWithoutAMenu)
{
    ParameterEntry& box = entry(SeqLayout);
    ASSERT_EQ(box.description().controlKind, ParameterMap::KindValueBox);
    receive(SeqLayout, 0);
    auto h = host(SeqLayout);
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(20, 5)); // no menu: nothing to answer
    EXPECT_EQ(sent(), nrpn(box.description().nrpnNumber, 1));
    midi.clear();
    QTest::mouseClick(h.get(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(sent(), nrpn(box.description().nrpnNumber, 0));
    midi.clear();
    // Pressed on the box but released below it: nothing.
    QTest::mousePress(h.get(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseRelease(h.get(), Qt::LeftButton, {}, QPoint(20, 25));
    EXPECT_TRUE(sent().isEmpty());
}

// Wheel up raises the value, down lowers it, one wheel step per notch; parts of a notch from a
// high-resolution wheel add up to one.
TEST_F(ParamInput, WheelStepsOneValuePerNotch)
{
    struct Case {
        const char* what;
        int step, offset, start;
        std::vector<int> angles; // one wheel event each
        std::vector<int> sent;   // the values sent, in order
    } const cases[] = {
        {"up raises", 1, DelayAmount, 64, {120}, {65}},
        {"down lowers", 1, DelayAmount, 64, {-120}, {63}},
        {"two notches in one event are two steps", 1, DelayAmount, 64, {240}, {66}},
        {"parts of a notch add up", 1, DelayAmount, 64, {40, 40, 40, 60}, {65}},
        {"a turn back drops the gathered part", 1, DelayAmount, 64, {60, -60, -60}, {63}},
        {"at the top nothing is sent", 1, DelayAmount, 127, {120}, {}},
        {"below the top it steps down", 1, DelayAmount, 127, {-120}, {126}},
        {"reversed preference", -1, DelayAmount, 64, {120}, {63}},
        {"horizontal only: nothing", 1, DelayAmount, 64, {0}, {}},
        {"wide range", 1, DelayTime, 200, {120}, {201}},
        {"Notes On/Off up to its end", 1, NotesOnOff, 0, {120}, {149}},
        {"Notes On/Off already at its start", 1, NotesOnOff, 0, {-120}, {}},
        {"LED button steps too", 1, DelaySync, 0, {120}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testCore().settings.setPreference(platform::Settings::WheelStep, c.step);
        receive(c.offset, c.start);
        midi.clear();
        auto h = host(c.offset);
        for (int angle : c.angles)
            wheel(*h, angle);
        QList<QByteArray> expected;
        for (int v : c.sent)
            expected += nrpn(entry(c.offset).description().nrpnNumber, v);
        EXPECT_EQ(sent(), expected);
    }
}

TEST_F(ParamInput, ValueFromTheInstrumentRepaintsAndSendsNothing)
{
    receive(DelayAmount, 10);
    auto h = host(DelayAmount);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.get(), GenerousWaitMs));
    const QImage before = h->grab().toImage();

    // The instrument reports a new value as an NRPN: the receive path applies it to the edit
    // buffer and the control under the echo guard, and the panel holding the control shows it.
    for (const QByteArray& message : nrpn(209, 100))
        MidiTraffic::handleInstrumentMessage(testRoad(), message);
    EXPECT_FALSE(testCore().editSession.applying());
    h->update();
    const QImage after = h->grab().toImage();

    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(editByte(DelayAmount), 100);
    EXPECT_EQ(entry(DelayAmount).shownValue(), 100);
    EXPECT_EQ(entry(DelayAmount).valueText(), QStringLiteral("100"));
    EXPECT_NE(before, after);
    EXPECT_EQ(after.convertToFormat(QImage::Format_ARGB32),
              ParamControl::picture(entry(DelayAmount)).convertToFormat(QImage::Format_ARGB32));
    after.save(pictureFolder() + QStringLiteral("/knob_received_100.png"));
}

} // namespace
