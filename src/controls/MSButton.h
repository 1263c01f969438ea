#pragma once
#include "controls/PressButton.h"

#include <QColor>

class QPainter;

// The picture button of the MIDI set-up window: a key face from two pieces (Style 16: 16 pixels
// high, 18: 18 pixels high; any other style draws nothing) with a centred caption, darker while
// held. A press released on the button raises Changed.
class MSButton : public PressButton {
    Q_OBJECT
public:
    explicit MSButton(QWidget* parent = nullptr);

    int Style = 0;
    int FontSize = 12;   // from topOffset down to the caption's baseline; the text is always 11
    QString Caption;
    bool Down = false;
    QColor ForeColor{0, 0, 0};
    int topOffset = 2;

    virtual void SetCaption(const QString& caption);
    void PaintMe(QPainter& g);
    void Clicked() override;

signals:
    void OpenMe();
    void Changed();

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void setHeld(bool held) override;
};
