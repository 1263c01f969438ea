#include "TemplateFixture.h"
#include "Waits.h"
#include "templates/ui/TemplateGrid.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using TemplateLibrary::Kind;

namespace {

// A filter grid of the window's laid-out size (321 x 244: five whole rows of 46) holding n
// templates, shown and opened.
class GridTest : public TemplateTest {
protected:
    void make(int n, Kind kind = Kind::Filter)
    {
        grid = std::make_unique<TemplateGrid>(sets, kind);
        grid->resize(321, 244);
        grid->setCellText([this, kind](int row, int field) { return TemplateLibrary::captionOf(sets, testCore().editSession, kind, row, field); });
        for (int i = 0; i < n; ++i)
            grid->addTemplate(templateRecord(i + 1));
        grid->setVisible();
        if (n == 0)
            grid->show(); // an empty grid hides itself; shown here to open it
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get(), GenerousWaitMs));
        grid->model().fitMaximum();
        spy = std::make_unique<QSignalSpy>(grid.get(), &TemplateGrid::rowChosen);
    }
    QList<int> events()
    {
        QList<int> rows;
        for (const QList<QVariant>& e : *spy)
            rows << e.at(0).toInt();
        spy->clear();
        return rows;
    }
    // `steps` turns of the wheel by `notches` each (up positive) over the rows.
    void wheelOverRows(int steps, int notches)
    {
        grid->pointerMovedTo(100, 50);
        for (int i = 0; i < steps; ++i)
            grid->wheelTurned(100, 50, 0, notches);
    }
    ProgramGridModel& m() { return grid->model(); }

    std::unique_ptr<TemplateGrid> grid;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

TEST_F(GridTest, ScrollingTwentyTemplatesReachesItsEdges)
{
    make(20);
    EXPECT_TRUE(m().scrollVisible());
    EXPECT_EQ(m().maximum(), 16);
    // Turned down the wheel over the rows goes to the last line; turned up back to the top.
    wheelOverRows(30, -1);
    EXPECT_EQ(grid->topRow(), 16);
    EXPECT_EQ(m().position(), 16);
    wheelOverRows(30, 1);
    EXPECT_EQ(grid->topRow(), 0);
    // Over the scroll-bar strip the same way round.
    grid->pointerMovedTo(318, 100);
    grid->wheelTurned(318, 100, 0, -1);
    EXPECT_EQ(m().position(), 1);
    grid->wheelTurned(318, 100, 0, 1);
    EXPECT_EQ(m().position(), 0);

    // Presses on the bar at position 0: thumb from y 16 to 58.
    struct Press {
        int startValue, y;
        bool thumb;
        int value;
    };
    const Press presses[] = {
        {0, 60, false, 10}, // track below the thumb
        {0, 30, true, 0},   // the thumb: a drag follows
        {0, 10, false, 0},  // top arrow square at the top
        {16, 10, false, 6}, // top arrow square: one large step
        {6, 240, false, 16} // bottom arrow square, limited to the end
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.y);
        m().setPosition(p.startValue);
        EXPECT_EQ(grid->press(310, p.y, false), p.thumb);
        EXPECT_EQ(m().position(), p.value);
        EXPECT_EQ(grid->topRow(), p.value);
    }
    EXPECT_TRUE(events().isEmpty()) << "scrolling selects nothing";
}

TEST_F(GridTest, DownKeyFollowsTheSelectionToTheLastTemplate)
{
    make(20);
    for (int i = 0; i < 25; ++i)
        grid->arrowKey(ProgramGridModel::ArrowKey::Down);
    EXPECT_EQ(grid->selectedRow(), 19);
    EXPECT_EQ(grid->topRow(), 15) << "template 19 on the fifth line, no empty line";
    EXPECT_EQ(events().size(), 20) << "one event per move, none at the last row";
    for (int i = 0; i < 25; ++i)
        grid->arrowKey(ProgramGridModel::ArrowKey::Up);
    EXPECT_EQ(grid->selectedRow(), 0);
    EXPECT_EQ(grid->topRow(), 0);
    EXPECT_EQ(events().size(), 19);
}

TEST_F(GridTest, ArrowKeysAtTheEdges)
{
    struct Case {
        int rows, row, key;
        QList<int> events;
        int newRow;
    };
    const Case cases[] = {
        {0, -1, Qt::Key_Down, {}, -1}, // an empty set
        {3, -1, Qt::Key_Up, {0}, 0},   // nothing selected: up selects the first
        {3, -1, Qt::Key_Down, {0}, 0}, // and so does down
        {3, 2, Qt::Key_Down, {}, 2},   // down on the last row
        {3, 0, Qt::Key_Left, {}, 0},   // left (up) on the first
        {3, 1, Qt::Key_Right, {2}, 2}, // right moves down
        {3, 0, Qt::Key_A, {}, 0},      // other keys are not the grid's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.row << ", key " << c.key);
        sets = TemplateSets();
        make(c.rows);
        m().setSelectedRow(c.row);
        const std::optional<ProgramGridModel::ArrowKey> arrow = ProgramGridModel::arrowKeyOf(c.key);
        EXPECT_EQ(arrow && grid->arrowKey(*arrow), c.key >= Qt::Key_Left && c.key <= Qt::Key_Down);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(grid->selectedRow(), c.newRow);
    }
}

