#include "FreshCore.h"
#include "ListKindText.h"
#include "EditorFixture.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "Waits.h"
#include "ui/ModalAnswerer.h"
#include "ui/ScreenPixels.h"

#include "app/App.h"
#include "banks/ui/RenameDialog.h"
#include "controls/ui/PaneScroll.h"
#include "controls/ui/PictureButton.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "controls/ui/PageBarScrollBar.h"
#include "controls/ui/PictureScrollBar.h"
#include "editor/panels/GroupPanel.h"
#include "editor/PageBar.h"
#include "params/ui/ParamPictures.h"
#include "generator/BreedingTable.h"
#include "model/EditSession.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>

namespace {

using namespace DisplayModes;

class EditorLayoutTest : public EditorTest {
protected:
    EditorLayoutTest()
    {
        panes.generator = [this](QWidget* p) -> GeneratorPane* { return generator = new RecordingPane(p); };
        panes.morpher = [this](QWidget* p) -> GeneratorPane* { return morpher = new RecordingPane(p); };
    }
    // Gives the body exactly that size.
    void sizeBody(EditorWindow* w, int width, int height)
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
    EditorWindow* w = open();
    sizeBody(w, 1024, 746);
    // The resize laid the window out again: header flush with the side panel.
    EXPECT_EQ(w->editWidth(), 979);
    EXPECT_EQ(w->header()->geometry(), QRect(22, 0, 979, 100));
    EXPECT_EQ(w->editStrip()->geometry(), QRect(22, 100, 979, 700));
    EXPECT_EQ(WoodSidePanel::Width, 22);
    EXPECT_EQ(w->leftWood()->geometry(), QRect(0, 0, 22, 746));
    EXPECT_EQ(w->rightWood()->geometry(), QRect(1002, 0, 22, 746));
    // Entering the parameter editor from another mode insets the header by 4.
    switchDisplayMode(BankMode);
    EXPECT_EQ(w->programBrowser()->geometry(), QRect(22, 100, 980, 646));
    switchDisplayMode(EditorMode);
    EXPECT_EQ(w->header()->geometry(), QRect(26, 0, 975, 100));
    EXPECT_EQ(w->editStrip()->geometry(), QRect(22, 100, 977, 700));
    grab(w, QStringLiteral("editor-layout-1024"));
}

TEST_F(EditorLayoutTest, OneModeAtATimeWithTheOthersParked)
{
    EditorWindow* w = open();
    struct Case {
        CommandTargets::DisplayMode mode;
        QWidget* shown;
    };
    const Case cases[] = {{BankMode, w->programBrowser()}, {GeneratorMode, w->generatorPane()}, {MorpherMode, w->morpherPane()},
                          {EditorMode, w->editStrip()}, {GeneratorMode, w->generatorPane()}, {BankMode, w->programBrowser()}};
    for (const Case& c : cases) {
        switchDisplayMode(c.mode);
        EXPECT_EQ(displayType(), c.mode);
        for (QWidget* pane : {w->programBrowser(), static_cast<QWidget*>(w->editStrip()), static_cast<QWidget*>(w->generatorPane()),
                              static_cast<QWidget*>(w->morpherPane())}) {
            EXPECT_EQ(pane->isHidden(), pane != c.shown) << c.mode;
            if (pane != c.shown) {
                EXPECT_EQ(pane->y(), ParkedTop) << c.mode;
            } else {
                EXPECT_EQ(pane->y(), w->header()->height()) << c.mode;
            }
        }
    }
    switchDisplayMode(NoMode); // no mode parks all four
    EXPECT_TRUE(w->programBrowser()->isHidden() && w->editStrip()->isHidden() && w->generatorPane()->isHidden() && w->morpherPane()->isHidden());
}

TEST_F(EditorLayoutTest, AskingForTheCurrentModeChangesNothing)
{
    EditorWindow* w = open();
    switchDisplayMode(GeneratorMode);
    switchDisplayMode(BankMode); // leaving writes the generator's file
    ASSERT_EQ(generator->saves, (QList<int>{BreedingTable::GeneratorChannel}));
    w->setEditWidth(12345);
    w->programBrowser()->move(3, 120);
    switchDisplayMode(BankMode);
    EXPECT_EQ(w->editWidth(), 12345);
    EXPECT_EQ(w->programBrowser()->pos(), QPoint(3, 120));
    EXPECT_EQ(generator->saves.size(), 1);
}

TEST_F(EditorLayoutTest, GeneratorSettingsAreReadOnceAndWrittenOnEveryLaterLeave)
{
    open()->generatorPane(); // built before its first showing, to take the settings file away
    generator->fileThere = false;
    switchDisplayMode(GeneratorMode);
    EXPECT_EQ(generator->opened, 1);
    EXPECT_EQ(generator->loads, 1);
    EXPECT_EQ(generator->prefShown, 0); // no file: its defaults stay
    EXPECT_TRUE(generator->prefLoaded());
    EXPECT_EQ(generator->heights.last(), EditorWindow::DesignHeight - 100);

    switchDisplayMode(MorpherMode); // leaving the generator writes its file (creating it)
    EXPECT_EQ(generator->saves, (QList<int>{BreedingTable::GeneratorChannel}));
    EXPECT_EQ(morpher->loads, 1);
    EXPECT_EQ(morpher->prefShown, 1);

    switchDisplayMode(GeneratorMode); // second showing: no second set-up, no second read
    EXPECT_EQ(generator->opened, 1);
    EXPECT_EQ(generator->loads, 1);
    EXPECT_EQ(morpher->saves, (QList<int>{BreedingTable::MorpherChannel}));

    switchDisplayMode(BankMode); // both have been read: both written
    EXPECT_EQ(generator->saves.size(), 2);
    EXPECT_EQ(morpher->saves.size(), 2);

    // And at quit, among the application's saves (the shell hands the window the quit saves).
    window()->useApplication(testCore().run, testCore().quitSaves);
    std::map<QString, bool> quitSaves;
    for (const QuitSaves::SaveResult& r : App::runQuitSaves(testCore()))
        quitSaves[r.file] = r.ok;
    EXPECT_TRUE(quitSaves[QStringLiteral("soundGen.prfn")]);
    EXPECT_TRUE(quitSaves[QStringLiteral("soundMorph.prfn")]);
    EXPECT_EQ(generator->saves.size(), 3);
    EXPECT_EQ(morpher->saves.size(), 3);
}

TEST_F(EditorLayoutTest, NeverShownPanesWriteNothing)
{
    EditorWindow* w = open();
    switchDisplayMode(BankMode);
    switchDisplayMode(EditorMode);
    EXPECT_TRUE(saveGeneratorSettings(*w, BreedingTable::GeneratorChannel));
    EXPECT_TRUE(saveGeneratorSettings(*w, BreedingTable::MorpherChannel));
    // Panes never shown are not even built; one that is built but never shown writes nothing.
    EXPECT_EQ(w->builtGeneratorPane(), nullptr);
    EXPECT_EQ(w->builtMorpherPane(), nullptr);
    w->morpherPane();
    switchDisplayMode(BankMode);
    EXPECT_TRUE(saveGeneratorSettings(*w, BreedingTable::MorpherChannel));
    EXPECT_EQ(generator, nullptr);
    EXPECT_TRUE(morpher->saves.isEmpty());
}

TEST_F(EditorLayoutTest, ResizeInBankModeFitsTheStripWithoutMovingIt)
{
    EditorWindow* w = open();
    switchDisplayMode(BankMode);
    w->programBrowser()->move(40, 130);
    sizeBody(w, 1100, 700);
    EXPECT_EQ(w->programBrowser()->geometry(), QRect(40, 130, 1100 - 44, 700 - 130));
}

// The program browser strip spans the body from the left side panel to the right one, both when
// the bank mode is entered and after a resize in it: the column left of the right side panel is
// the strip's own, never the body's ground.
TEST_F(EditorLayoutTest, BrowserStripReachesTheRightSidePanel)
{
    EditorWindow* w = open();
    sizeBody(w, 1024, 746);
    switchDisplayMode(BankMode);
    for (const int width : {1024, 1301}) {
        SCOPED_TRACE(width);
        sizeBody(w, width, 746);
        QWidget* strip = w->programBrowser();
        const int header = w->header()->height();
        EXPECT_EQ(strip->geometry(), QRect(WoodSidePanel::Width, header, width - 2 * WoodSidePanel::Width, 746 - header));
        EXPECT_EQ(w->rightWood()->x(), width - WoodSidePanel::Width);
        ASSERT_TRUE(screenCaughtUp(w->body()));
        const QImage body = screenPixels(w->body());
        const QImage own = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int x = w->rightWood()->x() - 1;
        int differing = 0;
        for (int y = strip->y(); y <= strip->geometry().bottom(); ++y)
            differing += body.pixelColor(x, y) != own.pixelColor(x - strip->x(), y - strip->y()) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "rows of column " << x << " that are not the strip's, of " << strip->height();
    }
}

TEST_F(EditorLayoutTest, RightSidePanelScrollerAppearsInALowWindow)
{
    EditorWindow* w = open();
    WoodSidePanel* right = w->rightWood();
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
            switchDisplayMode(BankMode);
        else
            w->editStrip()->showPage(0);
        sizeBody(w, 1024, c.height);
        EXPECT_EQ(!right->scroller()->isHidden(), c.scroller) << c.height;
        EXPECT_EQ(w->editStrip()->windowTooLow(), c.scroller) << c.height;
        if (c.scroller) {
            EXPECT_EQ(right->scroller()->geometry(), QRect(3, 100, 16, c.scrollerHeight)) << c.height;
        }
        EXPECT_TRUE(w->leftWood()->scroller()->isHidden());
    }
}

