#pragma once
#include <QByteArray>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace platform {

// The road from a thread with an event loop into a JACK output port: messages wait in a lock-free
// ring, and each process cycle writes what may leave in it into the port's buffer.
//  - Each message leaves whole, as one event, and in the order it was handed over.
//  - After a message that needs a pause (a long SysEx message), the next one leaves no earlier
//    than that pause after it, counted in frames of the server's clock from where it was put in
//    its cycle: a cycle that runs late carries its message late, and the next one still waits
//    its full pause after it on the wire.
//  - A message that does not fit what is left of a cycle's buffer waits for the next cycles; one
//    that not even an empty buffer takes can never leave: it is dropped and reported.
// Nothing here knows the server: the process callback describes its cycle and its buffer, so a
// test can drive cycles of any length at any time.
class JackCycleWriter {
public:
    // One cycle's output buffer (jack_midi_max_event_size and jack_midi_event_reserve for a port).
    class CycleBuffer {
    public:
        virtual ~CycleBuffer() = default;
        // The largest event the buffer still takes.
        virtual size_t room() const = 0;
        // Room for one event at this frame of the cycle; null when there is none.
        virtual unsigned char* reserve(uint32_t frame, size_t bytes) = 0;
    };
    // Where a cycle stands: the server's frame time at its start (it wraps), its length and the
    // frames per second.
    struct Cycle {
        uint32_t firstFrame;
        uint32_t frames;
        uint32_t sampleRate;
    };

    explicit JackCycleWriter(size_t ringBytes);
    ~JackCycleWriter();
    JackCycleWriter(const JackCycleWriter&) = delete;
    JackCycleWriter& operator=(const JackCycleWriter&) = delete;

    // False when the ring could not be made.
    bool valid() const { return ring_ != nullptr; }

    // The handing thread: queues one whole message and the pause its receiver needs after it.
    // False when it cannot go (empty, or no room left in the ring).
    bool push(const QByteArray& message, qint64 pauseAfterMs);

    // True while a message handed over waits for a cycle to carry it.
    bool holding() const;

    // The process thread (no lock, no allocation): writes into the cycle's buffer what may leave.
    // True when it dropped a message that no cycle can carry (takeRefused() tells its size).
    bool write(const Cycle& cycle, CycleBuffer& buffer);
    // The same into a JACK MIDI port's buffer of this cycle (jack_port_get_buffer), cleared first.
    bool writePort(void* portBuffer, const Cycle& cycle);

    // The size of the last message dropped because no cycle can carry it, once (0: none since
    // the last call).
    size_t takeRefused() { return refused_.exchange(0, std::memory_order_acq_rel); }
    // The largest event an empty cycle buffer took when a cycle last ran (0 before the first).
    size_t cycleCapacity() const { return capacity_.load(std::memory_order_relaxed); }

private:
    struct Header {
        uint32_t size;
        uint32_t pauseMs;
    };

    struct Ring;
    Ring* ring_ = nullptr;
    // Process thread only: the frame before which nothing more leaves, and the pause that set it.
    uint32_t notBefore_ = 0;
    uint32_t pauseFrames_ = 0;
    std::atomic<size_t> refused_{0};
    std::atomic<size_t> capacity_{0};
};

} // namespace platform
