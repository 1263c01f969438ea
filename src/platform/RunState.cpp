#include "platform/RunState.h"

#include <QtGlobal>

#include <exception>

namespace App {

namespace {

int lastChanceCount = 0;
bool quittingNow = false;

} // namespace

bool runHandled(const std::function<bool()>& handling, bool handled)
{
    try {
        return handling();
    } catch (const std::exception& e) {
        qWarning("Unhandled failure, carrying on: %s", e.what());
    } catch (...) {
        qWarning("Unhandled failure, carrying on");
    }
    ++lastChanceCount;
    return handled;
}

int unhandledFailures() { return lastChanceCount; }

void setQuitting(bool quitting) { quittingNow = quitting; }
bool quitting() { return quittingNow; }

void resetRunStateForTests()
{
    lastChanceCount = 0;
    quittingNow = false;
}

} // namespace App
