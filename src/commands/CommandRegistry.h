#pragma once
#include "commands/CommandTargets.h"
#include "commands/MenuPresenter.h"

#include <array>

// The handlers of the command targets (see CommandTargets::Target): each window, pane, dialog and
// store registers its handlers here when it comes into being, and menus, buttons, keys and
// program lists invoke them by target. The Core owns one; the shell hands it to what registers
// or invokes commands. A target without a handler does nothing when invoked. The menus they pop
// up go through the registry's menu presenter, which the shell sets.
class CommandRegistry {
public:
    using Target = CommandTargets::Target;
    using Call = CommandTargets::Call;
    using Handler = CommandTargets::Handler;

    // Registers the handler of a target, replacing any earlier one; an empty handler removes it.
    void setHandler(Target target, Handler handler);
    bool hasHandler(Target target) const;
    // The handler of a target (empty for none).
    Handler handler(Target target) const;

    // Runs the target's handler; false (and nothing done) when none is registered.
    bool invoke(Target target, Call& call);
    bool invoke(Target target, int a = 0, int b = 0);

    // What pops the menus up: passes each on to the presenter last set (nullptr: every menu is
    // dismissed; the caller keeps ownership), so a reference taken early stays good.
    ProgramCommands::MenuPresenter& menuPresenter() { return menus_; }
    void setMenuPresenter(ProgramCommands::MenuPresenter* presenter) { menus_.setTarget(presenter); }

private:
    std::array<Handler, std::size_t(Target::Count)> handlers_;
    ProgramCommands::MenuRelay menus_;
};
