#pragma once
#include "commands/ProgramCommands.h"

// Pops the shared program menus up as real menus.
class QtMenuPresenter final : public ProgramCommands::MenuPresenter {
public:
    int popUp(const ParameterMap::MenuItem& root, std::optional<QPoint> at) override;
    std::function<void()> choose(const CommandMenu& menu, std::optional<QPoint> at) override;
};
