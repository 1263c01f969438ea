/*
 * Drives the ProgramGrid widget through its press, arrow-key, wheel, bar, drag and paint paths,
 * checking the signals and model state each produces. A fixture gives every test its own grid and
 * DoubleClick, whose clock reads a counter the test advances, so whether two presses form a double
 * click depends only on the ticks added between them. Presses go straight to ProgramGrid::press,
 * keys and wheel turns go through Qt events, and painting is checked by grabbing the widget and
 * reading pixels.
 */
#include "Waits.h"
#include "controls/DoubleClick.h"
#include "controls/ui/ProgramGrid.h"
#include "ui/SavedPictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A style 0 grid of 230 x 460 (10 whole rows of 46) with rows that name themselves, on a tick
// clock the test moves on so that presses are double clicks only where a test wants one.
class ProgramGridTest : public ::testing::Test {
protected:
    ProgramGridTest()
    {
        // The click clock reads the fixture's counter, so time moves only when a test adds ticks.
        clicks.setTickSource([this] { return ticks; });
        ticks += 1000;
        host.resize(400, 600);
        // The grid is given this fixture's DoubleClick and is a child of host, which deletes it.
        grid = new ProgramGrid(clicks, &host);
        grid->setGeometry(0, 0, 230, 460);
        // Each caption request is counted, so the paint test can see which rows were asked for.
        grid->setCellText([this](int row, int column) {
            ++captions;
            return QStringLiteral("r%1c%2").arg(row).arg(column);
        });
        grid->openNow();
        // Every test starts with five rows in bank 0, numbered 0 to 4.
        fill(5);
    }

    void fill(int rows)
    {
        std::vector<int> banks(std::size_t(rows), 0), programs;
        for (int r = 0; r < rows; ++r)
            programs.push_back(r);
        grid->model().setRows(banks, programs);
    }
    // A plain press, well apart in time from the one before.
    bool press(int x, int y, bool contextual = false, bool dragKey = false)
    {
        ticks += 100;
        return grid->press(x, y, contextual, dragKey);
    }

    qint64 ticks = 0;
    DoubleClick clicks; // the grids' own: no press of another test counts
    int captions = 0;
    // Declared after clicks, so the host and the grid it owns are destroyed before the DoubleClick
    // the grid uses.
    QWidget host;
    ProgramGrid* grid = nullptr;
};

TEST_F(ProgramGridTest, PressSelectsTheRowUnderItEvenBelowTheLastRow)
{
    QSignalSpy chosen(grid, &ProgramGrid::rowChosen);
    // y 400 is below the five rows, yet the press selects the last one, row 4.
    EXPECT_TRUE(press(20, 400));
    EXPECT_EQ(grid->selectedRow(), 4);
    EXPECT_TRUE(press(20, 47));
    // Pressing the selected row again still emits rowChosen.
    EXPECT_TRUE(press(30, 50)) << "the selected row again";
    ASSERT_EQ(chosen.count(), 3);
    // The signal's first argument is the row: 1 for both presses in row 1.
    EXPECT_EQ(chosen.at(1).at(0).toInt(), 1);
    EXPECT_EQ(chosen.at(2).at(0).toInt(), 1);
    EXPECT_TRUE(grid->toolTip().isEmpty());
}

