// The edit strip in the main window: its members, the pages and what each shows in a window of a
// given width, the envelope editors' places, loading and handles, the last-changed page, the row
// offset of a low window, and dropped program files.
#include "StripFixture.h"
#include "TestFiles.h"
#include "params/ParameterEntries.h"
#include "FreshCore.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "controls/ui/PictureScrollBar.h"
#include "model/EditSession.h"
#include "sequencer/ui/SequencerTrackLabel.h"
#include "sequencer/ui/SequencerTrackCanvas.h"
#include "sim/SimulatedInstrument.h"
#include "midi/MidiSession.h"
#include "files/FileDialogs.h"

#include <functional>
#include <map>

#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

constexpr int AmpAttack = 196;  // amplifier envelope: bytes 196, 201, 206, 211; NRPN 114-117
constexpr int AmpSustain = 206;
constexpr int Flt2Attack = 195; // filter 2 envelope

// A panel number and an expected top-left corner in strip coordinates; for envelope editors the
// corner is that of their strip bounds.
struct Place {
    int panel, x, y;
};

} // namespace

TEST_F(StripTest, TheStripHoldsItsPanelsEditorsAndSequencer)
{
    ParameterStrip* strip = openStrip();
    // Group panels are numbered 1 to 21; 0, 22 and negative numbers give null rather than failing.
    for (int i = 1; i <= 21; ++i)
        EXPECT_NE(strip->groupPanel(i), nullptr) << i;
    for (int i : {0, 22, -1})
        EXPECT_EQ(strip->groupPanel(i), nullptr) << i;
    // Only panels 2, 5, 6, 10 and 11 carry an envelope editor, each a child of its panel. Their
    // first bound bytes run from 194 to 198 in the order 5, 6, 2, 10, 11, so panel 2 starts at 196
    // (AmpAttack) and panel 6 at 195 (Flt2Attack).
    for (int i = 0; i <= 12; ++i) {
        const bool editor = i == 2 || i == 5 || i == 6 || i == 10 || i == 11;
        ASSERT_EQ(strip->envelopeEditor(i) != nullptr, editor) << i;
        if (editor) {
            EXPECT_EQ(strip->envelopeEditor(i)->parentWidget(), strip->groupPanel(i));
            EXPECT_EQ(strip->envelopeEditor(i)->boundBytes()[0], 194 + (i == 5 ? 0 : i == 6 ? 1 : i == 2 ? 2 : i == 10 ? 3 : 4));
        }
    }
    // An editor's four bytes lie 5 apart: 198, 203, 208 and 213 here, as 196 to 211 for the
    // amplifier.
    EXPECT_EQ(strip->envelopeEditor(11)->boundBytes(), (std::array<int, 4>{198, 203, 208, 213}));
    EXPECT_NE(strip->sequencerEditor(), nullptr);
    EXPECT_NE(strip->sequencerToolbar(), nullptr);
    // The strip's panels and the window watch the edit session; the window shows the on-line mark.
    EditSession& session = testCore().editSession;
    EXPECT_EQ(strip->observed(), &session);
    EXPECT_EQ(window()->observed(), &session);
    // The edit session's view is the window itself.
    EXPECT_EQ(&session.view(), static_cast<EditorView*>(window()));
    EXPECT_TRUE(strip->isPanelVisible(1));
}

