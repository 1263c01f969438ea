/*
 * Builds a menu bar whose one "Edit" menu holds a "Voice" item that runs the registry's
 * showMainWindow, and decides per platform where the bar goes. On macOS, makeApplicationMenuBar
 * makes one parentless bar for the whole application and forWindow gives null. Elsewhere,
 * forWindow gives each window its own child bar and makeApplicationMenuBar gives null.
 */
#include "app/ui/ApplicationMenuBar.h"

#include "commands/CommandRegistry.h"

#include <QMenu>


ApplicationMenuBar::ApplicationMenuBar(CommandRegistry& commands, QWidget* parent)
    : QMenuBar(parent)
{
    editMenu_ = addMenu(QStringLiteral("Edit"));
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    voiceItem_ = editMenu_->addAction(QStringLiteral("Voice"));
    voiceItem_->setObjectName(QStringLiteral("VoiceMenu"));
    // The lambda keeps a reference to the registry, so the registry must outlive the bar and its
    // item.
    connect(voiceItem_, &QAction::triggered, this, [&commands] { commands.showMainWindow(); });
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
