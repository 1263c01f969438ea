#pragma once
#include "platform/MidiBackend.h"

#include <QVector>

namespace platform {

class Clock;

// A MIDI service held in memory: endpoints are set by hand, every message sent is recorded with
// the time it left, and received packets are injected. Used by the tests and the simulated
// instrument; also what the editor falls back to when no real MIDI service opens.
class InMemoryMidiBackend final : public MidiBackend {
public:
    struct Sent {
        qint64 atMs;
        int destination;
        QByteArray bytes;
    };
    using Listener = std::function<void(const QByteArray&)>;

    explicit InMemoryMidiBackend(const Clock* clock = nullptr) : clock_(clock) {}

    QString apiName() const override { return QStringLiteral("In-memory"); }
    QList<MidiEndpoint> destinations() override { return destinations_; }
    QList<MidiEndpoint> sources() override { return sources_; }
    bool connectOutput(int index) override;
    bool connectInput(MidiInPort port, int index) override;
    void send(const QByteArray& message, qint64 pauseAfterMs) override;
    qsizetype largestMessage() const override { return largest_; }
    // The limit a test gives the in-memory service (0: none).
    void setLargestMessage(qsizetype bytes) { largest_ = bytes; }

    void setDestinations(QList<MidiEndpoint> list) { destinations_ = std::move(list); }
    void setSources(QList<MidiEndpoint> list) { sources_ = std::move(list); }
    int connectedOutput() const { return output_; }
    int connectedInput(MidiInPort port) const { return inputs_[int(port)]; }

    // What was sent, oldest first.
    const QVector<Sent>& sent() const { return sent_; }
    void clearSent() { sent_.clear(); }
    // Called for every message sent (the simulated instrument listens here).
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // A packet arriving on an input port. Dropped when that port is not connected, as a real
    // port that listens to nothing would.
    void inject(MidiInPort port, const QByteArray& packet);
    // Delivers whatever the port is connected to.
    void injectAlways(MidiInPort port, const QByteArray& packet) { deliver(port, packet); }
    // The same as a service that reads on a thread of its own hands it over, from any thread: it
    // reaches the receiver in a later turn of the event loop of the backend's thread.
    void injectFromThread(MidiInPort port, QByteArray packet) { post(port, std::move(packet)); }

private:
    const Clock* clock_;
    QList<MidiEndpoint> destinations_;
    QList<MidiEndpoint> sources_;
    qsizetype largest_ = 0;
    int output_ = -1;
    int inputs_[2] = {-1, -1};
    QVector<Sent> sent_;
    Listener listener_;
};

} // namespace platform
