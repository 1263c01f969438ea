#pragma once
#include "commands/CommandTargets.h"

#include <array>

// The handlers of the command targets (see CommandTargets::Target): each window, pane, dialog and
// store registers its handlers here when it comes into being, and menus, buttons, keys and
// program lists invoke them by target. The Core owns one; the shell hands it to what registers
// or invokes commands. A target without a handler does nothing when invoked.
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

private:
    std::array<Handler, std::size_t(Target::Count)> handlers_;
};