TEST_F(StripTest, PageZeroInAWindow1400Wide)
{
    ParameterStrip* strip = openStrip(1400);
    // Fifteen panels share page 0 at this width; panels 8, 9, 12 and 19 to 21 are left for other
    // pages.
    EXPECT_EQ(shownPanels(strip), (QList<int>{1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16, 17, 18}));
    const Place places[] = {{1, 4, 0},      {2, 4, 320},    {3, 724, 320},   {4, 964, 0},
                            {5, 1188, 0},   {6, 1188, 160}, {7, 1076, 320},  {10, 1188, 320},
                            {11, 1188, 480}, {13, 964, 320}, {14, 724, 480}, {15, 4, 480},
                            {16, 964, 480}, {17, 484, 480}, {18, 244, 480}};
    for (const Place& p : places)
        EXPECT_EQ(strip->groupPanel(p.panel)->pos(), QPoint(p.x, p.y)) << p.panel;
    // Each editor sits 44 pixels below its panel's top (0 to 44, 160 to 204, 320 to 364, 480 to
    // 524) and always measures 218 by 80.
    const Place editors[] = {{2, 430, 364}, {5, 1688, 44}, {6, 1688, 204}, {10, 1688, 364}, {11, 1688, 524}};
    for (const Place& e : editors) {
        EXPECT_FALSE(strip->envelopeEditor(e.panel)->isHidden()) << e.panel;
        EXPECT_EQ(strip->envelopeEditor(e.panel)->stripBounds(), QRect(e.x, e.y, 218, 80)) << e.panel;
    }
    EXPECT_TRUE(strip->sequencerEditor()->isHidden());
    EXPECT_TRUE(strip->sequencerToolbar()->isHidden());
    EXPECT_EQ(testCore().parameters.shownPage(), 0);
    savePicture(window(), QStringLiteral("window_page_0"));
}

TEST_F(StripTest, APanelIsBuiltWhenItsPageIsFirstShownAndHiddenWithItsPage)
{
    // groupPanel returned a panel for every number in the first test, while builtPanel stays null
    // until the panel's page is first shown.
    ParameterStrip* strip = openStrip(1024);
    for (int i : {8, 9, 12, 19, 20, 21})
        EXPECT_EQ(strip->builtPanel(i), nullptr) << i << " lies on a page not shown yet";
    EXPECT_NE(strip->builtPanel(1), nullptr);
    // Page 3 builds and shows panel 8 but not panel 19, which lies on a later page.
    strip->showPage(3);
    GroupPanel* shown = strip->builtPanel(8);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->shown());
    EXPECT_EQ(strip->builtPanel(19), nullptr);
    strip->showPage(0);
    // Going back to page 0 keeps the same built panel object and only hides it.
    EXPECT_EQ(strip->builtPanel(8), shown);
    EXPECT_FALSE(shown->shown());
    EXPECT_TRUE(shown->isHidden());
    EXPECT_TRUE(strip->groupPanel(1)->shown());
}

TEST_F(StripTest, PageOneShowsTheFilterColumns)
{
    ParameterStrip* strip = openStrip(1400);
    strip->showPage(1);
    // Page 1 puts panels 4, 13 and 16 in a left column at x 0, and the four envelope editors other
    // than panel 2's in one column at x 724.
    EXPECT_EQ(shownPanels(strip), (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 13, 16}));
    for (int p : {4, 13, 16})
        EXPECT_EQ(strip->groupPanel(p)->x(), 0);
    EXPECT_EQ(strip->groupPanel(7)->x(), 112);
    EXPECT_EQ(strip->groupPanel(8)->x(), 968);
    for (int e : {5, 6, 10, 11})
        EXPECT_EQ(strip->envelopeEditor(e)->stripBounds().x(), 724);
    EXPECT_TRUE(strip->envelopeEditor(2)->isHidden());
    savePicture(window(), QStringLiteral("window_page_1"));
}

TEST_F(StripTest, SequencerPagesPlaceToolbarAndEditor)
{
    ParameterStrip* strip = openStrip(1400);
    strip->showPage(5);
    // Panel 20 fills the left column; the toolbar and the editor start at x 200 and span 970
    // pixels, and the editor's 30 + 610 reaches y 640.
    EXPECT_EQ(shownPanels(strip), (QList<int>{19, 20}));
    EXPECT_EQ(strip->groupPanel(20)->pos(), QPoint(0, 0));
    EXPECT_EQ(strip->groupPanel(19)->pos(), QPoint(204, 20));
    EXPECT_EQ(strip->sequencerToolbar()->geometry(), QRect(200, 0, 970, 30));
    EXPECT_EQ(strip->sequencerEditor()->geometry(), QRect(200, 30, 970, 610));
    EXPECT_FALSE(strip->sequencerEditor()->isHidden());
    savePicture(window(), QStringLiteral("window_page_5"));

    strip->showPage(6);
    EXPECT_EQ(shownPanels(strip), (QList<int>{19}));
    // Page 6 drops panel 20 and moves the toolbar to x -4.
    EXPECT_EQ(strip->sequencerToolbar()->x(), -4);

    // Page numbers without a page of their own show what page 0 shows and are kept.
    strip->showPage(12);
    EXPECT_EQ(testCore().parameters.shownPage(), 12);
    EXPECT_EQ(shownPanels(strip), (QList<int>{1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16, 17, 18}));
}

