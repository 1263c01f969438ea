#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace platform {

class UserNotice;

// The editor on a JACK server: one libjack client holding all its ports, "outport" and the two
// inputs "inport" (0) and "inport-kbd" (1). Nothing here runs on a timer: messages to send wait
// in a lock-free ring that the server's process cycle empties into the output port, keeping the
// pause after each long message in frames and holding what a cycle cannot carry for the next
// (JackCycleWriter); events read in that cycle wait in a second ring until the opening thread's
// event loop is woken for them (only when some came in). Every MIDI event reaches the handler as
// it came, one event per call, on the thread that opened the client.
class JackMidiClient {
public:
    using Handler = std::function<void(int port, const QByteArray& event)>;

    // The longest message assumed to leave whole until a cycle has shown what the server's
    // buffers take.
    static constexpr qsizetype AssumedLargestMessage = 16379;

    // Null when libjack is not built in or no server runs (*error says why). Call it on a
    // thread with an event loop: the handler runs there.
    static std::unique_ptr<JackMidiClient> open(const QString& clientName, Handler handler,
                                                QString* error = nullptr);
    ~JackMidiClient();

    // The client's name as the server knows it.
    QString name() const;
    // Full names ("client:port") of the server's MIDI ports that take messages (destinations)
    // or give them (sources), the client's own included.
    std::vector<std::string> ports(bool destinations) const;

    // Connects the output, or input port 0 or 1, to the port of that full name after dropping
    // what it was connected to; an empty name only disconnects. Nothing read on an input before
    // the call reaches the handler after it.
    bool connectOutput(const QString& destinationPortName);
    bool connectInput(int port, const QString& sourcePortName);

    // Hands one whole message to the output port; it leaves in the first cycle that has room for
    // it once the pause after the long message before it has passed, and the receiver gets
    // pauseAfterMs after it before the next. Nothing is sent while the output is not connected.
    // False when it cannot go (the ring is full because the server has stopped running cycles).
    // A message longer than any cycle carries is dropped there, and the user is told once
    // (through the notice set, if any).
    bool send(const QByteArray& message, qint64 pauseAfterMs);
    // Where the user is told what could not be sent; nullptr: nobody. The caller keeps ownership.
    void setNotice(UserNotice* notice);
    // True while a message handed over waits for a cycle to carry it.
    bool holding() const;
    // The longest message a cycle carries whole: what an empty buffer of the last cycle took
    // (AssumedLargestMessage before the first cycle).
    qsizetype largestMessage() const;

    static bool available();

    // Hands the input's wake-up, and with it the handler's calls, to another thread's event
    // loop; called on the thread that opened the client.
    void moveToThread(QThread* thread);

private:
    struct Impl;
    explicit JackMidiClient(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d_;
};

} // namespace platform
