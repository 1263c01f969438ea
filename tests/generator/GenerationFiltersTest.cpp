#include "GeneratorUiFixture.h"
#include "controls/ui/LedSwitch.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/ui/PictureButton.h"
#include "generator/ui/GenerationFilters.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

class GenerationFiltersTest : public GeneratorUiTest {
protected:
    GenerationFiltersTest() : changed(&panel, &GenerationFilters::changed) { panel.show(); }

    // Rows whose check box is ticked and rows excluded in the generator.
    std::vector<int> checkedRows() const
    {
        std::vector<int> out;
        for (int r = 0; r < panel.rowList()->rowCount(); ++r)
            if (panel.rowChecked(r))
                out.push_back(r);
        return out;
    }
    std::vector<int> excludedRows() const
    {
        std::vector<int> out;
        for (int r = 0; r <= panel.table().lastRow(); ++r)
            if (!panel.table().included(r))
                out.push_back(r);
        return out;
    }
    std::vector<int> rowsOfGroup(int group) const
    {
        std::vector<int> out;
        for (int r = 0; r <= panel.table().lastRow(); ++r)
            if (panel.table().rowGroup(size_t(r)) == group)
                out.push_back(r);
        return out;
    }
    void clickSwitch(int index) { QTest::mouseClick(panel.groupSwitches().at(index), Qt::LeftButton, {}, QPoint(5, 5)); }
    QRect cell(int row, int column)
    {
        panel.rowList()->scrollToItem(panel.rowList()->item(row, column));
        return panel.rowList()->visualItemRect(panel.rowList()->item(row, column));
    }
    void clickCell(int row, int column)
    {
        QRect r = cell(row, column);
        QTest::mouseClick(panel.rowList()->viewport(), Qt::LeftButton, {}, r.center());
    }

    GenerationFilters panel{paneContext()};
    QSignalSpy changed;
};

TEST_F(GenerationFiltersTest, OpensWithEveryRowListedAndIncluded)
{
    ASSERT_EQ(panel.rowList()->rowCount(), panel.table().lastRow() + 1);
    ASSERT_EQ(panel.rowList()->rowCount(), 299);
    EXPECT_EQ(panel.rowList()->item(0, 0)->text(), "000");
    EXPECT_EQ(panel.rowList()->item(298, 0)->text(), "298");
    EXPECT_EQ(panel.rowList()->item(31, 2)->text(), "Osc  2 FM");
    EXPECT_TRUE(checkedRows().empty());
    EXPECT_EQ(panel.groupSwitches().size(), 27u);
    EXPECT_EQ(panel.groupSwitches().at(6)->y(), 57 + 6 * 19);
    EXPECT_EQ(panel.groupSwitches().at(100)->y(), 555);
    EXPECT_EQ(panel.groupSwitches().at(100)->hostTag(), 100);
    EXPECT_EQ(panel.groupSwitches().at(1)->width(), 146);
    EXPECT_EQ(panel.resetButton()->y(), 581);
    // Every group of the table has a switch.
    std::set<int> switched, groups;
    for (const auto& [i, led] : panel.groupSwitches())
        switched.insert(led->hostTag());
    for (const BreedingTable::Row& row : panel.table().rows())
        groups.insert(row.group);
    EXPECT_EQ(switched, groups);
}

TEST_F(GenerationFiltersTest, GroupSwitchesExcludeAndIncludeTheirRows)
{
    panel.table().setRowExcluded(10, true); // an oscillator 1 row set by hand
    clickSwitch(1);                          // "OSCILLATOR 1"
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(excludedRows(), rowsOfGroup(51));
    EXPECT_EQ(checkedRows(), rowsOfGroup(51));
    EXPECT_EQ(panel.table().groupSwitches().at(1), 1);
    clickSwitch(1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(excludedRows().empty());
    EXPECT_TRUE(checkedRows().empty());

    // The two MISCELLANEOUS switches keep their own states and act on the same rows.
    clickSwitch(25);
    clickSwitch(23);
    clickSwitch(23);
    EXPECT_TRUE(excludedRows().empty());
    EXPECT_TRUE(panel.groupSwitches().at(25)->isOn());
    EXPECT_EQ(panel.table().groupSwitches().at(25), 1);
    EXPECT_EQ(panel.table().groupSwitches().at(23), 0);

    clickSwitch(100);
    EXPECT_EQ(excludedRows(), rowsOfGroup(100));
    EXPECT_EQ(rowsOfGroup(100).front(), 279);
}

TEST_F(GenerationFiltersTest, CheckBoxesAndRowClicks)
{
    // The box itself: stored, Changed once.
    const QRect box = cell(40, 1);
    QTest::mouseClick(panel.rowList()->viewport(), Qt::LeftButton, {}, box.center());
    if (!panel.rowChecked(40)) // the style may put the indicator at the cell's left
        QTest::mouseClick(panel.rowList()->viewport(), Qt::LeftButton, {}, box.topLeft() + QPoint(5, box.height() / 2));
    ASSERT_TRUE(panel.rowChecked(40));
    EXPECT_EQ(excludedRows(), std::vector<int>{40});
    EXPECT_EQ(changed.count(), 1);

    // Number or description: toggles, no Changed.
    clickCell(41, 2);
    clickCell(40, 0);
    EXPECT_EQ(excludedRows(), std::vector<int>{41});
    EXPECT_EQ(checkedRows(), std::vector<int>{41});
    EXPECT_EQ(changed.count(), 1);
    for (const auto& [i, led] : panel.groupSwitches())
        EXPECT_FALSE(led->isOn());

    // Under the echo guard a cell action stores nothing.
    {
        const EditSession::Applying guard(testCore().editSession, Origin::Stored);
        panel.rowList()->item(42, 1)->setCheckState(Qt::Checked);
    }
    EXPECT_EQ(excludedRows(), std::vector<int>{41});
    EXPECT_EQ(changed.count(), 1);
}

// The list stays under the panel's headings "No.", "E" and "Parameters": a click on a row's
// description, which the list's edge cuts, ticks the row but scrolls nothing sideways, so every
// other row looks as it did, its number in the first column.
TEST_F(GenerationFiltersTest, ColumnsStayUnderTheHeadingsWhenADescriptionIsClicked)
{
    QTableWidget* list = panel.rowList();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The clicked row's strip, changed by its tick and the selection, is left out of the pictures.
    const auto otherRows = [list](int row) {
        QImage picture = list->grab().toImage();
        QPainter(&picture).fillRect(QRect(list->viewport()->x(), list->viewport()->y() + list->rowViewportPosition(row),
                                          list->viewport()->width(), list->rowHeight(row)),
                                    Qt::magenta);
        return picture;
    };
    const QImage before = otherRows(3);
    const QRect description = list->visualItemRect(list->item(3, 2));
    ASSERT_GT(description.right(), list->viewport()->width()) << "the description is cut at the list's edge";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(description.left() + 20, description.center().y()));
    // Once the double-click interval is over, a list brings the clicked cell into view, and a key
    // brings the current one: both as the list's own scroll to that cell, done here at once.
    list->scrollTo(list->model()->index(3, 2));
    QTest::keyClick(list, Qt::Key_Right);
    list->scrollTo(list->currentIndex());
    EXPECT_TRUE(panel.rowChecked(3));
    EXPECT_EQ(otherRows(3), before);
    EXPECT_EQ(list->columnViewportPosition(0), 0);
}

