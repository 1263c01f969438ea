/*
 * Tests the morpher panel MorpherCont against a simulated instrument over the in-memory MIDI
 * backend. After OpenMe it shows programs A and B from bank F1, computes the morph and sends the
 * slider's step as one edit-buffer dump. From then on it sends one dump per new step, per chosen
 * program and per filter change, and none for list filling or for moves that clamp to the step
 * already sent. Other cases cover the selector buttons, whole-name switching, an unusable slot,
 * resizing, background caching, typed keys and the editor window's morpher mode.
 */
#include "GeneratorUiFixture.h"
#include "sim/CoreRoad.h"
#include "Settle.h"

#include "app/App.h"
#include "app/ui/AppShell.h"
#include "commands/CommandTargets.h"
#include "banks/Bank_Module.h"
#include "controls/LedCheckClass.h"
#include "controls/LscrollClass.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"
#include "editor/EditX.h"
#include "editor/EditorPanes.h"
#include "editor/P2_FunctionsModule.h"
#include "editor/OLEDClass.h"
#include "editor/TopFrame.h"
#include "generator/ui/GenFilters_cont.h"
#include "generator/ui/MorpherCont.h"
#include "generator/ui/PadControl.h"
#include "midi/Declarations.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Declaration_Module.h"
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
class MorpherContTest : public GeneratorUiTest {
protected:
    // The simulated instrument is connected before the panel exists, and recorded MIDI is cleared
    // after show, so each test starts with nothing sent.
    MorpherContTest() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                // recordWithin(b * 99 + p) gives each of the 792 slots its own record; the name
                // becomes "PROG " plus b * 100 + p padded to 20 characters, so bank 4 slot 50
                // reads "PROG 450".
                QByteArray r = recordWithin(b * 99 + p);
                r.replace(P2_program::NameFirstByte, P2_program::NameLength,
                          QByteArray("PROG ").append(QByteArray::number(b * 100 + p)).leftJustified(20, ' '));
                testCore().editSession.bankImage().setSlot(b, p, program(r));
            }
        morpher = new MorpherCont(paneContext());
        morpher->show();
        midi.clear();
    }
    ~MorpherContTest() override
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
    static QByteArray step(int n) { return generator().Morphers[std::size_t(n)]->Data(); }
    static QByteArray stored(int bank, int p) { return testCore().editSession.bankImage().slot(bank, p)->Data(); }
    // Step 100 holds program B in every parameter of the morph (the rest keeps A's bytes).
    bool endsAt(int bank, int p) const
    {
        const GeneratParClass& gen = *morpher->GFT->GEN_OBJ;
        // Rows run 0..GenPar_Count inclusive, each mapped to its byte through GenPar_Inx.
        for (qint64 r = 0; r <= gen.GenPar_Count; ++r) {
            const int n = int(gen.GenPar_Inx[std::size_t(r)]);
            if (generator().Morphers[100]->Byte(n) != testCore().editSession.bankImage().slot(bank, p)->Byte(n))
                return false;
        }
        return true;
    }
    // Rows are 22 pixels high, so y = row * 22 + 5 lands inside the given row; x 20 lies inside
    // the list.
    void click(QrvGridCont* list, int row) { list->Event_MouseDown(20, row * 22 + 5, false, false); }

    SimulatedInstrument sim;
    MorpherCont* morpher = nullptr;
    qint64 ticks = 0;
};

