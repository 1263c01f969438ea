#pragma once
#include "editor/panels/SequencerPane.h"

#include <array>

class CommandRegistry;
class EditSession;
class QrvBut;
class SeqContainer;

// The strip of buttons above the sequencer editor (the edit strip's SeqToolB): TEMPLATES opens
// the sequencer templates window, FUNCTIONS copies the edit buffer's sequencer to the sequencer
// clipboard or pastes it back (shown and sent as one edit-buffer dump), DRAW MODE chooses the
// pen mode of every track. Each button runs Execute with its code (500 + its index).
class SeqToolBar : public SequencerToolbarPane {
public:
    // FUNCTIONS works on the session's edit buffer and sequencer clipboard, TEMPLATES runs its
    // command of `commands`.
    SeqToolBar(EditSession& session, CommandRegistry& commands, QWidget* parent = nullptr);

    // The edit strip's factory of this toolbar as its SeqToolB, on the session and the commands.
    static SequencerPanes::ToolbarFactory factory(EditSession& session, CommandRegistry& commands);

    QrvBut* BUT(int index) const;

    // The command of the button with code 500 + index: TEMPLATES and DRAW MODE act, the others
    // do nothing.
    void Execute(int code);
    // The pen-mode menu with its corner at a screen position.
    void SelectPenMode(int x, int y);

    // --- handlers of the buttons' events ---
    void BUT_OpenMe(QrvBut& button);
    void BUT_MenuStatus(QrvBut& button);
    void BUT_PopMenu(QrvBut& button, int item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The sequencer editor beside this toolbar in the edit strip; nullptr when there is none.
    SeqContainer* editor() const;

    EditSession& session_;
    CommandRegistry& commands_;
    std::array<QrvBut*, 5> buttons_{};
};