// The wood's picture at the pictures' own scale is set pixel by pixel; drawn one grain piece at a
// time as a line (as at any other scale, here under a shift of one pixel) it has the same pixels.
TEST_F(EditorLayoutTest, WoodPicturesHaveThePixelsOfTheirGrainDrawnPieceByPiece)
{
    WoodSidePanel::registerPictures(); // as a panel does when it is made
    const QSize size(WoodSidePanel::Width, WoodSidePanel::DesignHeight);
    for (const bool right : {false, true}) {
        const QPixmap& picture = PictureFactory::picture(right ? PictureFile::woodSideRight() : PictureFile::woodSideLeft(), 1.0);
        ASSERT_EQ(picture.size(), size);
        QImage pieces(size + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        pieces.fill(Qt::transparent);
        {
            QPainter p(&pieces);
            p.translate(1, 1);
            WoodSidePanel::drawWood(p, size, right);
        }
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32),
                  pieces.copy(QRect(QPoint(1, 1), size)).convertToFormat(QImage::Format_ARGB32))
            << (right ? "right" : "left");
    }
}

TEST_F(EditorLayoutTest, ScrollerShiftsThePageAndAResizeShiftsItBack)
{
    EditorWindow* w = open();
    sizeBody(w, 1024, 600);
    w->editStrip()->showPage(3);
    w->rightWood()->scroller()->setPosition(1);
    // The page's panels reach beyond the window: its scroll bar takes 16 pixels of the height,
    // and the page moves up by what the rest lacks of the height its header and rows need (the
    // lowest panel of page 3 is 322 high, not 320).
    EXPECT_EQ(w->editStrip()->horizontalBarHeight(), PaneScroll::BarHeight);
    EXPECT_EQ(w->editStrip()->rowsHeight(), 642);
    EXPECT_EQ(w->editStrip()->rowShift(), 600 - PaneScroll::BarHeight - w->header()->height() - 642);
    EXPECT_EQ(testCore().parameters.shownPage(), 3); // the same page laid out again
    EXPECT_FALSE(w->editStrip()->isHidden());
    grab(w, QStringLiteral("editor-low-window"));

    w->rightWood()->scroller()->setPosition(0);
    EXPECT_EQ(w->editStrip()->rowShift(), 0);

    w->rightWood()->scroller()->setPosition(1);
    ASSERT_NE(w->editStrip()->rowShift(), 0);
    sizeBody(w, 1024, 620);
    EXPECT_EQ(w->editStrip()->rowShift(), 0);
    EXPECT_EQ(w->rightWood()->scroller()->value(), 0);
}

