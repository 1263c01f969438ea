#pragma once
#include "controls/OwnedWindow.h"
#include "instrumentsettings/GlobalSettingsView.h"

class CommandRegistry;
class GlobalPanelWindow;
class GlobalSettings;
class GlobalSettingsWindow;
namespace platform {
class Settings;
}

// The global settings windows of a session: the "Global Settings" window and the global settings
// panel's window, each made when it is first shown (on the global settings, the panel's controls
// following settings), both gone when they close. It is the global settings' view while it lives:
// the windows that exist follow a changed channel and show the panel's values. install()
// registers the command that opens the "Global Settings" window (menu item and editor command
// 106); the command goes with the registry.
class GlobalSettingsWindows final : public GlobalSettingsView {
public:
    GlobalSettingsWindows(GlobalSettings& globals, const platform::Settings& settings);
    ~GlobalSettingsWindows() override;
    GlobalSettingsWindows(const GlobalSettingsWindows&) = delete;
    GlobalSettingsWindows& operator=(const GlobalSettingsWindows&) = delete;

    // Becomes the view of the global settings, and the handler of the command in commands.
    void install(CommandRegistry& commands);

    // The "Global Settings" window, made when there is none, shown and brought to the front.
    GlobalSettingsWindow& showSettingsWindow();
    // The bank manager's "Global Settings": the "Global Settings" window, then the global settings
    // panel's window in front of it.
    void showBoth();

    // The holders of the "Global Settings" window and of the panel's window.
    OwnedWindow<GlobalSettingsWindow>& settingsWindow() { return settingsWindow_; }
    OwnedWindow<GlobalPanelWindow>& panelWindow() { return panelWindow_; }

    // --- GlobalSettingsView ---
    bool showValue(int index, int value) const override;
    void channelChanged(int entry) const override;

private:
    GlobalSettings& globals_;
    OwnedWindow<GlobalSettingsWindow> settingsWindow_;
    OwnedWindow<GlobalPanelWindow> panelWindow_;
};
