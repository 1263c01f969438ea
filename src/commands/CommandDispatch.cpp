#include "commands/CommandDispatch.h"

#include <utility>

namespace ModuleNew {

namespace {
CommandHandler& handler()
{
    static CommandHandler installed;
    return installed;
}
} // namespace

void setCommandHandler(CommandHandler h)
{
    handler() = std::move(h);
}

void SendCommandMessage(int index, int code, int a, int b)
{
    (void)index;
    (void)a;
    (void)b;
    // A copy, so a handler may install another one while it runs.
    if (const CommandHandler h = handler())
        h(code);
}

void resetCommandDispatchForTests()
{
    handler() = nullptr;
}

} // namespace ModuleNew
