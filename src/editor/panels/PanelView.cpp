#include "editor/panels/PanelView.h"

#include "editor/panels/Group_Class.h"
#include "editor/panels/SequencerPane.h"
#include "model/P2_program.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

namespace {

// Attack, decay, sustain and release of the five envelopes, each run ordered filter 1, filter 2,
// amplifier, envelope 4, envelope 5: the byte's group is the envelope editor's number.
constexpr int FirstEnvelopeByte = 194;
constexpr int LastEnvelopeByte = 213;
constexpr int EnvelopesPerStage = 5;

} // namespace

int PanelView::groupOf(int offset) const
{
    const QrvVirCont* entry = entries_.ParV(offset);
    return entry ? entry->description().Group : 0;
}

Group_Class* PanelView::builtPanel(int index) const
{
    if (index < 1 || index > LastPanel)
        return nullptr;
    return panels_[std::size_t(index)];
}

Group_Class* PanelView::ParGroupA(int index) const
{
    Group_Class* p = builtPanel(index);
    return p || index < 1 || index > LastPanel || !builder_ ? p : build(index);
}

Group_Class* PanelView::build(int index) const
{
    Group_Class* p = builder_(index);
    panels_[std::size_t(index)] = p;
    if (p)
        p->SeqE = sequencer_;
    return p;
}

void PanelView::setPanel(int index, Group_Class* panel)
{
    if (index < 1 || index > LastPanel)
        return;
    panels_[std::size_t(index)] = panel;
    if (panel)
        panel->SeqE = sequencer_;
}

void PanelView::setSequencer(SequencerPane* sequencer)
{
    sequencer_ = sequencer;
    for (Group_Class* panel : panels_)
        if (panel)
            panel->SeqE = sequencer;
}

bool PanelView::isPanelVisible(int panel) const
{
    const Group_Class* p = builtPanel(panel);
    return p && p->IsVisible;
}

void PanelView::ParamS_SetValueS(int panel)
{
    if (Group_Class* p = builtPanel(panel))
        p->ParamS_SetValueS();
}

void PanelView::Par_SetValue(int panel, int offset, int value)
{
    // Built if need be: the sequencer panels keep the step-sequencer editor informed.
    if (Group_Class* p = ParGroupA(panel))
        p->Par_SetValue(offset, value, false); // a shown value is never sent again
}

void PanelView::RepaintPanel(int panel)
{
    if (Group_Class* p = builtPanel(panel)) {
        p->Paint_Me();
        p->reDraw(false);
    }
}

void PanelView::Sequencer_SetValue_All()
{
    if (sequencer_)
        sequencer_->Sequencer_SetValue_All();
}

void PanelView::Set_Sequen_Length(int layout)
{
    if (sequencer_)
        sequencer_->Set_Sequen_Length(layout);
}

std::vector<int> PanelView::panelsShowing(int offset) const
{
    std::vector<int> panels;
    const int group = groupOf(offset);
    if (group >= 1 && group <= LastPanel) {
        panels.push_back(group);
        // The sequencer settings are shown a second time on panel 20.
        if (group == Vir2Module::GroupSeqSettings)
            panels.push_back(WidePanel);
    }
    // Panel 20 carries a second tempo control.
    if (offset == P2_program::TempoByte && isPanelVisible(WidePanel))
        panels.push_back(WidePanel);
    return panels;
}

void PanelView::followLayout(int layout)
{
    if (isPanelVisible(WidePanel))
        RepaintPanel(WidePanel);
    Set_Sequen_Length(layout);
}

void PanelView::changed(int offset, int value, Origin)
{
    if (offset >= FirstEnvelopeByte && offset <= LastEnvelopeByte)
        EnvSetValue(groupOf(offset), (offset - FirstEnvelopeByte) / EnvelopesPerStage, value);
    if (offset == P2_program::SeqLayoutByte)
        followLayout(value);
    for (int panel : panelsShowing(offset))
        Par_SetValue(panel, offset, value);
}

void PanelView::replaced(Origin)
{
    const EditSession* session = observed();
    if (!session)
        return;
    // Every visible voice panel, the sliders, external input and miscellaneous panels
    // included, so none keeps showing the previous program.
    for (int panel = 1; panel <= 18; ++panel)
        if (panel != Vir2Module::GroupSeqSettings && isPanelVisible(panel))
            ParamS_SetValueS(panel);

    for (int envelope : {2, 10, 11, 5, 6})
        if (isPanelVisible(envelope))
            SetEnvelope(envelope);

    followLayout(session->buffer().Byte(P2_program::SeqLayoutByte));

    if (isPanelVisible(Vir2Module::GroupSeqSteps))
        Sequencer_SetValue_All();
    for (int panel : {int(Vir2Module::GroupSeqSettings), WidePanel})
        if (isPanelVisible(panel))
            ParamS_SetValueS(panel);
}
