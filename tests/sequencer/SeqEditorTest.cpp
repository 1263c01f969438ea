// The sequencer editor in the main window's edit strip: its tracks, labels, scroll bar and
// toolbar, the routing of changed bytes in both layouts, and editing against the simulated
// instrument.
#include "FreshCore.h"
#include "sim/CoreRoad.h"
#include "Settle.h"
#include "ui/ScreenPixels.h"
#include "../editor/panels/StripFixture.h"
#include "commands/CommandTargets.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/PictureScrollBar.h"
#include "midi/MidiPorts.h"
#include "midi/ProgramDumps.h"
#include "midi/InstrumentSysex.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sequencer/ui/SequencerEditor.h"
#include "sequencer/ui/SequencerTrackLabel.h"
#include "sequencer/ui/SequencerToolbar.h"
#include "sequencer/ui/SequencerTrackCanvas.h"
#include "sim/SimulatedInstrument.h"

namespace {

constexpr int SequencerPage = 6;

class SeqEditor : public StripTest {
protected:
    SeqEditor() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    }
    ~SeqEditor() override
    {
        testCore().editSession.clipboards().sequencer = nullptr;
    }

    // The strip on the sequencer page, every track with a destination unless told otherwise.
    SequencerEditor* openSequencer(bool destinations = true)
    {
        strip = openStrip(1400);
        for (int t = 1; t <= 15; ++t)
            receive(398 + t, destinations ? t : 0);
        strip->showPage(SequencerPage);
        clearSent();
        auto* seq = dynamic_cast<SequencerEditor*>(strip->sequencerEditor());
        EXPECT_NE(seq, nullptr);
        toolbar = dynamic_cast<SequencerToolbar*>(strip->sequencerToolbar());
        EXPECT_NE(toolbar, nullptr);
        return seq;
    }

    void settle()
    {
        if (!settleLink(midi, sim))
            FAIL() << "the link never went quiet";
    }

    // The user's own change of a settings byte, as its control on the settings panel sends it.
    static void userSets(int offset, int value)
    {
        testCore().editSession.set(offset, value, Origin::User);
    }

    static QPoint stepAt(int step, int y) { return {29 * step + 14, y}; }
    // Whether a label draws its "Tie" button there, rather than bare ground.
    static bool tieButtonDrawn(SequencerTrackLabel* label)
    {
        const QImage shown = freshPixels(label);
        for (int y = 1; y <= 15; ++y)
            for (int x = 388; x < 448; ++x)
                if (shown.pixelColor(x, y) != QColor(0x0f, 0x0f, 0x0f))
                    return true;
        return false;
    }
    // The pointer rests over `at` of a control (which may lie below the strip's visible part)
    // and the wheel turns by whole notches, up (+) or down (-).
    static void wheelOver(QWidget* w, QPoint at, int notches)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QWheelEvent turn(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &turn);
    }

    ParameterStrip* strip = nullptr;
    SequencerToolbar* toolbar = nullptr;
    SimulatedInstrument sim;
};

} // namespace

TEST_F(SeqEditor, BuiltWithItsTracksAndArrangedForSixteenSteps)
{
    SequencerEditor* seq = openSequencer();
    for (int t = 0; t < 16; ++t) {
        ASSERT_NE(seq->trackCanvas(t), nullptr);
        EXPECT_EQ(seq->trackCanvas(t)->trackIndex(), t);
        EXPECT_EQ(seq->trackLabel(t)->trackIndex(), t);
        EXPECT_EQ(seq->trackCanvas(t)->drawMode(), t == 0 ? SeqTrack::DrawMode::Note : SeqTrack::DrawMode::Value);
        EXPECT_TRUE(seq->trackLabel(t)->buttonLit(t == 0 ? 0 : 1)) << "Note or Value lit";
        EXPECT_EQ(seq->trackLabel(t)->y(), 220 * t);
        EXPECT_EQ(seq->trackCanvas(t)->y(), 220 * t + 30);
        EXPECT_EQ(seq->trackCanvas(t)->width(), 474);
        EXPECT_TRUE(seq->trackCanvas(t)->shown());
    }
    EXPECT_EQ(seq->trackCanvas(16), nullptr);
    EXPECT_EQ(seq->trackCanvas(-1), nullptr);
    EXPECT_EQ(seq->trackLabel(16), nullptr);
    EXPECT_EQ(seq->scrollBar()->maximum(), 14);
    EXPECT_EQ(seq->scrollBar()->x(), 490);
    EXPECT_EQ(seq->shownLastStep(), 15);
    savePicture(window(), QStringLiteral("sequencer_page"));
}

