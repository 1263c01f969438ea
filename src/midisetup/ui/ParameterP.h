#pragma once
#include "controls/CanvasControl.h"

#include <QImage>

// A self-drawn vertical wheel: a track picture with a thumb on it. Vertical drags set an integer
// Value between Min and Max (top is Max) and raise ValueChanged; the host reads Value and sends
// what it means. A release of the mouse is reported to the host as MouseUp. Keys and the mouse
// wheel leave it unchanged. Knows nothing of MIDI.
class ParameterP : public CanvasControl {
    Q_OBJECT
public:
    enum Kind { ModulationWheel = 30, PitchWheel = 31 };

    explicit ParameterP(QWidget* parent = nullptr);

    int Value = 0;
    int Min = 0;
    int Max = 127;
    int mValue = -99;
    float Range = 1.0f;
    int CntType = ModulationWheel;
    QImage BUFF;

    void SetMinMax(int min, int max);
    void SetValue(int v);
    void PaintBUFF();

signals:
    void ValueChanged();
    void MouseUp(int x, int y);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
