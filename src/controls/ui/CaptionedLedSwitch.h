#pragma once
#include "controls/ui/LedSwitch.h"

#include <QColor>

class QPainter;

// The LED check box with a caption right of the lamp, on a dark ground; it toggles and reports
// as the bare lamp does, and keeps the size its host placed it at.
class CaptionedLedSwitch : public LedSwitch {
    Q_OBJECT
public:
    explicit CaptionedLedSwitch(QWidget* parent = nullptr);

    QString captionText;
    QColor captionColour{0xFF, 0xFF, 0xFF}; // caption colour
    qint64 captionSize = 11;               // caption size in pixels

    void paintSwitch(QPainter& g);

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
};
