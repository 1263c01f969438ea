#pragma once
#include "controls/ui/CanvasControl.h"

#include <QImage>

// A self-drawn vertical wheel: a track picture with a thumb on it. Vertical drags set an integer
// value between minimum and maximum (top is maximum) and raise valueChanged; the host reads value
// and sends what it means. A release of the mouse is reported to the host as released. Keys and the mouse
// wheel leave it unchanged. Knows nothing of MIDI.
class PianoWheel : public CanvasControl {
    Q_OBJECT
public:
    enum Kind { ModulationWheel = 30, PitchWheel = 31 };

    explicit PianoWheel(QWidget* parent = nullptr);

    int value = 0;
    int minimum = 0;
    int maximum = 127;
    int shownValue = -99;
    float valueRange = 1.0f;
    int kind = ModulationWheel;
    QImage buffer;

    void setRange(int min, int max);
    void setValue(int v);
    void paintBuffer();

signals:
    void valueChanged();
    void released(int x, int y);

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
