#pragma once
#include "controls/OwnedWindow.h"
#include <QWidget>

class GlobalPanel;
class GlobalSettings;
namespace platform {
class Settings;
}

// The window of the global settings panel: the panel fills it. Built and shown when first
// reached (GlobalSettingsWindows); closing it discards it, so the next opening shows the stored
// values again.
class GlobalPanelWindow : public QWidget {
    Q_OBJECT
public:
    GlobalPanel* panel() const { return panel_; }

    ~GlobalPanelWindow() override;

signals:
    // The window closed: it is gone for everyone, and the event loop deletes it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OwnedWindow<GlobalPanelWindow>;
    void openOnce() { show(); }
    GlobalPanelWindow(GlobalSettings& globals, const platform::Settings& settings);
    GlobalPanel* panel_ = nullptr;
};