TEST_F(ProgramGridTest, CategoryLineAndContextualClickLeaveTheSelection)
{
    grid->model().selectRow(0);
    QSignalSpy chosen(grid, &ProgramGrid::rowChosen);
    QSignalSpy pop(grid, &ProgramGrid::categoryPressed);
    QSignalSpy menu(grid, &ProgramGrid::contextMenuRequested);
    struct Case {
        // Press point, whether it is contextual, and whether it should open the category pop-up or
        // the menu; the category line answers only at x above 150 and more than 30 pixels into the
        // row, as 151 against 150 and 31 against 30 show.
        int x, y;
        bool contextual;
        bool popped, menued;
    } cases[] = {
        {151, 46 + 31, false, true, false}, {150, 46 + 31, false, false, false},
        {151, 46 + 30, false, false, false}, {200, 92 + 10, true, false, true},
    };
    for (const Case& c : cases) {
        grid->model().selectRow(0);
        pop.clear();
        menu.clear();
        chosen.clear();
        const bool follows = press(c.x, c.y, c.contextual);
        EXPECT_EQ(pop.count(), c.popped ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(menu.count(), c.menued ? 1 : 0) << c.x << "," << c.y;
        const bool selects = !c.popped && !c.menued;
        EXPECT_EQ(follows, selects);
        EXPECT_EQ(chosen.count(), selects ? 1 : 0);
        // A selecting press takes row 1 + (y - 46) / 46, so y 77 gives 1; otherwise row 0 stays
        // selected.
        EXPECT_EQ(grid->selectedRow(), selects ? 1 + (c.y - 46) / 46 : 0);
    }
    press(151, 46 + 31);
    // The row comes first and the press point last.
    EXPECT_EQ(pop.last(), (QVariantList{1, 2, 151, 77}));
    press(200, 102, true);
    EXPECT_EQ(menu.last(), (QVariantList{2, 2, 200, 102}));

    // A one-line grid has no category line, and a contextual click selects nothing there
    // either; a contextual click soon after a click is no double click.
    auto* small = new ProgramGrid(clicks, &host);
    // One-line rows are 22 pixels, so y 30 is row 1.
    small->setGridStyle(ProgramGridModel::RowStyle::OneLine);
    small->setGeometry(0, 0, 230, 200);
    small->openNow();
    std::vector<int> banks(5, 0), programs{0, 1, 2, 3, 4};
    small->model().setRows(banks, programs);
    small->model().selectRow(0);
    QSignalSpy smallChosen(small, &ProgramGrid::rowChosen);
    QSignalSpy smallMenu(small, &ProgramGrid::contextMenuRequested);
    QSignalSpy twice(small, &ProgramGrid::doubleClicked);
    ticks += 100;
    EXPECT_TRUE(small->press(20, 30, false, false));
    ticks += 10;
    // Only 10 ticks after a plain press, a contextual press is still no double click: it opens the
    // menu, returns false and keeps row 1.
    EXPECT_FALSE(small->press(20, 30, true, false));
    EXPECT_EQ(small->selectedRow(), 1);
    EXPECT_EQ(smallChosen.count(), 1);
    EXPECT_EQ(smallMenu.count(), 1);
    EXPECT_EQ(twice.count(), 0);
}

TEST_F(ProgramGridTest, SecondQuickPressIsADoubleClickOnly)
{
    QSignalSpy chosen(grid, &ProgramGrid::rowChosen);
    QSignalSpy twice(grid, &ProgramGrid::doubleClicked);
    EXPECT_TRUE(press(40, 60));
    ticks += 10;
    // Ten ticks after the first, a press at nearly the same point is a double click: it returns
    // false and emits no second rowChosen.
    EXPECT_FALSE(grid->press(41, 60, false, false));
    EXPECT_EQ(twice.count(), 1);
    EXPECT_EQ(chosen.count(), 1);
    ticks += 10;
    EXPECT_TRUE(grid->press(41, 60, false, false)) << "a third press starts anew";
    EXPECT_EQ(chosen.count(), 2);
}

TEST_F(ProgramGridTest, EmptyGridIgnoresPressesAndKeys)
{
    fill(0);
    QSignalSpy chosen(grid, &ProgramGrid::rowChosen);
    EXPECT_FALSE(press(20, 20));
    // The arrow key is still taken by the grid, though it selects nothing.
    EXPECT_TRUE(grid->arrowKey(ProgramGridModel::ArrowKey::Down));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(grid->selectedRow(), -1);
}

TEST_F(ProgramGridTest, ArrowKeysMoveTheSelectionAndOtherKeysPassOn)
{
    host.show();
    // The window must be exposed before focus and key clicks reach the grid.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, GenerousWaitMs));
    grid->setFocus();
    QSignalSpy chosen(grid, &ProgramGrid::rowChosen);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->selectedRow(), 0) << "no selection: row 0";
    QTest::keyClick(grid, Qt::Key_Right);
    // Right steps down like Down, so row 0 becomes 2 after both; Left below steps up.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->selectedRow(), 2);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->selectedRow(), 1);
    // Each of the four keys emitted rowChosen once.
    EXPECT_EQ(chosen.count(), 4);
    EXPECT_FALSE(ProgramGridModel::arrowKeyOf(Qt::Key_Z)) << "other keys are not the grid's";
}

