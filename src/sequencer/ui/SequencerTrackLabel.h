#pragma once
#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <array>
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

    const int trackIndex; // the track T

    std::array<int, 6> columnLefts{};
    std::array<int, 6> columnWidths{};
    int litMode = 0;      // lit draw-mode button: 0 Note (note track) or Value, 1 Velocity, 2 Slew
    bool tieLit = false;   // tie mode: only "Tie" is lit
    bool buttonsActive = false; // the buttons are drawn and answer presses
    bool shown = false;
    int pointerX = 0, pointerY = 0;

    // --- events ---
    std::function<bool(SequencerTrackLabel&, int x, int y)> onDestinationPress;
    std::function<void(SequencerTrackLabel&, int x, int y)> onDestinationRelease;
    std::function<bool(SequencerTrackLabel&, int x, int y, int deltaX, int deltaY)> onDestinationWheel;
    std::function<void(SequencerTrackLabel&, int mode)> onModeChosen;
    std::function<void(SequencerTrackLabel&, bool on)> onTieSwitched;

    // --- mouse, in label coordinates ---
    bool pressAt(int x, int y);
    void releaseAt(int x, int y);
    // deltaY in notches, up positive (WheelNotches).
    bool turnWheel(int x, int y, int deltaX, int deltaY);
    void pointerMovedTo(int x, int y)
    {
        pointerX = x;
        pointerY = y;
    }

    // Shows the track's destination and lights the buttons by it (value tracks).
    void showDestination();
    // Ends tie mode and lights the button of a draw mode.
    void lightMode(int mode);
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
    bool hits(int column, int x) const { return x >= columnLefts[column] && x < columnLefts[column] + columnWidths[column]; }
    void drawButtons();
    void raiseMode(int mode);

    const EditSession& session_;
    const ParameterEntries& entries_;
    QImage picture_;
    bool pressed_ = false; // the last press was taken: the release belongs to it
};
