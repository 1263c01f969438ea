/*
 * Passes whole messages from push() to the process thread through a JACK ring, each as a Header
 * followed by its bytes. write() peeks each header, places complete messages in the cycle buffer
 * at frames no earlier than notBefore_ and the previous event, and sets a new notBefore_ after
 * each message with a pause. Without JACK every call returns false and no ring exists.
 */
#include "platform/JackCycleWriter.h"

#include <algorithm>

#if defined(VIR2_HAVE_JACK)
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#endif

namespace platform {

#if defined(VIR2_HAVE_JACK)

struct JackCycleWriter::Ring {
    jack_ringbuffer_t* bytes;
};

namespace {

class PortBuffer final : public JackCycleWriter::CycleBuffer {
public:
    explicit PortBuffer(void* buffer) : buffer_(buffer) {}
    size_t room() const override { return jack_midi_max_event_size(buffer_); }
    unsigned char* reserve(uint32_t frame, size_t bytes) override
    {
        return jack_midi_event_reserve(buffer_, frame, bytes);
    }

private:
    void* buffer_;
};

} // namespace

JackCycleWriter::JackCycleWriter(size_t ringBytes)
{
    // On failure ring_ stays null, so valid() is false and push() and write() refuse.
    if (jack_ringbuffer_t* bytes = jack_ringbuffer_create(ringBytes))
        ring_ = new Ring{bytes};
}

JackCycleWriter::~JackCycleWriter()
{
    if (ring_)
        jack_ringbuffer_free(ring_->bytes);
    delete ring_;
}

bool JackCycleWriter::push(const QByteArray& message, qint64 pauseAfterMs)
{
    if (!ring_ || message.isEmpty())
        return false;
    // The pause is held to 0 through one hour.
    const Header h{uint32_t(message.size()), uint32_t(std::clamp<qint64>(pauseAfterMs, 0, 3'600'000))};
    // Header and body are written only when both fit, so a message is never split off in the ring.
    if (jack_ringbuffer_write_space(ring_->bytes) < sizeof h + h.size)
        return false;
    jack_ringbuffer_write(ring_->bytes, reinterpret_cast<const char*>(&h), sizeof h);
    jack_ringbuffer_write(ring_->bytes, message.constData(), h.size);
    return true;
}

bool JackCycleWriter::holding() const { return ring_ && jack_ringbuffer_read_space(ring_->bytes) > 0; }

bool JackCycleWriter::writePort(void* portBuffer, const Cycle& cycle)
{
    jack_midi_clear_buffer(portBuffer);
    PortBuffer buffer(portBuffer);
    return write(cycle, buffer);
}

bool JackCycleWriter::write(const Cycle& cycle, CycleBuffer& buffer)
{
    // Read before reserving anything, so it is the empty buffer's largest event.
    const size_t capacity = buffer.room(); // the buffer comes empty
    capacity_.store(capacity, std::memory_order_relaxed);
    if (!ring_)
        return false;
    jack_ringbuffer_t* ring = ring_->bytes;
    uint32_t lastFrame = 0; // events of a cycle go in time order
    bool dropped = false;
    Header h;
    // Peeks without consuming; a header whose body has not all arrived waits.
    while (jack_ringbuffer_peek(ring, reinterpret_cast<char*>(&h), sizeof h) == sizeof h
           && jack_ringbuffer_read_space(ring) >= sizeof h + h.size) {
        // Frames until the last pause has passed; the frame time wraps, the difference does not.
        int64_t wait = int32_t(notBefore_ - cycle.firstFrame);
        // A wait beyond a pause plus a whole cycle means the frame time went backward.
        if (wait > int64_t(pauseFrames_) + cycle.frames) { // the clock went back: wait the pause again
            notBefore_ = cycle.firstFrame + pauseFrames_;
            wait = pauseFrames_;
        }
        if (wait >= int64_t(cycle.frames))
            break; // the pause runs past this cycle
        // Never before the previous event, and frame 0 when the pause has already passed.
        const uint32_t frame = std::max(lastFrame, uint32_t(std::max<int64_t>(wait, 0)));
        // Dropping consumes header and body alike.
        if (h.size > capacity) { // not even an empty buffer takes it: no cycle ever will
            jack_ringbuffer_read_advance(ring, sizeof h + h.size);
            refused_.store(h.size, std::memory_order_release);
            dropped = true;
            continue;
        }
        if (h.size > buffer.room())
            break; // this cycle's buffer is full: the rest leaves in the next ones
        unsigned char* slot = buffer.reserve(frame, h.size);
        if (!slot)
            break;
        jack_ringbuffer_read_advance(ring, sizeof h);
        jack_ringbuffer_read(ring, reinterpret_cast<char*>(slot), h.size);
        lastFrame = frame;
        if (h.pauseMs > 0) {
            // Rounded up: 20 ms at 48000 Hz gives 960 frames.
            pauseFrames_ = uint32_t((uint64_t(h.pauseMs) * cycle.sampleRate + 999) / 1000);
            // Counted from the event's frame, not the cycle start.
            notBefore_ = cycle.firstFrame + frame + pauseFrames_;
        }
    }
    return dropped;
}

#else

// Without JACK the ring is empty and ring_ stays null.
struct JackCycleWriter::Ring {};

JackCycleWriter::JackCycleWriter(size_t) {}
JackCycleWriter::~JackCycleWriter() = default;
bool JackCycleWriter::push(const QByteArray&, qint64) { return false; }
bool JackCycleWriter::holding() const { return false; }
bool JackCycleWriter::write(const Cycle&, CycleBuffer&) { return false; }
bool JackCycleWriter::writePort(void*, const Cycle&) { return false; }

#endif

} // namespace platform
