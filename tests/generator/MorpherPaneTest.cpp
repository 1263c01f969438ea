/*
 * Tests MorpherPane against a simulated instrument over the in-memory MIDI backend. prepare() must
 * pick bank F1 programs 51 and 94 as A and B and send step 41 as a single edit-buffer dump. From
 * then on it sends one dump for each new slider step, each chosen program and each filter change.
 * Further cases cover the selector rows, whole-name switching at 50 %, and an unusable slot that
 * leaves labels, sent step and graph alone. Others check the graph's outlines read back from the
 * screen, resizing, background caching, typed keys reaching the piano through the editor window,
 * and the settings file written on leaving morpher mode.
 */
#include "GeneratorUiFixture.h"
#include "sim/CoreRoad.h"
#include "Settle.h"
#include "ui/ScreenPixels.h"

#include "app/App.h"
#include "app/ui/AppShell.h"
#include "commands/CommandTargets.h"
#include "banks/BankBrowser.h"
#include "controls/ui/LedSwitch.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "editor/EditorWindow.h"
#include "editor/EditorPanes.h"
#include "editor/DisplayModes.h"
#include "editor/DeviceDisplay.h"
#include "editor/EditorHeader.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/MorpherPane.h"
#include "generator/ui/PadControl.h"
#include "midi/ControllerNames.h"
#include "midi/MidiPorts.h"
#include "model/EditSession.h"
#include "params/ui/ParamControl.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QTest>

namespace {

// A morpher panel over a bank image of distinct programs (every byte within its range), talking
// to a simulated instrument over the in-memory backend.
class MorpherPaneTest : public GeneratorUiTest {
protected:
    // The simulated instrument is connected before the pane exists, and recorded MIDI is cleared
    // after show, so each test starts with nothing sent.
    MorpherPaneTest() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                // recordWithin(b * 99 + p) gives each of the 792 slots its own record; the name
                // becomes "PROG " plus b * 100 + p padded to 20 characters, so bank 4 slot 50
                // reads "PROG 450".
                QByteArray r = recordWithin(b * 99 + p);
                r.replace(Program::NameFirstByte, Program::NameLength,
                          QByteArray("PROG ").append(QByteArray::number(b * 100 + p)).leftJustified(20, ' '));
                testCore().editSession.bankImage().setSlot(b, p, program(r));
            }
        morpher = new MorpherPane(paneContext());
        morpher->show();
        midi.clear();
    }
    ~MorpherPaneTest() override
    {
        delete morpher;
        // Removes the tick source set in the constructor, so later tests get the default
        // double-click clock.
        testCore().doubleClick.setTickSource(nullptr);
    }

    // Lets everything queued leave and reach the instrument; returns the edit-buffer dumps sent.
    int settleDumps()
    {
        settleLink(midi, sim);
        int dumps = 0;
        for (const QByteArray& m : midi.sent())
            dumps += m.startsWith(QByteArray::fromHex("F0012C03")) ? 1 : 0;
        midi.clear();
        return dumps;
    }
    // Raw record of morph step n; it is dereferenced, so the step must exist.
    static QByteArray step(int n) { return generator().morphSteps()[std::size_t(n)]->record(); }
    static QByteArray stored(int bank, int p) { return testCore().editSession.bankImage().slot(bank, p)->record(); }
    // Step 100 holds program B in every parameter of the morph (the rest keeps A's bytes).
    bool endsAt(int bank, int p) const
    {
        const BreedingTable& table = morpher->filters()->table();
        // Checks every row of the pane's filter table, 0..lastRow inclusive, by the byte it maps
        // to.
        for (int r = 0; r <= table.lastRow(); ++r) {
            const int n = int(table.rowByte(int(r)));
            if (generator().morphSteps()[100]->byteAt(n) != testCore().editSession.bankImage().slot(bank, p)->byteAt(n))
                return false;
        }
        return true;
    }
    // Rows are 22 pixels high, so y = row * 22 + 5 lands inside the given row; x 20 lies inside
    // the list.
    void click(ProgramGrid* list, int row) { list->press(20, row * 22 + 5, false, false); }

    SimulatedInstrument sim;
    MorpherPane* morpher = nullptr;
    qint64 ticks = 0;
};