TEST_F(SeqEditor, DestinationsAndScrollingPlaceTheTracks)
{
    SequencerEditor* seq = openSequencer();
    receive(400, 0); // track 2 loses its destination: its label stays, its canvas goes
    EXPECT_FALSE(seq->trackCanvas(2)->shown());
    EXPECT_TRUE(seq->trackLabel(2)->shown());
    EXPECT_FALSE(tieButtonDrawn(seq->trackLabel(2))) << "no destination: no buttons";
    EXPECT_TRUE(tieButtonDrawn(seq->trackLabel(3)));
    for (int t = 3; t < 16; ++t)
        EXPECT_EQ(seq->trackLabel(t)->y(), 220 * t - 179) << t;
    receive(400, 5);
    EXPECT_TRUE(seq->trackCanvas(2)->shown());
    EXPECT_TRUE(tieButtonDrawn(seq->trackLabel(2)));
    EXPECT_EQ(seq->trackLabel(3)->y(), 660);

    seq->scrollBar()->setPosition(3); // tracks 1-3 scrolled out of view
    for (int t = 1; t <= 3; ++t)
        EXPECT_FALSE(seq->trackCanvas(t)->shown() || seq->trackLabel(t)->shown()) << t;
    EXPECT_EQ(seq->trackLabel(4)->y(), 220);
    seq->scrollBar()->setPosition(20);
    EXPECT_EQ(seq->scrollBar()->value(), 14);
    EXPECT_TRUE(seq->trackCanvas(15)->shown());
    EXPECT_EQ(seq->trackLabel(15)->y(), 220);
    EXPECT_TRUE(seq->trackCanvas(0)->shown());
}

// The editor is built when the sequencer page is first shown: what the edit buffer received
// before then (layout, steps, destinations) shows in it as it would in an editor built at start.
TEST_F(SeqEditor, WhatArrivedBeforeTheEditorWasBuiltShowsInIt)
{
    strip = openStrip(1400);
    for (int t = 1; t <= 15; ++t)
        receive(398 + t, t == 3 ? 0 : t);
    receive(414, 1); // 32 steps
    for (int s = 0; s < 16; ++s)
        receive(640 + s, 40 + s); // in 32 steps, notes 17-32
    receive(896 + 4, 130);        // velocity of step 21, tied
    strip->showPage(SequencerPage);
    auto* seq = dynamic_cast<SequencerEditor*>(strip->sequencerEditor());
    ASSERT_NE(seq, nullptr);
    EXPECT_FALSE(seq->isHidden());
    EXPECT_EQ(seq->shownLastStep(), 31);
    EXPECT_EQ(seq->trackCanvas(0)->width(), 938);
    for (int s = 16; s < 32; ++s)
        EXPECT_EQ(seq->trackCanvas(0)->notes()[s], 40 + s - 16) << s;
    EXPECT_EQ(seq->trackCanvas(0)->velocities()[20], 2);
    EXPECT_EQ(seq->trackCanvas(0)->ties()[20], 1);
    EXPECT_TRUE(seq->trackCanvas(2)->shown());
    EXPECT_FALSE(seq->trackCanvas(3)->shown()) << "no destination";
    EXPECT_TRUE(seq->trackLabel(3)->shown());
}

