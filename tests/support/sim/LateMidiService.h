#pragma once
#include "ManualClock.h"
#include "platform/InMemoryMidiBackend.h"
#include "platform/ServiceOpening.h"

#include <QString>

#include <memory>

// A MIDI service that answers when the test says, as a busy machine's sequencer or JACK server
// answers late: its opening waits, on the opening's own thread, until answer() or refuse().
// answer() gives the in-memory backend and manual clock made here, whose endpoints list the
// simulated instrument's two ports ("Vir 2:MIDI In", "Vir 2:MIDI Out"); a simulated instrument
// listens on backend() from the start.
class LateMidiService {
public:
    LateMidiService();
    // A service still unanswered refuses, so that its opening's thread ends.
    ~LateMidiService();
    LateMidiService(const LateMidiService&) = delete;
    LateMidiService& operator=(const LateMidiService&) = delete;

    platform::MidiService service() const;
    // The service answers now with its backend and clock.
    void answer();
    // The service answers now without a client, saying why.
    void refuse(const QString& why);

    platform::InMemoryMidiBackend& backend() { return *backend_; }
    ManualClock& clock() { return *clock_; }

private:
    struct Gate;
    std::shared_ptr<Gate> gate_;
    platform::OpenedService refused_; // what refuse() did not give, kept for the backend's listeners
    platform::InMemoryMidiBackend* backend_;
    ManualClock* clock_;
};