TEST_F(MorpherPaneTest, FirstShowingSendsTheStepItShows)
{
    morpher->prepare();
    EXPECT_TRUE(morpher->isPrepared());
    // With nothing chosen yet, prepare() lists bank 4 (caption F1), selects row 50 as A and row 93
    // as B, and starts the slider at 41.
    EXPECT_EQ(morpher->listA()->model().rowBanks()[0], 4);
    EXPECT_EQ(morpher->listA()->selectedRow(), 50);
    EXPECT_EQ(morpher->listB()->selectedRow(), 93);
    // Labels count programs from 1, so row 50 reads "P 51", followed by the fixture's name.
    EXPECT_EQ(morpher->stepLabel()->text(), "F1 P 51  PROG 450");
    EXPECT_EQ(morpher->fromLabel()->text(), " to -> ");
    EXPECT_EQ(morpher->toLabel()->text(), "F1 P 94  PROG 493");
    EXPECT_EQ(morpher->stepScroller()->thumbCaption(), "41 %");
    EXPECT_EQ(morpher->sentStep(), 41);
    EXPECT_EQ(morpher->padControl()->presetButton()->caption(), "Osc 3-4 Shaping");
    EXPECT_EQ(settleDumps(), 1) << "exactly one dump at the first showing";
    EXPECT_EQ(sim.editBuffer, step(41)) << "screen and instrument agree";
    EXPECT_EQ(testCore().editSession.buffer().record(), step(41));
    // Step 0 equals the stored A, because every fixture byte is already within its range.
    EXPECT_EQ(step(0), stored(4, 50));
    EXPECT_TRUE(endsAt(4, 93));
    // The graph was drawn for the step shown: its step marks are the step's bytes.
    const BreedingTable& table = morpher->filters()->table();
    // One mark per row of the table.
    ASSERT_EQ(int(table.marks().size()) - 1, table.lastRow());
    const int n = table.rowByte(0);
    // The graph halves parameters whose maxValue is 128 or more, so the first mark equals the
    // step-41 byte divided by 2 for those and the byte itself otherwise.
    EXPECT_EQ(table.marks()[0].step, generator().morphSteps()[41]->byteAt(int(n)) / (entry(n).description().maxValue >= 128 ? 2 : 1));
}

TEST_F(MorpherPaneTest, EachNewStepIsSentOnceAndBecomesTheInstrumentsEditBuffer)
{
    morpher->prepare();
    settleDumps();
    // A move sends a dump only when its clamped position differs from the step last sent: 42 twice
    // sends once, 250 clamps to the 100 already sent, and -3 clamps to the 0 already sent.
    const struct {
        int to;
        int dumps;
        int heard; // the instrument's edit buffer afterwards is this step
    } moves[] = {
        {42, 1, 42}, {41, 1, 41}, {42, 1, 42}, {42, 0, 42}, {100, 1, 100}, {250, 0, 100}, {0, 1, 0}, {-3, 0, 0},
    };
    for (const auto& m : moves) {
        morpher->stepScroller()->setPosition(m.to);
        EXPECT_EQ(settleDumps(), m.dumps) << "to " << m.to;
        EXPECT_EQ(sim.editBuffer, step(m.heard)) << "to " << m.to;
        EXPECT_EQ(morpher->stepScroller()->thumbCaption(), QString::number(m.heard) + " %");
    }
}

TEST_F(MorpherPaneTest, ChoosingProgramsFollowsTheResetSwitches)
{
    morpher->prepare();
    settleDumps();
    morpher->selectorsA().at(2)->click(); // "U - 2": bank U3
    EXPECT_EQ(morpher->selectorsA().at(2)->caption(), "U - 2");
    EXPECT_EQ(morpher->listA()->model().rowBanks()[0], 2);
    // Filling list A from another bank clears its selection, so there is no program A until a
    // click.
    EXPECT_EQ(morpher->listA()->selectedRow(), -1);
    EXPECT_EQ(settleDumps(), 0) << "filling a list sends nothing";
    // With no program A, a filter change is expected to send nothing.
    emit morpher->filters()->changed();
    EXPECT_EQ(settleDumps(), 0) << "no morph without a program A";

    click(morpher->listA(), 3); // lit switch: the morph restarts at the new A
    EXPECT_EQ(settleDumps(), 1);
    // With the reset switch lit the morph restarts at step 0, so the instrument hears the stored
    // program itself.
    EXPECT_EQ(sim.editBuffer, stored(2, 3));
    EXPECT_EQ(morpher->stepLabel()->text(), "U3 P 04  PROG 203");
    click(morpher->listA(), 3); // the same program again sends again
    EXPECT_EQ(settleDumps(), 1);
    click(morpher->listB(), 5); // list B still shows F1: the new B at 100 %
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(sim.editBuffer, step(100));
    // B is bank 4 slot 5, because list B still lists F1.
    EXPECT_TRUE(endsAt(4, 5));

    // Both reset switches off: choosing a program keeps the slider where it is.
    morpher->resetA()->setOn(false);
    morpher->resetB()->setOn(false);
    morpher->stepScroller()->setPosition(30);
    settleDumps();
    click(morpher->listB(), 7); // dark switch: step 30 of the new morph
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(morpher->stepScroller()->value(), 30);
    EXPECT_EQ(sim.editBuffer, step(30));

    // A filter change recomputes and re-sends the current step, unchanged as it is.
    emit morpher->filters()->changed();
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(sim.editBuffer, step(30));
}