// Switching the layout reads every shown track again, so steps 17-32 show what the instrument
// holds and a later edit never sends back what a track held in the other layout.
TEST_F(SeqEditor, LayoutSwitchReloadsTheTracks)
{
    SequencerEditor* seq = openSequencer();
    for (int s = 0; s < 16; ++s)
        receive(640 + s, 40 + s); // track 9's values; in 32 steps, notes 17-32
    receive(486, 0x05);           // rests 1-8 of track 9; in 32 steps, rests 17-24 of track 1
    receive(896 + 4, 130);        // velocity of step 21, tied
    EXPECT_EQ(seq->trackCanvas(8)->values()[3], 43);

    userSets(414, 1);
    EXPECT_EQ(seq->shownLastStep(), 31);
    EXPECT_EQ(seq->trackCanvas(0)->width(), 938);
    EXPECT_EQ(seq->scrollBar()->x(), 954);
    for (int t = 8; t < 16; ++t)
        EXPECT_FALSE(seq->trackCanvas(t)->shown() || seq->trackLabel(t)->shown()) << t;
    for (int s = 16; s < 32; ++s)
        EXPECT_EQ(seq->trackCanvas(0)->notes()[s], 40 + s - 16) << s;
    EXPECT_EQ(seq->trackCanvas(0)->velocities()[20], 2);
    EXPECT_EQ(seq->trackCanvas(0)->ties()[20], 1);
    EXPECT_EQ(seq->trackCanvas(0)->rests()[16], 1);

    // A rest click on step 20 of the note track sends the whole byte as the instrument holds it.
    clearSent();
    click(seq->trackCanvas(0), stepAt(19, 160));
    EXPECT_EQ(edit().byteAt(486), 0x05 | 0x08);
    EXPECT_EQ(sent(), nrpn(412, 0x0d));

    userSets(414, 2); // still 32 steps: nothing moves
    EXPECT_EQ(seq->shownLastStep(), 31);
    userSets(414, 0);
    EXPECT_EQ(seq->trackCanvas(8)->values()[3], 43);
    EXPECT_EQ(seq->trackCanvas(8)->rests()[3], 1);
    EXPECT_EQ(seq->trackCanvas(0)->width(), 474);
}

TEST_F(SeqEditor, ChangedBytesReachTheTrackThatShowsThem)
{
    SequencerEditor* seq = openSequencer();
    struct Case {
        bool thirtyTwo;
        int offset, value;
        std::function<int(SequencerEditor*)> shown;
        int expected;
    };
    const Case cases[] = {
        {true, 650, 61, [](SequencerEditor* s) { return s->trackCanvas(0)->notes()[26]; }, 61},
        {false, 650, 61, [](SequencerEditor* s) { return s->trackCanvas(8)->values()[10]; }, 61},
        {true, 900, 140, [](SequencerEditor* s) { return s->trackCanvas(0)->velocities()[20] + 128 * s->trackCanvas(0)->ties()[20]; }, 140},
        {true, 912, 77, [](SequencerEditor* s) { return s->trackCanvas(1)->slews()[16]; }, 77},
        {true, 700, 200, [](SequencerEditor* s) { return s->trackCanvas(3)->values()[28]; }, 200},
        {true, 505, 0x81, [](SequencerEditor* s) { return s->trackCanvas(3)->restByte25to32(); }, 0x81},
        {true, 489, 0x02, [](SequencerEditor* s) { return s->trackCanvas(3)->restByte17to24(); }, 0x02},
        {false, 494, 0x10, [](SequencerEditor* s) { return s->trackCanvas(0)->restByte9to16(); }, 0x10},
        {true, 463, 9, [](SequencerEditor* s) { return s->trackCanvas(1)->resetStep(); }, 9},
        {false, 470, 4, [](SequencerEditor* s) { return s->trackCanvas(8)->resetStep(); }, 4},
        {true, 440, 99, [](SequencerEditor* s) { return s->trackCanvas(0)->slews()[10]; }, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        userSets(414, c.thirtyTwo ? 1 : 0);
        receive(c.offset, c.value);
        EXPECT_EQ(c.shown(seq), c.expected);
    }
    // In 32 steps the reset bytes of tracks 9-16 belong to no shown track.
    userSets(414, 1);
    const int before = seq->trackCanvas(0)->resetStep();
    receive(470, 3);
    EXPECT_EQ(seq->trackCanvas(0)->resetStep(), before);
    clearSent();
    receive(640, 12); // shown, never sent back
    EXPECT_TRUE(sent().isEmpty());
}

// Every change to a step reaches the screen once the event loop has run, wherever it comes from:
// the screen shows what the canvas paints now, and that is a change. Then the dimming: tied
// steps after the reset step show as darker tied steps, not as empty columns.
TEST_F(SeqEditor, EveryStepChangeReachesTheScreenAtOnce)
{
    SequencerEditor* seq = openSequencer();
    SequencerTrackCanvas* notes = seq->trackCanvas(0);
    auto slot = std::make_shared<Program>();
    slot->setRecord(sim.banks[1][7]);
    for (int s = 0; s < 16; ++s)
        slot->setByteAt(512 + s, 30 + 5 * s);
    testCore().editSession.bankImage().setSlot(1, 7, slot);
    sim.banks[1][7] = slot->record();

    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a tie drag", [&] { drag(notes, stepAt(7, 50)); }},
        {"a note from the instrument (NRPN 512)", [&] { sim.turnKnob(512, 90); }},
        {"a tied velocity from the instrument (NRPN 780)", [&] { sim.turnKnob(780, 128 + 40); }},
        {"a program change on the instrument", [&] { sim.selectProgram(1, 7); }},
    };
    click(seq->trackLabel(0), {400, 8}); // tie mode
    press(notes, stepAt(3, 50));   // the tie gesture begins
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notes->update(); // whatever came before is on the screen
        ASSERT_TRUE(screenCaughtUp(notes));
        const QImage before = screenPixels(notes);
        c.change();
        settle();
        EXPECT_TRUE(screenCaughtUp(notes)) << "the change never asked for a repaint";
        EXPECT_FALSE(screenPixels(notes) == before) << "nothing changed on the screen";
    }
    release(notes, stepAt(7, 50));

    for (int s = 0; s < 16; ++s) {
        receive(512 + s, 10);                                 // low notes: ground above the bars
        receive(768 + s, 64 + (s >= 3 && s <= 9 ? 128 : 0)); // steps 4-10 tied
    }
    sim.turnKnob(356, 7);                                     // reset step 7: steps 8 on dimmed
    settle();
    EXPECT_TRUE(screenCaughtUp(notes));
    const QImage shown = screenPixels(notes);
    auto ground = [&](int step) { return shown.pixelColor(29 * step + 19, 43); };
    EXPECT_LT(ground(8).lightness(), ground(5).lightness()) << "a tied step after the reset step is darker";
    EXPECT_NE(ground(8), ground(12)) << "a dimmed tied step still differs from a dimmed untied one";
    savePicture(notes, QStringLiteral("sequencer_ties_past_reset"));
}

