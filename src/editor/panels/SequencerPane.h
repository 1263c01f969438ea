#pragma once
#include <QWidget>

#include <functional>

// The step-sequencer editor and its toolbar as the edit strip holds them (controls sequencerEditor
// and sequencerToolbar). The strip places, shows and hides them with the sequencer page; the group panels
// of the sequencer settings hand their values on to the editor. The strip is handed the
// sequencer subsystem's factories of its editor and toolbar (SequencerPanes; the shell hands
// them at start-up); without them it gets the bases themselves: empty, transparent stand-ins
// that ignore every value.
class SequencerPane : public QWidget {
public:
    explicit SequencerPane(QWidget* parent = nullptr);

    // Shows one sequencer-step parameter (16- or 32-step routine by the layout byte 414); sends
    // nothing.
    virtual void showStepValue(int param, int value);
    // Shows one sequencer-settings parameter: the lane destinations 399-413 relabel their lane.
    virtual void showParameterValue(int param, int value);
    // Refreshes the destination labels of lanes 1-15.
    virtual void showAllValues();
    // Reloads every lane's steps from the parameter map and arranges the lanes.
    virtual void reloadAllSteps();
    // Places the horizontal scroller for the current height.
    virtual void placeScroller();
    // Re-lays the editor for a sequencer layout byte (0 = 16 x 16, else 32 x 8).
    virtual void setSequencerLayout(int layout);
};

class SequencerToolbarPane : public QWidget {
public:
    explicit SequencerToolbarPane(QWidget* parent = nullptr);
};

// The factories of the sequencer editor and its toolbar; an empty one gives the stand-in.
struct SequencerPanes {
    using EditorFactory = std::function<SequencerPane*(QWidget* parent)>;
    using ToolbarFactory = std::function<SequencerToolbarPane*(QWidget* parent)>;

    EditorFactory editor;
    ToolbarFactory toolbar;

    SequencerPane* makeEditor(QWidget* parent) const;
    SequencerToolbarPane* makeToolbar(QWidget* parent) const;
};
