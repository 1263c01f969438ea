#include "editor/panels/PanelView.h"

#include "editor/panels/GroupPanel.h"
#include "editor/panels/SequencerPane.h"
#include "model/Program.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

namespace {

// Attack, decay, sustain and release of the five envelopes, each run ordered filter 1, filter 2,
// amplifier, envelope 4, envelope 5: the byte's group is the envelope editor's number.
constexpr int FirstEnvelopeByte = 194;
constexpr int LastEnvelopeByte = 213;
constexpr int EnvelopesPerStage = 5;

} // namespace

int PanelView::groupOf(int offset) const
{
    const ParameterEntry* entry = entries_.entry(offset);
    return entry ? entry->description().groupCode : 0;
}

GroupPanel* PanelView::builtPanel(int index) const
{
    if (index < 1 || index > LastPanel)
        return nullptr;
    return panels_[std::size_t(index)];
}

GroupPanel* PanelView::groupPanel(int index) const
{
    GroupPanel* p = builtPanel(index);
    return p || index < 1 || index > LastPanel || !builder_ ? p : build(index);
}

GroupPanel* PanelView::build(int index) const
{
    GroupPanel* p = builder_(index);
    panels_[std::size_t(index)] = p;
    if (p)
        p->sequencerEditor = sequencer_;
    return p;
}

void PanelView::setPanel(int index, GroupPanel* panel)
{
    if (index < 1 || index > LastPanel)
        return;
    panels_[std::size_t(index)] = panel;
    if (panel)
        panel->sequencerEditor = sequencer_;
}

void PanelView::setSequencer(SequencerPane* sequencer)
{
    sequencer_ = sequencer;
    for (GroupPanel* panel : panels_)
        if (panel)
            panel->sequencerEditor = sequencer;
}

bool PanelView::isPanelVisible(int panel) const
{
    const GroupPanel* p = builtPanel(panel);
    return p && p->shown;
}

void PanelView::showAllValues(int panel)
{
    if (GroupPanel* p = builtPanel(panel))
        p->showAllValues();
}

void PanelView::showValue(int panel, int offset, int value)
{
    // Built if need be: the sequencer panels keep the step-sequencer editor informed.
    if (GroupPanel* p = groupPanel(panel))
        p->setParameterValue(offset, value, false); // a shown value is never sent again
}

void PanelView::repaintPanel(int panel)
{
    if (GroupPanel* p = builtPanel(panel)) {
        p->redraw(false);
    }
}

void PanelView::reloadAllSteps()
{
    if (sequencer_)
        sequencer_->reloadAllSteps();
}

void PanelView::setSequencerLayout(int layout)
{
    if (sequencer_)
        sequencer_->setSequencerLayout(layout);
}

std::vector<int> PanelView::panelsShowing(int offset) const
{
    std::vector<int> panels;
    const int group = groupOf(offset);
    if (group >= 1 && group <= LastPanel) {
        panels.push_back(group);
        // The sequencer settings are shown a second time on panel 20.
        if (group == ParameterMap::GroupSeqSettings)
            panels.push_back(WidePanel);
    }
    // Panel 20 carries a second tempo control.
    if (offset == Program::TempoByte && isPanelVisible(WidePanel))
        panels.push_back(WidePanel);
    return panels;
}

void PanelView::followLayout(int layout)
{
    if (isPanelVisible(WidePanel))
        repaintPanel(WidePanel);
    setSequencerLayout(layout);
}

void PanelView::changed(int offset, int value, Origin)
{
    if (offset >= FirstEnvelopeByte && offset <= LastEnvelopeByte)
        setEnvelopeStage(groupOf(offset), (offset - FirstEnvelopeByte) / EnvelopesPerStage, value);
    if (offset == Program::SeqLayoutByte)
        followLayout(value);
    for (int panel : panelsShowing(offset))
        showValue(panel, offset, value);
}

void PanelView::replaced(Origin)
{
    const EditSession* session = observed();
    if (!session)
        return;
    // Every visible voice panel, the sliders, external input and miscellaneous panels
    // included, so none keeps showing the previous program.
    for (int panel = 1; panel <= 18; ++panel)
        if (panel != ParameterMap::GroupSeqSettings && isPanelVisible(panel))
            showAllValues(panel);

    for (int envelope : {2, 10, 11, 5, 6})
        if (isPanelVisible(envelope))
            loadEnvelope(envelope);

    followLayout(session->buffer().byteAt(Program::SeqLayoutByte));

    if (isPanelVisible(ParameterMap::GroupSeqSteps))
        reloadAllSteps();
    for (int panel : {int(ParameterMap::GroupSeqSettings), WidePanel})
        if (isPanelVisible(panel))
            showAllValues(panel);
}