TEST_F(MorpherPaneTest, ArpsAndCategoryButtonsFillTheirList)
{
    // Expected contents are collected in bank-then-slot order, the order the lists are compared
    // in.
    std::vector<int> arpBanks, arpPrograms, catBanks, catPrograms;
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 99; ++p) {
            const ConstProgramPtr prog = testCore().editSession.bankImage().slot(b, p);
            if (prog->arpeggiatorOn()) {
                arpBanks.push_back(b);
                arpPrograms.push_back(p);
            }
            if (prog->category() == 7) {
                catBanks.push_back(b);
                catPrograms.push_back(p);
            }
        }
    ASSERT_FALSE(arpBanks.empty());
    ASSERT_FALSE(catBanks.empty());
    AnsweringPresenter menu;
    // The category menu is answered with 7, the category collected above.
    menu.answer = 7;
    const struct {
        const std::map<int, PictureButton*>& row;
        ProgramGrid* list;
        int index;
        const char* caption;
        const std::vector<int>& banks;
        const std::vector<int>& programs;
    } cases[] = {
        {morpher->selectorsB(), morpher->listB(), 10, "Arps", arpBanks, arpPrograms},
        {morpher->selectorsA(), morpher->listA(), 11, "By Category", catBanks, catPrograms},
    };
    for (const auto& c : cases) {
        // Button 10 of the B row is "Arps" and button 11 of the A row is "By Category"; each click
        // fills only its own list and selects nothing.
        EXPECT_EQ(c.row.at(c.index)->caption(), c.caption);
        c.row.at(c.index)->click();
        EXPECT_EQ(c.list->model().rowBanks(), c.banks) << c.caption;
        EXPECT_EQ(c.list->model().rowPrograms(), c.programs) << c.caption;
        EXPECT_EQ(c.list->selectedRow(), -1);
    }
    EXPECT_EQ(menu.shown, 1) << "the category menu pops up once";
    EXPECT_EQ(settleDumps(), 0);
}

// A morphed program is named, on the instrument and in the editor, by A's name below 50 % and
// by B's from 50 % on, never by a blend of the two.
TEST_F(MorpherPaneTest, TheInstrumentHearsAsOrBsNameWhole)
{
    morpher->prepare();
    // Names come from the stored programs at bank 4 slots 50 and 93, the pair prepare() picks.
    const QByteArray nameA = stored(4, 50).mid(Program::NameFirstByte, Program::NameLength);
    const QByteArray nameB = stored(4, 93).mid(Program::NameFirstByte, Program::NameLength);
    const struct {
        int to;
        const QByteArray& name;
    } moves[] = {{41, nameA}, {49, nameA}, {50, nameB}, {73, nameB}, {100, nameB}, {1, nameA}};
    for (const auto& m : moves) {
        morpher->stepScroller()->setPosition(m.to);
        settleDumps();
        EXPECT_EQ(sim.editBuffer.mid(Program::NameFirstByte, Program::NameLength), m.name) << "at " << m.to;
        EXPECT_EQ(testCore().editSession.buffer().nameBytes(), m.name) << "at " << m.to;
    }
}

