#pragma once
#include <QWidget>

#include <functional>

// The step-sequencer editor and its toolbar as the edit strip holds them (controls sequencerEditor
// and sequencerToolbar). The strip places, shows and hides them with the sequencer page; the group panels
// of the sequencer settings hand their values on to the editor. The strip is handed the
// sequencer subsystem's factory of its editor and toolbar (SequencerPanes; the shell hands it at
// start-up); without it the strip gets the bases themselves: empty, transparent stand-ins that
// ignore every value.
class SequencerPane : public QWidget {
public:
    explicit SequencerPane(QWidget* parent = nullptr);

    // Shows one sequencer-step parameter (16- or 32-step routine by the layout byte 414); sends
    // nothing.
    virtual void showStepValue(int param, int value);
    // Shows the value of one sequencer-settings parameter, as its control shows it: the lane
    // destinations 399-413 relabel their lane.
    virtual void showParameterValue(int param);
    // Refreshes the destination labels of lanes 1-15.
    virtual void showAllValues();
    // Reloads every lane's steps from the parameter map and arranges the lanes.
    virtual void reloadAllSteps();
    // Places the scroll bar beside the tracks (vertical, below the note track) for the current
    // height.
    virtual void placeScroller();
    // Re-lays the editor for the edit buffer's sequencer layout (byte 414: 0 = 16 x 16, else
    // 32 x 8).
    virtual void setSequencerLayout();
};

class SequencerToolbarPane : public QWidget {
public:
    explicit SequencerToolbarPane(QWidget* parent = nullptr);
};

// The factory of the sequencer editor and its toolbar, made together, as the toolbar works on
// the editor beside it; an empty one gives the stand-ins.
struct SequencerPanes {
    struct Made {
        SequencerPane* editor = nullptr;
        SequencerToolbarPane* toolbar = nullptr;
    };
    using Factory = std::function<Made(QWidget* parent)>;

    Factory factory;

    // Both, children of parent.
    Made make(QWidget* parent) const;
};