TEST_F(GridTest, PressesSelectRowsAndBelowTheLastTheLastOne)
{
    make(3);
    struct Case {
        int y;
        bool contextual;
        QList<int> events;
        int row;
    };
    const Case cases[] = {
        {10, false, {0}, 0},
        {10, false, {0}, 0},   // the selected row again: the event again
        {100, false, {2}, 2},
        {150, false, {2}, 2},  // the first empty line
        {240, false, {2}, 2},  // two lines below the last: still the last one
        {60, true, {}, 2},     // contextual: selection kept, no event
    };
    QSignalSpy pops(grid.get(), &TemplateGrid::contextMenuRequested);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_FALSE(grid->press(50, c.y, c.contextual));
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(grid->selectedRow(), c.row);
    }
    ASSERT_EQ(pops.size(), 1);
    EXPECT_EQ(pops[0].at(0).toInt(), 1);
    EXPECT_EQ(pops[0].at(1).toInt(), 1) << "x 50 lies in the name column";

    // A real click goes the same way.
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, QPoint(30, 220));
    EXPECT_EQ(events(), QList<int>{2});
}

TEST_F(GridTest, FewTemplatesHaveNoBarAndSwallowTheWheel)
{
    make(5);
    EXPECT_FALSE(m().scrollVisible());
    EXPECT_EQ(m().maximum(), 4);
    wheelOverRows(3, 1);
    EXPECT_EQ(grid->topRow(), 0);
    EXPECT_TRUE(grid->wheelTurned(100, 50, 0, 1));
    EXPECT_FALSE(grid->press(310, 100, false)) << "no bar to press";
}

TEST_F(GridTest, ShrinkingSetBringsItsRowsBackIntoView)
{
    make(20);
    wheelOverRows(30, -1);
    ASSERT_EQ(grid->topRow(), 16);

    // A large delete: 8 templates left, the view at most at the new end.
    m().setSelectedRow(0);
    for (int i = 0; i < 12; ++i)
        grid->deleteSelected();
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->topRow(), 4);
    EXPECT_EQ(m().position(), 4);

    // Clear All, then a few new templates: all in view from the top.
    grid->resetAll();
    EXPECT_TRUE(grid->isHidden());
    for (int i = 0; i < 3; ++i)
        grid->addTemplate(templateRecord(50 + i));
    EXPECT_EQ(grid->rowCount(), 2) << "a new row shows only once the grid is refreshed";
    grid->setVisible();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->topRow(), 0);
    EXPECT_EQ(m().position(), 0);
}

TEST_F(GridTest, DeletingTheSelectedLastTemplateLeavesTheSelectionPastTheEnd)
{
    make(3);
    m().setSelectedRow(2);
    grid->deleteSelected();
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 2);
    EXPECT_EQ(grid->selectedRow(), 2);
    grid->deleteSelected(); // nothing there to delete
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 2);
    m().setSelectedRow(-1);
    grid->deleteSelected();
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 2);
}

TEST_F(GridTest, RowsAreDrawnWithTheirTextsAndAGreyStoppedSequencer)
{
    sets = TemplateSets();
    make(0, Kind::Sequencer);
    grid->addTemplate(templateRecord(1, false, "Stopped"));
    grid->addTemplate(templateRecord(2, true, "Running"));
    grid->setVisible();
    // The pixels field 4 puts on its row, told apart from the row drawn without that text.
    auto field4Pixels = [&](int row) {
        const QImage with = grid->drawRow(row).convertToFormat(QImage::Format_RGB32);
        auto captions = [this](int r, int f) { return TemplateLibrary::captionOf(sets, testCore().editSession, Kind::Sequencer, r, f); };
        grid->setCellText([&](int r, int f) { return f == 4 ? QString() : captions(r, f); });
        const QImage without = grid->drawRow(row).convertToFormat(QImage::Format_RGB32);
        grid->setCellText(captions);
        QList<QColor> pixels;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    pixels << QColor(with.pixel(x, y));
        return pixels;
    };
    auto reddish = [](const QColor& c) { return c.red() > c.green() + 40; };
    const QList<QColor> stopped = field4Pixels(0);
    const QList<QColor> running = field4Pixels(1);
    ASSERT_FALSE(stopped.isEmpty());
    ASSERT_FALSE(running.isEmpty());
    EXPECT_TRUE(std::none_of(stopped.begin(), stopped.end(), reddish)) << "grey, without the star";
    EXPECT_TRUE(std::any_of(running.begin(), running.end(), reddish));
    // The selected row lies on its solid ground.
    m().setSelectedRow(1);
    const QImage selected = grid->drawRow(1).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(selected.pixel(2, 2) & 0xFFFFFF, 0x4E4E4Eu);
    EXPECT_EQ(selected.pixel(2, 45) & 0xFFFFFF, 0x7C7C7Cu) << "the separator under the row";
}
