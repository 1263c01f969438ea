#pragma once
#include <QString>
#include <QWidget>

// The emulated display of the instrument: three lines (bank-slot label, program name, category)
// on an LCD, and the "ON-LINE" / "OFF-LINE" mark that tells whether the instrument answers.
// The editor window's header carries one; the patch maker places a second one without the mark.
// A click on it asks for the rename dialog of the edit buffer, which its owner opens.
class DeviceDisplay : public QWidget {
    Q_OBJECT
public:
    explicit DeviceDisplay(QWidget* parent = nullptr);

    // Shows a program: name (leading and trailing blanks removed), category and slot label
    // (both as given); repaints the whole display.
    void showProgram(const QString& name, const QString& category, const QString& slot);
    // Switches the mark; repaints only the mark's area.
    void setOnline(bool online);
    // Places the display at (60, 10) x factor, 240 x 62 x factor; nothing when unchanged.
    void setDisplayScale(float factor);
    void redraw(bool erase);
    void redrawRect(int x, int y, int width, int height, bool erase);

    // The lines shown: the bank-slot label, the program name, the category.
    const QString& slotLine() const { return slotLine_; }
    const QString& nameLine() const { return nameLine_; }
    const QString& categoryLine() const { return categoryLine_; }
    // Whether the mark shows the link on line.
    bool onlineShown() const { return onlineShown_; }
    // True: no connection mark is drawn.
    bool withoutOnlineMark() const { return withoutOnlineMark_; }
    void setWithoutOnlineMark(bool without) { withoutOnlineMark_ = without; }

    // Area the mark occupies, in the display's own coordinates.
    static QRect markRect() { return QRect(180, 0, 60, 16); }
    static constexpr const char* OnlineText = "ON-LINE";
    static constexpr const char* OfflineText = "OFF-LINE";

    // Registers the drawing of the LCD behind the texts (PictureFile::deviceDisplayScreen,
    // 240 x 62) with the picture factory. Done once (a display's construction does it); later
    // calls do nothing.
    static void registerPictures();

signals:
    // The mouse was released after a press on the display: the edit buffer is to be renamed.
    void renameRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    QString slotLine_;
    QString nameLine_;
    QString categoryLine_;
    float displayScale_ = 0;
    bool onlineShown_ = false;
    bool withoutOnlineMark_ = false;
};
