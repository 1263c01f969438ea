/*
 * Tests the editor window's generator pane through its display modes. The pane stays unprepared
 * until generator mode is first shown. It keeps its place, sizes and mother-grid selection when
 * parked in editor mode and shown again. It reads the breeding-table settings at its first showing
 * and writes them when the mode is left, and it stays where it was when a quit is answered No. The
 * fixture fills bank 0 with 99 programs so the mother grid has a known row count.
 */
#include "../editor/EditorFixture.h"
#include "controls/ui/ProgramGrid.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/PadControl.h"
#include "generator/ui/GeneticsPane.h"
#include "generator/ui/GeneticsList.h"
#include "model/EditSession.h"
#include "ui/ModalAnswerer.h"

namespace {

using DisplayModes::GeneratorMode;

// The editor window with its own panes: the genetics panel is its generator pane.
class GeneticsPaneTest : public EditorTest {
protected:
    GeneticsPaneTest()
    {
        // Fills slots 0..98 of bank 0, the 99 rows the mother grid is expected to list; each
        // record is RecordSize zero bytes, so every slot holds a program and all of them are
        // identical.
        for (int p = 0; p < 99; ++p) {
            auto program = std::make_shared<Program>();
            program->setRecord(QByteArray(Program::RecordSize, '\0'));
            testCore().editSession.bankImage().setSlot(0, p, program);
        }
    }
    // Null when the window's generator pane is not a GeneticsPane, which is why the first test
    // asserts on it before using it.
    GeneticsPane* pane(EditorWindow* w) const { return qobject_cast<GeneticsPane*>(w->generatorPane()); }
};

TEST_F(GeneticsPaneTest, ShownPreparedOnceAndKeptAcrossModes)
{
    EditorWindow* w = open();
    ASSERT_TRUE(pane(w));
    EXPECT_FALSE(pane(w)->isPrepared());
    EXPECT_FALSE(testCore().generator.geneticsOpened());

    // Preparing happens on the first switch into generator mode, not when the window opens.
    switchDisplayMode(GeneratorMode);
    GeneticsPane* g = pane(w);
    EXPECT_TRUE(g->isPrepared());
    EXPECT_TRUE(testCore().generator.geneticsOpened());
    EXPECT_TRUE(g->isVisible());
    // The pane starts right of the left wood and below the header, and its height reaches the
    // bottom of the body.
    EXPECT_EQ(g->pos(), QPoint(w->leftWood()->width(), w->header()->height()));
    EXPECT_EQ(g->height(), w->bodyHeight() - g->y());
    EXPECT_EQ(g->offspringList()->height(), g->height() - g->offspringList()->y() - 20);
    EXPECT_EQ(g->motherGrid()->rowCount(), 99);
    EXPECT_EQ(g->motherGrid()->selectedRow(), -1);
    grab(g, QStringLiteral("genetics-pane"));

    g->motherGrid()->model().selectRow(3);
    switchDisplayMode(DisplayModes::EditorMode);
    EXPECT_FALSE(g->isVisible());
    // Leaving the mode hides the pane and parks it at ParkedTop instead of discarding it, so the
    // row-3 selection is still there on return.
    EXPECT_EQ(g->y(), DisplayModes::ParkedTop);
    EXPECT_TRUE(testCore().generator.geneticsOpened());
    switchDisplayMode(GeneratorMode);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->motherGrid()->selectedRow(), 3);
    EXPECT_EQ(g->motherGrid()->rowCount(), 99);
}

TEST_F(GeneticsPaneTest, SettingsReadAtTheFirstShowingAndWrittenWhenLeft)
{
    BreedingTable saved;
    saved.setRowExcluded(5, true);
    // Stored on the generator channel before the window opens, so the pane can only know row 5 is
    // excluded by reading the settings at its first showing.
    ASSERT_TRUE(saved.saveSettings(BreedingTable::GeneratorChannel));

    EditorWindow* w = open();
    switchDisplayMode(GeneratorMode);
    GenerationFilters* filters = pane(w)->filters();
    EXPECT_TRUE(filters->table().settingsTried());
    EXPECT_FALSE(filters->table().included(5));
    // An excluded row shows as checked in the filters panel.
    EXPECT_TRUE(filters->rowChecked(5));

    // Row 6 changes only in memory; a fresh table loaded after leaving the mode proves the pane
    // wrote its settings, pad block included.
    filters->table().setRowExcluded(6, true);
    switchDisplayMode(DisplayModes::EditorMode);
    BreedingTable read;
    ASSERT_TRUE(read.loadSettings(BreedingTable::GeneratorChannel));
    EXPECT_FALSE(read.included(5));
    EXPECT_FALSE(read.included(6));
    EXPECT_EQ(read.padBlock(), pane(w)->padControl()->currentBlock());
}

TEST_F(GeneticsPaneTest, QuitAnsweredNoLeavesThePaneAsItWas)
{
    EditorWindow* w = open();
    switchDisplayMode(GeneratorMode);
    const QRect place = w->generatorPane()->geometry();
    ModalAnswerer answers;
    // Queues a No for the quit confirmation; allAnswered then checks the queued answer was used.
    answers.clickButton(QStringLiteral("&No"));
    w->runMenuCommand(QStringLiteral("FileQuit"));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(w->generatorPane()->isVisible());
    EXPECT_EQ(w->generatorPane()->geometry(), place);
}

} // namespace