// The body as the window shows it, and as the page's parts (its panels, the sequencer editor)
// draw themselves over it in their stacking order, the page's scroll bar left out; with the part
// of the body the page takes and how far down its parts reach (-1 for none).
struct PageShot {
    QImage screen, drawn;
    QRect page;
    int lowest = -1;
    // The body's rectangle `r` is on screen as the page's parts draw it: inside the page, neither
    // covered by the page's scroll bar nor cut off by the window.
    bool shows(const QRect& r) const { return page.contains(r) && screen.copy(r) == drawn.copy(r); }
};

PageShot shootPage(EditorWindow* w)
{
    EditStrip* strip = w->editStrip();
    PageShot shot;
    shot.screen = w->body()->grab().toImage();
    shot.page = QRect(strip->pos(), strip->size()) & w->body()->rect();
    const auto* across = strip->findChild<PictureScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    shot.drawn = shot.screen.copy();
    QPainter painter(&shot.drawn);
    painter.setClipRect(shot.page);
    for (QObject* child : strip->children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (!part || part->isHidden() || part == across)
            continue;
        if (const auto* panel = dynamic_cast<GroupPanel*>(part); panel && panel->group() >= 21)
            continue; // bare ground under the panels of page 4, with nothing to show

        const QRect place(part->mapTo(w->body(), QPoint(0, 0)), part->size());
        if (!place.intersects(shot.page))
            continue;
        part->render(&painter, place.topLeft(), QRegion(), QWidget::DrawChildren);
        shot.lowest = std::max(shot.lowest, place.bottom());
    }
    return shot;
}

