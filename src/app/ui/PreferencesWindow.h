#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include <QWidget>

#include <array>

class CommandRegistry;
class QComboBox;
namespace platform {
class Settings;
}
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
class PreferencesWindow : public ActivatedWindow<QWidget> {
    Q_OBJECT
public:
    // The window's tabs, the captions of the two choices, the choice boxes (0 the wheel, 1 the
    // knob motion), "OK", and the application menu bar where the platform has none of its own
    // (null elsewhere).
    QTabWidget* tabs() const { return tabs_; }
    QLabel* wheelCaption() const { return wheelCaption_; }
    QLabel* knobCaption() const { return knobCaption_; }
    const std::array<QComboBox*, 2>& choiceBoxes() const { return choiceBoxes_; }
    QPushButton* closeButton() const { return closeButton_; }
    QMenuBar* appMenuBar() const { return appMenuBar_; }

    // Handlers, public so that tests drive them as the window's events do: the window came to
    // the front (it shows the stored preferences), a box's choice changed, "OK" was pressed.
    void activated() override;
    void choiceChanged(int box);
    void closePressed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class OwnedWindow<PreferencesWindow>;
    PreferencesWindow(platform::Settings& settings, platform::UserNotice& notice, CommandRegistry& commands,
                      QWidget* parent = nullptr);
    platform::Settings& settings_;
    platform::UserNotice& notice_;
    bool activating_ = false;
    QTabWidget* tabs_ = nullptr;
    QLabel* wheelCaption_ = nullptr;
    QLabel* knobCaption_ = nullptr;
    std::array<QComboBox*, 2> choiceBoxes_{};
    QPushButton* closeButton_ = nullptr;
    QMenuBar* appMenuBar_ = nullptr;
};
