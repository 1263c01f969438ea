#pragma once
#include "commands/CommandTargets.h"

#include <functional>
#include <type_traits>
#include <utility>

// One command target's way in (see CommandRegistry): the handler that the target's window, pane,
// dialog or store registered, taking the target's own arguments and giving its own answer. A
// route without a handler does nothing when invoked and answers as if nothing was there: false,
// or an empty answer.
template <typename Signature>
class CommandRoute;

template <typename Answer, typename... Arguments>
class CommandRoute<Answer(Arguments...)> {
public:
    using Handler = std::function<Answer(Arguments...)>;
    // What invoking the route gives: the handler's answer, or, where the handler answers
    // nothing, whether a handler ran.
    using Result = std::conditional_t<std::is_void_v<Answer>, bool, Answer>;

    explicit CommandRoute(CommandTargets::Target target) : target_(target) {}
    CommandRoute(const CommandRoute&) = delete;
    CommandRoute& operator=(const CommandRoute&) = delete;

    CommandTargets::Target target() const { return target_; }

    // Registers the handler, replacing any earlier one; an empty handler removes it.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool hasHandler() const { return bool(handler_); }
    // The handler registered (empty for none).
    const Handler& handler() const { return handler_; }

    // Runs the handler with the arguments.
    Result operator()(Arguments... arguments) const
    {
        if (!handler_)
            return Result();
        // A copy, so a handler may replace itself while it runs.
        const Handler run = handler_;
        if constexpr (std::is_void_v<Answer>) {
            run(std::forward<Arguments>(arguments)...);
            return true;
        } else {
            return run(std::forward<Arguments>(arguments)...);
        }
    }

private:
    CommandTargets::Target target_;
    Handler handler_;
};
