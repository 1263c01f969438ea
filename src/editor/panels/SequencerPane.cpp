/*
 * Gives the sequencer editor and toolbar base widgets that take no keyboard focus and whose value
 * methods do nothing; make returns the set factory's pair, else a new base editor and toolbar.
 */
#include "editor/panels/SequencerPane.h"

SequencerPane::SequencerPane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

// Empty bodies: the base editor ignores every value it is handed.
void SequencerPane::showStepValue(int, int) {}
void SequencerPane::showParameterValue(int) {}
void SequencerPane::showAllValues() {}
void SequencerPane::reloadAllSteps() {}
void SequencerPane::placeScroller() {}
void SequencerPane::setSequencerLayout() {}

SequencerToolbarPane::SequencerToolbarPane(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

SequencerPanes::Made SequencerPanes::make(QWidget* parent) const
{
    // An empty std::function tests false, so only a set factory is called.
    if (factory)
        return factory(parent);
    return {new SequencerPane(parent), new SequencerToolbarPane(parent)};
}
