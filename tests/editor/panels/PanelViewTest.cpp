/*
 * Checks how edit-session changes reach the strip's panels. A PanelView subclass logs each call it
 * gets as a readable string, observes the test core's edit session, and the tests compare the
 * ordered log after one received byte, a shown program or a replaced record. The `visible` set
 * decides which panels count as visible; it starts empty, so every panel is hidden unless a test
 * fills it. Other tests read the entries directly to check stored bytes, shown values, value texts
 * and which sequencer tracks are visible.
 */
#include "app/App.h"
#include "FreshCore.h"
#include "editor/panels/PanelView.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <set>

namespace {

// The strip's panels as the edit session reaches them: records what each panel, envelope editor
// and the sequencer is asked, in order, and answers which panels are visible.
class RecordingPanels : public PanelView {
public:
    RecordingPanels() : PanelView(testCore().parameters) {}
    // Overrides the view's visibility query, so a test controls which panels get whole-panel and
    // tempo calls just by filling `visible`.
    bool isPanelVisible(int panel) const override { return visible.count(panel) > 0; }
    void showAllValues(int panel) override { calls << QStringLiteral("panel %1").arg(panel); }
    // Besides logging, keeps the entry's shown value at the moment of the call, so a test can
    // check the entry was updated before the panel was told.
    void showValue(int panel, int offset, int value) override
    {
        calls << QStringLiteral("panel %1: %2=%3").arg(panel).arg(offset).arg(value);
        // The panel reads the entry's value as it stands when it is told.
        shownByEntry = testCore().parameters.entry(offset)->shownValue();
    }
    void repaintPanel(int panel) override { calls << QStringLiteral("repaint %1").arg(panel); }
    void loadEnvelope(int envelope) override { calls << QStringLiteral("envelope %1").arg(envelope); }
    void setEnvelopeStage(int envelope, int stage, int value) override
    {
        calls << QStringLiteral("env %1 stage %2=%3").arg(envelope).arg(stage).arg(value);
    }
    void reloadAllSteps() override { calls << QStringLiteral("sequencer"); }
    void setSequencerLayout(int layout) override { calls << QStringLiteral("layout %1").arg(layout); }

    std::set<int> visible;
    QStringList calls;
    // Stays -1 until the first showValue call.
    int shownByEntry = -1;
};

// The parameter map is loaded before `panels` starts observing the session, so every entry exists
// once bytes arrive.
class PanelViewTest : public ::testing::Test {
protected:
    PanelViewTest()
    {
        App::loadParameterMap(testCore());
        panels.observe(session());
    }
    ~PanelViewTest() override
    {
    }

    static EditSession& session() { return testCore().editSession; }
    static Program& edit() { return session().buffer(); }
    static ParameterEntry& entry(int offset) { return *testCore().parameters.entry(offset); }
    // A value received for one byte.
    static void receive(int offset, int value) { session().set(offset, value, Origin::Instrument); }

