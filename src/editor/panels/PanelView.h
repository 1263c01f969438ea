#pragma once
#include "model/EditorView.h"

#include <array>
#include <functional>

class Group_Class;
class SequencerPane;

// The repaint side of the program model's editor view over the 21 group panels: a received,
// loaded or pasted program, or one changed byte, reaches the panels that show it here. Panels
// are addressed by their number, which is the number of the group they show (panel 20 also shows
// group 17). The edit strip fills it as it creates its panels and adds the envelope editors.
class PanelView : public EditorView {
public:
    using Builder = std::function<Group_Class*(int index)>;

    // The panel with that number, or null for a number without one (0, 22 and above, negative).
    // A panel not built yet is built here when the view has a builder.
    Group_Class* ParGroupA(int index) const;
    // The panel with that number if it has been built (never builds one).
    Group_Class* builtPanel(int index) const;
    // The step-sequencer editor the sequencer panels keep informed (may be null).
    SequencerPane* sequencer() const { return sequencer_; }

    // Registers panel `index` (1-21); the panel is not owned. Null removes it.
    void setPanel(int index, Group_Class* panel);
    // Builds panels on demand: the builder makes panel `index` (it need not register it). The
    // calls that concern what is shown (a whole program, repaints, visibility) never build a
    // panel: one that does not exist yet shows the edit buffer when it is first shown.
    void setBuilder(Builder builder) { builder_ = std::move(builder); }
    // Registers the step-sequencer editor and hands it to every registered panel.
    void setSequencer(SequencerPane* sequencer);

    // --- EditorView ---
    bool isPanelVisible(int panel) const override;
    void ParamS_SetValueS(int panel) override;
    void Par_SetValue(int panel, int offset, int value) override;
    void RepaintPanel(int panel) override;
    void Sequencer_SetValue_All() override;
    void Set_Sequen_Length(int layout) override;

    static constexpr int LastPanel = 21;

private:
    Group_Class* build(int index) const;

    mutable std::array<Group_Class*, LastPanel + 1> panels_{};
    SequencerPane* sequencer_ = nullptr;
    Builder builder_;
};