TEST_F(MorpherPaneTest, UnusableSlotMorphsAndSendsNothing)
{
    // Collects the one notice the failed morph is expected to post.
    CoreNotice told;
    morpher->prepare();
    settleDumps();
    // Slot 2 of bank 4 becomes an empty program, so choosing it as A cannot be morphed.
    testCore().editSession.bankImage().setSlot(4, 2, std::make_shared<Program>());
    const QByteArray before = sim.editBuffer;
    click(morpher->listA(), 2);
    EXPECT_EQ(settleDumps(), 0);
    EXPECT_EQ(sim.editBuffer, before);
    EXPECT_EQ(told.notices.size(), 1);
    // The pane still reports the step last sent.
    EXPECT_EQ(morpher->sentStep(), 41);
    // The labels and the graph stay with the pair whose morph is the one still heard.
    EXPECT_EQ(morpher->stepLabel()->text(), "F1 P 51  PROG 450");
    EXPECT_EQ(morpher->toLabel()->text(), "F1 P 94  PROG 493");
    const BreedingTable& table = morpher->filters()->table();
    int row = 0;
    // stepByte reads the current row's byte at a step; the loop advances to a row whose steps 41
    // and 60 differ and whose parameter the graph does not halve, so its mark can be compared with
    // the raw byte.
    const auto stepByte = [&](int s) { return generator().morphSteps()[std::size_t(s)]->byteAt(int(table.rowByte(row))); };
    while (row < table.lastRow() && (stepByte(41) == stepByte(60) || entry(table.rowByte(row)).description().maxValue >= 128))
        ++row;
    ASSERT_NE(stepByte(41), stepByte(60)) << "a row whose step 60 differs from step 41";
    morpher->stepScroller()->setPosition(60);
    EXPECT_EQ(settleDumps(), 1);
    // After the move the graph mark for that row equals the step-60 byte.
    EXPECT_EQ(table.marks()[std::size_t(row)].step, stepByte(60)) << "the graph follows the step";
}

// Each mark on the graph is the outline of a rectangle one column wide and 4 pixels high, from its
// column's left edge and its value down. With two rows in the morph the columns stand 303.5
// pixels apart: every mark covers 303 pixel columns, and nothing else on the graph has its
// row's colour.
TEST_F(MorpherPaneTest, GraphMarksAreOutlinesOneColumnWideAndFourPixelsHigh)
{
    morpher->prepare();
    settleDumps();
    BreedingTable& table = morpher->filters()->table();
    // A row's colour is the group colour of its byte's parameter.
    const auto colourOf = [&](int row) { return table.groupColours()[std::size_t(entry(table.rowByte(row)).description().groupCode)]; };
    const QColor black(0, 0, 0);
    int first = 0;
    // Skips rows drawn in black, then looks for a second row of another, non-black colour, so each
    // mark's pixels can be picked out by colour alone.
    while (first < table.lastRow() && colourOf(first) == black)
        ++first;
    int second = first + 1;
    while (second < table.lastRow() && (colourOf(second) == colourOf(first) || colourOf(second) == black))
        ++second;
    ASSERT_NE(colourOf(second), colourOf(first));
    // Leaves only the two chosen rows in the morph, which gives two columns.
    excludeAllRows(table);
    table.setRowExcluded(first, false);
    table.setRowExcluded(second, false);
    // Moving to step 60 recomputes the morph and redraws the graph with just those two rows.
    morpher->stepScroller()->setPosition(60);
    settleDumps();
    ASSERT_EQ(table.marks().size(), 2u);
    // 607 / 2 is 303.5, truncated to the 303 used as the column step below.
    ASSERT_EQ(int(table.columnSpacing()), 303);
    QWidget* graph = morpher->graph();
    ASSERT_EQ(graph->size(), QSize(607, 130));
    // Waits until the screen shows the redrawn graph before its pixels are read.
    ASSERT_TRUE(screenCaughtUp(graph));
    const QImage shown = screenPixels(graph);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const BreedingTable::Mark& mark = table.marks()[std::size_t(i)];
        const QColor colour = table.groupColours()[std::size_t(mark.group)];
        // Column i spans x from 303 * i to 303 * i + 302.
        const int left = 303 * i, right = left + 302;
        // A pixel is on the outline when it lies on the border of any of the mark's three
        // rectangles, topped at from, to and step: the rows top and top + 3, or the columns left
        // and right, between those bounds.
        const auto onOutline = [&](int x, int y) {
            for (const int top : {mark.from, mark.to, mark.step})
                if (x >= left && x <= right && y >= top && y <= top + 3
                    && (x == left || x == right || y == top || y == top + 3))
                    return true;
            return false;
        };
        // Each pixel must have the row's colour exactly when it lies on an outline; wrong counts
        // every mismatch and firstWrong describes only the first.
        int wrong = 0;
        QString firstWrong;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixelColor(x, y) == colour) != onOutline(x, y) && wrong++ == 0)
                    firstWrong = QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(shown.pixelColor(x, y).name());
        EXPECT_EQ(wrong, 0) << "marks at " << mark.from << ", " << mark.to << ", " << mark.step << "; first pixel "
                            << qPrintable(firstWrong);
    }
}