TEST_F(MorpherContTest, FirstShowingSendsTheStepItShows)
{
    morpher->OpenMe();
    EXPECT_TRUE(morpher->Loaded);
    // With nothing chosen yet, OpenMe lists bank 4 (caption F1), selects row 50 as A and row 93 as
    // B, and starts the slider at 41.
    EXPECT_EQ(morpher->PrGA->model().BN[0], 4);
    EXPECT_EQ(morpher->PrGA->Row(), 50);
    EXPECT_EQ(morpher->PrGB->Row(), 93);
    // Labels count programs from 1, so row 50 reads "P 51", followed by the fixture's name.
    EXPECT_EQ(morpher->mLabelT->text(), "F1 P 51  PROG 450");
    EXPECT_EQ(morpher->mLabelM->text(), " to -> ");
    EXPECT_EQ(morpher->mLabelB->text(), "F1 P 94  PROG 493");
    EXPECT_EQ(morpher->SCR->GetCaption(), "41 %");
    EXPECT_EQ(morpher->SlidTag, 41);
    EXPECT_EQ(morpher->PadC->Presets->Caption, "Osc 3-4 Shaping");
    EXPECT_EQ(settleDumps(), 1) << "exactly one dump at the first showing";
    EXPECT_EQ(sim.editBuffer, step(41)) << "screen and instrument agree";
    EXPECT_EQ(testCore().editSession.buffer().Data(), step(41));
    // Step 0 equals the stored A, because every fixture byte is already within its range.
    EXPECT_EQ(step(0), stored(4, 50));
    EXPECT_TRUE(endsAt(4, 93));
    // The graph was drawn for the step shown: its step marks are the step's bytes.
    const GeneratParClass& gen = *morpher->GFT->GEN_OBJ;
    ASSERT_EQ(gen.mh_Par_End, gen.GenPar_Count);
    const qint64 n = gen.GenPar_Inx[0];
    // The graph halves parameters whose Max is 128 or more, so the first mark equals the step-41
    // byte divided by 2 for those and the byte itself otherwise.
    EXPECT_EQ(gen.mh_Par_RA[0], generator().Morphers[41]->Byte(int(n)) / (entry(n).description().Max >= 128 ? 2 : 1));
}

TEST_F(MorpherContTest, EachNewStepIsSentOnceAndBecomesTheInstrumentsEditBuffer)
{
    morpher->OpenMe();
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
        morpher->SCR->SetPosition(m.to);
        EXPECT_EQ(settleDumps(), m.dumps) << "to " << m.to;
        EXPECT_EQ(sim.editBuffer, step(m.heard)) << "to " << m.to;
        EXPECT_EQ(morpher->SCR->GetCaption(), QString::number(m.heard) + " %");
    }
}

TEST_F(MorpherContTest, ChoosingProgramsFollowsTheResetSwitches)
{
    morpher->OpenMe();
    settleDumps();
    morpher->BUT_A[2]->Clicked(); // "U - 2": bank U3
    EXPECT_EQ(morpher->BUT_A[2]->Caption, "U - 2");
    EXPECT_EQ(morpher->PrGA->model().BN[0], 2);
    // Filling list A from another bank clears its selection, so there is no program A until a
    // click.
    EXPECT_EQ(morpher->PrGA->Row(), -1);
    EXPECT_EQ(settleDumps(), 0) << "filling a list sends nothing";
    // With no program A, a filter change is expected to send nothing.
    emit morpher->GFT->Changed();
    EXPECT_EQ(settleDumps(), 0) << "no morph without a program A";

    click(morpher->PrGA, 3); // lit switch: the morph restarts at the new A
    EXPECT_EQ(settleDumps(), 1);
    // With the reset switch lit the morph restarts at step 0, so the instrument hears the stored
    // program itself.
    EXPECT_EQ(sim.editBuffer, stored(2, 3));
    EXPECT_EQ(morpher->mLabelT->text(), "U3 P 04  PROG 203");
    click(morpher->PrGA, 3); // the same program again sends again
    EXPECT_EQ(settleDumps(), 1);
    click(morpher->PrGB, 5); // list B still shows F1: the new B at 100 %
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(sim.editBuffer, step(100));
    // B is bank 4 slot 5, because list B still lists F1.
    EXPECT_TRUE(endsAt(4, 5));

    // Both reset switches off: choosing a program keeps the slider where it is.
    morpher->ResetMBut->Value = false;
    morpher->ResetDBut->Value = false;
    morpher->SCR->SetPosition(30);
    settleDumps();
    click(morpher->PrGB, 7); // dark switch: step 30 of the new morph
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(morpher->SCR->Value, 30);
    EXPECT_EQ(sim.editBuffer, step(30));

    // A filter change recomputes and re-sends the current step, unchanged as it is.
    emit morpher->GFT->Changed();
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(sim.editBuffer, step(30));
}