// The initial program's bytes of steps 17-32 of the note track hold 127, a note above the drawn
// range. In the 32-step layout those steps still show their ground with the rest and reset rows
// and the group marks, and a switch to the velocities and back leaves none of the velocities'
// captions there: the screen is as it was before the switch.
TEST_F(SeqEditor, StepsBeyondTheDrawnRangeShowTheirGroundAndNoStaleCaption)
{
    SequencerEditor* seq = openSequencer();
    testCore().editSession.replace(InitialProgram::initialProgram(), Origin::Instrument);
    ASSERT_EQ(edit().byteAt(640), 127);
    userSets(414, 1);
    SequencerTrackCanvas* notes = seq->trackCanvas(0);
    ASSERT_EQ(notes->width(), 938);
    ASSERT_TRUE(screenCaughtUp(notes));
    const QImage before = screenPixels(notes);
    savePicture(notes, QStringLiteral("sequencer_32_initial"));
    const QColor black(Qt::black);
    for (int step = 16; step < 32; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(notes->notes()[step], 127);
        const int middle = 29 * step + 5 + 14;
        EXPECT_NE(before.pixelColor(middle, 3 + 40), black) << "the slider's ground";
        EXPECT_NE(before.pixelColor(middle, 3 + 157), black) << "the rest row";
        EXPECT_NE(before.pixelColor(middle, 3 + 172), black) << "the reset row";
        if (step % 4 == 3 && step <= 27) {
            EXPECT_EQ(before.pixelColor(29 * (step + 1), 1), QColor(192, 192, 192)) << "the group mark";
        }
    }

    click(seq->trackLabel(0), {270, 8}); // Velocity
    ASSERT_EQ(notes->drawMode(), SeqTrack::DrawMode::Velocity);
    ASSERT_TRUE(screenCaughtUp(notes));
    click(seq->trackLabel(0), {180, 8}); // Note
    ASSERT_EQ(notes->drawMode(), SeqTrack::DrawMode::Note);
    ASSERT_TRUE(screenCaughtUp(notes));
    EXPECT_TRUE(screenPixels(notes) == before) << "the velocities left their marks";
}

