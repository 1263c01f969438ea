#pragma once
#include "controls/ui/CanvasControl.h"

// The LED switch of the MIDI set-up window: a lamp centred in a 20 x 20 control, toggled by a
// press (clicked follows at once, before the release); setOn sets it without an event.
class SetupLedSwitch : public CanvasControl {
    Q_OBJECT
public:
    explicit SetupLedSwitch(QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    virtual void setOn(bool value);

signals:
    void clicked();

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool on_ = false;
};
