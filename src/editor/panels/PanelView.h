#pragma once
#include "editor/panels/PanelGroups.h"
#include "model/EditSession.h"

#include <array>
#include <functional>
#include <vector>

class GroupPanel;
class ParameterEntries;
class SequencerPane;

// The 21 group panels, the envelope editors and the step-sequencer editor of the edit strip as
// one observer of the edit session, and the one way a byte of the edit buffer reaches the
// screen: a received, loaded or pasted program, or one changed byte, is given to the parameter
// entries and shown on the panels here (the model stores it and tells its observers, and paints
// nothing). Which panel shows a byte follows the byte's group (PanelGroups, panelsShowing). The
// edit strip fills it as it creates its panels and adds the envelope editors.
//
// Panels are numbered as the strip numbers them: panel i shows parameter group i, except panel
// 20, which shows the sequencer settings (group 17) a second time together with a tempo
// control. Envelope editors are numbered by the panel that holds them: 2 amplifier, 5 filter 1,
// 6 filter 2, 10 envelope 4, 11 envelope 5.
class PanelView : public EditObserver {
public:
    using Builder = std::function<GroupPanel*(int index)>;

    // A byte's group, and so its panel, is that of its entry among `entries`.
    explicit PanelView(ParameterEntries& entries) : entries_(entries) {}

    // The panel with that number, or null for a number without one (0, 22 and above, negative).
    // A panel not built yet is built here when the view has a builder.
    GroupPanel* groupPanel(int index) const;
    // The panel with that number if it has been built (never builds one).
    GroupPanel* builtPanel(int index) const;
    // The step-sequencer editor the sequencer panels keep informed (may be null).
    SequencerPane* sequencer() const { return sequencer_; }

    // Registers panel `index` (1-21); the panel is not owned. Null removes it.
    void setPanel(int index, GroupPanel* panel);
    // Builds panels on demand: the builder makes panel `index` (it need not register it). The
    // calls that concern what is shown (a whole program, repaints, visibility) never build a
    // panel: one that does not exist yet shows the edit buffer when it is first shown.
    void setBuilder(Builder builder) { builder_ = std::move(builder); }
    // Registers the step-sequencer editor and hands it to every registered panel.
    void setSequencer(SequencerPane* sequencer);

    // The panels that show byte `offset` of the edit buffer, in the order they are told: the
    // panel of the byte's group; panel 20 for a sequencer setting, and for the tempo while it
    // is visible.
    std::vector<int> panelsShowing(int offset) const;

    // --- the edit session ---
    // The byte's parameter entry takes the value (limited to its range), the envelope handle of
    // the byte follows (even while its panel is hidden), a new sequencer layout shows or hides
    // the tracks 9-16 entries and re-lays the sequencer, then every panel that shows the byte
    // shows it (nothing is sent).
    void changed(int offset, int value, Origin origin) override;
    // Shows `value` for byte `offset` as a changed byte is shown, on the controls alone: the
    // edit buffer keeps its byte and the sequencer its layout; nothing is sent.
    void showControlValue(int offset, int value);
    // Every parameter entry takes its byte as it stands, every visible panel and envelope editor
    // shows the edit buffer, the sequencer follows its layout and reloads its steps; nothing is
    // sent.
    void replaced(Origin origin) override;

    // --- what the panels are asked ---
    virtual bool isPanelVisible(int panel) const;
    // The panel sets every one of its controls from the edit buffer and repaints them.
    virtual void showAllValues(int panel);
    // The panel shows one changed byte of the edit buffer (its entry holds the value already).
    virtual void showValue(int panel, int offset, int value);
    // The panel is drawn again whole (after entries were shown or hidden).
    virtual void repaintPanel(int panel);
    // The envelope editor loads its four handles from the edit buffer and repaints.
    virtual void loadEnvelope(int envelope) { (void)envelope; }
    // One handle moves: stage 0 attack, 1 decay, 2 sustain, 3 release.
    virtual void setEnvelopeStage(int envelope, int stage, int value)
    {
        (void)envelope;
        (void)stage;
        (void)value;
    }
    // Every track reloads its steps from the edit buffer.
    virtual void reloadAllSteps();
    // The sequencer follows the layout byte: 0 = 16 tracks of 16 steps, else 8 tracks of 32 (the
    // sequencer editor reads it from the edit buffer).
    virtual void setSequencerLayout(int layout);

    static constexpr int LastPanel = 21;
    static constexpr int WidePanel = PanelGroups::WidePanel;

private:
    GroupPanel* build(int index) const;
    // The entries of the tracks only the 16-step layout has are shown (layout 0) or hidden, the
    // sequencer panel is drawn again and the sequencer follows the layout.
    void followLayout(int layout);
    // Shows a byte's value on its entry, its envelope handle and the panels that show it; a new
    // sequencer layout is followed when `layoutFollows`.
    void showByte(int offset, int value, bool layoutFollows);
    // The parameter group of a byte's entry; 0 for a byte without one.
    int groupOf(int offset) const;

    ParameterEntries& entries_;
    mutable std::array<GroupPanel*, LastPanel + 1> panels_{};
    SequencerPane* sequencer_ = nullptr;
    Builder builder_;
};
