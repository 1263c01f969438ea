#pragma once
#include "controls/CanvasControl.h"

// An on/off switch drawn as a panel LED: lit when on, dark when off. A press toggles it at once
// and raises Clicked; the host reads Value (and its own GroupType) then. The control draws only
// the lamp, at its top-left corner, over its host; it makes itself 30 x 12 when it opens.
class LedCheckClass : public CanvasControl {
    Q_OBJECT
public:
    explicit LedCheckClass(QWidget* parent = nullptr);

    bool Value = false;
    qint64 GroupType = 0; // a number for the host; the box only keeps it

    // Sets the state and repaints; raises no event.
    virtual void SetValue(bool value);

signals:
    void Clicked();
    void OpenMe();

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
