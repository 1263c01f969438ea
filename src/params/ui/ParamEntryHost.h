#pragma once
#include <QWidget>

class ParameterEntry;
namespace platform {
class Settings;
}

// A small widget that shows one parameter entry and hands it the mouse, as a group panel does:
// the left button's press, drag and release in entry coordinates, a double click as a further
// press, the wheel as one step per event, the knob drag and the wheel as the settings' preferences
// say. The entry and the settings are not owned; they must outlive the widget.
// Used where a single control stands on its own and by the tests.
class ParamEntryHost : public QWidget {
    Q_OBJECT
public:
    ParamEntryHost(ParameterEntry* entry, const platform::Settings& settings, QWidget* parent = nullptr);

    ParameterEntry* entry() const { return entry_; }
    // Shows a value that came back from the edit buffer (nothing is sent) and repaints.
    void showValue(int value);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void press(QMouseEvent* event);

    ParameterEntry* entry_;
    const platform::Settings& settings_;
    bool tracking_ = false; // the entry asked for the drag and release of the current press
};
