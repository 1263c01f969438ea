/*
 * Tests the pad control widget: preset captions, the mapping from a crosshair position to
 * parameter values sent as NRPNs, the timed reset, wheel and menu editing of assignments and
 * presets, and 100-byte preset blocks going in and out. Each test gets a shown PadControl built on
 * the test core's parameters and menu presenter, and the mouse helpers act on its pad surface.
 * Positions run 0..170 on each axis and are clamped to that range; x grows to the right, while y
 * grows downward and the Y value grows upward, so y 0 gives the Y maximum.
 */
#include "GeneratorUiFixture.h"
#include "controls/ui/LedSwitch.h"
#include "controls/ui/PictureButton.h"
#include "generator/ui/PadControl.h"
#include "model/ProgramTransfer.h"

#include <QTest>
#include <QTimer>

namespace {

class PadControlTest : public GeneratorUiTest {
protected:
    // Showing the pad lets its surface take mouse events and report its geometry.
    PadControlTest() { pad.show(); }
    QStringList captions() const
    {
        return {pad.presetButton()->caption(), pad.xAssignA()->caption(), pad.xAssignB()->caption(),
                pad.yAssignA()->caption(), pad.yAssignB()->caption()};
    }
    // A press is always at (0, 0); the drags that follow carry the positions under test.
    void press() { mouse(pad.surface(), QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton); }
    void dragTo(int x, int y) { mouse(pad.surface(), QEvent::MouseMove, {x, y}, Qt::LeftButton); }
    void release(int x, int y) { mouse(pad.surface(), QEvent::MouseButtonRelease, {x, y}, Qt::NoButton); }

    PadControl pad{testCore().parameters, testCore().commands.menuPresenter()};
};

TEST_F(PadControlTest, ANewPadShowsTheFirstFactoryPreset)
{
    EXPECT_EQ(captions(), QStringList({"Osc 1-2 Shaping", "Osc 1 Shape", "Osc 2 Shape Mod", "Osc 2 Shape",
                                       "Osc 1 Shape Mod"}));
    EXPECT_FALSE(pad.timedReset()->isOn());
    // The surface is 170 pixels square, which is the position range the axes scale over.
    EXPECT_EQ(pad.surface()->geometry(), QRect(7, 4, 170, 170));
    EXPECT_EQ(pad.crossHair().x(), 0);
    EXPECT_EQ(pad.crossHair().y(), 0);
    // Preset 3 is "Arp", whose X B and Y A are none.
    pad.selectPreset(3);
    EXPECT_EQ(captions(), QStringList({"Arp", "Arp Mode", "NONE", "NONE", "Arp Range"}));
    // An index of -1 is ignored and the current preset stays.
    pad.selectPreset(-1);
    EXPECT_EQ(pad.presetButton()->caption(), "Arp");
}

TEST_F(PadControlTest, DragsSendTheAxesValuesAsNRPNs)
{
    pad.selectPreset(2); // "Osc Levels": bytes 8 and 9 on X, 10 and 11 on Y, all 0..127
    // An axis sends only when its value changes: the first step sends only X because y 170 keeps Y
    // at 0, and repeating it sends nothing. At x 85 the value is 85 * 127 / 170 = 63.5, rounded
    // down to 63.
    const struct {
        int x, y;
        std::vector<std::tuple<int, int, int>> sent;
    } steps[] = {
        {85, 170, {nrpn(8, 63), nrpn(9, 63)}},                           // X 63 differs from 0: sent
        {85, 170, {}},                                                   // the same position: nothing
        {170, 170, {nrpn(8, 127), nrpn(9, 127)}},                        // right edge: the maximum
        {170, 0, {nrpn(10, 127), nrpn(11, 127)}},                        // top edge: Y maximum
        {85, 85, {nrpn(8, 63), nrpn(9, 63), nrpn(10, 63), nrpn(11, 63)}}, // middle
        {-20, 300, {nrpn(8, 0), nrpn(9, 0), nrpn(10, 0), nrpn(11, 0)}},  // clamped to 0, 170
        {400, -5, {nrpn(8, 127), nrpn(9, 127), nrpn(10, 127), nrpn(11, 127)}},
    };
    dragTo(50, 50);
    // Moves before a press on the surface are not drags and send nothing.
    EXPECT_TRUE(nrpnsSent().empty()) << "no drag counts before a press on the pad";
    press();
    EXPECT_TRUE(nrpnsSent().empty()) << "the press applies nothing";
    for (size_t i = 0; i < std::size(steps); ++i) {
        dragTo(steps[i].x, steps[i].y);
        EXPECT_EQ(nrpnsSent(), steps[i].sent) << "step " << i;
    }
    // The last step was clamped from (400, -5) to (170, 0).
    EXPECT_EQ(pad.crossHair().x(), 170);
    EXPECT_EQ(pad.crossHair().y(), 0);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(8), 127);
    // 18 counts every value sent across the steps: 2 + 0 + 2 + 2 + 4 + 4 + 4.
    EXPECT_EQ(pad.valuesSent(), 18);
}

