#pragma once
#include "editor/panels/SequencerPane.h"
#include "sequencer/SeqTrack.h"

#include <array>

class CommandRegistry;
class EditSession;
class PictureScrollBar;
class ParameterEntries;
class ParameterEntry;
class SequencerTrackLabel;
class SequencerTrackCanvas;
namespace platform {
class Settings;
}

// The step-sequencer editor (the edit strip's sequencerEditor): sixteen track canvases, sixteen track
// labels and a scroll bar for the tracks below the note track. It arranges the tracks for the
// 16-step or the 32-step layout, shows only the tracks that have a destination, and routes every
// changed sequencer byte of the edit buffer to the track and step that show it in the current
// layout. Nothing on the routing path sends anything: the byte is already stored, and sending it
// was the business of whoever changed it.
class SequencerEditor : public SequencerPane {
public:
    static constexpr int Tracks = 16;

    // The tracks edit the session's edit buffer and load from `entries`; the controls follow the
    // preferences in settings.
    SequencerEditor(EditSession& session, ParameterEntries& entries, const platform::Settings& settings,
                 QWidget* parent = nullptr);

    // The edit strip's factory of this editor as its sequencerEditor, on the session and the entries, its
    // controls following the preferences in settings, with its toolbar (SequencerToolbar) as the
    // strip's sequencerToolbar, whose TEMPLATES runs its command of `commands`.
    static SequencerPanes panes(EditSession& session, ParameterEntries& entries, const platform::Settings& settings,
                                CommandRegistry& commands);

    // The canvas and label of track `index`; nullptr for an index outside 0-15.
    SequencerTrackCanvas* trackCanvas(int index) const;
    SequencerTrackLabel* trackLabel(int index) const;
    PictureScrollBar* scrollBar() const { return scrollBar_; }
    // The last step of the layout shown: 15 (16 steps) or 31 (32 steps), 0 before the first.
    int shownLastStep() const { return shownLastStep_; }

    // --- what the edit strip and the panels hand over ---
    void showStepValue(int param, int value) override;
    void showParameterValue(int param) override;
    void showAllValues() override;
    void reloadAllSteps() override;
    void placeScroller() override;
    void setSequencerLayout() override;

    void arrangeTracks();
    // The pen mode of every track.
    void selectPenMode(SeqTrack::PenMode mode);
    void setTrackDrawMode(int track, SeqTrack::DrawMode mode);

    // --- handlers of the labels' events ---
    bool destinationPressed(SequencerTrackLabel& label, int x, int y);
    void destinationReleased(SequencerTrackLabel& label, int x, int y);
    bool destinationWheel(SequencerTrackLabel& label, int notches);
    void labelModeChosen(SequencerTrackLabel& label, SeqTrack::DrawMode mode);
    void labelTieSwitched(SequencerTrackLabel& label, bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The entry of the destination of track `track`, or null.
    ParameterEntry* destinationEntry(int track) const;
    // The value the entry of byte `offset` shows; 0 without one.
    int entryValue(int offset) const;

    EditSession& session_;
    ParameterEntries& entries_;
    const platform::Settings& settings_;
    std::array<SequencerTrackCanvas*, Tracks> canvases_{};
    std::array<SequencerTrackLabel*, Tracks> labels_{};
    PictureScrollBar* scrollBar_ = nullptr;
    int shownLastStep_ = 0;
};
