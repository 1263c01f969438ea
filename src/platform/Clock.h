#pragma once
#include <QtGlobal>
#include <functional>
#include <memory>

namespace platform {

// Time source for everything that must keep MIDI pacing. The real clock wakes through a
// Qt timer on the GUI thread; tests install a manual clock and advance it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
    // Calls fn once at (or after) atMs. A later call replaces a wake that has not fired yet.
    virtual void wakeAt(qint64 atMs, std::function<void()> fn) = 0;
    virtual void cancelWake() = 0;
};

std::unique_ptr<Clock> makeSystemClock();

} // namespace platform
