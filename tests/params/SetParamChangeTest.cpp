/*
 * Tests SetParamChange on the edit buffer, which stores a byte and routes the value to the editor
 * view installed through EditorView::install. RecordingView logs each callback as text in call
 * order and answers panel visibility from a list, which is empty unless a test fills it. It also
 * reads the entry's value at the moment a panel is told, which shows whether the entry was updated
 * first. The fixture installs the view after the base setup and removes it before the base
 * teardown.
 */
#include "EditRoadFixture.h"

#include "model/EditorView.h"

#include <QStringList>

namespace {

// Records what the model asks of the editor, in order.
class RecordingView : public EditorView {
public:
    // Only some routes ask about visibility. With the list empty, every panel counts as hidden.
    bool isPanelVisible(int panel) const override { return visible.contains(panel); }
    // Each call is logged in a form the tests compare against.
    void Par_SetValue(int panel, int offset, int value) override
    {
        calls << QStringLiteral("panel %1: %2=%3").arg(panel).arg(offset).arg(value);
        // The panel reads the entry's value as it stands when it is told.
        shownByEntry = Vir2Module::ParV(offset)->xValue;
    }
    void EnvSetValue(int envelope, int stage, int value) override
    {
        calls << QStringLiteral("env %1 stage %2=%3").arg(envelope).arg(stage).arg(value);
    }
    void Set_Sequen_Length(int layout) override
    {
        calls << QStringLiteral("layout %1").arg(layout);
    }
    void RepaintPanel(int panel) override { calls << QStringLiteral("repaint %1").arg(panel); }

    QList<int> visible;
    QStringList calls;
    int shownByEntry = -1;
};

class ApplyChange : public EditRoad {
protected:
    void SetUp() override
    {
        EditRoad::SetUp();
        // The view is a fixture member, so it is removed in TearDown before it is destroyed.
        EditorView::install(&view);
    }
    void TearDown() override
    {
        EditorView::install(nullptr);
        EditRoad::TearDown();
    }
    RecordingView view;
};

TEST_F(ApplyChange, EnvelopeHandlesFollowEvenOnHiddenPanels)
{
    // The handle move is logged before the panel call. Both arrive although no panel is visible.
    edit().SetParamChange(196, 70); // amplifier attack
    EXPECT_EQ(view.calls, (QStringList{"env 2 stage 0=70", "panel 2: 196=70"}));
    view.calls.clear();
    edit().SetParamChange(213, 9); // envelope 5 release
    EXPECT_EQ(view.calls, (QStringList{"env 11 stage 3=9", "panel 11: 213=9"}));
    view.calls.clear();
    edit().SetParamChange(205, 1); // filter 2 sustain
    EXPECT_EQ(view.calls.front(), QStringLiteral("env 6 stage 2=1"));
    view.calls.clear();
    edit().SetParamChange(189, 5); // filter 1 envelope delay: no handle
    EXPECT_EQ(view.calls, (QStringList{"panel 5: 189=5"}));
}

TEST_F(ApplyChange, LayoutChangeReLaysTheSequencerBeforeThePanelsShowIt)
{
    // The sequencer is re-laid before panels 17 and 20 are told. By then entry 406 is already
    // hidden, and the entry already holds 1 when the panel reads it.
    edit().SetParamChange(414, 1);
    EXPECT_EQ(view.calls, (QStringList{"layout 1", "panel 17: 414=1", "panel 20: 414=1"}));
    EXPECT_FALSE(entry(406).Visible);
    EXPECT_EQ(view.shownByEntry, 1);
    view.calls.clear();
    edit().SetParamChange(414, 0);
    EXPECT_EQ(view.calls.front(), QStringLiteral("layout 0"));
    // Layout 0 makes entry 413 visible again.
    EXPECT_TRUE(entry(413).Visible);
}

TEST_F(ApplyChange, SequencerSettingsShowOnBothPanels)
{
    // Both sequencer panels are told although neither is in the visible list.
    edit().SetParamChange(400, 12);
    EXPECT_EQ(view.calls, (QStringList{"panel 17: 400=12", "panel 20: 400=12"}));
    EXPECT_EQ(view.shownByEntry, 12);
}

TEST_F(ApplyChange, TempoShowsOnPanel20OnlyWhileItIsVisible)
{
    // Panel 14 always gets the tempo. Panel 20 gets it only while listed as visible.
    edit().SetParamChange(276, 120);
    EXPECT_EQ(view.calls, (QStringList{"panel 14: 276=120"}));
    view.calls.clear();
    view.visible = {20};
    edit().SetParamChange(276, 121);
    EXPECT_EQ(view.calls, (QStringList{"panel 14: 276=121", "panel 20: 276=121"}));
}

TEST_F(ApplyChange, StepsGoToTheStepPanelAndNameAndUnusedBytesToNoPanel)
{
    // Offset 600 goes to step panel 19. Offsets 380, 377 and 420 reach no view, yet their bytes
    // are still stored.
    edit().SetParamChange(600, 7);
    EXPECT_EQ(view.calls, (QStringList{"panel 19: 600=7"}));
    view.calls.clear();
    edit().SetParamChange(380, 65);
    edit().SetParamChange(377, 3);
    edit().SetParamChange(420, 1);
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(edit().Byte(380), 65);
    EXPECT_EQ(edit().Byte(420), 1);
}

TEST_F(ApplyChange, ReceivedValueAboveOneByteReachesNoView)
{
    // 300 does not fit in a byte, and no callback is made for it.
    edit().SetParamChange(196, 300);
    EXPECT_TRUE(view.calls.isEmpty());
}

} // namespace
