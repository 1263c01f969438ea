#include "FreshCore.h"
#include "EditorFixture.h"
#include "params/ParameterEntries.h"
#include "Waits.h"

#include "app/App.h"
#include "controls/PaneScroll.h"
#include "controls/QrvBut.h"
#include "controls/HorScrollClass.h"
#include "editor/ParBar.h"
#include "model/Declaration_Module.h"

#include <QMenuBar>

namespace {

using namespace P2_FunctionsModule;

class EditorLayoutTest : public EditorTest {
protected:
    EditorLayoutTest()
    {
        panes.generator = [this](QWidget* p) -> GeneratorPane* { return generator = new RecordingPane(p); };
        panes.morpher = [this](QWidget* p) -> GeneratorPane* { return morpher = new RecordingPane(p); };
    }
    // Gives the body exactly that size.
    void sizeBody(EditX* w, int width, int height)
    {
        w->resize(width, height + (w->menuBar()->isVisible() ? w->menuBar()->height() : 0));
        (void)QTest::qWaitFor([&] { return w->bodyWidth() == width && w->bodyHeight() == height; }, GenerousWaitMs);
        ASSERT_EQ(QSize(w->bodyWidth(), w->bodyHeight()), QSize(width, height));
    }
    RecordingPane* generator = nullptr;
    RecordingPane* morpher = nullptr;
};

TEST_F(EditorLayoutTest, ParameterEditorGeometryOfAWindow1024Wide)
{
    EditX* w = open();
    sizeBody(w, 1024, 746);
    // The resize laid the window out again: header flush with the side panel.
    EXPECT_EQ(testCore().editSession.flags().editWidth, 979);
    EXPECT_EQ(w->DSPL->geometry(), QRect(22, 0, 979, 100));
    EXPECT_EQ(w->EdP->geometry(), QRect(22, 100, 979, 700));
    EXPECT_EQ(Declaration_Module::Wood_Width, 22);
    EXPECT_EQ(w->WoodL->geometry(), QRect(0, 0, 22, 746));
    EXPECT_EQ(w->WoodR->geometry(), QRect(1002, 0, 22, 746));
    // Entering the parameter editor from another mode insets the header by 4.
    OrganizeEdit(BankMode);
    EXPECT_EQ(w->PRBK->geometry(), QRect(22, 100, 979, 646));
    OrganizeEdit(EditorMode);
    EXPECT_EQ(w->DSPL->geometry(), QRect(26, 0, 975, 100));
    EXPECT_EQ(w->EdP->geometry(), QRect(22, 100, 977, 700));
    grab(w, QStringLiteral("editor-layout-1024"));
}

TEST_F(EditorLayoutTest, OneModeAtATimeWithTheOthersParked)
{
    EditX* w = open();
    struct Case {
        int mode;
        QWidget* shown;
    };
    const Case cases[] = {{BankMode, w->PRBK}, {GeneratorMode, w->SndMut()}, {MorpherMode, w->Morpher()},
                          {EditorMode, w->EdP}, {GeneratorMode, w->SndMut()}, {BankMode, w->PRBK}};
    for (const Case& c : cases) {
        OrganizeEdit(c.mode);
        EXPECT_EQ(displayType(), c.mode);
        for (QWidget* pane : {w->PRBK, static_cast<QWidget*>(w->EdP), static_cast<QWidget*>(w->SndMut()),
                              static_cast<QWidget*>(w->Morpher())}) {
            EXPECT_EQ(pane->isHidden(), pane != c.shown) << c.mode;
            if (pane != c.shown) {
                EXPECT_EQ(pane->y(), ParkedTop) << c.mode;
            } else {
                EXPECT_EQ(pane->y(), w->DSPL->height()) << c.mode;
            }
        }
    }
    OrganizeEdit(0); // any value outside 1 to 4 parks all four
    EXPECT_TRUE(w->PRBK->isHidden() && w->EdP->isHidden() && w->SndMut()->isHidden() && w->Morpher()->isHidden());
}

TEST_F(EditorLayoutTest, AskingForTheCurrentModeChangesNothing)
{
    EditX* w = open();
    OrganizeEdit(GeneratorMode);
    OrganizeEdit(BankMode); // leaving writes the generator's file
    ASSERT_EQ(generator->saves, (QList<int>{GeneratorChannel}));
    testCore().editSession.flags().editWidth = 12345;
    w->PRBK->move(3, 120);
    OrganizeEdit(BankMode);
    EXPECT_EQ(testCore().editSession.flags().editWidth, 12345);
    EXPECT_EQ(w->PRBK->pos(), QPoint(3, 120));
    EXPECT_EQ(generator->saves.size(), 1);
}

TEST_F(EditorLayoutTest, GeneratorSettingsAreReadOnceAndWrittenOnEveryLaterLeave)
{
    open()->SndMut(); // built before its first showing, to take the settings file away
    generator->fileThere = false;
    OrganizeEdit(GeneratorMode);
    EXPECT_EQ(generator->opened, 1);
    EXPECT_EQ(generator->loads, 1);
    EXPECT_EQ(generator->prefShown, 0); // no file: its defaults stay
    EXPECT_TRUE(generator->prefLoaded());
    EXPECT_EQ(generator->heights.last(), EditX::DesignHeight - 100);

    OrganizeEdit(MorpherMode); // leaving the generator writes its file (creating it)
    EXPECT_EQ(generator->saves, (QList<int>{GeneratorChannel}));
    EXPECT_EQ(morpher->loads, 1);
    EXPECT_EQ(morpher->prefShown, 1);

    OrganizeEdit(GeneratorMode); // second showing: no second set-up, no second read
    EXPECT_EQ(generator->opened, 1);
    EXPECT_EQ(generator->loads, 1);
    EXPECT_EQ(morpher->saves, (QList<int>{MorpherChannel}));

    OrganizeEdit(BankMode); // both have been read: both written
    EXPECT_EQ(generator->saves.size(), 2);
    EXPECT_EQ(morpher->saves.size(), 2);

    // And at quit, among the application's saves (the shell hands the window the quit saves).
    EditX::existing()->useApplication(testCore().run, testCore().quitSaves);
    std::map<QString, bool> quitSaves;
    for (const App::SaveResult& r : App::QuitSaves(testCore()))
        quitSaves[r.file] = r.ok;
    EXPECT_TRUE(quitSaves[QStringLiteral("soundGen.prfn")]);
    EXPECT_TRUE(quitSaves[QStringLiteral("soundMorph.prfn")]);
    EXPECT_EQ(generator->saves.size(), 3);
    EXPECT_EQ(morpher->saves.size(), 3);
}

TEST_F(EditorLayoutTest, NeverShownPanesWriteNothing)
{
    EditX* w = open();
    OrganizeEdit(BankMode);
    OrganizeEdit(EditorMode);
    EXPECT_TRUE(SaveGeneratorSettings(GeneratorChannel));
    EXPECT_TRUE(SaveGeneratorSettings(MorpherChannel));
    // Panes never shown are not even built; one that is built but never shown writes nothing.
    EXPECT_EQ(w->builtSndMut(), nullptr);
    EXPECT_EQ(w->builtMorpher(), nullptr);
    w->Morpher();
    OrganizeEdit(BankMode);
    EXPECT_TRUE(SaveGeneratorSettings(MorpherChannel));
    EXPECT_EQ(generator, nullptr);
    EXPECT_TRUE(morpher->saves.isEmpty());
}

TEST_F(EditorLayoutTest, ResizeInBankModeFitsTheStripWithoutMovingIt)
{
    EditX* w = open();
    OrganizeEdit(BankMode);
    w->PRBK->move(40, 130);
    sizeBody(w, 1100, 700);
    EXPECT_EQ(w->PRBK->geometry(), QRect(40, 130, 1100 - 45, 700 - 130));
}

TEST_F(EditorLayoutTest, RightSidePanelScrollerAppearsInALowWindow)
{
    EditX* w = open();
    Wood_Class* right = w->WoodR;
    struct Case {
        int mode;
        int height;
        bool scroller;
        int scrollerHeight;
    };
    // In the bank pane the window's height counts whole; the editor page's panels reach beyond a
    // window 1024 wide, and the page's scroll bar takes 16 pixels of the height.
    const Case cases[] = {{BankMode, 746, false, 0}, {BankMode, 740, false, 0}, {BankMode, 600, true, 480},
                          {BankMode, 161, true, 41},  {BankMode, 160, false, 0}, {2, 756, false, 0},
                          {2, 746, true, 610},        {2, 600, true, 464},       {2, 177, true, 41},
                          {2, 176, false, 0}};
    for (const Case& c : cases) {
        if (c.mode == BankMode)
            OrganizeEdit(BankMode);
        else
            w->EdP->ArrangeMe(0);
        sizeBody(w, 1024, c.height);
        EXPECT_EQ(!right->LS->isHidden(), c.scroller) << c.height;
        EXPECT_EQ(w->EdP->EditResize, c.scroller) << c.height;
        if (c.scroller) {
            EXPECT_EQ(right->LS->geometry(), QRect(3, 100, 16, c.scrollerHeight)) << c.height;
        }
        EXPECT_TRUE(w->WoodL->LS->isHidden());
    }
}

TEST_F(EditorLayoutTest, ScrollerShiftsThePageAndAResizeShiftsItBack)
{
    EditX* w = open();
    sizeBody(w, 1024, 600);
    w->EdP->ArrangeMe(3);
    w->WoodR->LS->SetPosition(1);
    // The page's panels reach beyond the window: its scroll bar takes 16 pixels of the height.
    EXPECT_EQ(w->EdP->horizontalBarHeight(), PaneScroll::BarHeight);
    EXPECT_EQ(w->EdP->EditTop, 600 - PaneScroll::BarHeight - 700 - w->windowTop());
    EXPECT_EQ(testCore().parameters.DispIndex, 3); // the same page laid out again
    EXPECT_FALSE(w->EdP->isHidden());
    grab(w, QStringLiteral("editor-low-window"));

    w->WoodR->LS->SetPosition(0);
    EXPECT_EQ(w->EdP->EditTop, 0);

    w->WoodR->LS->SetPosition(1);
    ASSERT_NE(w->EdP->EditTop, 0);
    sizeBody(w, 1024, 620);
    EXPECT_EQ(w->EdP->EditTop, 0);
    EXPECT_EQ(w->WoodR->LS->Value, 0);
}

TEST_F(EditorLayoutTest, PageBarButtonsAndScroller)
{
    EditX* w = open();
    ParBar* bar = w->DSPL->ParamBar;
    bar->BUTB->Clicked();
    EXPECT_EQ(displayType(), BankMode);
    bar->BUT[5]->Clicked();
    EXPECT_EQ(displayType(), EditorMode);
    EXPECT_EQ(testCore().parameters.DispIndex, 5);

    // The scroller reaches the pages no visible button stands for, from any mode.
    for (int page : {2, 6, 7}) {
        OrganizeEdit(BankMode);
        bar->HorScr->SetPosition(page);
        EXPECT_EQ(displayType(), EditorMode) << page;
        EXPECT_EQ(testCore().parameters.DispIndex, page);
    }
    // The scroller does not follow a page chosen elsewhere, and its own value again does nothing.
    bar->BUT[1]->Clicked();
    EXPECT_EQ(bar->HorScr->Value, 7);
    bar->HorScr->SetPosition(7);
    EXPECT_EQ(testCore().parameters.DispIndex, 1);
    bar->HorScr->SetPosition(6);
    EXPECT_EQ(testCore().parameters.DispIndex, 6);
}

TEST_F(EditorLayoutTest, PageBarReadsLeftToRight)
{
    EditX* w = open();
    ParBar* bar = w->DSPL->ParamBar;
    const std::pair<QrvBut*, QString> visible[] = {
        {bar->BUTB, "BANKS"},      {bar->BUT[0], "OSCILLATORS"}, {bar->BUT[1], "FILTERS"},
        {bar->BUT[3], "DELAY / LFO"}, {bar->BUT[4], "MODULATION"}, {bar->BUT[5], "SEQUENCER"}};
    int left = -1;
    for (const auto& [button, caption] : visible) {
        EXPECT_EQ(button->Caption, caption);
        EXPECT_GT(button->x(), left);
        EXPECT_EQ(button->y(), 0);
        left = button->x();
    }
    // Each page button shows its page, from any pane; "CHANGED" the page of the last changed group.
    for (int i = 7; i >= 0; --i) {
        OrganizeEdit(BankMode);
        bar->BUT[i]->Clicked();
        EXPECT_EQ(displayType(), EditorMode) << i;
        EXPECT_EQ(testCore().parameters.DispIndex, i);
    }
    testCore().editSession.flags().lastParameterGroup = 12;
    bar->BUTA->Clicked();
    EXPECT_EQ(testCore().parameters.DispIndex, 4);
    EXPECT_TRUE(w->EdP->groupShown(12));
    // Outside the strip: neither seen nor clickable.
    for (QrvBut* hidden : {bar->BUT[2], bar->BUT[6], bar->BUT[7], bar->BUTA})
        EXPECT_LE(hidden->geometry().bottom(), -1);
    EXPECT_EQ(bar->HorScr->x(), ParBar::ScrollerLeft);
}

TEST_F(EditorLayoutTest, ScrollerFollowsTheBarWidthAboveItsLeftEdge)
{
    EditX* w = open();
    ParBar* bar = w->DSPL->ParamBar;
    bar->resize(1000, 15);
    EXPECT_EQ(bar->HorScr->width(), 426);
    bar->resize(590, 15);
    EXPECT_EQ(bar->HorScr->width(), 426); // 16 or less: keeps its width
    bar->resize(591, 15);
    EXPECT_EQ(bar->HorScr->width(), 17);
}

TEST_F(EditorLayoutTest, DisplayShowsTheProgramAndTheLink)
{
    EditX* w = open();
    OLEDClass* lcd = w->DSPL->OLED;
    EditSession& session = testCore().editSession;
    EXPECT_EQ(&session.view(), static_cast<EditorView*>(w));
    EXPECT_FALSE(lcd->ONLINE_V);
    grab(lcd, QStringLiteral("device-display-offline"));

    auto p = std::make_shared<P2_program>();
    p->INITIALIZE();
    p->SetNameA(QStringLiteral("  Glass Pad"));
    p->SetCat(24);
    testCore().editSession.flags().currentBank = 5;
    testCore().editSession.flags().currentProgram = 41;
    testCore().editSession.buffer().CopyFrom(*p);
    testCore().editSession.buffer().Display_Sound(testCore().editSession);
    session.view().Set_OnOffLine(true);
    EXPECT_EQ(lcd->CurSndT, QStringLiteral("Glass Pad"));
    EXPECT_EQ(lcd->CurSndC, QStringLiteral("Pads"));
    EXPECT_EQ(lcd->CurSndN, QStringLiteral("F2 P 42"));
    EXPECT_TRUE(lcd->ONLINE_V);
    grab(lcd, QStringLiteral("device-display-online"));
    session.view().Set_OnOffLine(false);
    EXPECT_FALSE(lcd->ONLINE_V);
}

TEST_F(EditorLayoutTest, PressOnTheDisplayRenamesTheEditBuffer)
{
    QStringList renames;
    testCore().commands.setHandler(CommandTargets::Target::Set_Rename, [&renames](CommandTargets::Call& c) {
        renames << QStringLiteral("%1 %2 %3 %4").arg(c.subject == &testCore().editSession.buffer()).arg(c.a).arg(c.b).arg(c.text);
    });
    EditX* w = open();
    OLEDClass* lcd = w->DSPL->OLED;
    // Released outside the display: still once.
    QTest::mousePress(lcd, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(lcd, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(renames, (QStringList{"1 0 0 ED"}));
    // The logo and the header's ground do nothing.
    QTest::mouseClick(w->DSPL->Logo, Qt::LeftButton);
    QTest::mouseClick(w->DSPL, Qt::LeftButton, {}, QPoint(500, 40));
    EXPECT_EQ(renames.size(), 1);
}

TEST_F(EditorLayoutTest, DisplayScaleIsAppliedOnce)
{
    OLEDClass lcd;
    EXPECT_EQ(lcd.geometry(), QRect(60, 10, 240, 62));
    lcd.move(95, 3);
    lcd.ScaleMe(1.0f); // unchanged: no move
    EXPECT_EQ(lcd.pos(), QPoint(95, 3));
    lcd.setLCD(QStringLiteral("  Name  "), QStringLiteral(" Cat "), QStringLiteral(" U1 P 01"));
    EXPECT_EQ(lcd.CurSndT, QStringLiteral("Name"));
    EXPECT_EQ(lcd.CurSndC, QStringLiteral(" Cat "));
    EXPECT_EQ(lcd.CurSndN, QStringLiteral(" U1 P 01"));
}

} // namespace
