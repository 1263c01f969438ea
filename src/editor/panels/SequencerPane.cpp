#include "editor/panels/SequencerPane.h"

SequencerPane::SequencerPane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SequencerPane::showStepValue(int, int) {}
void SequencerPane::showParameterValue(int, int) {}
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
