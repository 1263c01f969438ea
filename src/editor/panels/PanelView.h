#pragma once
#include "model/EditorView.h"

#include <array>

class Group_Class;
class SequencerPane;

// The repaint side of the program model's editor view over the 21 group panels: a received,
// loaded or pasted program, or one changed byte, reaches the panels that show it here. Panels
// are addressed by their number, which is the number of the group they show (panel 20 also shows
// group 17). The edit strip fills it as it creates its panels and adds the envelope editors.
class PanelView : public EditorView {
public:
    // The panel with that number, or null for a number without one (0, 22 and above, negative).
    Group_Class* ParGroupA(int index) const;
    // The step-sequencer editor the sequencer panels keep informed (may be null).
    SequencerPane* sequencer() const { return sequencer_; }

    // Registers panel `index` (1-21); the panel is not owned. Null removes it.
    void setPanel(int index, Group_Class* panel);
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
    std::array<Group_Class*, LastPanel + 1> panels_{};
    SequencerPane* sequencer_ = nullptr;
};