// The page's lowest row as the window shows it: true when the bottom `rows` pixel rows of what
// the page holds are on screen as those draw themselves, neither covered by the page's scroll bar
// nor cut off by the window.
bool lowestRowShown(EditorWindow* w, int rows, QString* why)
{
    const PageShot shot = shootPage(w);
    if (shot.lowest < 0) {
        *why = QStringLiteral("the page shows nothing");
        return false;
    }
    if (shot.lowest > shot.page.bottom()) {
        *why = QStringLiteral("the lowest row reaches %1 pixels below the window").arg(shot.lowest - shot.page.bottom());
        return false;
    }
    if (!shot.shows(QRect(shot.page.left(), shot.lowest - rows + 1, shot.page.width(), rows))) {
        *why = QStringLiteral("the lowest row is covered");
        return false;
    }
    return true;
}

// The page's scroll bar never covers the page: a window narrower than the page (as it opens on
// screens 1200 pixels wide or less) and high enough for the page's rows and the bar shows every
// row at once; in a lower one (the laid-out height among them) the side panel's scroller moves
// the page up until its lowest row rests on the bar, and scrolling across keeps the rows where
// they are.
TEST_F(EditorLayoutTest, TheLowestRowComesIntoViewAboveThePageScrollBar)
{
    EditorWindow* w = open();
    WoodSidePanel* right = w->rightWood();
    const int header = w->header()->height();
    const int highEnough = 0;
    for (const int width : {1024, 1200}) {
        // Each page with a panel of its top row.
        for (const auto& [page, topPanel] : {std::pair{0, 1}, {2, 5}, {4, 12}, {5, 20}}) {
            for (const int asked : {highEnough, EditorWindow::DesignHeight, 600, 420}) {
                sizeBody(w, width, asked == highEnough ? w->bodyHeight() : asked);
                w->editStrip()->showPage(page);
                const int rows = w->editStrip()->rowsHeight();
                const int height = asked == highEnough ? header + rows + PaneScroll::BarHeight : asked;
                sizeBody(w, width, height);
                const std::string where = std::to_string(width) + " x " + std::to_string(height) + " page " + std::to_string(page);
                ASSERT_EQ(w->editStrip()->horizontalBarHeight(), PaneScroll::BarHeight) << where;
                QString why;
                if (asked == highEnough) {
                    EXPECT_TRUE(right->scroller()->isHidden()) << where;
                    EXPECT_TRUE(lowestRowShown(w, 20, &why)) << where << ": " << why.toStdString();
                    continue;
                }
                ASSERT_FALSE(right->scroller()->isHidden()) << where;
                EXPECT_FALSE(lowestRowShown(w, 20, &why)) << where;

                right->scroller()->setPosition(1);
                EXPECT_TRUE(lowestRowShown(w, 20, &why)) << where << ": " << why.toStdString();
                GroupPanel* top = dynamic_cast<ParameterStrip*>(w->editStrip())->groupPanel(topPanel);
                auto topOnScreen = [&] { return top->mapTo(w->body(), QPoint(0, 0)).y(); };
                const int shifted = height - PaneScroll::BarHeight - rows;
                EXPECT_EQ(topOnScreen(), shifted) << where;

                auto* across = w->editStrip()->findChild<PictureScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
                ASSERT_NE(across, nullptr);
                across->setPosition(across->value() + 1);
                EXPECT_EQ(topOnScreen(), shifted) << where;
                EXPECT_TRUE(lowestRowShown(w, 20, &why)) << where << ": " << why.toStdString();

                right->scroller()->setPosition(0);
                EXPECT_EQ(topOnScreen(), header) << where;
            }
        }
    }
}