    RecordingPanels panels;
};

// --- one changed byte ---

TEST_F(PanelViewTest, EnvelopeHandlesFollowEvenOnHiddenPanels)
{
    receive(196, 70); // amplifier attack
    // The envelope handle moves before the panel is told, even though no panel is visible.
    EXPECT_EQ(panels.calls, (QStringList{"env 2 stage 0=70", "panel 2: 196=70"}));
    panels.calls.clear();
    receive(213, 9); // envelope 5 release
    EXPECT_EQ(panels.calls, (QStringList{"env 11 stage 3=9", "panel 11: 213=9"}));
    panels.calls.clear();
    receive(205, 1); // filter 2 sustain
    EXPECT_EQ(panels.calls.front(), QStringLiteral("env 6 stage 2=1"));
    panels.calls.clear();
    // A byte with no envelope handle reaches only its panel.
    receive(189, 5); // filter 1 envelope delay: no handle
    EXPECT_EQ(panels.calls, (QStringList{"panel 5: 189=5"}));
}

TEST_F(PanelViewTest, LayoutChangeReLaysTheSequencerBeforeThePanelsShowIt)
{
    receive(414, 1);
    // The sequencer is re-laid before panels 17 and 20 get the new layout byte.
    EXPECT_EQ(panels.calls, (QStringList{"layout 1", "panel 17: 414=1", "panel 20: 414=1"}));
    EXPECT_FALSE(entry(406).isVisible());
    // The value 1 here shows that entry 414 already held the new value when it was shown.
    EXPECT_EQ(panels.shownByEntry, 1);
    panels.calls.clear();
    receive(414, 0);
    EXPECT_EQ(panels.calls.front(), QStringLiteral("layout 0"));
    EXPECT_TRUE(entry(413).isVisible());
}

TEST_F(PanelViewTest, SequencerSettingsShowOnBothPanels)
{
    receive(400, 12);
    EXPECT_EQ(panels.calls, (QStringList{"panel 17: 400=12", "panel 20: 400=12"}));
    EXPECT_EQ(panels.shownByEntry, 12);
}

TEST_F(PanelViewTest, TempoShowsOnPanel20OnlyWhileItIsVisible)
{
    receive(276, 120);
    EXPECT_EQ(panels.calls, (QStringList{"panel 14: 276=120"}));
    panels.calls.clear();
    // Panel 14 always gets the tempo; panel 20 gets it only once it is in the visible set.
    panels.visible = {20};
    receive(276, 121);
    EXPECT_EQ(panels.calls, (QStringList{"panel 14: 276=121", "panel 20: 276=121"}));
}

TEST_F(PanelViewTest, StepsGoToTheStepPanelAndNameAndUnusedBytesToNoPanel)
{
    receive(600, 7);
    EXPECT_EQ(panels.calls, (QStringList{"panel 19: 600=7"}));
    panels.calls.clear();
    // Bytes 380, 377 and 420 reach no panel, but the next checks show they are still stored.
    receive(380, 65);
    receive(377, 3);
    receive(420, 1);
    EXPECT_TRUE(panels.calls.isEmpty());
    EXPECT_EQ(edit().byteAt(380), 65);
    EXPECT_EQ(edit().byteAt(420), 1);
}

TEST_F(PanelViewTest, ReceivedValueAboveOneByteReachesNoPanel)
{
    receive(196, 40);
    panels.calls.clear();
    // Out-of-range values such as 256, 16383 and -1 leave the stored 40 shown and log no call.
    for (int value : {256, 300, 16383, -1}) {
        receive(196, value);
        EXPECT_EQ(entry(196).shownValue(), 40) << value;
    }
    EXPECT_TRUE(panels.calls.isEmpty());
}

TEST_F(PanelViewTest, TheEntryShowsTheStoredByteWithinItsRange)
{
    struct Case {
        int offset, value;
        Origin origin;
        int stored, shown;
        const char* text;
    };
    const Case cases[] = {
        {99, 100, Origin::User, 100, 100, "100"},                 // "Voice Volume"
        {281, 3, Origin::User, 3, 3, "Assign"},                   // arpeggiator "Mode"
        {74, 20, Origin::User, 12, 12, "1 Octave"},               // "P. B. Range Up", 0-12
        {74, 20, Origin::Instrument, 20, 12, "1 Octave"},         // received: the byte kept
        {8, 200, Origin::Instrument, 200, 127, "127"},            // oscillator 1 "Level", 0-127
        {276, 255, Origin::Instrument, 255, 250, "250 bpm"},      // "BPM", 30-250
        {380, 65, Origin::Instrument, 65, 65, "65"},              // a name character: no panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        session().set(c.offset, c.value, c.origin);
        EXPECT_EQ(edit().byteAt(c.offset), c.stored);
        EXPECT_EQ(entry(c.offset).shownValue(), c.shown);
        EXPECT_EQ(entry(c.offset).valueText(), QString::fromLatin1(c.text));
    }
}

TEST_F(PanelViewTest, SwitchingTheArpeggiatorOnShowsTheSequencerOff)
{
    edit().setByteAt(417, 1);
    // The sequencer entry is made to show 1 first, so the later 0 can only come from switching the
    // arpeggiator on.
    entry(417).show(1);
    session().set(283, 1, Origin::User);
    EXPECT_EQ(entry(417).shownValue(), 0);
    EXPECT_EQ(entry(283).shownValue(), 1);
}

TEST_F(PanelViewTest, TracksNineToSixteenAreShownOnlyInTheSixteenStepLayout)
{
    struct Case {
        const char* how;
        void (*apply)(int layout);
    };
    const Case cases[] = {
        {"received byte", [](int layout) { receive(Program::SeqLayoutByte, layout); }},
        {"shown program", [](int layout) {
             edit().setByteAt(Program::SeqLayoutByte, layout);
             edit().showAsStored(session());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // 1, 0, 1 checks the layout change in both directions, for both ways of applying it.
        for (int layout : {1, 0, 1}) {
            c.apply(layout);
            for (int offset = 406; offset <= 413; ++offset)
                EXPECT_EQ(entry(offset).isVisible(), layout == 0) << offset << " layout " << layout;
            // Track 405 stays visible in both layouts.
            EXPECT_TRUE(entry(405).isVisible());
        }
    }
}

// --- a shown program ---

TEST_F(PanelViewTest, EveryEntryTakesItsByteUnclamped)
{
    QByteArray record(1024, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char((i * 7 + 11) & 0xFF);
    // Set above the cutoff's range to show a shown program is not clamped.
    record[91] = char(200); // above the cutoff's 164
    ASSERT_TRUE(session().replace(record, Origin::Stored));
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(entry(i).shownValue(), edit().byteAt(i)) << i;
    EXPECT_EQ(entry(91).shownValue(), 200);
    EXPECT_EQ(entry(1023).shownValue(), (1023 * 7 + 11) & 0xFF);
}

TEST_F(PanelViewTest, OnlyVisiblePanelsAndTheirEnvelopesRepaintInOrder)
{
    panels.visible = {1, 2, 5, 15, 16, 18, 19, 20};
    edit().showAsStored(testCore().editSession);
    // Whole panels come first, in number order, then the envelopes of visible panels 2 and 5, then
    // panel 20's repaint, layout, sequencer and values, in that order.
    EXPECT_EQ(panels.calls, (QStringList{"panel 1", "panel 2", "panel 5", "panel 15", "panel 16",
                                         "panel 18", "envelope 2", "envelope 5", "repaint 20",
                                         "layout 0", "sequencer", "panel 20"}));
}

TEST_F(PanelViewTest, HiddenEditorRepaintsNothingButFollowsTheLayout)
{
    edit().setByteAt(414, 1);
    edit().showAsStored(testCore().editSession);
    // With no panel visible, the layout is still followed.
    EXPECT_EQ(panels.calls, (QStringList{"layout 1"}));
}

TEST_F(PanelViewTest, ReceivedProgramRepaintsTheVisiblePanels)
{
    panels.visible = {4};
    QByteArray record = edit().recordCopy();
    record[85] = 1;
    // A record received from the instrument is handled like a shown program: only visible panel 4
    // repaints, and the layout follows.
    ASSERT_TRUE(session().replace(record, Origin::Instrument));
    EXPECT_EQ(panels.calls, (QStringList{"panel 4", "layout 0"}));
}

} // namespace