TEST_F(SeqEditor, LabelButtonsSetDrawAndTieModes)
{
    SequencerEditor* seq = openSequencer();
    receive(400, 0);
    SequencerTrackLabel* note = seq->trackLabel(0);
    click(note, {270, 8});
    EXPECT_EQ(seq->trackCanvas(0)->drawMode(), SeqTrack::DrawMode::Velocity);
    EXPECT_TRUE(note->buttonLit(1));
    EXPECT_FALSE(note->buttonLit(0));
    click(note, {400, 8}); // Tie
    EXPECT_TRUE(seq->trackCanvas(0)->tieMode());
    EXPECT_TRUE(note->buttonLit(3) && !note->buttonLit(1));
    click(note, {50, 8}); // the title ends tie mode and keeps the draw mode
    EXPECT_FALSE(seq->trackCanvas(0)->tieMode());
    EXPECT_EQ(seq->trackCanvas(0)->drawMode(), SeqTrack::DrawMode::Velocity);
    click(note, {180, 8});
    EXPECT_EQ(seq->trackCanvas(0)->drawMode(), SeqTrack::DrawMode::Note);

    SequencerTrackLabel* value = seq->trackLabel(3);
    click(value, {400, 8});
    EXPECT_TRUE(seq->trackCanvas(3)->tieMode());
    click(value, {330, 8}); // Slew
    EXPECT_FALSE(seq->trackCanvas(3)->tieMode());
    EXPECT_EQ(seq->trackCanvas(3)->drawMode(), SeqTrack::DrawMode::Slew);
    click(value, {260, 8}); // Value
    EXPECT_EQ(seq->trackCanvas(3)->drawMode(), SeqTrack::DrawMode::Value);
    EXPECT_TRUE(value->buttonLit(1));

    click(seq->trackLabel(2), {400, 8}); // no destination: no buttons
    EXPECT_FALSE(seq->trackCanvas(2)->tieMode());
    EXPECT_EQ(seq->trackLabel(15)->buffer().isNull(), false);
}

