#pragma once
#include "editor/panels/SequencerPane.h"

#include <array>

class CommandRegistry;
class EditSession;
class PictureButton;
class SequencerEditor;

// The strip of buttons above the sequencer editor (the edit strip's sequencerToolbar): TEMPLATES opens
// the sequencer templates window, FUNCTIONS copies the edit buffer's sequencer to the sequencer
// clipboard or pastes it back (shown and sent as one edit-buffer dump), DRAW MODE chooses the
// pen mode of every track. Each button runs Execute with its code (500 + its index).
class SequencerToolbar : public SequencerToolbarPane {
public:
    // FUNCTIONS works on the session's edit buffer and sequencer clipboard, TEMPLATES runs its
    // command of `commands`.
    SequencerToolbar(EditSession& session, CommandRegistry& commands, QWidget* parent = nullptr);

    // The edit strip's factory of this toolbar as its sequencerToolbar, on the session and the commands.
    static SequencerPanes::ToolbarFactory factory(EditSession& session, CommandRegistry& commands);

    PictureButton* buttonAt(int index) const;

    // The command of the button with code 500 + index: TEMPLATES and DRAW MODE act, the others
    // do nothing.
    void runCommand(int code);
    // The pen-mode menu with its corner at a screen position.
    void selectPenMode(int x, int y);

    // --- handlers of the buttons' events ---
    void buttonOpened(PictureButton& button);
    void buttonMenuAboutToShow(PictureButton& button);
    void buttonMenuChosen(PictureButton& button, int item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The sequencer editor beside this toolbar in the edit strip; nullptr when there is none.
    SequencerEditor* editor() const;
    // The index of one of the toolbar's buttons.
    int indexOf(const PictureButton& button) const;

    EditSession& session_;
    CommandRegistry& commands_;
    std::array<PictureButton*, 5> buttons_{};
};
