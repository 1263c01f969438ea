#include "editor/panels/SequencerPane.h"

SequencerPane::SequencerPane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SequencerPane::setStepValue(int, int, bool) {}
void SequencerPane::setParameterValue(int, int, bool) {}
void SequencerPane::showAllValues() {}
void SequencerPane::reloadAllSteps() {}
void SequencerPane::placeScroller() {}
void SequencerPane::setSequencerLayout(int) {}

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
