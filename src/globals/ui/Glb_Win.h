#pragma once
#include "controls/SingleWindow.h"
#include <QWidget>

class Glob_Con;
class GlobalSettings;
class Settings;

// The window of the global settings panel: the panel fills it. Built and shown when first
// reached; closing it discards it, so the next opening shows the stored values again.
class Glb_Win : public QWidget, public SingleWindow<Glb_Win> {
    Q_OBJECT
public:
    // The window, built (and shown) when it does not exist.

    Glob_Con* GlbC() const { return GlbC_; }

    ~Glb_Win() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<Glb_Win>;
    void openOnce() { show(); }
    Glb_Win(GlobalSettings& globals, const Settings& settings);
    Glob_Con* GlbC_ = nullptr;
};
