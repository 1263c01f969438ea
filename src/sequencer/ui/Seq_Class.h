#pragma once
#include "controls/CanvasControl.h"
#include "sequencer/SeqTrack.h"

#include <QImage>
#include <array>

// The track canvas: one track of the step sequencer drawn as a row of 29-pixel step sliders
// (with a rest row and a reset row under them) in an off-screen buffer that every paint event
// recomposes and copies to the screen. The track's data, its edits and the reading of the mouse
// are SeqTrack's; this control paints them and hands it the mouse. A hidden canvas is parked
// outside its container and neither paints nor answers the mouse.
class Seq_Class : public CanvasControl, public SeqTrack {
    Q_OBJECT
public:
    static constexpr int CanvasHeight = 180;

    // Track `index` of the session's edit buffer, loaded from `entries`; the wheel follows the
    // wheel preference in settings.
    Seq_Class(int index, EditSession& session, const ParameterEntries& entries, const Settings& settings,
              QWidget* parent = nullptr);

    // Shows the canvas at `top` with the width of the current layout, or parks it.
    void ShowMe(int top);
    void HideMe(int top);
    // Shows or hides the canvas by its track, the layout and the track's destination.
    void setVisible(int top, bool show);

    void PaintME(int step) override;
    void RePaint(bool refresh) override;

    // The buffer as last composed (for the container's tests and pictures).
    const QImage& buffer() const { return BUFF; }

    // --- one step's slider picture ---
    void draw_Slider(int step, int style);
    void draw_Caption(int step, const QString& text, int y);
    void draw_Separator(int step);

    std::array<int, StepCount> SliderLeft{};
    std::array<QImage, StepCount> SliderP;
    int SliderTop = 0;

protected:
    void redrawCanvas() override { reDraw(true); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintStep(int step, int value, int maximum, int tops, int style, const QString& caption);
    void PaintMode_Note(int step);
    void PaintMode_Velocity(int step);
    void PaintMode_Slew(int step);
    void PaintMode_Value(int step);

    const Settings& settings_;
    QImage PPP;
    QImage BUFF;
    bool dragging_ = false;  // the press asked for the drags that follow
    bool composing_ = false; // the paint event is composing the buffer
};
