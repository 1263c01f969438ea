#pragma once
#include <QTimer>
#include <QVector>
#include <QWidget>

class QLabel;
class GlobalEntry;
class QPainter;


class GlobalSettings;
namespace platform {
class Settings;
}

// The global settings panel: the controls of the global parameter table (GlobalSettings::entry,
// group 77, slots 0-70) on a tiled background with five framed sections and the labels of the
// value boxes. It finds the control under the mouse and hands it the press, drags, release and
// wheel in the control's own coordinates; the controls the editor must not change answer with a
// status text that shows for 1.5 s. It is large enough to show and reach every control.
class GlobalPanel : public QWidget {
    Q_OBJECT
public:
    // Covers (0, 0)-(width, height) of g with 100 x 100 tiles of the panel background, column by
    // column; the last column and row may reach beyond the area.
    static void tileBackground(QPainter& g, int width, int height);
    static constexpr int PanelWidth = 920;
    static constexpr int PanelHeight = 515;

    // The panel shows the table of globals; the knob drag and the wheel follow the preferences
    // in settings.
    GlobalPanel(GlobalSettings& globals, const platform::Settings& settings, QWidget* parent = nullptr);

    // Shows `value` on the control of slot `index` and repaints its rectangle; sends nothing.
    void showValue(int index, int value);
    // Sets every listed control to its stored value; "MIDI Channel:" shows the channel in force.
    void showStoredValues();
    // Shows `text` on the status line for 1500 ms.
    void showStatus(const QString& text);
    // The slot of the listed control strictly inside whose rectangle (x, y) lies, else -1.
    int slotAt(int x, int y) const;

    const QVector<int>& listed() const { return listed_; }
    // The status line and the timer that hides it; the slot last pressed.
    QLabel* statusLabel() const { return statusLabel_; }
    const QTimer& statusTimer() const { return statusTimer_; }
    int pressedSlot() const { return pressedSlot_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void collectEntries();
    void paintCaption(QPainter& g, const QString& text, int x, int y, int width);
    void paintLabels(QPainter& g);
    bool editable(int index);
    GlobalEntry* entry(int index) const;

    GlobalSettings& globals_;
    const platform::Settings& settings_;
    QVector<int> listed_;
    int pointerX_ = 0, pointerY_ = 0;
    bool tracking_ = false;
    QLabel* statusLabel_ = nullptr;
    QTimer statusTimer_;
    int pressedSlot_ = 0;
};
