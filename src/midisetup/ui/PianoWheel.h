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
    // Registers the wheel's pictures with the picture factory, once; the constructor calls it.
    static void registerPictures();

    // The value the wheel stands at, and the one its thumb is drawn at (-99 before the first).
    int value() const { return value_; }
    int shownValue() const { return shownValue_; }
    // Values per pixel of the thumb's travel.
    float valuesPerPixel() const { return valueRange_; }
    // A pitch wheel springs to the middle (64) when its range is set.
    void setKind(Kind kind) { kind_ = kind; }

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

private:
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 127;
    int shownValue_ = -99;
    float valueRange_ = 1.0f;
    Kind kind_ = ModulationWheel;
    QImage buffer_;
};
