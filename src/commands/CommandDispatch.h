#pragma once
#include "commands/CommandCode.h"

#include <functional>

// Where buttons and the page bar send their numeric command codes (CommandCode). The
// application shell installs RouteCommand as the router at start-up; until then (and in tests
// that install nothing) a command does nothing. Tests install a handler of their own to see
// which codes are sent.
//
// A menu item or shortcut runs the command its window's menu table gives it, and a button with
// a command runs that command; only the page bar's buttons still send their code here, and
// RouteCommand leads each code to its target of CommandTargets, where the window that serves it
// has registered.
namespace ModuleNew {

using CommandHandler = std::function<void(int code)>;

// Installs the router of command codes; an empty handler restores the do-nothing default.
void setCommandHandler(CommandHandler handler);

// Routes one command code. `index` is the sending control's index in its control array and
// `a`, `b` are passed as 0 by buttons; the routing goes by the code alone.
void SendCommandMessage(int index, int code, int a, int b);

// The router: routes a command code to its target, as the list of command codes gives; a code
// the list does not name does nothing.
void RouteCommand(int code);

// Restores the do-nothing default.
void resetCommandDispatchForTests();

} // namespace ModuleNew