TEST_F(ProgramGridTest, WheelAndBarMoveTheView)
{
    // All rows fit: nothing moves.
    EXPECT_TRUE(grid->wheelTurned(20, 20, 0, 1));
    EXPECT_EQ(grid->model().topRow(), 0);

    fill(40); // Max 31
    // The wheel, as the platform sends it: down shows later rows, one per notch, over the list
    // and over the bar alike.
    const auto turn = [&](int x, int angle) {
        // Each turn first moves the pointer to x, then sends the wheel event at the same point.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), grid->mapToGlobal(QPointF(x, 20)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QWheelEvent e(QPointF(x, 20), grid->mapToGlobal(QPointF(x, 20)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &e);
    };
    // Qt reports 120 per wheel notch, and a negative angle is a turn down.
    turn(20, -120);
    EXPECT_EQ(grid->model().topRow(), 1) << "down over the list";
    turn(20, -240);
    EXPECT_EQ(grid->model().topRow(), 3) << "two notches, two rows";
    // Four notches up from row 3 clamp at 0.
    turn(20, 360);
    turn(20, 120);
    EXPECT_EQ(grid->model().topRow(), 0);
    // x 225 is inside the bar at the right of the 230-pixel grid.
    turn(225, -120);
    EXPECT_EQ(grid->model().topRow(), 1) << "down over the bar";

    // Bar presses: arrows by largeStep, the track by 10, the thumb starts a drag.
    grid->model().setPosition(3);
    // Bar presses return false; the top arrow moves back a large step from 3, clamped at 0.
    EXPECT_FALSE(press(225, 5));
    EXPECT_EQ(grid->model().position(), 0);
    EXPECT_FALSE(press(225, 455));
    // The bottom arrow moves a large step forward, from 0 to 10.
    EXPECT_EQ(grid->model().position(), 10);
    EXPECT_FALSE(press(225, 300));
    // A track press below the thumb moves 10 forward, to 20.
    EXPECT_EQ(grid->model().position(), 20);
    // The thumb's top in grid pixels is taken as 16 plus thumbTop; pressing 20 below that hits the
    // thumb.
    const int thumb = 16 + grid->model().thumbTop();
    // A thumb press returns true and starts a drag.
    EXPECT_TRUE(press(225, thumb + 20));
    grid->dragTo(225, 2000);
    // Dragging far past either end clamps to the maximum or to 0.
    EXPECT_EQ(grid->model().position(), grid->model().maximum());
    grid->dragTo(225, -50);
    EXPECT_EQ(grid->model().position(), 0);
    EXPECT_EQ(grid->model().topRow(), 0);
}

TEST_F(ProgramGridTest, PaintShowsTheSelectionAndAsksOnlyForVisibleRows)
{
    fill(40);
    grid->model().selectRow(1);
    captions = 0;
    const QImage face = grid->grab().toImage();
    // 10 whole rows and the one cut off at the bottom, five texts each.
    EXPECT_EQ(captions, 11 * 5);
    // Row 1 spans y 46 to 91, so y 90 is inside it; the mask drops alpha before comparing with the
    // selected back colour.
    EXPECT_EQ(face.pixelColor(100, 46 + 44).rgb() & 0xFFFFFF, 0x4E4E4Eu) << "the selected row";
    EXPECT_EQ(face.pixelColor(212, 100).rgb() & 0xFFFFFF, 0x0A0A0Au) << "between list and bar";
    face.save(SavedPictures::path(QStringLiteral("program-grid")));

    // Two rows: the rest of the list area is the back colour inside the grid colour's frame.
    fill(2);
    captions = 0;
    const QImage shortList = grid->grab().toImage();
    // Only the two existing rows ask for captions.
    EXPECT_EQ(captions, 2 * 5);
    // (100, 300) is empty list area, and (0, 300) the frame at the left edge.
    EXPECT_EQ(shortList.pixelColor(100, 300).rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(shortList.pixelColor(0, 300).rgb() & 0xFFFFFF, 0x7C7C7Cu);
    EXPECT_EQ(shortList.pixelColor(100, 20).rgb() & 0xFFFFFF, shortList.pixelColor(100, 66).rgb() & 0xFFFFFF)
        << "unselected rows share their ground";
}

} // namespace
