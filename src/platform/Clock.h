#pragma once
#include <QtGlobal>
#include <functional>
#include <memory>

namespace platform {

// Time source for everything that must keep MIDI pacing, in microseconds so that a promised gap
// of whole milliseconds is never cut short by rounding. The real clock wakes through a Qt timer
// on the GUI thread; tests install a manual clock and advance it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowUs() const = 0;
    qint64 nowMs() const { return nowUs() / 1000; }
    // Calls fn once at (or after) atUs. A later call replaces a wake that has not fired yet.
    virtual void wakeAtUs(qint64 atUs, std::function<void()> fn) = 0;
    virtual void cancelWake() = 0;
};

std::unique_ptr<Clock> makeSystemClock();

} // namespace platform
