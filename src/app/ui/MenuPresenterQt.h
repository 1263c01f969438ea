#pragma once
#include "commands/ModPop.h"

// Pops the shared program menus up as real menus.
class MenuPresenterQt final : public ModPop::MenuPresenter {
public:
    int popUp(const Vir2Module::MenuItem& root, std::optional<QPoint> at) override;
};
