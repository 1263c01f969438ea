#include "editor/panels/PanelView.h"

#include "editor/panels/GroupPanel.h"
#include "editor/panels/PanelGroups.h"
#include "editor/panels/SequencerPane.h"
#include "model/Program.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"

using PanelGroups::Refresh;
using PanelGroups::Row;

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
        p->setSequencerEditor(sequencer_);
    return p;
}

void PanelView::setPanel(int index, GroupPanel* panel)
{
    if (index < 1 || index > LastPanel)
        return;
    panels_[std::size_t(index)] = panel;
    if (panel)
        panel->setSequencerEditor(sequencer_);
}

void PanelView::setSequencer(SequencerPane* sequencer)
{
    sequencer_ = sequencer;
    for (GroupPanel* panel : panels_)
        if (panel)
            panel->setSequencerEditor(sequencer);
}

bool PanelView::isPanelVisible(int panel) const
{
    const GroupPanel* p = builtPanel(panel);
    return p && p->shown();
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
        p->showParameterValue(offset, value);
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

void PanelView::setSequencerLayout(int)
{
    if (sequencer_)
        sequencer_->setSequencerLayout();
}

std::vector<int> PanelView::panelsShowing(int offset) const
{
    std::vector<int> panels;
    const Row* row = PanelGroups::rowOf(groupOf(offset));
    if (!row)
        return panels;
    panels.push_back(row->panel);
    if (row->secondPanel > 0)
        panels.push_back(row->secondPanel);
    if (row->alsoShown.offset == offset && isPanelVisible(row->alsoShown.panel))
        panels.push_back(row->alsoShown.panel);
    return panels;
}

void PanelView::followLayout(int layout)
{
    // The controls that only the 16-step layout has are shown or hidden, and the panel that
    // holds them is drawn again.
    for (const Row& row : PanelGroups::Rows) {
        if (row.only16Steps.count == 0)
            continue;
        for (int offset = row.only16Steps.first; row.only16Steps.holds(offset); ++offset)
            if (ParameterEntry* entry = entries_.entry(offset))
                entry->setVisible(layout == 0);
        if (isPanelVisible(row.secondPanel))
            repaintPanel(row.secondPanel);
    }
    setSequencerLayout(layout);
}

void PanelView::changed(int offset, int value, Origin) { showByte(offset, value, true); }

void PanelView::showControlValue(int offset, int value) { showByte(offset, value, false); }

void PanelView::showByte(int offset, int value, bool layoutFollows)
{
    // The byte's control takes it (limited to its range; the record keeps the byte as it is).
    if (ParameterEntry* entry = entries_.entry(offset))
        entry->show(value);
    const Row* row = PanelGroups::rowOf(groupOf(offset));
    if (const int stage = row ? row->envelopeStage(offset) : -1; stage >= 0)
        setEnvelopeStage(row->panel, stage, value);
    if (layoutFollows && offset == Program::SeqLayoutByte)
        followLayout(value);
    for (int panel : panelsShowing(offset))
        showValue(panel, offset, value);
}

void PanelView::replaced(Origin)
{
    const EditSession* session = observed();
    if (!session)
        return;
    const Program& program = session->buffer();
    // Every control holds its byte as it stands, on a hidden panel too (the step tracks draw a
    // step beyond its row's range as none); a visible panel shows its bytes below.
    for (int offset = 0; offset < Program::RecordSize; ++offset)
        if (ParameterEntry* entry = entries_.entry(offset))
            entry->holdValue(program.byteAt(offset));

    // Every visible voice panel, the sliders, external input and miscellaneous panels
    // included, so none keeps showing the previous program.
    for (const Row& row : PanelGroups::Rows)
        if (row.refresh == Refresh::WithProgram && isPanelVisible(row.panel))
            showAllValues(row.panel);
    for (const Row& row : PanelGroups::Rows)
        if (row.hasEnvelope() && isPanelVisible(row.panel))
            loadEnvelope(row.panel);

    followLayout(program.byteAt(Program::SeqLayoutByte));

    for (const Row& row : PanelGroups::Rows)
        if (row.refresh == Refresh::Steps && isPanelVisible(row.panel))
            reloadAllSteps();
    for (const Row& row : PanelGroups::Rows)
        if (row.refresh == Refresh::AfterLayout)
            for (int panel : {row.panel, row.secondPanel})
                if (panel > 0 && isPanelVisible(panel))
                    showAllValues(panel);
}
