#pragma once
#include "controls/ui/CanvasControl.h"

// An on/off switch drawn as a panel LED: lit when on, dark when off. A press toggles it at once
// and raises clicked; the host reads isOn (and its own hostTag) then. The control draws only
// the lamp, at its top-left corner, over its host; it makes itself 30 x 12 when it opens.
class LedSwitch : public CanvasControl {
    Q_OBJECT
public:
    explicit LedSwitch(QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    // Sets the state and repaints; raises no event.
    virtual void setOn(bool value);
    // A number for the host; the box only keeps it.
    int hostTag() const { return hostTag_; }
    void setHostTag(int tag) { hostTag_ = tag; }

signals:
    void clicked();
    void opened();

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool on_ = false;
    int hostTag_ = 0;
};
