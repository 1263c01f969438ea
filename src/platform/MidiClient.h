#pragma once
#include "platform/MidiBackend.h"

#include <memory>

namespace platform {

class Clock;
class OutputQueue;

// A MIDI client: the backend in use, the clock that paces output and the one ordered output
// queue through which everything reaches the instrument. The MIDI session owns the system's one
// client; until a backend is installed, an in-memory backend on the system clock serves.
class MidiClient {
public:
    MidiClient();
    ~MidiClient();
    MidiClient(const MidiClient&) = delete;
    MidiClient& operator=(const MidiClient&) = delete;

    // Installs a backend (and the clock that paces the queue); drops anything still queued.
    void install(std::unique_ptr<MidiBackend> backend, std::unique_ptr<Clock> clock);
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
};

} // namespace platform