TEST_F(GenerationFiltersTest, ResetAllAndShowingStoredSettings)
{
    clickSwitch(13);
    clickCell(5, 2);
    changed.clear();
    QTest::mouseClick(panel.resetButton(), Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(excludedRows().empty());
    EXPECT_TRUE(checkedRows().empty());
    EXPECT_FALSE(panel.groupSwitches().at(13)->isOn());
    EXPECT_EQ(panel.table().groupSwitches(), QByteArray(1000, '\0'));
    EXPECT_FALSE(testCore().editSession.applying());

    panel.table().setExclusionByte(7, 3);
    panel.table().setGroupSwitch(24, true);
    const QByteArray filter = panel.table().rowExclusions(), buttons = panel.table().groupSwitches();
    panel.showSettings();
    EXPECT_EQ(checkedRows(), std::vector<int>{7});
    EXPECT_TRUE(panel.groupSwitches().at(24)->isOn());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(panel.table().rowExclusions(), filter);
    EXPECT_EQ(panel.table().groupSwitches(), buttons);
}

TEST_F(GenerationFiltersTest, ResizeKeepsAListOfAtLeastTenPixels)
{
    const struct {
        int height, panelHeight, listHeight;
    } cases[] = {{9, 610, 288}, {400, 400, 333}, {70, 70, 333}, {77, 77, 10}};
    for (const auto& c : cases) {
        panel.fitHeight(c.height);
        EXPECT_EQ(panel.height(), c.panelHeight) << c.height;
        EXPECT_EQ(panel.rowList()->height(), c.listHeight) << c.height;
    }
}

// The list scrolls with the panels' own drawn bar beside it and at its wheel step: one row per
// notch, down to later rows, the bar following the list and the list the bar.
TEST_F(GenerationFiltersTest, ListScrollsWithTheDrawnBar)
{
    auto* bar = panel.findChild<PictureScrollBar*>();
    ASSERT_NE(bar, nullptr) << "no drawn scroll bar";
    EXPECT_FALSE(panel.rowList()->verticalScrollBar()->isVisible()) << "the list shows a scroll bar of its own";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(358, 57, 16, 288));
    auto top = [&] { return panel.rowList()->rowAt(0); };

    wheel(panel.rowList()->viewport(), -240); // two notches down
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(bar->value(), 2);
    wheel(panel.rowList()->viewport(), 120);
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(bar->value(), 1);
    wheel(bar, -120); // on the bar itself
    EXPECT_EQ(top(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, bar->height() - 5)); // its lower arrow
    EXPECT_EQ(top(), 12);
    panel.rowList()->scrollToItem(panel.rowList()->item(200, 0), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(bar->value(), 200);

    panel.fitHeight(400); // the bar keeps the list's height
    EXPECT_EQ(bar->height(), panel.rowList()->height());
}

TEST_F(GenerationFiltersTest, SwitchesDecideWhatBreedingMayTouch)
{
    const QByteArray mother = recordWithin(3), father = recordWithin(70);
    testCore().editSession.bankImage().setSlot(0, 0, program(mother));
    testCore().editSession.bankImage().setSlot(0, 1, program(father));
    clickSwitch(0);  // MIXER
    clickSwitch(19); // MODULATION
    ASSERT_TRUE(panel.table().breed(generator(), testCore().editSession.bankImage(), notice, BreedingTable::Mode::Random, 0, 0, 0, 1));
    for (int r : rowsOfGroup(67))
        for (int k : {0, 50, 98})
            EXPECT_EQ(offspring[k]->byteAt(int(panel.table().rowByte(r))),
                      quint8(mother.at(int(panel.table().rowByte(r)))));
    int changedBytes = 0;
    for (int r : rowsOfGroup(51))
        changedBytes += offspring[50]->byteAt(int(panel.table().rowByte(r)))
                        != quint8(mother.at(int(panel.table().rowByte(r))));
    EXPECT_GT(changedBytes, 0);
}

} // namespace
