#pragma once
#include "controls/CanvasControl.h"

// A 12 x 12 lock toggle: each press opens or closes it. It raises no event; its owner reads ON.
class PM_lock_Class : public CanvasControl {
    Q_OBJECT
public:
    explicit PM_lock_Class(QWidget* parent = nullptr);

    bool ON() const { return mON; }
    // Stores the state and repaints, also when it is unchanged.
    void setON(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool mON = false;
};
