#include "editor/SplashPanel.h"

namespace {

SplashPanel::Factory factory_;

} // namespace

void SplashPanel::setFactory(Factory factory) { factory_ = std::move(factory); }

SplashPanel* SplashPanel::make(QWidget* mainWindow, std::function<void()> startTimer1)
{
    return factory_ ? factory_(mainWindow, std::move(startTimer1)) : nullptr;
}

void SplashPanel::resetForTests() { factory_ = nullptr; }
