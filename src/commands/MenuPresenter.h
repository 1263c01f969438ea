#pragma once
#include "controls/CommandMenu.h"
#include "params/MenuItem.h"

#include <QPoint>

#include <functional>
#include <optional>

namespace ProgramCommands {

// Shows pop-up menus. Widgets implement it; without one every menu is dismissed.
class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;
    // A choice among values (a category, a row, a slot): pops `root` up at `at` (screen
    // coordinates) or, without a position, at the mouse; items with the text "-" are separators.
    // Returns the chosen item's tag, or -1 when dismissed.
    virtual int popUp(const ParameterMap::MenuItem& root, std::optional<QPoint> at) = 0;
    // A menu of commands, popped up as above: hands back the chosen item's command, empty when
    // the menu was dismissed.
    virtual std::function<void()> choose(const CommandMenu& menu, std::optional<QPoint> at) = 0;
    // Pops `menu` up as choose does and runs the chosen item's command.
    void run(const CommandMenu& menu, std::optional<QPoint> at)
    {
        if (const std::function<void()> command = choose(menu, at))
            command();
    }
};

// The presenter the menus are popped up through: passes each menu on to the presenter set (the
// shell's widgets, a test's scripted answers); while none is set every menu is dismissed.
class MenuRelay final : public MenuPresenter {
public:
    // The presenter that shows the menus from now on; nullptr dismisses them. The caller keeps
    // ownership.
    void setTarget(MenuPresenter* target) { target_ = target; }
    int popUp(const ParameterMap::MenuItem& root, std::optional<QPoint> at) override
    {
        return target_ ? target_->popUp(root, at) : -1;
    }
    std::function<void()> choose(const CommandMenu& menu, std::optional<QPoint> at) override
    {
        return target_ ? target_->choose(menu, at) : std::function<void()>();
    }

private:
    MenuPresenter* target_ = nullptr;
};

} // namespace ProgramCommands
