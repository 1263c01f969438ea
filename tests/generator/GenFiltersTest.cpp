/*
 * Drives the generator's filter panel through real mouse clicks and wheel events, then checks the
 * generator object behind it. The fixture shows the panel and spies on its Changed signal. The
 * tests check the exclusion and switch blocks, the ticks in the row list, and how often Changed
 * fires. They also cover layout positions, resizing, and the drawn scroll bar kept in step with
 * the list. The last test breeds through the generator object, to show that a switched group keeps
 * the mother's bytes.
 */
#include "GeneratorUiFixture.h"
#include "controls/LedCheckClass.h"
#include "controls/LscrollClass.h"
#include "controls/QrvBut.h"
#include "generator/ui/GenFilters_cont.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

class GenFiltersTest : public GeneratorUiTest {
protected:
    // The spy is built in the initializer list from the panel member, which is declared before it
    // and so already exists.
    GenFiltersTest() : changed(&panel, &GenFilters_cont::Changed) { panel.show(); }

    // Rows whose check box is ticked and rows excluded in the generator.
    std::vector<int> checkedRows() const
    {
        std::vector<int> out;
        // Ticks are read from the list widget and exclusions from the generator, so tests can
        // check that the two agree.
        for (int r = 0; r < panel.PPGrid->rowCount(); ++r)
            if (panel.rowChecked(r))
                out.push_back(r);
        return out;
    }
    std::vector<int> excludedRows() const
    {
        std::vector<int> out;
        // The bound is inclusive, so GenPar_Count is used here as the index of the last row, not
        // as a count.
        for (int r = 0; r <= panel.GEN_OBJ->GenPar_Count; ++r)
            if (!panel.GEN_OBJ->included(r))
                out.push_back(r);
        return out;
    }
    std::vector<int> rowsOfGroup(int group) const
    {
        std::vector<int> out;
        for (int r = 0; r <= panel.GEN_OBJ->GenPar_Count; ++r)
            if (panel.GEN_OBJ->GenPar_Group[size_t(r)] == group)
                out.push_back(r);
        return out;
    }
    // Clicks 5 pixels in from the switch's corner, inside the switch, so the click reaches the
    // switch widget itself.
    void clickSwitch(int index) { QTest::mouseClick(panel.EXCLF.at(index), Qt::LeftButton, {}, QPoint(5, 5)); }
    QRect cell(int row, int column)
    {
        // Scrolls the item into view first, because an item outside the viewport has no rectangle
        // that a click can reach.
        panel.PPGrid->scrollToItem(panel.PPGrid->item(row, column));
        return panel.PPGrid->visualItemRect(panel.PPGrid->item(row, column));
    }
    void clickCell(int row, int column)
    {
        QRect r = cell(row, column);
        QTest::mouseClick(panel.PPGrid->viewport(), Qt::LeftButton, {}, r.center());
    }

    GenFilters_cont panel{paneContext()};
    QSignalSpy changed;
};

TEST_F(GenFiltersTest, OpensWithEveryRowListedAndIncluded)
{
    ASSERT_TRUE(panel.GEN_OBJ);
    // There is one list row per table row, 0 to 298. Numbers are shown with three digits, so row 0
    // reads "000".
    ASSERT_EQ(panel.PPGrid->rowCount(), 299);
    EXPECT_EQ(panel.PPGrid->item(0, 0)->text(), "000");
    EXPECT_EQ(panel.PPGrid->item(298, 0)->text(), "298");
    EXPECT_EQ(panel.PPGrid->item(31, 2)->text(), "Osc  2 FM");
    EXPECT_TRUE(checkedRows().empty());
    EXPECT_EQ(panel.EXCLF.size(), 27u);
    // Switches are keyed by index, not stored densely: 27 of them, with index 6 at y = 57 + 6 × 19
    // = 171, and index 100 at y = 555.
    EXPECT_EQ(panel.EXCLF.at(6)->y(), 57 + 6 * 19);
    EXPECT_EQ(panel.EXCLF.at(100)->y(), 555);
    EXPECT_EQ(panel.EXCLF.at(100)->GroupType, 100);
    EXPECT_EQ(panel.EXCLF.at(1)->width(), 146);
    EXPECT_EQ(panel.ResetBut->y(), 581);
    // Every group of the table has a switch.
    std::set<qint64> switched;
    // The set of switch group codes must equal the set of group codes in the table, so each group
    // has a switch and no switch lacks a group.
    for (const auto& [i, led] : panel.EXCLF)
        switched.insert(led->GroupType);
    EXPECT_EQ(switched, std::set<qint64>(panel.GEN_OBJ->GenPar_Group.begin(), panel.GEN_OBJ->GenPar_Group.end()));
}

