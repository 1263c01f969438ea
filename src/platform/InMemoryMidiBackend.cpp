/*
 * Connects, records and injects against the endpoint lists set by hand; nothing here talks to a
 * real MIDI service.
 */
#include "platform/InMemoryMidiBackend.h"

#include "platform/Clock.h"

namespace platform {

bool InMemoryMidiBackend::connectOutput(int index)
{
    if (index >= destinations_.size())
        return false;
    // Any negative index disconnects and is stored as -1; an index at or past the list's end is
    // refused.
    output_ = index < 0 ? -1 : index;
    return true;
}

bool InMemoryMidiBackend::connectInput(MidiInPort port, int index)
{
    if (index >= sources_.size())
        return false;
    inputs_[int(port)] = index < 0 ? -1 : index;
    restartInput(port);
    return true;
}

void InMemoryMidiBackend::send(const QByteArray& message, qint64)
{
    // pauseAfterMs is not kept; the time is 0 without a clock.
    sent_.push_back({clock_ ? clock_->nowMs() : 0, output_, message});
    if (listener_)
        listener_(message);
}

void InMemoryMidiBackend::inject(MidiInPort port, const QByteArray& packet)
{
    if (inputs_[int(port)] >= 0)
        deliver(port, packet);
}

} // namespace platform
