/*
 * Catches any exception that escapes one event's handling, logs it with qWarning and counts it, so
 * the event loop keeps running.
 */
#include "platform/RunState.h"

#include <QtGlobal>

#include <exception>

namespace platform {

bool RunState::runHandled(const std::function<bool()>& handling, bool handled)
{
    try {
        return handling();
    } catch (const std::exception& e) {
        qWarning("Unhandled failure, carrying on: %s", e.what());
    } catch (...) {
        qWarning("Unhandled failure, carrying on");
    }
    ++unhandledFailures_;
    return handled;
}

} // namespace platform
