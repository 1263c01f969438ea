#pragma once
#include <QMenuBar>

class CommandRegistry;
class QAction;
class QMenu;

// The application's own menu bar: "Edit" with the one item "Voice", which brings the editor
// window back (the command registry's ShowMainWindow). It shows wherever a window has no menu
// bar of its own: on macOS as the application's default menu bar, elsewhere on the windows that
// would otherwise have none (the preferences window).
class ApplicationMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit ApplicationMenuBar(CommandRegistry& commands, QWidget* parent = nullptr);

    // The "Edit" menu and its item "Voice".
    QMenu* editMenu() const { return editMenu_; }
    QAction* voiceItem() const { return voiceItem_; }

    // The default menu bar on a platform with an application menu bar, for the caller to keep
    // while the session runs; null elsewhere.
    static ApplicationMenuBar* makeApplicationMenuBar(CommandRegistry& commands);
    // A bar for the window on platforms without an application menu bar; null where the
    // application's default bar shows anyway.
    static ApplicationMenuBar* forWindow(QWidget* window, CommandRegistry& commands);
    // Whether the platform shows one menu bar for the whole application.
    static bool platformHasApplicationMenuBar();

private:
    QMenu* editMenu_ = nullptr;
    QAction* voiceItem_ = nullptr;
};