TEST_F(PadControlTest, EveryMaximumIsReachedAndValuesStayInRange)
{
    // X axis A on parameters of large maxima, B on BPM (30..250): position 0 sends its minimum.
    const int bpm = 244;
    // Each pass sets X A on a row of a different maximum and X B on row 244, the BPM row; both Y
    // assignments are none so only X sends.
    for (int row : {rowWithRange(0, 255), rowWithRange(0, 254), rowWithRange(0, 164), rowWithRange(0, 148)}) {
        pad.setXRowA(row);
        pad.setXRowB(bpm);
        pad.setYRowA(-1);
        pad.setYRowB(-1);
        // applyPosition applies a position directly, without any mouse events.
        pad.applyPosition(170, 170);
        const int p = gen.rowByte(int(row));
        EXPECT_EQ(nrpnsSent(), (std::vector{nrpn(p, entry(p).description().maxValue), nrpn(276, 250)})) << row;
        pad.applyPosition(0, 170);
        // The BPM row sends 30 at position 0, so its range starts at its own minimum rather than
        // at 0.
        EXPECT_EQ(nrpnsSent(), (std::vector{nrpn(p, 0), nrpn(276, 30)})) << row;
    }
    // Every position gives position x Max / 170 rounded down, for every maximum of the table.
    for (int max : {1, 2, 3, 7, 10, 11, 24, 127, 142, 148, 149, 164, 250, 254, 255}) {
        int p = -1;
        // The first row whose parameter has this maximum gives the program byte to test.
        for (int r = 0; r <= gen.lastRow() && p < 0; ++r)
            if (entry(gen.rowByte(int(r))).description().maxValue == max)
                p = gen.rowByte(int(r));
        ASSERT_GE(p, 0) << max;
        for (int pos = 0; pos <= 170; ++pos)
            ASSERT_EQ(pad.axisValue(pos, p), pos * max / 170) << max << " " << pos;
        EXPECT_EQ(pad.axisValue(170, p), max);
    }
    // With no parameter (-1) the result is the negated position.
    EXPECT_EQ(pad.axisValue(37, -1), -37);
}

TEST_F(PadControlTest, AnAxisSendsWhenItsAValueChanges)
{
    // Row 0 is the level on program byte 8, range 0..127.
    const int onOff = rowWithRange(0, 1), level = 0; // Max 1 and Max 127
    pad.setPreset("t", onOff, level, -1, -1);
    // At x 10 and 160 the on/off A stays 0 (160 * 1 / 170 rounds to 0), so the changed level on B
    // is held back; at 170 A turns 1 and both are sent.
    pad.applyPosition(10, 170);
    pad.applyPosition(160, 170);
    EXPECT_TRUE(nrpnsSent().empty()) << "A stays 0, so B is not sent either";
    pad.applyPosition(170, 170);
    EXPECT_EQ(nrpnsSent(), (std::vector{nrpn(gen.rowByte(int(onOff)), 1), nrpn(8, 127)}));

    // A none: every change of x sends B, even with B's value unchanged.
    pad.setPreset("t", -1, onOff, -1, -1);
    pad.applyPosition(168, 170);
    pad.applyPosition(169, 170);
    EXPECT_EQ(nrpnsSent(), (std::vector{nrpn(gen.rowByte(int(onOff)), 0), nrpn(gen.rowByte(int(onOff)), 0)}));
}

TEST_F(PadControlTest, PadMovesNeverCutIntoADump)
{
    pad.selectPreset(2);
    // A dump to the edit buffer is started before the pad move, so the move is sent while the dump
    // is queued.
    ASSERT_TRUE(ProgramTransfer::sendToEditBuffer(testCore().editSession, testCore().editSession.buffer(), false));
    pad.applyPosition(170, 0);
    midi.flush();
    const QList<QByteArray> wire = midi.sent();
    // The dump goes out as one 1176-byte message ending in 0xF7, and all 16 pad messages follow
    // it, none of them inside it.
    ASSERT_EQ(wire.size(), 1 + 16);
    EXPECT_EQ(wire[0].size(), 1176);
    EXPECT_EQ(quint8(wire[0].back()), 0xF7);
    for (qsizetype i = 1; i < wire.size(); ++i)
        EXPECT_EQ(quint8(wire[i][0]), 0xB4) << i;
}

