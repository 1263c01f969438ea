#pragma once
#include <QMenuBar>

class QAction;
class QMenu;

// The application's own menu bar: "Edit" with the one item "Voice", which brings the editor
// window back. It shows wherever a window has no menu bar of its own: on macOS as the
// application's default menu bar, elsewhere on the windows that would otherwise have none
// (the preferences window).
class MenuBarApp : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBarApp(QWidget* parent = nullptr);

    QMenu* EditMenu = nullptr;
    QAction* VoiceMenu = nullptr;

    // Makes the default menu bar on a platform with an application menu bar (once).
    static void installApplicationMenuBar();
    // A bar for the window on platforms without an application menu bar; null where the
    // application's default bar shows anyway.
    static MenuBarApp* forWindow(QWidget* window);
    // Whether the platform shows one menu bar for the whole application.
    static bool platformHasApplicationMenuBar();
};

namespace App {
// The "Voice" item: shows the editor window and brings it to the front. Always handled.
bool _VoiceMenu_Action();
} // namespace App
