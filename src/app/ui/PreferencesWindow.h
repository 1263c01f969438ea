#pragma once
#include "controls/SingleWindow.h"
#include <QWidget>

#include <array>

class QComboBox;
class Settings;
namespace platform {
class UserNotice;
}
class QLabel;
class QMenuBar;
class QPushButton;
class QTabWidget;

// The preferences window: the mouse-wheel direction and the knob drag motion of the drawn
// controls. A change takes effect at once; closing the window writes "vir2rf.ini".
class PreferencesWindow : public QWidget, public SingleWindow<PreferencesWindow> {
    Q_OBJECT
public:
    // The one window, created when first shown; closing destroys it. A file that cannot be
    // written is told through `notice`.
    static void showWindow(Settings& settings, platform::UserNotice& notice);

    QTabWidget* tabs = nullptr;
    std::array<QLabel*, 6> labels{};       // 4 and 5 are used
    std::array<QComboBox*, 2> choiceBoxes{}; // 0 wheel, 1 knob
    QPushButton* closeButton = nullptr;
    QMenuBar* appMenuBar = nullptr;    // where the platform has no application menu bar

    void activated();
    void choiceChanged(int box);
    void closePressed();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class SingleWindow<PreferencesWindow>;
    PreferencesWindow(Settings& settings, platform::UserNotice& notice, QWidget* parent = nullptr);
    Settings& settings_;
    platform::UserNotice& notice_;
    bool activating_ = false;
};