TEST_F(PadControlTest, TimedResetAppliesOnTheTimerOnly)
{
    pad.selectPreset(2);
    // The click turns the timed reset LED on.
    QTest::mouseClick(pad.timedReset(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(pad.timedReset()->isOn());
    press();
    dragTo(170, 170);
    dragTo(85, 0);
    // With timed reset on, drags only move the crosshair; nothing is sent until the timer fires.
    EXPECT_TRUE(nrpnsSent().empty());
    EXPECT_TRUE(pad.resetTimer()->isActive());
    EXPECT_EQ(pad.resetTimer()->interval(), 100);
    // The tick sends the last position (85, 0): X 63 on bytes 8 and 9 and Y 127 on bytes 10 and
    // 11, each changed from 0.
    pad.resetTick();
    EXPECT_EQ(nrpnsSent(), (std::vector{nrpn(8, 63), nrpn(9, 63), nrpn(10, 127), nrpn(11, 127)}));
    release(85, 0);
    // Releasing the mouse stops the timer.
    EXPECT_FALSE(pad.resetTimer()->isActive());
}

TEST_F(PadControlTest, WheelStepsTheAssignmentAndThePreset)
{
    // Wheel up lowers the row and wheel down raises it: from row 0, up gives none (-1) and stops
    // there, down steps to 0 and then 1, and an angle of 0 changes nothing. The button tag and the
    // preset's X A follow each step.
    pad.setXRowA(0);
    const struct {
        int angle; // Qt's sign: scrolling up is positive
        int row;
    } steps[] = {{120, -1}, {120, -1}, {-120, 0}, {-120, 1}, {0, 1}};
    for (const auto& s : steps) {
        wheel(pad.xAssignA(), s.angle);
        EXPECT_EQ(pad.xAssignA()->tag(), s.row);
        EXPECT_EQ(pad.presets().xRowA(), s.row);
    }
    EXPECT_EQ(pad.xAssignA()->caption(), "Osc 2 Level");
    // Row 278 is the last row, so wheel down stays there.
    pad.setXRowA(278);
    wheel(pad.xAssignA(), -120);
    EXPECT_EQ(pad.xAssignA()->tag(), 278);

    // The preset button steps the same way, held between 0 and the last preset: up at 0 stays 0,
    // down at 6 stays 6, and up from 6 gives 5, "Character Air Girth".
    wheel(pad.presetButton(), 120);
    EXPECT_EQ(pad.presetButton()->tag(), 0);
    pad.selectPreset(6);
    wheel(pad.presetButton(), -120);
    EXPECT_EQ(pad.presetButton()->tag(), 6);
    wheel(pad.presetButton(), 120);
    EXPECT_EQ(pad.presetButton()->caption(), "Character Air Girth");
}

TEST_F(PadControlTest, MenusAssignAxesAndChoosePresets)
{
    AnsweringPresenter presenter;
    const struct {
        int answer;
        QString caption;
    } choices[] = {{125, "DLY 2 Time Sync"}, {-1, "DLY 2 Time Sync"}, {BreedingTable::NoneTag, "NONE"}};
    for (const auto& c : choices) {
        presenter.answer = c.answer;
        QTest::mouseClick(pad.yAssignB(), Qt::LeftButton, {}, QPoint(10, 9));
        EXPECT_EQ(pad.yAssignB()->caption(), c.caption) << c.answer;
    }
    EXPECT_EQ(presenter.shown, 3);
    presenter.answer = 4;
    // The preset menu answer 4 selects "Character Girth"; a dismissed menu keeps it.
    QTest::mouseClick(pad.presetButton(), Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(pad.presetButton()->caption(), "Character Girth");
    presenter.answer = -1;
    QTest::mouseClick(pad.presetButton(), Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(pad.presetButton()->caption(), "Character Girth");
}

TEST_F(PadControlTest, PadBlocksInAndOut)
{
    pad.selectPreset(2);
    // A separately built preset list gives the reference block for the same index.
    PadPresets reference;
    reference.build();
    reference.setCurrent(2);
    EXPECT_EQ(pad.currentBlock(), reference.currentBlock());

    reference.setCurrent(3);
    // Loading a block appends it as a new preset, index 7, and selects it.
    pad.loadBlock(reference.currentBlock());
    EXPECT_EQ(pad.presetButton()->tag(), 7);
    EXPECT_EQ(pad.presetButton()->caption(), "Arp");
    reference.setCurrent(0);
    pad.loadBlock(reference.currentBlock());
    EXPECT_EQ(pad.presets().lastIndex(), 8);
    EXPECT_EQ(pad.presetButton()->caption(), "Arp");

    // A damaged block: rows beyond the table show as none and drive nothing.
    QByteArray damaged(100, '\0');
    damaged.replace(0, 3, "Bad");
    damaged[60] = char(39);
    damaged[61] = char(16); // 10000
    damaged[70] = char(1);
    damaged[71] = char(43); // 299
    // A fresh pad, so the damaged block is its only added preset.
    PadControl other{testCore().parameters, testCore().commands.menuPresenter()};
    other.loadBlock(damaged);
    EXPECT_EQ(other.xAssignA()->caption(), "NONE");
    EXPECT_EQ(other.yAssignA()->caption(), "NONE");
    other.applyPosition(170, 0);
    // X B and Y B hold row 0 ("Osc 1 Level"); each axis's A is none, so B follows every move.
    EXPECT_EQ(nrpnsSent(), (std::vector{nrpn(8, 127), nrpn(8, 127)}));
    // A 99-byte block is rejected, leaving the count at 7.
    other.loadBlock(QByteArray(99, '\0'));
    EXPECT_EQ(other.presets().lastIndex(), 7);
}

} // namespace
