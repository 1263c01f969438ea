#pragma once
#include "controls/CanvasControl.h"

#include <QColor>

class QPainter;

// The LED check box with a caption right of the lamp, on a dark ground. A press toggles it and
// raises Clicked; SetValue sets it without an event.
class LedCheckClassLb : public CanvasControl {
    Q_OBJECT
public:
    explicit LedCheckClassLb(QWidget* parent = nullptr);

    bool Value = false;
    qint64 GroupType = 0;
    QString Caption;
    QColor fcolor{0xFF, 0xFF, 0xFF}; // caption colour
    qint64 tSize = 11;               // caption size in pixels

    virtual void SetValue(bool value);
    void PaintMe(QPainter& g);

signals:
    void Clicked();
    void OpenMe();

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
