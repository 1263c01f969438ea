#include "editor/panels/PanelView.h"

#include "editor/panels/Group_Class.h"
#include "editor/panels/SequencerPane.h"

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
