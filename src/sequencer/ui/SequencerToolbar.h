#pragma once
#include "controls/CommandMenu.h"
#include "editor/panels/SequencerPane.h"
#include "sequencer/SeqTrack.h"

#include <QPointer>

#include <array>
#include <functional>

class CommandRegistry;
class EditSession;
class PictureButton;
class SequencerEditor;

// The strip of buttons above the sequencer editor (the edit strip's sequencerToolbar): TEMPLATES opens
// the sequencer templates window, FUNCTIONS copies the edit buffer's sequencer to the sequencer
// clipboard or pastes it back (shown and sent as one edit-buffer dump), DRAW MODE chooses the
// pen mode of every track of the editor beside it. Two further keys stay hidden and do nothing.
// Each button and each item of a button's menu runs its own function.
class SequencerToolbar : public SequencerToolbarPane {
public:
    // FUNCTIONS works on the session's edit buffer and sequencer clipboard, TEMPLATES runs its
    // command of `commands`, DRAW MODE sets the pen mode of the tracks of `editor`.
    SequencerToolbar(EditSession& session, CommandRegistry& commands, SequencerEditor& editor,
                     QWidget* parent = nullptr);

    static constexpr int ButtonCount = 5;
    PictureButton* buttonAt(int index) const;

    // The pen-mode menu with its corner at a screen position (the DRAW MODE key's command).
    void selectPenMode(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The key at `index` of the row, with its caption; a click runs `command` (none: nothing).
    PictureButton* addButton(int index, const char* caption, std::function<void()> command);
    // Makes `button` a pop-up button of these items once it first shows.
    void givePopUpMenu(PictureButton* button, CommandMenu items);
    // DRAW MODE's menu: "Sliders" and "Pen", the tracks' pen mode marked.
    CommandMenu penModeMenu();

    // FUNCTIONS: the edit buffer's sequencer to the clipboard, and back.
    void copySequencer();
    void pasteSequencer();
    // Every track of the editor draws with `mode`.
    void drawWith(SeqTrack::PenMode mode);
    // Whether the tracks draw with the pen (all tracks share the pen mode).
    bool penOn() const;

    EditSession& session_;
    CommandRegistry& commands_;
    QPointer<SequencerEditor> editor_; // a sibling, which the strip may delete first
    std::array<PictureButton*, ButtonCount> buttons_{};
};