// Each button of the note track's label is framed by one line of 868686 on whole pixels along
// the edge of its rounded rectangle (60 x 14 at top 1): its fill lies right inside the line and
// the label's ground right outside it.
TEST_F(SeqEditor, LabelButtonFramesAreOneCrispLineOnTheButtonsEdge)
{
    SequencerEditor* seq = openSequencer();
    SequencerTrackLabel* note = seq->trackLabel(0);
    click(note, {270, 8}); // Velocity lit, the others not
    ASSERT_TRUE(screenCaughtUp(note));
    const QImage shown = screenPixels(note);
    const QColor frame(0x86, 0x86, 0x86), ground(0x0f, 0x0f, 0x0f);
    QStringList wrong;
    const auto expect = [&](int n, int x, int y, const QColor& colour, const char* what) {
        if (shown.pixelColor(x, y) != colour)
            wrong << QStringLiteral("button %1 %2 at (%3, %4): %5").arg(n).arg(QLatin1String(what)).arg(x).arg(y).arg(shown.pixelColor(x, y).name());
    };
    for (int n = 0; n <= 3; ++n) {
        const int left = 166 + 74 * n, right = left + 59, top = 1, bottom = 14;
        const QColor fill = n == 1 ? QColor(0x3f, 0x3f, 0x3f) : QColor(0, 0, 0);
        ASSERT_EQ(note->buttonLit(n), n == 1);
        for (int x = left + 2; x <= right - 2; ++x) {
            expect(n, x, top, frame, "top edge");
            expect(n, x, bottom, frame, "bottom edge");
            expect(n, x, top + 1, fill, "inside the top edge");
            expect(n, x, bottom - 1, fill, "inside the bottom edge");
        }
        for (int y = top + 2; y <= bottom - 2; ++y) {
            expect(n, left, y, frame, "left edge");
            expect(n, right, y, frame, "right edge");
            expect(n, left + 1, y, fill, "inside the left edge");
            expect(n, right - 1, y, fill, "inside the right edge");
        }
        for (int x = left - 1; x <= right + 1; ++x) {
            expect(n, x, top - 1, ground, "above");
            expect(n, x, bottom + 1, ground, "below");
        }
        for (int y = top - 1; y <= bottom + 1; ++y) {
            expect(n, left - 1, y, ground, "left of it");
            expect(n, right + 1, y, ground, "right of it");
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " pixels, first: " << qPrintable(wrong.mid(0, 8).join(QStringLiteral("\n")));
}

TEST_F(SeqEditor, DestinationFieldTakesTheWheelAndOpensTheMenu)
{
    SequencerEditor* seq = openSequencer();
    receive(402, 10);
    SequencerTrackLabel* label = seq->trackLabel(4);
    wheelOver(label, {100, 8}, 1);
    EXPECT_EQ(edit().byteAt(402), 11);
    EXPECT_EQ(sent(), nrpn(344, 11));
    clearSent();

    ModalAnswerer answers;
    answers.dismissMenu();
    click(label, {120, 8});
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(edit().byteAt(402), 11);
    EXPECT_TRUE(sent().isEmpty());

    // A destination chosen from the menu is stored, sent, and shown on the label.
    answers.chooseMenuItem(ParameterMap::destinationText(49));
    click(label, {120, 8});
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(edit().byteAt(402), 49);
    EXPECT_EQ(sent(), nrpn(344, 49));
    EXPECT_TRUE(seq->trackCanvas(4)->shown());
}

TEST_F(SeqEditor, ToolbarCopiesAndPastesTheWholeSequencer)
{
    SequencerEditor* seq = openSequencer();
    (void)seq;
    // Paste before any copy: nothing.
    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Paste Sequencer"));
    click(toolbar->buttonAt(1), {10, 7});
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_TRUE(sent().isEmpty());

    receive(417, 0); // sequencer off when copied
    receive(512, 60);
    receive(399, 7);
    answers.chooseMenuItem(QStringLiteral("Copy Sequencer"));
    click(toolbar->buttonAt(1), {10, 7});
    ASSERT_TRUE(answers.allAnswered());
    const QByteArray copied = edit().recordCopy();

    // Steps, length, destination, sequencer on, and a voice parameter and the name change.
    receive(512, 20);
    receive(414, 1);
    receive(399, 0);
    receive(417, 1);
    receive(10, 33);
    receive(378, 'Z');
    QByteArray expected = edit().recordCopy();
    for (int n = 0; n < 1024; ++n) {
        const int g = entry(n).description().groupCode;
        if (g == 17 || g == 19)
            expected[n] = copied[n];
    }
    clearSent();
    answers.chooseMenuItem(QStringLiteral("Paste Sequencer"));
    click(toolbar->buttonAt(1), {10, 7});
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(edit().record(), expected);
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].size(), 1176);
    EXPECT_EQ(out[0], SimulatedInstrument::editBufferDump(expected));
    EXPECT_EQ(edit().byteAt(417), 0);
    EXPECT_EQ(seq->trackCanvas(0)->notes()[0], 60) << "the editor shows the pasted steps";
    EXPECT_EQ(seq->shownLastStep(), 15);
}

TEST_F(SeqEditor, ToolbarPenModeAndCommands)
{
    SequencerEditor* seq = openSequencer();
    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Pen"));
    click(toolbar->buttonAt(2), {10, 7});
    ASSERT_TRUE(answers.allAnswered());
    ASSERT_FALSE(answers.seen().isEmpty());
    EXPECT_EQ(answers.seen().back(), QStringLiteral("[x] Sliders\nPen"));
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(seq->trackCanvas(t)->penMode(), SeqTrack::PenMode::Pen) << t;

    answers.chooseMenuItem(QStringLiteral("Sliders"));
    toolbar->selectPenMode(100, 100);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.seen().back(), QStringLiteral("Sliders\n[x] Pen"));
    EXPECT_EQ(seq->trackCanvas(5)->penMode(), SeqTrack::PenMode::Sliders);
    answers.dismissMenu(); // nothing chosen: nothing changes
    click(toolbar->buttonAt(2), {10, 7});
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(seq->trackCanvas(5)->penMode(), SeqTrack::PenMode::Sliders);

    // TEMPLATES reaches the templates window through the command dispatcher, when it exists.
    click(toolbar->buttonAt(0), {10, 7});
    int opened = 0;
    testCore().commands.sequencerTemplateWindow.setHandler([&opened] { ++opened; });
    click(toolbar->buttonAt(0), {10, 7});
    EXPECT_EQ(opened, 1);
    for (int spare : {3, 4}) { // hidden keys that do nothing
        EXPECT_TRUE(toolbar->buttonAt(spare)->isHidden());
        toolbar->buttonAt(spare)->click();
    }
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(sent().isEmpty());
}

