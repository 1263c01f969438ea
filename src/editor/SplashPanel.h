#pragma once
#include <QWidget>

#include <functional>

// The main window's splash panel, its last and so topmost control (EditorWindow::splash). The
// application shell makes it (SplashScreen) and hands the window its factory (EditorPanes::splash)
// as it opens it; without that, as in a test of the editor on its own, the window has no
// splash, and so no first edit-buffer request of its own at the splash's end.
class SplashPanel : public QWidget {
public:
    using QWidget::QWidget;
    ~SplashPanel() override;

    // Covers the main window's body of width x height and starts the show.
    virtual void showSplash(int width, int height) = 0;
    // Hides the panel; its schedule goes on.
    virtual void hideSplash() = 0;

    // Makes the panel over the main window's body; `startEditBufferRequest` starts the main
    // window's edit-buffer request timer.
    using Factory = std::function<SplashPanel*(QWidget* mainWindow, std::function<void()> startEditBufferRequest)>;
};
