#pragma once
#include <functional>

// Where buttons and the page bar send their numeric command codes. The application shell
// installs the router at start-up; until then (and in tests that install nothing) a command
// does nothing. Tests install a handler of their own to see which codes are sent.
namespace ModuleNew {

using CommandHandler = std::function<void(int code)>;

// Installs the router of command codes; an empty handler restores the do-nothing default.
void setCommandHandler(CommandHandler handler);

// Routes one command code. `index` is the sending control's index in its control array and
// `a`, `b` are passed as 0 by buttons; the routing goes by the code alone.
void SendCommandMessage(int index, int code, int a, int b);

// Restores the do-nothing default.
void resetCommandDispatchForTests();

} // namespace ModuleNew
