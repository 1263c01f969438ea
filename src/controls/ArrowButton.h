#pragma once
#include "controls/CanvasControl.h"

// A small button showing a left (Facing 0) or right (Facing 1) arrow on a dark face; any other
// Facing shows the face alone. A press released strictly inside the control raises Action.
class ArrowButton : public CanvasControl {
    Q_OBJECT
public:
    explicit ArrowButton(QWidget* parent = nullptr);

    bool Arbdowm = false; // held: the lighter pressed face
    qint64 Facing = 0;

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
