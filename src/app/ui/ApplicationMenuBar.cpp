#include "app/ui/ApplicationMenuBar.h"

#include "commands/CommandRegistry.h"

#include <QMenu>


ApplicationMenuBar::ApplicationMenuBar(CommandRegistry& commands, QWidget* parent)
    : QMenuBar(parent)
{
    editMenu = addMenu(QStringLiteral("Edit"));
    editMenu->setObjectName(QStringLiteral("EditMenu"));
    voiceItem = editMenu->addAction(QStringLiteral("Voice"));
    voiceItem->setObjectName(QStringLiteral("VoiceMenu"));
    connect(voiceItem, &QAction::triggered, this, [&commands] { commands.showMainWindow(); });
}

bool ApplicationMenuBar::platformHasApplicationMenuBar()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

ApplicationMenuBar* ApplicationMenuBar::makeApplicationMenuBar(CommandRegistry& commands)
{
    // A menu bar without a parent is the application's default bar there.
    return platformHasApplicationMenuBar() ? new ApplicationMenuBar(commands, nullptr) : nullptr;
}

ApplicationMenuBar* ApplicationMenuBar::forWindow(QWidget* window, CommandRegistry& commands)
{
    if (platformHasApplicationMenuBar())
        return nullptr;
    return new ApplicationMenuBar(commands, window);
}
