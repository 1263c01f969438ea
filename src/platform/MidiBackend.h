#pragma once
#include "platform/InputQueue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QThread;

namespace platform {

class UserNotice;

// One MIDI endpoint as the system lists it: its name, its model and the name of the device
// connected to it (each empty when the backend does not know it).
struct MidiEndpoint {
    QString name;
    QString model;
    QString connectedDevice;
};

// What the system needs of a MIDI service: list endpoints, connect one output and two inputs,
// send whole messages, and hand every received packet over on the GUI thread.
class MidiBackend {
public:
    using Receiver = InputQueue::Receiver;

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

    // Where the service tells the user what it could not do (a message it could not send, input
    // that came in faster than it could be handled); nullptr: nobody is told. The caller keeps
    // ownership. A service that overrides it passes it on here too.
    virtual void setNotice(UserNotice* notice) { input_.setNotice(notice); }

    // Receiver of every message read on an input port: one whole MIDI message per call, as
    // MidiMessageSplitter cuts what the service delivers, in bounded batches per turn of the event
    // loop, each batch's end told to batchEnd (InputQueue). Always called on the GUI thread.
    void setReceiver(Receiver receiver, InputQueue::BatchEnd batchEnd = {})
    {
        input_.setReceiver(std::move(receiver), std::move(batchEnd));
    }

    // Hands what the event loop serves for the backend (its received messages) to another
    // thread's event loop: a backend opened on a thread of its own is handed over to the thread
    // that uses it. Called on the thread it was made on.
    virtual void moveToThread(QThread* thread) { input_.moveToThread(thread); }

    // Where what is read waits for the receiver.
    InputQueue& input() { return input_; }
    const InputQueue& input() const { return input_; }

protected:
    // What the service delivered on a port (on the GUI thread), in any packaging: it reaches the
    // receiver cut into whole messages.
    void deliver(MidiInPort port, const QByteArray& packet) { input_.deliver(port, packet); }
    // The same from any thread (the service's own): it reaches the receiver in a later turn of
    // the event loop, with everything posted until then.
    void post(MidiInPort port, QByteArray packet) { input_.post(port, std::move(packet)); }
    // A port connected anew: nothing begun on the old source is carried over.
    void restartInput(MidiInPort port) { input_.restart(port); }

private:
    InputQueue input_;
};

} // namespace platform
