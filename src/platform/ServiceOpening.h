#pragma once
#include "platform/Clock.h"
#include "platform/MidiBackend.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// What opening a MIDI service gave: the backend (null when none opened), the clock that paces
// it (null: the system clock) and, when none opened, why, in a sentence for the user.
struct OpenedService {
    std::unique_ptr<MidiBackend> backend;
    std::unique_ptr<Clock> clock;
    QString why;
};

// A MIDI service to open. `open` runs on a thread of its own and may take any time: a busy
// machine's sequencer or JACK server answers late, a stopped or hung one never. `notAnswered`
// says, for the user, why there is no client yet when the wait ran out first (it is called on
// the caller's thread while `open` may still run).
struct MidiService {
    std::function<OpenedService()> open;
    std::function<QString(int waitedMs)> notAnswered;
};

// The opening of a MIDI service on a thread of its own. open() waits for it a bounded time, so
// the caller's start never waits longer; a service that answers after that is not given up: its
// result is handed to the thread that called open(), in a later turn of its event loop. What
// opens after the opening was dropped (a newer opening began, or this object went) is closed on
// the opening's thread.
class ServiceOpening {
public:
    // What a service that answered late gave, on the caller's thread.
    using LateAnswer = std::function<void(OpenedService)>;

    ServiceOpening();
    ~ServiceOpening();
    ServiceOpening(const ServiceOpening&) = delete;
    ServiceOpening& operator=(const ServiceOpening&) = delete;

    // Starts opening `service` and waits at most waitMs for it: its result when it answered in
    // time; otherwise nothing, and `late` receives the result once the service answers.
    std::optional<OpenedService> open(MidiService service, int waitMs, LateAnswer late);
    // True from a wait that ran out until the late answer has been handed over.
    bool waiting() const { return waiting_; }

private:
    struct Shared;
    void dropRunning();

    std::shared_ptr<Shared> running_;
    bool waiting_ = false;
    // Where a late answer is handed over; the answers still on their way go with it.
    QObject handOver_;
};

} // namespace platform