// The wheel on every kind of control of the strip, with real wheel events: on a knob, a value
// box, an envelope handle, a sequencer step and a track's destination box a notch up raises the
// value by one and a notch down lowers it, two notches in one event are two steps and parts of a
// notch add up; on the sequencer's scroll bar a notch down moves to later tracks.
TEST_F(StripTest, TheWheelOnEveryKindOfControl)
{
    ParameterStrip* strip = openStrip(1400);
    for (int t = 1; t <= 15; ++t)
        receive(398 + t, t); // every track shown, so the tracks scroll
    // Picks the first visible value box of panel 1 whose range spans at least 4, so two notches
    // either way from the middle stay inside the range.
    int valueBox = -1;
    for (int n : strip->groupPanel(1)->parameters())
        if (valueBox < 0 && n > 0 && entry(n).description().controlKind == ParameterMap::KindValueBox && entry(n).isVisible()
            && entry(n).description().maxValue - entry(n).description().minValue >= 4)
            valueBox = n;
    ASSERT_GE(valueBox, 0);
    auto* seq = dynamic_cast<SequencerEditor*>(strip->sequencerEditor());

    struct Case {
        const char* what;
        int page;
        std::function<QWidget*()> widget;
        std::function<QPoint()> at;
        std::function<void()> start; // puts the value in the middle of its range
        std::function<int()> value;
        int up; // what a notch up adds
    };
    // byte reads an edit-buffer byte and byteAt sets one as if received. Both return the lambda a
    // Case holds, so the work runs when the case runs, after its page is shown.
    const auto byte = [](int n) { return [n] { return edit().byteAt(n); }; };
    const auto byteAt = [](int n, int v) { return [n, v] { receive(n, v); }; };
    EnvelopeEditor* env = strip->envelopeEditor(2);
    // Values start at 60, at 20 or in the middle of their range, so the turns below, which never
    // stray more than two steps from the start, do not reach a range end. The scroll bar's up of
    // -1 makes a notch up lower its position.
    const Case cases[] = {
        {"knob", 0, [&] { return strip->groupPanel(2); }, [] { return centreOf(AmpAttack); }, byteAt(AmpAttack, 60),
         byte(AmpAttack), 1},
        {"value box", 0, [&] { return strip->groupPanel(1); }, [&] { return centreOf(valueBox); },
         byteAt(valueBox, (entry(valueBox).description().minValue + entry(valueBox).description().maxValue) / 2), byte(valueBox), 1},
        {"envelope handle", 0, [&] { return env; },
         [&] { return env->pointOnWidget(1); }, byteAt(AmpAttack, 60),
         byte(AmpAttack), 1},
        {"sequencer step", 6, [&] { return seq->trackCanvas(0); }, [] { return QPoint(29 * 3 + 14, 100); },
         byteAt(515, 60), byte(515), 1},
        {"destination box", 6, [&] { return seq->trackLabel(2); }, [] { return QPoint(100, 8); }, byteAt(400, 20),
         byte(400), 1},
        {"scroll bar", 6, [&] { return seq->scrollBar(); }, [&] { return QPoint(8, seq->scrollBar()->height() / 2); },
         [&] { seq->scrollBar()->setPosition(5); }, [&] { return seq->scrollBar()->value(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strip->showPage(c.page);
        c.start();
        QWidget* w = c.widget();
        const int start = c.value();
        // 120 angle units make one notch, as in Qt's wheel convention, and 40 three times or -60
        // twice test partial notches. The net of +1, -1, -2, +2, +1 and -1 is 0, so each case ends
        // where it started.
        const struct {
            std::vector<int> angles;
            int notches;
        } turns[] = {{{120}, 1}, {{-120}, -1}, {{-240}, -2}, {{240}, 2}, {{40, 40, 40}, 1}, {{-60, -60}, -1}};
        int expected = start;
        for (const auto& turn : turns) {
            for (int angle : turn.angles) {
                // Moves the mouse onto the point before each event; the event carries that same
                // point in widget and in global coordinates.
                QTest::mouseMove(w, c.at());
                QWheelEvent e(QPointF(c.at()), w->mapToGlobal(QPointF(c.at())), QPoint(), QPoint(0, angle), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(w, &e);
            }
            expected += turn.notches * c.up;
            EXPECT_EQ(c.value(), expected) << turn.notches << " notches";
        }
    }
}

TEST_F(StripTest, RowOffsetOfALowWindowShiftsEveryRow)
{
    ParameterStrip* strip = openStrip(1400);
    EditorWindow* w = window();
    strip->showPage(5);
    // 640 matches the bottom of the sequencer editor on page 5 (30 + 610).
    EXPECT_EQ(strip->rowsHeight(), 640);
    EXPECT_TRUE(w->rightWood()->scroller()->isHidden()) << "the rows fit the laid-out height";
    EXPECT_EQ(strip->groupPanel(20)->y(), 0);

    // In a lower window the side panel's scroller shifts every row up by what the window lacks.
    w->resize(1400, 600 + (w->menuBar()->isVisible() ? w->menuBar()->height() : 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->bodyHeight() == 600; }, GenerousWaitMs));
    w->rightWood()->scroller()->setPosition(1);
    // T is the body's 600 less the horizontal bar, the header and the 640 of rows; it is negative,
    // so with the scroller at 1 the rows move up.
    const int T = 600 - strip->horizontalBarHeight() - w->header()->height() - 640;
    EXPECT_EQ(strip->rowShift(), T);
    EXPECT_EQ(strip->groupPanel(20)->y(), T);
    // Panel 19 keeps its 20-pixel offset from panel 20.
    EXPECT_EQ(strip->groupPanel(19)->y(), T + 20);
    // The sequencer editor moves with them, its bottom level with that of the panel beside it.
    EXPECT_EQ(strip->sequencerEditor()->geometry(), QRect(200, T + 30, 970, 610));
    EXPECT_EQ(strip->sequencerEditor()->geometry().bottom(), strip->groupPanel(20)->geometry().bottom());
}

TEST_F(StripTest, LastChangedTurnsToThePageOfTheGroup)
{
    ParameterStrip* strip = openStrip(1400);
    struct Case {
        // Group 17 goes from page 3 to page 5, 9 to page 3, 12 to page 4, 4 to page 1 and 1 to
        // page 0. A group already on screen, or group 20, which has no page of its own, leaves the
        // page as it is.
        int group, pageBefore, pageAfter;
    } const cases[] = {
        {17, 0, 0}, // panel 17 is on screen
        {17, 3, 5}, {9, 0, 3},  {12, 0, 4}, {4, 3, 1}, {1, 5, 0},
        {20, 3, 3}, // no page of its own
        {19, 5, 5}, // panel 19 is on screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        strip->showPage(c.pageBefore);
        testCore().editSession.flags().setLastParameterGroup(c.group);
        strip->showLastChangedPage();
        EXPECT_EQ(testCore().parameters.shownPage(), c.pageAfter);
    }
}

TEST_F(StripTest, DraggingTheAmplifierAttackSendsEachNewValue)
{
    ParameterStrip* strip = openStrip(1400);
    // An attack of 10 puts the handle at (14, 12).
    receive(AmpAttack, 10);
    EnvelopeEditor* env = strip->envelopeEditor(2);
    ASSERT_EQ(env->lengthAt(1), 10);
    const QPoint handle = env->pointOnWidget(1);
    EXPECT_EQ(handle, QPoint(14, 12));
    clearSent();

    // Pressed and let go without moving: nothing.
    press(env, handle);
    release(env, handle);
    EXPECT_TRUE(sent().isEmpty());

    // Four 5-pixel steps take the attack from 10 to 15, 20, 25 and 30, and each value goes out as
    // a four-message NRPN, 16 messages in all. The final byte of the last one, 0x1E, is 30.
    press(env, handle);
    for (int dx = 5; dx <= 20; dx += 5)
        drag(env, handle + QPoint(dx, 0));
    release(env, handle + QPoint(20, 0));
    const QList<QByteArray> out = sent();
    ASSERT_GE(out.size(), 4);
    EXPECT_EQ(out.mid(out.size() - 4), nrpn(114, 30));
    EXPECT_EQ(out.last(), QByteArray::fromHex("B0261E"));
    EXPECT_EQ(out.size(), 16) << "one NRPN for each of the values 15, 20, 25 and 30";
    EXPECT_EQ(edit().byteAt(AmpAttack), 30);
    EXPECT_EQ(env->lengthAt(1), 30);
    EXPECT_EQ(entry(AmpAttack).shownValue(), 30) << "the panel's attack knob follows";
    savePicture(strip->groupPanel(2), QStringLiteral("panel_02_attack_30"));
}

TEST_F(StripTest, AChangedByteIsPaintedOnceWhereverItComesFrom)
{
    openStrip(1400);
    // Counts each entry's paints: the byte reaches the screen by the panels' view alone.
    class CountingPainter final : public ParameterEntryPainter {
    public:
        // Keyed by the entry's byte offset, so any other byte painted shows up as an extra key.
        void paint(ParameterEntry& e) override { ++paints[e.description().offset]; }
        std::map<int, int> paints;
    } counting;
    testCore().parameters.setPainter(&counting);
    // Each origin sets a different value, 40 plus its number, so a missed paint would leave a
    // stale shown value.
    for (Origin origin : {Origin::User, Origin::Instrument, Origin::Stored}) {
        counting.paints.clear();
        testCore().editSession.set(AmpAttack, 40 + int(origin), origin);
        EXPECT_EQ(counting.paints, (std::map<int, int>{{AmpAttack, 1}})) << int(origin);
        EXPECT_EQ(entry(AmpAttack).shownValue(), 40 + int(origin));
    }
    // Puts ParamControl back as the painter before the local counting painter is destroyed.
    ParamControl::install(testCore().parameters);
}

TEST_F(StripTest, DraggingTheSustainMovesThePlateau)
{
    ParameterStrip* strip = openStrip(1400);
    receive(AmpSustain, 100);
    EnvelopeEditor* env = strip->envelopeEditor(2);
    const QPoint handle = env->pointOnWidget(2);
    clearSent();
    press(env, handle);
    // (A drag event whose x differs from the last one handled acts on the decay alone, so the
    // first event of a straight upward drag moves nothing.)
    drag(env, handle - QPoint(0, 5));
    drag(env, handle - QPoint(0, 10));
    EXPECT_TRUE(env->handleHeld());
    release(env, handle - QPoint(0, 10));
    // Sustain byte 206 is the amplifier's third byte, NRPN 116; only the one value 110 goes out.
    EXPECT_EQ(sent(), nrpn(116, 110));
    EXPECT_EQ(env->levelAt(2), 110);
    // Point 3 closes the plateau at the sustain level, so it moves with point 2.
    EXPECT_EQ(env->pointPosition(3).y(), env->pointPosition(2).y());
    EXPECT_FALSE(env->handleHeld());
}

TEST_F(StripTest, EnvelopeEditorPointsAndShownValues)
{
    ParameterStrip* strip = openStrip(1400);
    EnvelopeEditor* env = strip->envelopeEditor(5);
    // At all zeros, points 1 and 2 stack at x 0 and points 3 and 4 at x 32, with level 0 drawn at
    // y 55 and the top at y 2.
    env->setStages(0, 0, 0, 0);
    const QPoint defaults[] = {{0, 55}, {0, 2}, {0, 55}, {32, 55}, {32, 55}};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(env->pointPosition(k), defaults[k]) << k;
    env->setStages(127, 127, 127, 127);
    // At 127 each timed stage spans 52 pixels, with the fixed 32 between points 2 and 3: 0, 52,
    // 104, 136, 188.
    const int xs[] = {0, 52, 104, 136, 188};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(env->pointPosition(k).x(), xs[k]) << k;
    EXPECT_EQ(env->pointPosition(2).y(), 2);

    // Bytes beyond the range, as a received program may carry, show at the range's end; the
    // program keeps them.
    receive(204, 200);
    receive(194, 200);
    EXPECT_EQ(env->levelAt(2), 127);
    EXPECT_EQ(env->lengthAt(1), 127);
    EXPECT_EQ(edit().byteAt(204), 200);
    EXPECT_EQ(edit().byteAt(194), 200);
    // A press away from the handles starts nothing.
    EXPECT_FALSE(env->pressAt(200, 75));
}

TEST_F(StripTest, AnEnvelopeShowsItsShapeOverTheBackgroundPicture)
{
    ParameterStrip* strip = openStrip(1400);
    EnvelopeEditor* env = strip->envelopeEditor(2);
    receive(AmpSustain, 100);
    const QImage back = PictureFactory::picture(PictureFile::envelopeEditorGround()).toImage();
    // The drawing area, 200 x 58 at (10, 10) of the editor.
    const QImage shown = env->grab(QRect(QPoint(10, 10), back.size())).toImage();
    ASSERT_EQ(shown.size(), back.size());
    // Away from the shape and its label every pixel is the background's (most of the area).
    int same = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            same += shown.pixel(x, y) == back.pixel(x, y);
    // More than half of the drawing area, over 5800 of its 11600 pixels, must match the background
    // pixel for pixel.
    EXPECT_GT(same, shown.width() * shown.height() / 2);
}

TEST_F(StripTest, HiddenEnvelopeCatchesUpWhenItsPageShows)
{
    ParameterStrip* strip = openStrip(1000); // filter 2 is off screen on page 0 in this window
    strip->showPage(0);
    ASSERT_FALSE(strip->groupPanel(6)->shown());
    // Writes byte 195 (Flt2Attack) straight into the record and shows it as stored; the hidden
    // editor keeps its old length until page 2 shows it.
    QByteArray record = edit().record();
    record[Flt2Attack] = char(99);
    edit().setRecord(record);
    edit().showAsStored(testCore().editSession);
    EXPECT_NE(strip->envelopeEditor(6)->lengthAt(1), 99);
    strip->showPage(2);
    EXPECT_EQ(strip->envelopeEditor(6)->lengthAt(1), 99);
}

TEST_F(StripTest, TouchSliderSpringsBackAndTellsTheInstrument)
{
    ParameterStrip* strip = openStrip(1400);
    GroupPanel* sliders = strip->groupPanel(15);
    receive(375, 0); // "S1 Latch" off
    clearSent();
    // Zone 1 is slider 1's track; dragging up to y 10 and then right to x 100 gives position 127
    // and pressure 50.
    press(sliders, QPoint(30, 100));
    EXPECT_EQ(sliders->pressedZone(), 1);
    drag(sliders, QPoint(30, 10));
    drag(sliders, QPoint(100, 10));
    EXPECT_EQ(testCore().midi.sliders().slider1Position(), 127);
    EXPECT_EQ(testCore().midi.sliders().slider1Pressure(), 50);
    savePicture(sliders, QStringLiteral("panel_15_slider_held"));
    release(sliders, QPoint(100, 10));
    // Unlatched, the slider has sent the held pair and then, on release, the zeros, through
    // controllers 14 and 16.
    EXPECT_EQ(sent(), (QList<QByteArray>{cc(14, 127), cc(16, 50), cc(14, 0), cc(16, 0)}));
    EXPECT_EQ(testCore().midi.sliders().slider1Position(), 0);
    EXPECT_EQ(testCore().midi.sliders().slider1Pressure(), 0);

    // Latched, it stays where it was let go.
    receive(375, 1);
    clearSent();
    press(sliders, QPoint(30, 100));
    drag(sliders, QPoint(30, 80));
    release(sliders, QPoint(30, 80));
    // Latched, the release adds nothing: only the position change to 71 went out, and the
    // pressure, still 0, was not sent.
    EXPECT_EQ(sent(), QList<QByteArray>{cc(14, 71)});
    EXPECT_EQ(testCore().midi.sliders().slider1Position(), 71);
}

TEST_F(StripTest, SliderLedsLightByThreshold)
{
    ParameterStrip* strip = openStrip(1400);
    GroupPanel* sliders = strip->groupPanel(15);
    // Top edges of the nine LEDs, 13 pixels apart from the bottom one at 136; each is sampled 3
    // pixels in, at x 37, against the lit colour 0x800000.
    const int tops[] = {136, 123, 110, 97, 84, 71, 58, 45, 32};
    auto lit = [&] {
        int n = 0;
        for (int top : tops)
            n += pixelOf(*sliders, 34 + 3, top + 3) == qRgb(0x80, 0, 0) ? 1 : 0;
        return n;
    };
    struct Case {
        int value, leds;
    } const cases[] = {{0, 0}, {12, 1}, {13, 2}, {113, 8}, {114, 9}, {127, 9}};
    for (const Case& c : cases) {
        testCore().midi.sliders().setSlider1(c.value, 0, false);
        EXPECT_EQ(lit(), c.leds) << c.value;
    }
    // The values arrive as received (false), so they are drawn only and nothing is sent.
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(StripTest, SliderPadSetsBothPositions)
{
    ParameterStrip* strip = openStrip(1400);
    GroupPanel* sliders = strip->groupPanel(15);
    receive(375, 0);
    receive(376, 0);
    clearSent();
    // Zone 3 is the pad, whose lower-left corner is (123, 153); a point 44 pixels in from both of
    // those edges gives 64 for both positions.
    press(sliders, QPoint(150, 100));
    EXPECT_EQ(sliders->pressedZone(), 3);
    drag(sliders, QPoint(123 + 44, 153 - 44)); // 44 pixels in from the left and from the bottom
    EXPECT_EQ(testCore().midi.sliders().slider1Position(), 64);
    EXPECT_EQ(testCore().midi.sliders().slider2Position(), 64);
    // The cross is drawn in 0xc8c8c8 grey at the pressed x, here 167.
    EXPECT_EQ(pixelOf(*sliders, 167, 80), qRgb(0xc8, 0xc8, 0xc8));
    release(sliders, QPoint(167, 109));
    // With both latches (bytes 375 and 376) off, letting go sends a zero for each position; the
    // pressures are not sent.
    EXPECT_EQ(sent(), (QList<QByteArray>{cc(14, 64), cc(15, 64), cc(14, 0), cc(15, 0)}));
}

TEST_F(StripTest, FilterPadSetsMixAndBandPass)
{
    ParameterStrip* strip = openStrip(1400);
    strip->showPage(1);
    GroupPanel* route = strip->groupPanel(4);
    receive(86, 10);
    receive(98, 10);
    clearSent();
    {
        ModalAnswerer answers; // a contextual press on the pad opens no menu
        press(route, QPoint(100, 150), Qt::RightButton);
        EXPECT_EQ(route->pressedZone(), 4);
        // Zone 4's corner is (68, 208). 22 pixels right and 44 up sets byte 86 to 64 (NRPN 100)
        // and byte 98 to 32 (NRPN 98), in that order.
        drag(route, QPoint(68 + 22, 208 - 44), Qt::RightButton);
        EXPECT_EQ(sent(), nrpn(100, 64) + nrpn(98, 32));
        clearSent();
        drag(route, QPoint(68 + 33, 208 - 44), Qt::RightButton); // sideways only
        // 11 more pixels to the right move byte 98 to 48; byte 86 is not sent again.
        EXPECT_EQ(sent(), nrpn(98, 48));
        clearSent();
        release(route, QPoint(68 + 33, 208 - 44), Qt::RightButton);
        EXPECT_TRUE(answers.seen().isEmpty());
    }
    EXPECT_EQ(edit().byteAt(86), 64);
    EXPECT_EQ(edit().byteAt(98), 48);
    // The cross's lines show at y 164 and x 101.
    EXPECT_EQ(pixelOf(*route, 80, 164), qRgb(0xc8, 0xc8, 0xc8));
    EXPECT_EQ(pixelOf(*route, 68 + 33, 130), qRgb(0xc8, 0xc8, 0xc8));
    EXPECT_TRUE(sent().isEmpty()) << "letting go sends nothing";

    // The knob moves the cross too.
    receive(86, 127);
    EXPECT_EQ(pixelOf(*route, 80, 120), qRgb(0xc8, 0xc8, 0xc8));
    savePicture(route, QStringLiteral("panel_04_pad"));
}

TEST(DroppedContent, OnlyProgramsOfThisInstrumentAreTaken)
{
    const QByteArray record(1024, '\x11');
    const QByteArray edit = SimulatedInstrument::editBufferDump(record);
    const QByteArray program = SimulatedInstrument::programDump(2, 11, record);
    // Returns a copy of m with byte at set to c, giving a dump that is wrong in one place.
    auto patched = [](QByteArray m, int at, char c) {
        m[at] = c;
        return m;
    };
    // One stray byte on either side of a dump, or after a raw record, is tolerated, and 30 extra
    // bytes are not. Bytes 1 to 3 of a dump must match this maker, instrument and command, and
    // index 1175 must hold the end mark.
    struct Case {
        const char* what;
        QByteArray content;
        bool taken;
    } const cases[] = {
        {"raw record", record, true},
        {"raw record and a byte", record + 'x', true},
        {"edit-buffer dump", edit, true},
        {"program dump", program, true},
        {"dump and a stray byte after it", edit + 'x', true},
        {"a stray byte before the dump", 'x' + edit, true},
        {"program dump with a stray byte", program + 'x', true},
        {"another maker", patched(edit, 1, 0x02), false},
        {"another instrument", patched(edit, 2, 0x2D), false},
        {"another command", patched(edit, 3, 0x05), false},
        {"no end mark", patched(edit, 1175, 0x00), false},
        {"dump bytes of a program dump's length with edit command", patched(program, 3, 0x03), false},
        {"any 1176 bytes", QByteArray(1176, '\x22'), false},
        {"too long", edit + QByteArray(30, 'x'), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogs::isProgramFileContent(c.content), c.taken) << c.what;
}

TEST_F(StripTest, ADroppedProgramFileBecomesTheEditBuffer)
{
    ParameterStrip* strip = openStrip(1400);
    QTemporaryDir dir;
    QByteArray first = edit().record();
    first[0] = char(7);
    first[AmpAttack] = char(33);
    QByteArray second = edit().record();
    second[0] = char(8);
    auto write = [&](const QString& name, const QByteArray& content) { return writeTestFile(dir.filePath(name), content); };
    const QString a = write(QStringLiteral("a.p_2p"), SimulatedInstrument::editBufferDump(first));
    const QString b = write(QStringLiteral("b.p_2p"), SimulatedInstrument::editBufferDump(second));
    const QString foreign = write(QStringLiteral("c.p_2p"), QByteArray(1176, '\x22'));
    const QString syx = write(QStringLiteral("d.syx"), SimulatedInstrument::editBufferDump(second));

    // Sends a drag-enter and, only if the strip accepts it, the drop; it returns whether the enter
    // was accepted.
    auto drop = [&](const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        const QPointF at(500, 300);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (accepted)
            QApplication::sendEvent(strip, &dropped);
        return accepted;
    };

    const QByteArray before = edit().record();
    EXPECT_FALSE(drop({syx})) << "only single-program files may be dropped";
    // The foreign file is accepted at enter for its name, yet changes nothing once dropped.
    EXPECT_TRUE(drop({foreign}));
    EXPECT_EQ(edit().record(), before) << "content that is no program changes nothing";
    EXPECT_TRUE(sent().isEmpty());

    EXPECT_TRUE(drop({a, b}));
    EXPECT_EQ(edit().record(), first) << "of two files only the first is loaded";
    EXPECT_EQ(entry(AmpAttack).shownValue(), 33);
    EXPECT_EQ(strip->envelopeEditor(2)->lengthAt(1), 33);
    const QList<QByteArray> out = sent();
    // Loading sends exactly one message, the edit-buffer dump of the new record.
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first(), SimulatedInstrument::editBufferDump(first));
}

TEST_F(StripTest, APressBetweenPanelsDoesNothing)
{
    ParameterStrip* strip = openStrip(1400);
    strip->showPage(5);
    ModalAnswerer answers;
    // (1300, 660) lies right of the sequencer's span from 200 to 1170 and below its 640 rows;
    // pressAt reports false for it and no menu opens.
    press(strip, QPoint(1300, 660), Qt::RightButton);
    release(strip, QPoint(1300, 660), Qt::RightButton);
    EXPECT_FALSE(strip->pressAt(1300, 660));
    EXPECT_TRUE(answers.seen().isEmpty());
    EXPECT_TRUE(sent().isEmpty());
}
