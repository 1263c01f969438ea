#pragma once
#include "controls/ProgramGridModel.h"
#include "controls/ui/CanvasControl.h"

#include <QRgb>
#include <Qt>

class QPainter;

// Base of the picture-drawn lists (the program grid, the template grids): the platform's press,
// move, wheel and arrow keys come to the list in control pixels. Only the primary and secondary
// buttons press; the secondary one, or Control with the primary one, is a contextual press. A
// press the list holds (pressAt true) is followed by drags while the primary button stays down.
// The wheel comes as whole notches (WheelNotches, up positive) and is always taken;
// keys other than the four arrows go on to the window (the keyboard piano).
class ListCanvas : public CanvasControl {
    Q_OBJECT
public:
    using CanvasControl::CanvasControl;

    void pointerMovedTo(int x, int y) { (void)y; pointerX_ = x; }
    virtual void dragTo(int x, int y) = 0;
    virtual bool wheelTurned(int x, int y, int deltaX, int deltaY) = 0;
    // One of the four arrow keys; true when the list took it.
    virtual bool arrowKey(ProgramGridModel::ArrowKey key) = 0;

protected:
    // A press at a point of the list: true when drags (and the release) should follow.
    virtual bool pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers modifiers) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The ground of a row of the given height at y, width pixels wide: the selection colour for
    // the selected row, else the row picture stretched over it.
    static void paintRowGround(QPainter& g, int y, int width, int height, bool selected, QRgb selectedColour);

    // The pointer's last x over the list.
    int pointerX() const { return pointerX_; }

    bool pressHeld_ = false; // a press the list took is down

private:
    int pointerX_ = 0;
};
