#pragma once
#include <functional>

namespace platform {

// What every layer may ask of the running application: whether it is quitting, and the
// last-chance handler of one event's handling. The Core owns one; the shell sets the quitting
// state and hands it to the windows that ask.
class RunState {
public:
    // The last-chance handler: runs one event's handling; a failure that no handler caught is
    // told on the error output and the event loop carries on (the result is then `handled`).
    bool runHandled(const std::function<bool()>& handling, bool handled = true);
    // How many failures the last-chance handler has taken this run.
    int unhandledFailures() const { return unhandledFailures_; }

    // Whether the application is quitting: set by the shell once the quit question is answered
    // yes (and while it shuts down); windows then close instead of hiding.
    void setQuitting(bool quitting) { quitting_ = quitting; }
    bool quitting() const { return quitting_; }

private:
    int unhandledFailures_ = 0;
    bool quitting_ = false;
};

} // namespace platform
