#pragma once
#include "controls/ui/CanvasControl.h"

// A self-painted push button: a left press holds it (drawn pressed), the matching release lets
// it go and clicks it when the release counts as on the button. Wherever the release happens,
// the button is let go; a press the button declines (a pop-up button's menu) gets no release.
class PressButton : public CanvasControl {
    Q_OBJECT
public:
    using CanvasControl::CanvasControl;

    // The click of a release on the button.
    virtual void click() = 0;

protected:
    // Called at a left press; false takes the press without holding the button.
    virtual bool startPress(QPoint at)
    {
        (void)at;
        return true;
    }
    // Shows the button held or let go.
    virtual void setHeld(bool held) = 0;
    // Whether a release at `at` clicks: by default the picture buttons' rule.
    virtual bool countsAsClick(QPoint at) const { return releasedOnButton(at, size()); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
