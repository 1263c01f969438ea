#pragma once
#include "controls/ui/CanvasControl.h"
#include "sequencer/SeqTrack.h"

#include <QImage>
#include <functional>

class EditSession;
class ParameterEntries;

// The label strip above a track canvas: the title "Track n", on the value tracks the track's
// destination field, and the draw-mode buttons ("Note", "Velocity", "Slew" on the note track;
// "Value", "Slew" on a value track) with the "Tie" button. It changes no program data itself:
// it raises its five events, which the sequencer editor handles (the handler gets the label
// first); an event without a handler answers false.
class SequencerTrackLabel : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 460;
    static constexpr int ShownHeight = 30;

    // The label of track `index`, showing its destination's entry among `entries`; the session's
    // edit buffer gives the layout.
    SequencerTrackLabel(int index, const EditSession& session, const ParameterEntries& entries, QWidget* parent = nullptr);

    // The track T.
    int trackIndex() const { return trackIndex_; }

    // Shown by the arrangement (showAt), cleared by hideAt.
    bool shown() const { return shown_; }

    // --- events ---
    // What the label's events do; an unset handler does nothing (and takes no press or wheel).
    struct Handlers {
        std::function<bool(SequencerTrackLabel&, int x, int y)> destinationPress;
        std::function<void(SequencerTrackLabel&, int x, int y)> destinationRelease;
        // The wheel over the destination field, in notches (up positive).
        std::function<bool(SequencerTrackLabel&, int notches)> destinationWheel;
        // A draw-mode button was pressed: one of the modes the track offers.
        std::function<void(SequencerTrackLabel&, SeqTrack::DrawMode mode)> modeChosen;
        std::function<void(SequencerTrackLabel&, bool on)> tieSwitched;
    };
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // --- mouse, in label coordinates ---
    bool pressAt(int x, int y);
    void releaseAt(int x, int y);
    // The wheel over the point where the pointer last rested (pointerMovedTo), in notches, up
    // positive (WheelNotches).
    bool turnWheel(int notches);
    void pointerMovedTo(int x, int y)
    {
        pointerX_ = x;
        pointerY_ = y;
    }

    // Shows the track's destination and lights the buttons by it (value tracks).
    void showDestination();
    // Ends tie mode and lights the button of a draw mode.
    void lightMode(SeqTrack::DrawMode mode);
    // Tie mode on.
    void lightTie();
    void drawButton(int n, bool refresh);
    void paintLabel();
    void showAt(int top);
    void hideAt(int top);
    // Shows the label at `top` when `show`, except tracks 8-15 in the 32-step layout.
    void showOrHideAt(int top, bool show);

    // The buffer as last composed.
    const QImage& buffer() const { return picture_; }
    // Whether button n is drawn lit.
    bool buttonLit(int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Whether x lies in column `column`: title, destination, then the four buttons.
    static bool hits(int column, int x);
    void drawButtons();
    // Raises the modeChosen handler and lights the mode's button.
    void raiseMode(SeqTrack::DrawMode mode);
    // Ends tie mode (raising the tieSwitched handler) and redraws the buttons.
    void endTie();

    const int trackIndex_;
    const EditSession& session_;
    const ParameterEntries& entries_;
    QImage picture_;
    bool pressed_ = false; // the last press was taken: the release belongs to it
    // The lit draw-mode button: 0 Note (note track) or Value, 1 Velocity, 2 Slew.
    int litMode_ = 0;
    bool tieLit_ = false;        // tie mode: only "Tie" is lit
    bool buttonsActive_ = false; // the buttons are drawn and answer presses
    bool shown_ = false;
    int pointerX_ = 0, pointerY_ = 0; // last pointer position
    Handlers handlers_;
};
