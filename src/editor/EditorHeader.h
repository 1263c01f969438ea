#pragma once
#include <QWidget>

class DeviceDisplay;
class PageBar;

// The header strip of the editor window: the emulated device display, the device logo and the
// page bar, over the header's own background.
class EditorHeader : public QWidget {
    Q_OBJECT
public:
    explicit EditorHeader(QWidget* parent = nullptr);

    // Passes a new display scale on to the display; nothing when unchanged.
    void setDisplayScale(float factor);

    // The header's parts.
    DeviceDisplay* deviceDisplay() const { return deviceDisplay_; }
    QWidget* logo() const { return logo_; }
    PageBar* pageBar() const { return pageBar_; }

    // Registers the drawing of the logo's mask (PictureFile::logoMask) with the picture factory.
    // Done once (a header's construction does it); later calls do nothing.
    static void registerPictures();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DeviceDisplay* deviceDisplay_ = nullptr;
    QWidget* logo_ = nullptr;
    PageBar* pageBar_ = nullptr;
    float displayScale_ = 0;
};
