#pragma once
#include "platform/MidiBackend.h"

#include <memory>

namespace platform {

class Clock;
class OutputQueue;
class UserNotice;

// A MIDI client: the backend in use, the clock that paces output and the one ordered output
// queue through which everything reaches the instrument. The MIDI session owns the system's one
// client; until a backend is installed, an in-memory backend on the system clock serves.
class MidiClient {
public:
    MidiClient();
    ~MidiClient();
    MidiClient(const MidiClient&) = delete;
    MidiClient& operator=(const MidiClient&) = delete;

    // Installs a backend (and the clock that paces the queue and times the input's turns); drops
    // anything still queued. The backend tells the user through the client's notice.
    void install(std::unique_ptr<MidiBackend> backend, std::unique_ptr<Clock> clock);
    // Where the backends tell the user what they could not do (nullptr: nobody is told); handed
    // to the backend in use and to each one installed later. The caller keeps ownership.
    void setNotice(UserNotice* notice);
    bool hasBackend() const { return backend_ != nullptr; }

    MidiBackend& backend();
    Clock& clock();
    OutputQueue& output();

    // Queues one whole message for the connected destination.
    void send(const QByteArray& message);

    // Back to an in-memory backend on the system clock with an empty queue.
    void useInMemoryBackend();

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<MidiBackend> backend_;
    std::unique_ptr<OutputQueue> queue_;
    UserNotice* notice_ = nullptr;
};

} // namespace platform
