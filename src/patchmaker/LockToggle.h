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

    // Registers the drawing of the lock's picture (Pictures::lockToggle: open and closed side by
    // side, 24 x 12) with the picture factory. Done once (a toggle's construction does it); later
    // calls do nothing.
    static void registerPictures();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool locked_ = false;
};
