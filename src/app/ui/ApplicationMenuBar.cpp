#include "app/ui/ApplicationMenuBar.h"

#include "app/ui/AppShell.h"

#include <QMenu>


ApplicationMenuBar::ApplicationMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    editMenu = addMenu(QStringLiteral("Edit"));
    editMenu->setObjectName(QStringLiteral("EditMenu"));
    voiceItem = editMenu->addAction(QStringLiteral("Voice"));
    voiceItem->setObjectName(QStringLiteral("VoiceMenu"));
    connect(voiceItem, &QAction::triggered, this, [] { AppShell::showMainWindow(); });
}

bool ApplicationMenuBar::platformHasApplicationMenuBar()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

void ApplicationMenuBar::installApplicationMenuBar()
{
    if (!platformHasApplicationMenuBar())
        return;
    // A menu bar without a parent is the application's default bar there.
    static ApplicationMenuBar* shared = new ApplicationMenuBar(nullptr);
    (void)shared;
}

ApplicationMenuBar* ApplicationMenuBar::forWindow(QWidget* window)
{
    if (platformHasApplicationMenuBar())
        return nullptr;
    return new ApplicationMenuBar(window);
}
