/*
 * Makes the "Edit" bar whose one "Voice" item shows the editor window, and places it by platform:
 * one shared bar on macOS, elsewhere a bar for each window that asks.
 */
#include "app/ui/MenuBarApp.h"

#include "app/ui/AppShell.h"

#include <QMenu>

namespace App {

bool _VoiceMenu_Action()
{
    AppShell::showMainWindow();
    return true;
}

} // namespace App

MenuBarApp::MenuBarApp(QWidget* parent)
    : QMenuBar(parent)
{
    EditMenu = addMenu(QStringLiteral("Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    VoiceMenu = EditMenu->addAction(QStringLiteral("Voice"));
    VoiceMenu->setObjectName(QStringLiteral("VoiceMenu"));
    // The lambda drops the handler's result, which is always true.
    connect(VoiceMenu, &QAction::triggered, this, [] { App::_VoiceMenu_Action(); });
}

bool MenuBarApp::platformHasApplicationMenuBar()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

void MenuBarApp::installApplicationMenuBar()
{
    // The static below is built on the first call only; later calls find it made.
    if (!platformHasApplicationMenuBar())
        return;
    // A menu bar without a parent is the application's default bar there.
    static MenuBarApp* shared = new MenuBarApp(nullptr);
    (void)shared;
}

MenuBarApp* MenuBarApp::forWindow(QWidget* window)
{
    // Null on macOS, where the shared bar already serves every window.
    if (platformHasApplicationMenuBar())
        return nullptr;
    // Parented to the window, so the bar goes with it.
    return new MenuBarApp(window);
}