TEST_F(MorpherPaneTest, ResizingFitsTheListsAndTheFiltersPanel)
{
    const struct {
        int height, panel, lists, filters;
    } cases[] = {
        {9, 632, 222, 620},   // too small: nothing changes
        {260, 260, 222, 620}, // lists would be 4 high: only the panel's height
        {600, 600, 344, 600},
    };
    for (const auto& c : cases) {
        morpher->fitHeight(c.height);
        EXPECT_EQ(morpher->height(), c.panel) << c.height;
        EXPECT_EQ(morpher->listA()->height(), c.lists) << c.height;
        EXPECT_EQ(morpher->listB()->height(), c.lists) << c.height;
        EXPECT_EQ(morpher->filters()->height(), c.filters) << c.height;
    }
}

TEST_F(MorpherPaneTest, BackgroundIsRebuiltOnlyAfterASizeChange)
{
    morpher->grab();
    const int builds = morpher->backgroundBuilds();
    morpher->grab();
    EXPECT_EQ(morpher->backgroundBuilds(), builds);
    morpher->fitHeight(500);
    morpher->grab();
    EXPECT_EQ(morpher->backgroundBuilds(), builds + 1);
}

// A key typed in the morpher pane reaches the computer-keyboard piano once, through the editor
// window the pane lies in: a "p" steps the octave once, not twice.
TEST_F(MorpherPaneTest, TypedKeysPlayThePianoOnceThroughTheEditorWindow)
{
    EditorPanes panes;
    AppShell::addGeneratorPanes(panes, testCore());
    EditorWindow* w = AppShell::editorWindow(testCore(), panes);
    w->cancelSplash();
    DisplayModes::switchDisplayMode(*w, DisplayModes::MorpherMode);
    auto* pane = qobject_cast<MorpherPane*>(w->morpherPane());
    ASSERT_NE(pane, nullptr);
    QStringList played;
    // Each computer-key press is recorded instead of played; the handler is removed at the end.
    testCore().commands.playComputerKey.setHandler([&played](const QString& key) { played << key; });
    // The key goes once to the pane and once to its list A, and each time the handler must see
    // exactly one "p", so the key is not handled twice on its way to the window.
    for (QWidget* typedOn : {static_cast<QWidget*>(pane), static_cast<QWidget*>(pane->listA())}) {
        played.clear();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QApplication::sendEvent(typedOn, &key);
        EXPECT_EQ(played, QStringList({"p"})) << typedOn->metaObject()->className();
    }
    testCore().commands.playComputerKey.setHandler(nullptr);
}

// The editor window's morpher mode shows the panel: its first showing sends step 41 once, later
// showings send nothing, and leaving the mode writes the pane's settings file.
TEST_F(MorpherPaneTest, EditorWindowShowsThePanelAsItsMorpherPane)
{
    // Deletes the morpher's settings file first, so a file read back later can only be the one
    // written on leaving the mode.
    QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                      .filePath(QStringLiteral("Tavrin/soundMorph.prfn")));
    EditorPanes panes;
    AppShell::addGeneratorPanes(panes, testCore());
    EditorWindow* w = AppShell::editorWindow(testCore(), panes);
    w->cancelSplash();
    auto* pane = qobject_cast<MorpherPane*>(w->morpherPane());
    ASSERT_NE(pane, nullptr);
    // Discards whatever creating the window sent, so the next count covers only the mode switch.
    settleDumps();

    DisplayModes::switchDisplayMode(*w, DisplayModes::MorpherMode);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(sim.editBuffer, step(41));
    EXPECT_EQ(w->header()->deviceDisplay()->nameLine().trimmed(), QStringLiteral("PROG 450")) << "the device display names program A";
    EXPECT_TRUE(pane->prefLoaded());
    // The pane sits directly below the window's header.
    EXPECT_EQ(pane->y(), w->header()->height());

    // Excludes row 3 only in memory; a freshly loaded table after leaving the mode must show it
    // excluded.
    pane->filters()->table().setRowExcluded(3, true);
    DisplayModes::switchDisplayMode(*w, DisplayModes::BankMode);
    EXPECT_FALSE(pane->isVisible());
    BreedingTable reread;
    ASSERT_TRUE(reread.loadSettings(BreedingTable::MorpherChannel)) << "written when the pane was left";
    EXPECT_FALSE(reread.included(3));

    DisplayModes::switchDisplayMode(*w, DisplayModes::MorpherMode);
    EXPECT_EQ(settleDumps(), 0) << "a later showing sends nothing";
    // The slider kept step 41 while the pane was hidden.
    EXPECT_EQ(pane->stepScroller()->value(), 41);
    // When the environment variable is set, a screenshot of the window is saved into the directory
    // it names.
    if (qEnvironmentVariableIsSet("VIR2_GRAB"))
        w->grab().save(qEnvironmentVariable("VIR2_GRAB") + "/morpher.png");
}

} // namespace
