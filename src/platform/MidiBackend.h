#pragma once
#include "protocol/MidiMessageSplitter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace platform {

class UserNotice;

// One MIDI endpoint as the system lists it: its name, its model and the name of the device
// connected to it (each empty when the backend does not know it).
struct MidiEndpoint {
    QString name;
    QString model;
    QString connectedDevice;
};

// The two input ports of the client: the instrument and an optional controller keyboard.
enum class MidiInPort { Instrument = 0, Keyboard = 1 };

// What the system needs of a MIDI service: list endpoints, connect one output and two inputs,
// send whole messages, and hand every received packet over on the GUI thread.
class MidiBackend {
public:
    using Receiver = std::function<void(MidiInPort port, const QByteArray& packet)>;

    virtual ~MidiBackend() = default;

    virtual QString apiName() const = 0;
    virtual QList<MidiEndpoint> destinations() = 0;
    virtual QList<MidiEndpoint> sources() = 0;

    // Connects the output to destination `index` of the last listing; a negative index disconnects.
    virtual bool connectOutput(int index) = 0;
    // Connects an input port to source `index` of the last listing; a negative index disconnects.
    virtual bool connectInput(MidiInPort port, int index) = 0;

    // Sends one whole message to the connected destination (nothing when none is connected). The
    // instrument needs pauseAfterMs before the next message: the output queue has waited it out
    // when it hands over the next one, and a service that sends later than it is handed a message
    // keeps the pause itself where the bytes leave.
    virtual void send(const QByteArray& message, qint64 pauseAfterMs) = 0;

    // True while a message handed over has not left yet (a service that sends in its own time).
    virtual bool holding() const { return false; }

    // The longest message the service carries whole, in bytes; 0 when it sets no limit.
    virtual qsizetype largestMessage() const { return 0; }

    // Where the service tells the user what it could not do (a message it could not send);
    // nullptr: nobody is told. The caller keeps ownership. A service that never tells ignores it.
    virtual void setNotice(UserNotice* notice) { (void)notice; }

    // Receiver of every message read on an input port: one whole MIDI message per call, as
    // MidiMessageSplitter cuts what the service delivers. Always called on the GUI thread.
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

protected:
    // What the service delivered on a port (on the GUI thread), in any packaging: it reaches the
    // receiver cut into whole messages.
    void deliver(MidiInPort port, const QByteArray& packet)
    {
        const QList<QByteArray> messages = splitters_[int(port)].split(packet);
        for (const QByteArray& message : messages)
            if (receiver_)
                receiver_(port, message);
    }
    // A port connected anew: nothing begun on the old source is carried over.
    void restartInput(MidiInPort port) { splitters_[int(port)].reset(); }

private:
    Receiver receiver_;
    protocol::MidiMessageSplitter splitters_[2];
};

} // namespace platform
