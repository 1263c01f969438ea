#pragma once
#include <QByteArray>
#include <deque>
#include <functional>

namespace platform {

class Clock;

// The one ordered road to the instrument. Every message leaves whole and in the order it was
// queued. After a SysEx message of 50 bytes or more the instrument needs time to take it in:
// the next message waits at least one millisecond per piece of the message (3-byte pieces, or
// 6-byte pieces on ports that take them), kept by the clock's timer, never by a busy wait.
class OutputQueue {
public:
    using Sink = std::function<void(const QByteArray&)>;

    OutputQueue(Clock& clock, Sink sink);
    ~OutputQueue();

    void enqueue(QByteArray message);
    void setPieceSize(int bytes) { pieceSize_ = bytes < 1 ? 1 : bytes; }
    int pieceSize() const { return pieceSize_; }

    int pending() const { return int(queue_.size()); }
    // Clock time in microseconds before which nothing more leaves (the gap after the last long
    // SysEx message).
    qint64 readyAtUs() const { return readyAtUs_; }
    // True once everything queued has left and the instrument's pause after it has passed.
    bool idle() const;
    void clear();

    // Milliseconds the instrument needs after a message of this size at this piece size.
    static qint64 gapAfter(const QByteArray& message, int pieceSize);

private:
    void pump();

    Clock& clock_;
    Sink sink_;
    std::deque<QByteArray> queue_;
    qint64 readyAtUs_ = 0;
    int pieceSize_ = 3;
    bool pumping_ = false;
};

} // namespace platform
