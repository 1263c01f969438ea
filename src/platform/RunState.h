#pragma once
#include <functional>

// What every layer may ask of the running application: whether it is quitting, and the
// last-chance handler of one event's handling. The shell (app/) sets the quitting state.
namespace App {

// The last-chance handler: runs one event's handling; a failure that no handler caught is told
// on the error output and the event loop carries on (the result is then `handled`).
bool runHandled(const std::function<bool()>& handling, bool handled = true);
// How many failures the last-chance handler has taken this run.
int unhandledFailures();

// Whether the application is quitting: set by the shell once the quit question is answered yes
// (and while it shuts down); windows then close instead of hiding.
void setQuitting(bool quitting);
bool quitting();

// Not quitting, no failure taken.
void resetRunStateForTests();

} // namespace App
