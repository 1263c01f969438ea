#pragma once
#include "controls/SingleWindow.h"
#include <QWidget>

class GlobalPanel;
class GlobalSettings;
class Settings;

// The window of the global settings panel: the panel fills it. Built and shown when first
// reached; closing it discards it, so the next opening shows the stored values again.
class GlobalPanelWindow : public QWidget, public SingleWindow<GlobalPanelWindow> {
    Q_OBJECT
public:
    // The window, built (and shown) when it does not exist.

    GlobalPanel* panel() const { return panel_; }

    ~GlobalPanelWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<GlobalPanelWindow>;
    void openOnce() { show(); }
    GlobalPanelWindow(GlobalSettings& globals, const Settings& settings);
    GlobalPanel* panel_ = nullptr;
};
