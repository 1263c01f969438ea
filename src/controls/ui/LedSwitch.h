#pragma once
#include "controls/ui/CanvasControl.h"

// An on/off switch drawn as a panel LED: lit when on, dark when off. A press toggles it at once
// and raises clicked; the host reads on (and its own hostTag) then. The control draws only
// the lamp, at its top-left corner, over its host; it makes itself 30 x 12 when it opens.
class LedSwitch : public CanvasControl {
    Q_OBJECT
public:
    explicit LedSwitch(QWidget* parent = nullptr);

    bool on = false;
    qint64 hostTag = 0; // a number for the host; the box only keeps it

    // Sets the state and repaints; raises no event.
    virtual void setOn(bool value);

signals:
    void clicked();
    void opened();

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
