#pragma once
#include "controls/CanvasControl.h"

// The LED switch of the MIDI set-up window: a lamp centred in a 20 x 20 control, toggled by a
// press (Clicked follows at once, before the release); SetValue sets it without an event.
class msCheckClass : public CanvasControl {
    Q_OBJECT
public:
    explicit msCheckClass(QWidget* parent = nullptr);

    bool mValue = false;

    virtual void SetValue(bool value);

signals:
    void Clicked();

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
