/*
 * Holds a MIDI service's opening back until the test decides. The opening closure blocks on a
 * mutex and condition variable in a Gate it shares with this object, and answer(), refuse() or the
 * destructor set answered and wake it. Backend and clock are built up front, with the instrument's
 * ports listed.
 */
#include "sim/LateMidiService.h"
#include "sim/SimulatedInstrument.h"

#include <condition_variable>
#include <mutex>

struct LateMidiService::Gate {
    std::mutex lock;
    std::condition_variable opened;
    bool answered = false;
    platform::OpenedService answer;
};

LateMidiService::LateMidiService() : gate_(std::make_shared<Gate>())
{
    auto clock = std::make_unique<ManualClock>();
    auto backend = std::make_unique<platform::InMemoryMidiBackend>(clock.get());
    SimulatedInstrument::offerPorts(*backend);
    backend_ = backend.get();
    clock_ = clock.get();
    gate_->answer.backend = std::move(backend);
    gate_->answer.clock = std::move(clock);
}

LateMidiService::~LateMidiService()
{
    // Declared before the lock, so the unused backend and clock are destroyed only after the lock
    // is released.
    platform::OpenedService unused;
    {
        std::lock_guard<std::mutex> hold(gate_->lock);
        if (gate_->answered)
            return;
        unused = std::move(gate_->answer); // closed here, on the thread that made it
        gate_->answered = true;
    }
    gate_->opened.notify_all();
}

platform::MidiService LateMidiService::service() const
{
    platform::MidiService service;
    // The closure holds its own share of the gate, so it stays valid on the opening's thread after
    // this object is gone; the answer is moved out, so only the first opening gets the backend.
    service.open = [gate = gate_] {
        std::unique_lock<std::mutex> hold(gate->lock);
        gate->opened.wait(hold, [&gate] { return gate->answered; });
        return std::move(gate->answer);
    };
    service.notAnswered = [](int waitedMs) {
        return QStringLiteral("The test's MIDI service did not answer within %1 ms.").arg(waitedMs);
    };
    return service;
}

void LateMidiService::answer()
{
    {
        std::lock_guard<std::mutex> hold(gate_->lock);
        gate_->answered = true;
    }
    gate_->opened.notify_all();
}

void LateMidiService::refuse(const QString& why)
{
    {
        std::lock_guard<std::mutex> hold(gate_->lock);
        // The backend not given stays until the service goes: a simulated instrument may still
        // be listening on it.
        refused_ = std::move(gate_->answer);
        gate_->answer = {};
        // The opening then receives a result with only the reason set.
        gate_->answer.why = why;
        gate_->answered = true;
    }
    gate_->opened.notify_all();
}
