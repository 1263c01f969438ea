#pragma once
#include "controls/ui/LedSwitch.h"

#include <QString>

class QPainter;

// The LED check box with a caption right of the lamp, on a dark ground; it toggles and reports
// as the bare lamp does, and keeps the size its host placed it at.
class CaptionedLedSwitch : public LedSwitch {
    Q_OBJECT
public:
    explicit CaptionedLedSwitch(QWidget* parent = nullptr);

    // The caption, white, right of the lamp; none shows the lamp alone at the top-left corner.
    QString caption() const { return captionText_; }
    void setCaption(const QString& caption) { captionText_ = caption; }
    void setCaptionSize(int pixels) { captionSize_ = pixels; }

    void paintSwitch(QPainter& g);

protected:
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString captionText_;
    int captionSize_ = 11; // caption size in pixels
};
