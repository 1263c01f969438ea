#pragma once
#include "controls/ui/PressButton.h"

// A small button showing a left (facing 0) or right (facing 1) arrow on a dark face; any other
// facing shows the face alone. A press released strictly inside the control raises clicked.
class ArrowButton : public PressButton {
    Q_OBJECT
public:
    explicit ArrowButton(QWidget* parent = nullptr);

    // Held: the lighter pressed face.
    bool isHeld() const { return heldLook_; }
    // 0 left, 1 right, anything else no arrow.
    int facing() const { return facing_; }
    void setFacing(int facing) { facing_ = facing; }

    // Raises Action.
    void click() override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void setHeld(bool held) override;
    // Strictly inside: the edges do not count.
    bool countsAsClick(QPoint at) const override;

private:
    bool heldLook_ = false;
    int facing_ = 0;
};
