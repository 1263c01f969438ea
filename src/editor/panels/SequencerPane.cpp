#include "editor/panels/SequencerPane.h"

SequencerPane::SequencerPane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SequencerPane::Sequencer_Set_Value(int, int, bool) {}
void SequencerPane::Par_SetValue(int, int, bool) {}
void SequencerPane::ParamS_SetValueS() {}
void SequencerPane::Sequencer_SetValue_All() {}
void SequencerPane::ResizeMe() {}
void SequencerPane::Set_Sequen_Length(int) {}

SequencerToolbarPane::SequencerToolbarPane(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

SequencerPane* SequencerPanes::makeEditor(QWidget* parent) const
{
    return editor ? editor(parent) : new SequencerPane(parent);
}

SequencerToolbarPane* SequencerPanes::makeToolbar(QWidget* parent) const
{
    return toolbar ? toolbar(parent) : new SequencerToolbarPane(parent);
}
