#pragma once
#include <QMenuBar>

class QAction;
class QMenu;

// The application's own menu bar: "Edit" with the one item "Voice", which brings the editor
// window back. It shows wherever a window has no menu bar of its own: on macOS as the
// application's default menu bar, elsewhere on the windows that would otherwise have none
// (the preferences window).
class ApplicationMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit ApplicationMenuBar(QWidget* parent = nullptr);

    QMenu* editMenu = nullptr;
    QAction* voiceItem = nullptr;

    // Makes the default menu bar on a platform with an application menu bar (once).
    static void installApplicationMenuBar();
    // A bar for the window on platforms without an application menu bar; null where the
    // application's default bar shows anyway.
    static ApplicationMenuBar* forWindow(QWidget* window);
    // Whether the platform shows one menu bar for the whole application.
    static bool platformHasApplicationMenuBar();
};

