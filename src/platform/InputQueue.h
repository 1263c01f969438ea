#pragma once
#include "protocol/MidiMessageSplitter.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

class QThread;

namespace platform {

class Clock;
class UserNotice;

// The two input ports of the client: the instrument and an optional controller keyboard.
enum class MidiInPort { Instrument = 0, Keyboard = 1 };

// The one road in from the MIDI service. What the service reads, on the GUI thread or on a
// thread of its own, is cut into whole MIDI messages by MIDI's rules (MidiMessageSplitter) and
// waits here in the order it came until the receiver takes it, on the GUI thread.
//
// The receiver takes at most MessagesPerTurn messages in one turn of the event loop, and none
// more once it has worked TurnBudgetUs in that turn on the queue's clock (if it has one); what is
// left waits for the next turn (a zero-timer), so the windows, their timers and the user's hand
// are served between batches however much comes in at once. A message that arrives while its turn
// still has room is handled at once, before deliver() returns. After each batch the batch's end
// is told, so the receiver may leave work that only the last of several messages needs until
// then (see MidiTraffic::takeInstrumentMessage).
//
// At most MaxWaitingMessages messages and MaxWaitingBytes bytes wait: what comes in beyond that
// is dropped whole, and the user is told once until everything waiting has been handled.
class InputQueue {
public:
    // One whole message read on a port; always called on the GUI thread.
    using Receiver = std::function<void(MidiInPort port, const QByteArray& message)>;
    // The end of a batch of messages handed to the receiver.
    using BatchEnd = std::function<void()>;

    static constexpr int MessagesPerTurn = 4096;
    static constexpr qint64 TurnBudgetUs = 10'000;
    static constexpr qsizetype MaxWaitingMessages = qsizetype(1) << 19;
    static constexpr qsizetype MaxWaitingBytes = qsizetype(1) << 24;

    InputQueue();
    ~InputQueue();
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;

    void setReceiver(Receiver receiver, BatchEnd batchEnd = {});
    // Where the user is told of input that was dropped (nullptr: nobody). The caller keeps
    // ownership.
    void setNotice(UserNotice* notice) { notice_ = notice; }
    // The clock a turn's time is measured on (nullptr: none, only the count bounds a turn). The
    // caller keeps ownership.
    void setClock(const Clock* clock) { clock_ = clock; }

    // What the service delivered on a port, on the GUI thread, in any packaging.
    void deliver(MidiInPort port, const QByteArray& packet);
    // The same from any thread: it reaches the receiver on the queue's thread.
    void post(MidiInPort port, QByteArray packet);
    // A port connected anew: nothing begun on the old source is carried over (whole messages
    // already read still reach the receiver).
    void restart(MidiInPort port);

    // Whole messages waiting for the receiver.
    qsizetype waiting() const { return qsizetype(waiting_.size()); }
    // True when nothing waits, nor anything posted from another thread.
    bool idle() const;

    // Hands the queue's turns, and with them the receiver's calls, to another thread's event
    // loop; called on the queue's thread.
    void moveToThread(QThread* thread);

private:
    struct Message {
        MidiInPort port;
        QByteArray bytes;
    };
    struct Posted {
        MidiInPort port;
        QByteArray packet;
    };

    void split(MidiInPort port, const QByteArray& packet);
    void add(MidiInPort port, QByteArray message);
    void takePosted();
    void handleTurn();
    bool turnHasRoom(qint64 batchStartUs) const;
    void nextTurn();

    Receiver receiver_;
    BatchEnd batchEnd_;
    UserNotice* notice_ = nullptr;
    const Clock* clock_ = nullptr;
    protocol::MidiMessageSplitter splitters_[2];
    std::deque<Message> waiting_;
    qsizetype waitingBytes_ = 0;
    int handledThisTurn_ = 0;
    qint64 workedThisTurnUs_ = 0; // by the receiver, before the batch under way
    bool handling_ = false;
    bool toldDropped_ = false;

    mutable std::mutex postedLock_;
    std::vector<Posted> posted_;
    bool wakePosted_ = false;

    // Declared last so that they go first: a turn or a wake still pending is dropped with them.
    QObject context_;
    QTimer turn_;
};

} // namespace platform