TEST_F(MorpherContTest, ArpsAndCategoryButtonsFillTheirList)
{
    // Expected contents are collected in bank-then-slot order, the order the lists are compared
    // in.
    std::vector<int> arpBanks, arpPrograms, catBanks, catPrograms;
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 99; ++p) {
            const P2_programPtr prog = testCore().editSession.bankImage().slot(b, p);
            if (prog->Arp_ON()) {
                arpBanks.push_back(b);
                arpPrograms.push_back(p);
            }
            if (prog->Cat() == 7) {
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
        std::map<int, QrvBut*>& row;
        QrvGridCont* list;
        int index;
        const char* caption;
        const std::vector<int>& banks;
        const std::vector<int>& programs;
    } cases[] = {
        {morpher->BUT_B, morpher->PrGB, 10, "Arps", arpBanks, arpPrograms},
        {morpher->BUT_A, morpher->PrGA, 11, "By Category", catBanks, catPrograms},
    };
    for (const auto& c : cases) {
        // Button 10 of row B is "Arps" and button 11 of row A is "By Category"; clicking each
        // fills only its own list and selects nothing.
        EXPECT_EQ(c.row[c.index]->Caption, c.caption);
        c.row[c.index]->Clicked();
        EXPECT_EQ(c.list->model().BN, c.banks) << c.caption;
        EXPECT_EQ(c.list->model().PR, c.programs) << c.caption;
        EXPECT_EQ(c.list->Row(), -1);
    }
    EXPECT_EQ(menu.shown, 1) << "the category menu pops up once";
    EXPECT_EQ(settleDumps(), 0);
}

// A morphed program is named, on the instrument and in the editor, by A's name below 50 % and
// by B's from 50 % on, never by a blend of the two.
TEST_F(MorpherContTest, TheInstrumentHearsAsOrBsNameWhole)
{
    morpher->OpenMe();
    // Names come from the stored programs at bank 4 slots 50 and 93, the pair OpenMe picks.
    const QByteArray nameA = stored(4, 50).mid(P2_program::NameFirstByte, P2_program::NameLength);
    const QByteArray nameB = stored(4, 93).mid(P2_program::NameFirstByte, P2_program::NameLength);
    const struct {
        int to;
        const QByteArray& name;
    } moves[] = {{41, nameA}, {49, nameA}, {50, nameB}, {73, nameB}, {100, nameB}, {1, nameA}};
    for (const auto& m : moves) {
        morpher->SCR->SetPosition(m.to);
        settleDumps();
        EXPECT_EQ(sim.editBuffer.mid(P2_program::NameFirstByte, P2_program::NameLength), m.name) << "at " << m.to;
        EXPECT_EQ(testCore().editSession.buffer().Name(), m.name) << "at " << m.to;
    }
}

TEST_F(MorpherContTest, UnusableSlotMorphsAndSendsNothing)
{
    // Collects the one notice the failed morph is expected to post.
    RecordingNotice notice;
    morpher->OpenMe();
    settleDumps();
    // Slot 2 of bank 4 becomes an empty program, so choosing it as A cannot be morphed.
    testCore().editSession.bankImage().setSlot(4, 2, std::make_shared<P2_program>());
    const QByteArray before = sim.editBuffer;
    click(morpher->PrGA, 2);
    EXPECT_EQ(settleDumps(), 0);
    EXPECT_EQ(sim.editBuffer, before);
    EXPECT_EQ(notice.notices.size(), 1);
    // The slider still reports the step last sent.
    EXPECT_EQ(morpher->SlidTag, 41);
    // The labels and the graph stay with the pair whose morph is the one still heard.
    EXPECT_EQ(morpher->mLabelT->text(), "F1 P 51  PROG 450");
    EXPECT_EQ(morpher->mLabelB->text(), "F1 P 94  PROG 493");
    const GeneratParClass& gen = *morpher->GFT->GEN_OBJ;
    qint64 row = 0;
    // stepByte reads the current row's byte at a step; the loop advances to a row whose steps 41
    // and 60 differ and whose parameter the graph does not halve, so its mark can be compared with
    // the raw byte.
    const auto stepByte = [&](int s) { return generator().Morphers[std::size_t(s)]->Byte(int(gen.GenPar_Inx[row])); };
    while (row < gen.GenPar_Count && (stepByte(41) == stepByte(60) || entry(gen.GenPar_Inx[row]).description().Max >= 128))
        ++row;
    ASSERT_NE(stepByte(41), stepByte(60)) << "a row whose step 60 differs from step 41";
    morpher->SCR->SetPosition(60);
    EXPECT_EQ(settleDumps(), 1);
    // After the move the graph mark for that row equals the step-60 byte.
    EXPECT_EQ(gen.mh_Par_RA[std::size_t(row)], stepByte(60)) << "the graph follows the step";
}

