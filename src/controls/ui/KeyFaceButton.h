#pragma once
#include "controls/ui/PressButton.h"

#include <QColor>

class QPainter;

// The picture button of the MIDI set-up window: a key face from two pieces (Style 16: 16 pixels
// high, 18: 18 pixels high; any other style draws nothing) with a centred caption, darker while
// held. A press released on the button raises changed.
class KeyFaceButton : public PressButton {
    Q_OBJECT
public:
    explicit KeyFaceButton(QWidget* parent = nullptr);

    void setFaceStyle(int style) { faceStyle_ = style; }
    // Whether the button is held down.
    bool isDown() const { return down_; }
    virtual void setCaption(const QString& caption);
    void paintButton(QPainter& g);
    void click() override;

signals:
    void opened();
    void changed();

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    void setHeld(bool held) override;

private:
    int faceStyle_ = 0;
    int baselineOffset_ = 12; // from topOffset_ down to the caption's baseline; the text is always 11
    QString captionText_;
    bool down_ = false;
    QColor textColour_{0, 0, 0};
    int topOffset_ = 2;
};