// At the size the window opens on a wide screen every page shows whole: no scroll bar across the
// page or beside it, and the controls at the feet of the lowest panels, captions and all ("Clock
// Devide", "Repeats", "Env FOL Atk", "Env FOL Rel", the envelope's knobs on the Filters page),
// are on screen as the panels draw them, though a further panel begins in the window's last
// pixels. A window narrower or lower than the page has its bars.
TEST_F(EditorLayoutTest, EveryPageShowsWholeAtTheDefaultSizeAndScrollsInASmallerWindow)
{
    EditorWindow* w = open();
    auto* strip = dynamic_cast<ParameterStrip*>(w->editStrip());
    ASSERT_NE(strip, nullptr);
    auto* across = strip->findChild<PictureScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(across, nullptr);
    PictureScrollBar* beside = w->rightWood()->scroller();
    sizeBody(w, EditorWindow::widthForScreen(2560), EditorWindow::DesignHeight);
    ASSERT_EQ(w->width(), EditorWindow::FullWidth);

    struct Foot {
        int page, panel;
        std::vector<int> offsets;
    };
    const Foot feet[] = {{0, 14, {285, 286}}, {0, 16, {83, 84}}, {1, 16, {83, 84}}, {1, 11, {193, 198, 203, 208, 213}}};
    for (int page = 0; page <= 6; ++page) {
        testCore().commands.editorPage(page);
        QCoreApplication::processEvents();
        const std::string where = "page " + std::to_string(page);
        EXPECT_FALSE(across->isVisible()) << where;
        EXPECT_FALSE(beside->isVisible()) << where;
        QString why;
        EXPECT_TRUE(lowestRowShown(w, 20, &why)) << where << ": " << why.toStdString();
        grab(w, QStringLiteral("editor-default-size-page-%1").arg(page));
        const PageShot shot = shootPage(w);
        for (const Foot& foot : feet) {
            if (foot.page != page)
                continue;
            const GroupPanel* panel = strip->groupPanel(foot.panel);
            ASSERT_TRUE(panel->shown()) << where << " panel " << foot.panel;
            for (const int offset : foot.offsets) {
                const ParameterEntry* e = testCore().parameters.entry(offset);
                const QRect control(panel->mapTo(w->body(), QPoint(e->rectLeft(), e->rectTop())),
                                    QSize(e->rectWidth(), e->rectHeight()));
                EXPECT_TRUE(shot.shows(control))
                    << where << ": " << e->description().captionText.toStdString() << " at y " << control.y();
            }
        }
    }

    testCore().commands.editorPage(0);
    sizeBody(w, 1100, EditorWindow::DesignHeight); // narrower than the page
    QCoreApplication::processEvents();
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(beside->isVisible()) << "the bar takes the lowest row's room: the side scroller brings it up";
    sizeBody(w, EditorWindow::FullWidth, 600); // lower than the page
    QCoreApplication::processEvents();
    EXPECT_FALSE(across->isVisible());
    EXPECT_TRUE(beside->isVisible());
}

TEST_F(EditorLayoutTest, PageBarButtonsAndScroller)
{
    EditorWindow* w = open();
    PageBar* bar = w->header()->pageBar();
    bar->banksButton()->click();
    EXPECT_EQ(displayType(), BankMode);
    bar->pageButton(5)->click();
    EXPECT_EQ(displayType(), EditorMode);
    EXPECT_EQ(testCore().parameters.shownPage(), 5);

    // The scroller reaches the pages no visible button stands for, from any mode.
    for (int page : {2, 6, 7}) {
        switchDisplayMode(BankMode);
        bar->scroller()->setPosition(page);
        EXPECT_EQ(displayType(), EditorMode) << page;
        EXPECT_EQ(testCore().parameters.shownPage(), page);
    }
    // The scroller does not follow a page chosen elsewhere, and its own value again does nothing.
    bar->pageButton(1)->click();
    EXPECT_EQ(bar->scroller()->value(), 7);
    bar->scroller()->setPosition(7);
    EXPECT_EQ(testCore().parameters.shownPage(), 1);
    bar->scroller()->setPosition(6);
    EXPECT_EQ(testCore().parameters.shownPage(), 6);
}

