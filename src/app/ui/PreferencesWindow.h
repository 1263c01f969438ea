#pragma once
#include "controls/OwnedWindow.h"
#include <QWidget>

#include <array>

class CommandRegistry;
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
// One window, made when first shown (ShellWindows); closing destroys it. A file that cannot be
// written is told through the notices it is handed; its application menu bar reaches the main
// window through the commands.
class PreferencesWindow : public QWidget {
    Q_OBJECT
public:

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
    friend class OwnedWindow<PreferencesWindow>;
    PreferencesWindow(Settings& settings, platform::UserNotice& notice, CommandRegistry& commands,
                      QWidget* parent = nullptr);
    Settings& settings_;
    platform::UserNotice& notice_;
    bool activating_ = false;
};
