#pragma once
#include "controls/LedCheckClass.h"

#include <QColor>

class QPainter;

// The LED check box with a caption right of the lamp, on a dark ground; it toggles and reports
// as the bare lamp does, and keeps the size its host placed it at.
class LedCheckClassLb : public LedCheckClass {
    Q_OBJECT
public:
    explicit LedCheckClassLb(QWidget* parent = nullptr);

    QString Caption;
    QColor fcolor{0xFF, 0xFF, 0xFF}; // caption colour
    qint64 tSize = 11;               // caption size in pixels

    void PaintMe(QPainter& g);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
};
