#pragma once
#include "controls/ui/CanvasControl.h"

// A 12 x 12 lock toggle: each press opens or closes it. It raises no event; its owner reads ON.
class LockToggle : public CanvasControl {
    Q_OBJECT
public:
    explicit LockToggle(QWidget* parent = nullptr);

    bool locked() const { return locked_; }
    // Stores the state and repaints, also when it is unchanged.
    void setLocked(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool locked_ = false;
};
