#pragma once
#include "controls/ui/CanvasControl.h"
#include "sequencer/SeqTrack.h"

#include <QImage>
#include <array>

// The track canvas: one track of the step sequencer drawn as a row of 29-pixel step sliders
// (with a rest row and a reset row under them) in an off-screen buffer that every paint event
// recomposes and copies to the screen. The track's data, its edits and the reading of the mouse
// are SeqTrack's; this control paints them and hands it the mouse. A hidden canvas is parked
// outside its container and neither paints nor answers the mouse.
class SequencerTrackCanvas : public CanvasControl, public SeqTrack {
    Q_OBJECT
public:
    static constexpr int CanvasHeight = 180;

    // Track `index` of the session's edit buffer, loaded from `entries`; the wheel follows the
    // wheel preference in settings.
    SequencerTrackCanvas(int index, EditSession& session, const ParameterEntries& entries, const platform::Settings& settings,
              QWidget* parent = nullptr);

    // Shows the canvas at `top` with the width of the current layout, or parks it.
    void showAt(int top);
    void hideAt(int top);
    // Shows or hides the canvas by its track, the layout and the track's destination.
    void showOrHideAt(int top, bool show);

    void paintStep(int step) override;
    void repaintTrack(bool refresh) override;

    // The buffer as last composed (for the container's tests and pictures).
    const QImage& buffer() const { return buffer_; }

protected:
    void redrawCanvas() override { redraw(true); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintStep(int step, int value, int maximum, int tops, int style, const QString& caption);
    // --- one step's slider picture ---
    // The step's column in the artwork of `style`, with the bar over the rows its value covers
    // when `bar` (not for a value beyond the row's range); a tied step draws its bar only at the
    // start of the tie span.
    void drawSlider(int step, int style, bool bar, const TieSpan& span);
    // The caption cell at height y: one long cell over the tie span, captioned on its first step.
    void drawCaption(int step, const QString& text, int y, const TieSpan& span);
    void drawRestMark(int step);
    void drawSeparator(int step);
    void paintNoteStep(int step);
    void paintVelocityStep(int step);
    void paintSlewStep(int step);
    void paintValueStep(int step);

    const platform::Settings& settings_;
    std::array<int, StepCount> sliderLefts_{};
    std::array<QImage, StepCount> sliderPictures_;
    std::array<int, StepCount> stepTops_{}; // the top of each step's bar, as last painted
    int sliderTop_ = 0;
    QImage stepPicture_;
    QImage buffer_;
    bool dragging_ = false;  // the press asked for the drags that follow
    bool composing_ = false; // the paint event is composing the buffer
};