TEST_F(EditorLayoutTest, PageBarReadsLeftToRight)
{
    EditorWindow* w = open();
    PageBar* bar = w->header()->pageBar();
    const std::pair<PictureButton*, QString> visible[] = {
        {bar->banksButton(), "BANKS"},      {bar->pageButton(0), "OSCILLATORS"}, {bar->pageButton(1), "FILTERS"},
        {bar->pageButton(3), "DELAY / LFO"}, {bar->pageButton(4), "MODULATION"}, {bar->pageButton(5), "SEQUENCER"}};
    int left = -1;
    for (const auto& [button, caption] : visible) {
        EXPECT_EQ(button->caption(), caption);
        EXPECT_GT(button->x(), left);
        EXPECT_EQ(button->y(), 0);
        left = button->x();
    }
    // Each page button shows its page, from any pane; "CHANGED" the page of the last changed group.
    for (int i = 7; i >= 0; --i) {
        switchDisplayMode(BankMode);
        bar->pageButton(i)->click();
        EXPECT_EQ(displayType(), EditorMode) << i;
        EXPECT_EQ(testCore().parameters.shownPage(), i);
    }
    testCore().editSession.flags().setLastParameterGroup(12);
    bar->changedButton()->click();
    EXPECT_EQ(testCore().parameters.shownPage(), 4);
    EXPECT_TRUE(w->editStrip()->groupShown(12));
    // Outside the strip: neither seen nor clickable.
    for (PictureButton* hidden : {bar->pageButton(2), bar->pageButton(6), bar->pageButton(7), bar->changedButton()})
        EXPECT_LE(hidden->geometry().bottom(), -1);
    EXPECT_EQ(bar->scroller()->x(), PageBar::ScrollerLeft);
}

TEST_F(EditorLayoutTest, ScrollerFollowsTheBarWidthAboveItsLeftEdge)
{
    EditorWindow* w = open();
    PageBar* bar = w->header()->pageBar();
    bar->resize(1000, 15);
    EXPECT_EQ(bar->scroller()->width(), 426);
    bar->resize(590, 15);
    EXPECT_EQ(bar->scroller()->width(), 426); // 16 or less: keeps its width
    bar->resize(591, 15);
    EXPECT_EQ(bar->scroller()->width(), 17);
}

TEST_F(EditorLayoutTest, DisplayShowsTheProgramAndTheLink)
{
    EditorWindow* w = open();
    DeviceDisplay* lcd = w->header()->deviceDisplay();
    EditSession& session = testCore().editSession;
    EXPECT_EQ(&session.view(), static_cast<EditorView*>(w));
    EXPECT_FALSE(lcd->onlineShown());
    grab(lcd, QStringLiteral("device-display-offline"));

    auto p = std::make_shared<Program>();
    p->initialise();
    p->setName(QStringLiteral("  Glass Pad"));
    p->setCategory(24);
    testCore().editSession.flags().setCurrentSlot(5, 41);
    testCore().editSession.buffer().copyFrom(*p);
    testCore().editSession.buffer().showAsStored(testCore().editSession);
    session.view().setOnline(true);
    EXPECT_EQ(lcd->nameLine(), QStringLiteral("Glass Pad"));
    EXPECT_EQ(lcd->categoryLine(), QStringLiteral("Pads"));
    EXPECT_EQ(lcd->slotLine(), QStringLiteral("F2 P 42"));
    EXPECT_TRUE(lcd->onlineShown());
    grab(lcd, QStringLiteral("device-display-online"));
    session.view().setOnline(false);
    EXPECT_FALSE(lcd->onlineShown());
}

