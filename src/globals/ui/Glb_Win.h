#pragma once
#include <QWidget>

class Glob_Con;

// The window of the global settings panel: the panel fills it. Built and shown when first
// reached; closing it discards it, so the next opening shows the stored values again.
class Glb_Win : public QWidget {
    Q_OBJECT
public:
    // The window, built (and shown) when it does not exist.
    static Glb_Win* instance();
    static Glb_Win* existing();
    static void destroyInstance();

    Glob_Con* GlbC() const { return GlbC_; }

    ~Glb_Win() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Glb_Win();
    Glob_Con* GlbC_ = nullptr;
};