TEST_F(MorpherContTest, ResizingFitsTheListsAndTheFiltersPanel)
{
    // The cases run in order on one panel: 632, 222 and 620 are the starting sizes, which the
    // first case leaves alone and the second changes only in the panel's height.
    const struct {
        int height, panel, lists, filters;
    } cases[] = {
        {9, 632, 222, 620},   // too small: nothing changes
        {260, 260, 222, 620}, // lists would be 4 high: only the panel's height
        {600, 600, 344, 600},
    };
    for (const auto& c : cases) {
        morpher->ResizeMe(c.height);
        EXPECT_EQ(morpher->height(), c.panel) << c.height;
        EXPECT_EQ(morpher->PrGA->height(), c.lists) << c.height;
        EXPECT_EQ(morpher->PrGB->height(), c.lists) << c.height;
        EXPECT_EQ(morpher->GFT->height(), c.filters) << c.height;
    }
}

TEST_F(MorpherContTest, BackgroundIsRebuiltOnlyAfterASizeChange)
{
    // The first grab builds the background; a second grab at the same size must reuse it, and only
    // a resize forces one more build.
    morpher->grab();
    const int builds = morpher->backgroundBuilds();
    morpher->grab();
    EXPECT_EQ(morpher->backgroundBuilds(), builds);
    morpher->ResizeMe(500);
    morpher->grab();
    EXPECT_EQ(morpher->backgroundBuilds(), builds + 1);
}

TEST_F(MorpherContTest, TypedKeysPlayThePianoAndAreNotConsumed)
{
    QStringList played;
    // Note-on commands are captured instead of played; the handler is removed at the end.
    testCore().commands.setHandler(CommandTargets::Target::PlayNoteON, [&played](CommandTargets::Call& c) { played << c.text; });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(morpher, &key);
    EXPECT_EQ(played, QStringList({"z"}));
    // The key is left unaccepted, so the panel's parents can still handle it.
    EXPECT_FALSE(key.isAccepted());
    testCore().commands.setHandler(CommandTargets::Target::PlayNoteON, nullptr);
}

// The editor window's morpher mode shows the panel: its first showing sends step 41 once, later
// showings send nothing, and leaving the mode writes the pane's settings file.
TEST_F(MorpherContTest, EditorWindowShowsThePanelAsItsMorpherPane)
{
    // Deletes the morpher's settings file first, so a file read back later can only be the one
    // written on leaving the mode.
    QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                      .filePath(QStringLiteral("Tavrin/soundMorph.prfn")));
    EditorPanes panes;
    AppShell::addGeneratorPanes(panes, testCore());
    EditX* w = AppShell::editorWindow(testCore(), panes);
    w->TimerIntr->stop();
    auto* pane = qobject_cast<MorpherCont*>(w->Morpher());
    ASSERT_NE(pane, nullptr);
    // Discards whatever creating the window sent, so the next count covers only the mode switch.
    settleDumps();

    P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::MorpherMode);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(settleDumps(), 1);
    EXPECT_EQ(sim.editBuffer, step(41));
    EXPECT_EQ(w->DSPL->OLED->CurSndT.trimmed(), QStringLiteral("PROG 450")) << "the device display names program A";
    EXPECT_TRUE(pane->prefLoaded());
    EXPECT_EQ(pane->y(), w->DSPL->height());

    // Excludes row 3 only in memory; a freshly loaded table after leaving the mode must show it
    // excluded.
    pane->GFT->GEN_OBJ->set_ParFilter(3, true);
    P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::BankMode);
    EXPECT_FALSE(pane->isVisible());
    GeneratParClass reread;
    ASSERT_TRUE(reread.File_Load_Instance(GeneratParClass::MorpherChannel)) << "written when the pane was left";
    EXPECT_FALSE(reread.included(3));

    P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::MorpherMode);
    EXPECT_EQ(settleDumps(), 0) << "a later showing sends nothing";
    // The slider kept step 41 while the pane was hidden.
    EXPECT_EQ(pane->SCR->Value, 41);
    // When the environment variable is set, a screenshot of the window is saved into the directory
    // it names.
    if (qEnvironmentVariableIsSet("VIR2_GRAB"))
        w->grab().save(qEnvironmentVariable("VIR2_GRAB") + "/morpher.png");
    EditX::destroyInstance();
}

} // namespace