// Edits drawn on the tracks, labels and toolbar end in the instrument's memory.
TEST_F(SeqEditor, EditedEndToEndAgainstTheInstrument)
{
    for (int t = 1; t <= 3; ++t)
        sim.editBuffer[398 + t] = char(t + 20);
    for (int s = 0; s < 16; ++s)
        sim.editBuffer[768 + 48 + s] = char(10 + s); // slews of track 3
    SequencerEditor* seq = openSequencer();
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    settle();
    ASSERT_EQ(edit().record(), sim.editBuffer);
    strip->showPage(SequencerPage);
    EXPECT_EQ(seq->trackCanvas(3)->slews()[4], 14);

    SequencerTrackCanvas* notes = seq->trackCanvas(0);
    press(notes, stepAt(2, 100)); // note drag
    drag(notes, stepAt(2, 30));
    release(notes, stepAt(2, 30));
    click(seq->trackCanvas(2), stepAt(6, 160)); // rest
    click(seq->trackCanvas(1), stepAt(9, 175)); // reset step
    click(seq->trackLabel(1), {330, 8});           // track 2 shows slews
    press(seq->trackCanvas(1), stepAt(4, 100));
    drag(seq->trackCanvas(1), stepAt(4, 60));
    release(seq->trackCanvas(1), stepAt(4, 60));
    click(seq->trackLabel(3), {400, 8});           // tie drag on track 4
    press(seq->trackCanvas(3), stepAt(12, 50));
    drag(seq->trackCanvas(3), stepAt(15, 50));
    release(seq->trackCanvas(3), stepAt(15, 50));
    wheelOver(notes, stepAt(5, 100), -1);
    wheelOver(seq->trackLabel(2), {100, 8}, 1);    // destination of track 3

    userSets(414, 1);                        // 32 steps, then a pen stroke across the middle
    seq->selectPenMode(SeqTrack::PenMode::Pen);
    press(notes, stepAt(14, 100));
    for (int s = 14; s <= 18; ++s)
        drag(notes, stepAt(s, 20 + s));
    release(notes, stepAt(18, 38));

    ModalAnswerer answers; // copy, change, paste back
    answers.chooseMenuItem(QStringLiteral("Copy Sequencer"));
    click(toolbar->buttonAt(1), {10, 7});
    press(notes, stepAt(20, 100));
    drag(notes, stepAt(20, 15));
    release(notes, stepAt(20, 15));
    answers.chooseMenuItem(QStringLiteral("Paste Sequencer"));
    click(toolbar->buttonAt(1), {10, 7});
    ASSERT_TRUE(answers.allAnswered());

    settle();
    EXPECT_EQ(quint8(sim.editBuffer.at(514)), 98);        // note drag, step 3
    EXPECT_EQ(quint8(sim.editBuffer.at(480)) & 0x40, 0x40); // rest, step 7 of track 3
    EXPECT_EQ(quint8(sim.editBuffer.at(463)), 10);        // reset step of track 2
    EXPECT_EQ(quint8(sim.editBuffer.at(788)) & 0x7f, 77); // slew, step 5 of track 2
    EXPECT_EQ(quint8(sim.editBuffer.at(642)), 89);        // pen, step 19 of the note track
    EXPECT_EQ(quint8(sim.editBuffer.at(527)), 93);        // pen, step 16
    EXPECT_EQ(sim.editBuffer, edit().record()) << "the instrument's memory matches the editor's";
    // Tied with the second value of the step left of the pointer, as the tie gesture does.
    EXPECT_EQ(quint8(sim.editBuffer.at(768 + 48 + 12)), 128 + 24) << "the tie reached the instrument";
    EXPECT_EQ(quint8(sim.editBuffer.at(400)), 23) << "the destination turned by the wheel";
    savePicture(window(), QStringLiteral("sequencer_end_to_end"));
}