TEST_F(GenFiltersTest, GroupSwitchesExcludeAndIncludeTheirRows)
{
    // Row 10 is in group 51 (6 + 4), so switching the group on must leave it excluded. Switching
    // it off must clear it too, even though it was set by hand.
    panel.GEN_OBJ->set_ParFilter(10, true); // an oscillator 1 row set by hand
    clickSwitch(1);                          // "OSCILLATOR 1"
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(excludedRows(), rowsOfGroup(51));
    EXPECT_EQ(checkedRows(), rowsOfGroup(51));
    EXPECT_EQ(panel.GEN_OBJ->GF_BUTSET.at(1), 1);
    clickSwitch(1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(excludedRows().empty());
    EXPECT_TRUE(checkedRows().empty());

    // The two MISCELLANEOUS switches keep their own states and act on the same rows.
    clickSwitch(25);
    clickSwitch(23);
    clickSwitch(23);
    EXPECT_TRUE(excludedRows().empty());
    EXPECT_TRUE(panel.EXCLF.at(25)->Value);
    EXPECT_EQ(panel.GEN_OBJ->GF_BUTSET.at(25), 1);
    EXPECT_EQ(panel.GEN_OBJ->GF_BUTSET.at(23), 0);

    // Index 100 switches the name-character group, whose first row is 279.
    clickSwitch(100);
    EXPECT_EQ(excludedRows(), rowsOfGroup(100));
    EXPECT_EQ(rowsOfGroup(100).front(), 279);
}

TEST_F(GenFiltersTest, CheckBoxesAndRowClicks)
{
    // The box itself: stored, Changed once.
    const QRect box = cell(40, 1);
    // Clicks on the check-box column (column 1). Only this kind of click stores the exclusion and
    // fires Changed.
    QTest::mouseClick(panel.PPGrid->viewport(), Qt::LeftButton, {}, box.center());
    if (!panel.rowChecked(40)) // the style may put the indicator at the cell's left
        QTest::mouseClick(panel.PPGrid->viewport(), Qt::LeftButton, {}, box.topLeft() + QPoint(5, box.height() / 2));
    ASSERT_TRUE(panel.rowChecked(40));
    EXPECT_EQ(excludedRows(), std::vector<int>{40});
    EXPECT_EQ(changed.count(), 1);

    // Number or description: toggles, no Changed.
    clickCell(41, 2);
    clickCell(40, 0);
    EXPECT_EQ(excludedRows(), std::vector<int>{41});
    EXPECT_EQ(checkedRows(), std::vector<int>{41});
    EXPECT_EQ(changed.count(), 1);
    for (const auto& [i, led] : panel.EXCLF)
        EXPECT_FALSE(led->Value);

    // Under the echo guard a cell action stores nothing.
    {
        // While the guard is alive, setting a check state programmatically must write nothing to
        // the generator, so only row 41 stays excluded.
        const EditSession::Applying guard(testCore().editSession, Origin::Stored);
        panel.PPGrid->item(42, 1)->setCheckState(Qt::Checked);
    }
    EXPECT_EQ(excludedRows(), std::vector<int>{41});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(GenFiltersTest, ResetAllAndShowingStoredSettings)
{
    clickSwitch(13);
    clickCell(5, 2);
    changed.clear();
    // Reset must clear the switches, the ticks and both blocks, fire Changed once, and leave the
    // session outside any applying scope.
    QTest::mouseClick(panel.ResetBut, Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(excludedRows().empty());
    EXPECT_TRUE(checkedRows().empty());
    EXPECT_FALSE(panel.EXCLF.at(13)->Value);
    EXPECT_EQ(panel.GEN_OBJ->GF_BUTSET, QByteArray(1000, '\0'));
    EXPECT_FALSE(testCore().editSession.applying());

    // A raw byte of 3 counts as excluded. After LoadPref, row 7 must appear ticked and switch 24
    // lit. The stored bytes must stay as they were, and Changed must not fire.
    panel.GEN_OBJ->GF_FILTER[7] = 3;
    panel.GEN_OBJ->GF_BUTSET[24] = 1;
    const QByteArray filter = panel.GEN_OBJ->GF_FILTER, buttons = panel.GEN_OBJ->GF_BUTSET;
    panel.LoadPref();
    EXPECT_EQ(checkedRows(), std::vector<int>{7});
    EXPECT_TRUE(panel.EXCLF.at(24)->Value);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(panel.GEN_OBJ->GF_FILTER, filter);
    EXPECT_EQ(panel.GEN_OBJ->GF_BUTSET, buttons);
}

TEST_F(GenFiltersTest, ResizeKeepsAListOfAtLeastTenPixels)
{
    const struct {
        int height, panelHeight, listHeight;
    } cases[] = {{9, 610, 288}, {400, 400, 333}, {70, 70, 333}, {77, 77, 10}};
    for (const auto& c : cases) {
        panel.ResizeMe(c.height);
        EXPECT_EQ(panel.height(), c.panelHeight) << c.height;
        EXPECT_EQ(panel.PPGrid->height(), c.listHeight) << c.height;
    }
}

// The list scrolls with the panels' own drawn bar beside it and at its wheel step: one row per
// notch, down to later rows, the bar following the list and the list the bar.
TEST_F(GenFiltersTest, ListScrollsWithTheDrawnBar)
{
    auto* bar = panel.findChild<LscrollClass*>();
    ASSERT_NE(bar, nullptr) << "no drawn scroll bar";
    EXPECT_FALSE(panel.PPGrid->verticalScrollBar()->isVisible()) << "the list shows a scroll bar of its own";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(358, 57, 16, 288));
    auto top = [&] { return panel.PPGrid->rowAt(0); };

    // Wheel deltas come in steps of 120 per notch, so −240 is two notches down and should move the
    // top row from 0 to 2.
    wheel(panel.PPGrid->viewport(), -240); // two notches down
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(bar->Value, 2);
    wheel(panel.PPGrid->viewport(), 120);
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(bar->Value, 1);
    wheel(bar, -120); // on the bar itself
    EXPECT_EQ(top(), 2);
    // A click on the lower arrow moves the top row from 2 to 12, ten rows per arrow step.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, bar->height() - 5)); // its lower arrow
    EXPECT_EQ(top(), 12);
    panel.PPGrid->scrollToItem(panel.PPGrid->item(200, 0), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(bar->Value, 200);

    // After a resize the bar's height must follow the list's new height.
    panel.ResizeMe(400); // the bar keeps the list's height
    EXPECT_EQ(bar->height(), panel.PPGrid->height());
}

TEST_F(GenFiltersTest, SwitchesDecideWhatBreedingMayTouch)
{
    const QByteArray mother = recordWithin(3), father = recordWithin(70);
    testCore().editSession.bankImage().setSlot(0, 0, program(mother));
    testCore().editSession.bankImage().setSlot(0, 1, program(father));
    // Switches 0 and 19 exclude their groups. Group 67's rows must keep the mother's bytes in
    // offspring 0, 50 and 98, even in Random mode.
    clickSwitch(0);  // MIXER
    clickSwitch(19); // MODULATION
    ASSERT_TRUE(panel.GEN_OBJ->Generate_P2(generator(), testCore().editSession.bankImage(), notice, GeneratParClass::Random, 0, 0, 0, 1));
    for (int r : rowsOfGroup(67))
        for (int k : {0, 50, 98})
            EXPECT_EQ(MW_Kid[k]->Byte(int(panel.GEN_OBJ->GenPar_Inx[r])),
                      quint8(mother.at(int(panel.GEN_OBJ->GenPar_Inx[r]))));
    // Group 51 stays included, so at least one of its bytes in offspring 50 must differ from the
    // mother. That shows the checks above come from the switches, not from a breed that changes
    // nothing.
    int changedBytes = 0;
    for (int r : rowsOfGroup(51))
        changedBytes += MW_Kid[50]->Byte(int(panel.GEN_OBJ->GenPar_Inx[r]))
                        != quint8(mother.at(int(panel.GEN_OBJ->GenPar_Inx[r])));
    EXPECT_GT(changedBytes, 0);
}

} // namespace
