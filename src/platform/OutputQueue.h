#pragma once
#include <QByteArray>
#include <deque>
#include <functional>

namespace platform {

class Clock;

// The one ordered road to the instrument. Every message leaves whole and in the order it was
// queued. After a SysEx message of 50 bytes or more the instrument needs time to take it in:
// the next message waits at least one millisecond per piece of the message (3-byte pieces, or
// 6-byte pieces on ports that take them), kept by the clock's timer, never by a busy wait. The
// sink is told that pause with each message, for a backend that sends later than it is handed a
// message (JACK's process cycle) to keep it where the bytes leave. While such a backend still
// holds a message, the next one waits here (where it may still be replaced, see below), and the
// queue is not idle.
//
// Nothing queued is dropped or reordered, with one exception: an edit-buffer dump (as
// SysexProtocol::classify reads it) replaces the instrument's whole edit buffer, so only the
// latest matters, and it replaces the one queued last when that one is an edit-buffer dump too
// and has not started to leave: auditions keep up with the hand instead of playing every program
// passed over. Only a dump queued right after it may replace it: a message between them (an NRPN
// that edits the buffer the older dump set, a request for that buffer, a note played on it) must
// meet the older dump, so both stay. The instrument then ends as if every message had been sent,
// and each message between them meets what it would have met.
class OutputQueue {
public:
    using Sink = std::function<void(const QByteArray& message, qint64 pauseAfterMs)>;
    // True while the backend holds a message it was handed that has not left yet.
    using Holding = std::function<bool()>;
    // How often the queue looks again while the backend holds a message.
    static constexpr qint64 HoldingPollUs = 1000;

    OutputQueue(Clock& clock, Sink sink, Holding holding = {});
    ~OutputQueue();

    void enqueue(QByteArray message);
    void setPieceSize(int bytes) { pieceSize_ = bytes < 1 ? 1 : bytes; }
    int pieceSize() const { return pieceSize_; }

    int pending() const { return int(queue_.size()); }
    // Clock time in microseconds before which nothing more leaves (the gap after the last long
    // SysEx message).
    qint64 readyAtUs() const { return readyAtUs_; }
    // True once everything queued has left (the backend holds nothing) and the instrument's pause
    // after it has passed.
    bool idle() const;
    void clear();

    // Milliseconds the instrument needs after a message of this size at this piece size.
    static qint64 gapAfter(const QByteArray& message, int pieceSize);

private:
    struct Waiting {
        QByteArray bytes;
        bool latestOnly;
    };
    void add(QByteArray message, bool latestOnly);
    void pump();
    bool backendHolds() const { return holding_ && holding_(); }

    Clock& clock_;
    Sink sink_;
    Holding holding_;
    std::deque<Waiting> queue_;
    qint64 readyAtUs_ = 0;
    int pieceSize_ = 3;
    bool pumping_ = false;
};

} // namespace platform
