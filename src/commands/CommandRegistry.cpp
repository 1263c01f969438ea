#include "commands/CommandRegistry.h"

namespace {
std::size_t slot(CommandTargets::Target t) { return std::size_t(t); }
} // namespace

void CommandRegistry::setHandler(Target target, Handler handler)
{
    if (target < Target::Count)
        handlers_[slot(target)] = std::move(handler);
}

bool CommandRegistry::hasHandler(Target target) const
{
    return target < Target::Count && bool(handlers_[slot(target)]);
}

CommandRegistry::Handler CommandRegistry::handler(Target target) const
{
    return hasHandler(target) ? handlers_[slot(target)] : Handler();
}

bool CommandRegistry::invoke(Target target, Call& call)
{
    if (!hasHandler(target))
        return false;
    // A copy, so a handler may replace itself while it runs.
    const Handler h = handlers_[slot(target)];
    h(call);
    return true;
}

bool CommandRegistry::invoke(Target target, int a, int b)
{
    Call call;
    call.a = a;
    call.b = b;
    return invoke(target, call);
}
