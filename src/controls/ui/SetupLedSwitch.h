#pragma once
#include "controls/ui/LedSwitch.h"

// The LED switch of the MIDI set-up window: the panel LED, toggled and reported as LedSwitch
// does, its lamp centred in a 20 x 20 control.
class SetupLedSwitch : public LedSwitch {
    Q_OBJECT
public:
    explicit SetupLedSwitch(QWidget* parent = nullptr);

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
};
