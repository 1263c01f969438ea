#include "../editor/EditorFixture.h"
#include "controls/QrvGridCont.h"
#include "generator/ui/GenFilters_cont.h"
#include "generator/ui/PadControl.h"
#include "generator/ui/SndMutCont.h"
#include "generator/ui/SndMutList.h"
#include "model/Declaration_Module.h"
#include "ui/ModalAnswerer.h"

namespace {

using P2_FunctionsModule::GeneratorMode;

// The editor window with its own panes: the genetics panel is its generator pane.
class GeneticsPaneTest : public EditorTest {
protected:
    GeneticsPaneTest()
    {
        for (int p = 0; p < 99; ++p) {
            auto program = std::make_shared<P2_program>();
            program->SetData(QByteArray(P2_program::RecordSize, '\0'));
            testCore().editSession.bankImage().setSlot(0, p, program);
        }
    }
    SndMutCont* pane(EditX* w) const { return qobject_cast<SndMutCont*>(w->SndMut()); }
};

TEST_F(GeneticsPaneTest, ShownPreparedOnceAndKeptAcrossModes)
{
    EditX* w = open();
    ASSERT_TRUE(pane(w));
    EXPECT_FALSE(pane(w)->Loaded);
    EXPECT_EQ(testCore().generator.Win_GENE, 0);

    P2_FunctionsModule::OrganizeEdit(GeneratorMode);
    SndMutCont* g = pane(w);
    EXPECT_TRUE(g->Loaded);
    EXPECT_EQ(testCore().generator.Win_GENE, 1);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->pos(), QPoint(w->WoodL->width(), w->DSPL->height()));
    EXPECT_EQ(g->height(), w->bodyHeight() - g->y());
    EXPECT_EQ(g->Kids->height(), g->height() - g->Kids->y() - 20);
    EXPECT_EQ(g->PrGM->Rows(), 99);
    EXPECT_EQ(g->PrGM->Row(), -1);
    grab(g, QStringLiteral("genetics-pane"));

    g->PrGM->ListIndex(3);
    P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::EditorMode);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->y(), P2_FunctionsModule::ParkedTop);
    EXPECT_EQ(testCore().generator.Win_GENE, 1);
    P2_FunctionsModule::OrganizeEdit(GeneratorMode);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->PrGM->Row(), 3);
    EXPECT_EQ(g->PrGM->Rows(), 99);
}

TEST_F(GeneticsPaneTest, SettingsReadAtTheFirstShowingAndWrittenWhenLeft)
{
    GeneratParClass saved;
    saved.set_ParFilter(5, true);
    ASSERT_TRUE(saved.File_Save_Instance(GeneratParClass::GeneratorChannel));

    EditX* w = open();
    P2_FunctionsModule::OrganizeEdit(GeneratorMode);
    GenFilters_cont* filters = pane(w)->GFT;
    EXPECT_TRUE(filters->GEN_OBJ->Pref_Loaded);
    EXPECT_FALSE(filters->GEN_OBJ->included(5));
    EXPECT_TRUE(filters->rowChecked(5));

    filters->GEN_OBJ->set_ParFilter(6, true);
    P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::EditorMode);
    GeneratParClass read;
    ASSERT_TRUE(read.File_Load_Instance(GeneratParClass::GeneratorChannel));
    EXPECT_FALSE(read.included(5));
    EXPECT_FALSE(read.included(6));
    EXPECT_EQ(read.GF_PADSET, pane(w)->PadC->SavePad());
}

TEST_F(GeneticsPaneTest, QuitAnsweredNoLeavesThePaneAsItWas)
{
    EditX* w = open();
    P2_FunctionsModule::OrganizeEdit(GeneratorMode);
    const QRect place = w->SndMut()->geometry();
    ModalAnswerer answers;
    answers.clickButton(QStringLiteral("&No"));
    w->runMenuCommand(QStringLiteral("FileQuit"));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(w->SndMut()->isVisible());
    EXPECT_EQ(w->SndMut()->geometry(), place);
}

} // namespace