TEST_F(EditorLayoutTest, PressOnTheDisplayRenamesTheEditBuffer)
{
    QStringList renames;
    testCore().commands.renameProgram.setHandler([&renames](Program& program, int bank, int slot, ListKind listKind) {
        renames << QStringLiteral("%1 %2 %3 %4").arg(&program == &testCore().editSession.buffer()).arg(bank).arg(slot).arg(listKindText(listKind));
    });
    EditorWindow* w = open();
    DeviceDisplay* lcd = w->header()->deviceDisplay();
    // Released outside the display: still once.
    QTest::mousePress(lcd, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(lcd, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(renames, (QStringList{"1 0 0 ED"}));
    // The logo and the header's ground do nothing.
    QTest::mouseClick(w->header()->logo(), Qt::LeftButton);
    QTest::mouseClick(w->header(), Qt::LeftButton, {}, QPoint(500, 40));
    EXPECT_EQ(renames.size(), 1);
}

// A press of any button on the display, released there or anywhere else, opens the rename
// dialog of the edit buffer once: the display has no menu of its own.
TEST_F(EditorLayoutTest, PressOfAnyButtonOnTheDisplayOpensTheRenameDialog)
{
    RenameDialog::registerCommand(testCore().editSession, testCore().commands); // as the shell does
    testCore().editSession.buffer().setName(QStringLiteral("Display Name"));
    EditorWindow* w = open();
    DeviceDisplay* lcd = w->header()->deviceDisplay();
    const struct {
        Qt::MouseButton button;
        QPoint release;
    } cases[] = {{Qt::LeftButton, {20, 20}}, {Qt::RightButton, {20, 20}}, {Qt::MiddleButton, {20, 20}},
                 {Qt::RightButton, {400, 300}}, {Qt::MiddleButton, {-30, 90}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " released at " << c.release.x() << "," << c.release.y());
        ModalAnswerer answers;
        QStringList shown;
        answers.handleModal([&shown](QWidget* box) {
            auto* dialog = qobject_cast<RenameDialog*>(box);
            ASSERT_NE(dialog, nullptr);
            shown << dialog->windowTitle() + dialog->nameEdit()->text();
            dialog->cancelButton()->click();
        });
        QTest::mousePress(lcd, c.button, {}, QPoint(20, 20));
        EXPECT_TRUE(shown.isEmpty()) << "not before the release";
        QTest::mouseRelease(lcd, c.button, {}, c.release);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(shown, QStringList{QStringLiteral("Rename Display Name")});
        EXPECT_EQ(testCore().editSession.buffer().nameBytes().trimmed(), QByteArray("Display Name"));
    }
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
}

// In a window wider than the header's two copies of its ground (at 0 and 950, each as wide as the
// ground picture), the header paints its ground and its marks up to the second copy's right
// edge and nothing beyond it: there the body shows through, above and below the page bar.
TEST_F(EditorLayoutTest, HeaderPaintsNothingRightOfItsSecondGround)
{
    EditorWindow* w = open();
    sizeBody(w, 2600, 746);
    const EditorHeader* header = w->header();
    const int edge = 950 + ParamControl::PanelBackgroundSize.width();
    ASSERT_GT(header->width(), edge + 200);
    ASSERT_TRUE(screenCaughtUp(w->body()));
    const QImage body = screenPixels(w->body());
    const QRect bar = header->pageBar()->geometry();
    const QColor bodyGround(0x29, 0x29, 0x29);
    int painted = 0;
    QString first;
    for (int y = 0; y < header->height(); ++y) {
        if (y >= bar.top() && y <= bar.bottom())
            continue;
        for (int x = header->x() + edge; x < header->x() + header->width(); ++x)
            if (body.pixelColor(x, y) != bodyGround && painted++ == 0)
                first = QStringLiteral("(%1, %2) %3").arg(x - header->x()).arg(y).arg(body.pixelColor(x, y).name());
    }
    EXPECT_EQ(painted, 0) << "header pixels painted beyond x " << edge << ", first at " << qPrintable(first);
    // Up to that edge the marks run on: the lip along the top and the lower edge.
    EXPECT_EQ(body.pixelColor(header->x() + edge - 1, 0), QColor(0x4c, 0x4e, 0x54));
    EXPECT_EQ(body.pixelColor(header->x() + edge - 1, header->height() - 1), QColor(0x12, 0x12, 0x14));
    grab(w, QStringLiteral("editor-very-wide"));
}

TEST_F(EditorLayoutTest, DisplayScaleIsAppliedOnce)
{
    DeviceDisplay lcd;
    EXPECT_EQ(lcd.geometry(), QRect(60, 10, 240, 62));
    lcd.move(95, 3);
    lcd.setDisplayScale(1.0f); // unchanged: no move
    EXPECT_EQ(lcd.pos(), QPoint(95, 3));
    lcd.showProgram(QStringLiteral("  Name  "), QStringLiteral(" Cat "), QStringLiteral(" U1 P 01"));
    EXPECT_EQ(lcd.nameLine(), QStringLiteral("Name"));
    EXPECT_EQ(lcd.categoryLine(), QStringLiteral(" Cat "));
    EXPECT_EQ(lcd.slotLine(), QStringLiteral(" U1 P 01"));
}

} // namespace
