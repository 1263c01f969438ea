#pragma once
#include <QWidget>

class OLEDClass;
class ParBar;

// The header strip of the editor window: the emulated device display, the device logo and the
// page bar, over the header's own background.
class TopFrame : public QWidget {
    Q_OBJECT
public:
    explicit TopFrame(QWidget* parent = nullptr);

    // Passes a new display scale on to the display; nothing when unchanged.
    void ScaleMe(float factor);

    OLEDClass* OLED = nullptr;
    QWidget* Logo = nullptr;
    ParBar* ParamBar = nullptr;
    float ScaleWN = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
