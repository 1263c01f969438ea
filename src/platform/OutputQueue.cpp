/*
 * Keeps the outgoing messages in order and hands them to the sink one at a time. enqueue marks
 * edit-buffer dumps as latest-only, add either overwrites the last waiting dump or appends, then
 * calls pump. pump drains the queue while the clock has reached readyAtUs_ and the backend holds
 * nothing. Otherwise it books one clock wake that calls pump again, and clear or the destructor
 * cancels that wake.
 */
#include "platform/OutputQueue.h"

#include "platform/Clock.h"
#include "protocol/SysexProtocol.h"

#include <algorithm>

namespace platform {

OutputQueue::OutputQueue(Clock& clock, Sink sink, Holding holding)
    : clock_(clock), sink_(std::move(sink)), holding_(std::move(holding))
{
}

OutputQueue::~OutputQueue() { clock_.cancelWake(); }

qint64 OutputQueue::gapAfter(const QByteArray& message, int pieceSize)
{
    if (!protocol::SysexProtocol::isLongSysex(message))
        return 0;
    // Rounds up to whole pieces: a 100-byte dump at 3-byte pieces gives (100 + 2) / 3 = 34 ms, at
    // 6-byte pieces 105 / 6 = 17 ms.
    return (message.size() + pieceSize - 1) / pieceSize;
}

void OutputQueue::enqueue(QByteArray message)
{
    const bool latestOnly = protocol::SysexProtocol::classify(message) == protocol::SysexProtocol::Kind::EditBufferDump;
    add(std::move(message), latestOnly);
}

void OutputQueue::add(QByteArray message, bool latestOnly)
{
    if (message.isEmpty())
        return;
    // What the queue holds has not started to leave: the one being sent is off it already.
    if (latestOnly && !queue_.empty() && queue_.back().latestOnly)
        queue_.back().bytes = std::move(message);
    else
        queue_.push_back({std::move(message), latestOnly});
    pump();
}

void OutputQueue::clear()
{
    queue_.clear();
    clock_.cancelWake();
}

void OutputQueue::pump()
{
    if (pumping_) // a sink that queues more while sending: the running loop picks it up
        return;
    pumping_ = true;
    while (!queue_.empty() && clock_.nowUs() >= readyAtUs_ && !backendHolds()) {
        const QByteArray message = std::move(queue_.front().bytes);
        queue_.pop_front();
        const qint64 gap = gapAfter(message, pieceSize_);
        sink_(message, gap);
        if (gap > 0)
            readyAtUs_ = clock_.nowUs() + gap * 1000;
    }
    pumping_ = false;
    if (!queue_.empty())
        clock_.wakeAtUs(std::max(readyAtUs_, backendHolds() ? clock_.nowUs() + HoldingPollUs : 0),
                        [this] { pump(); });
}

bool OutputQueue::idle() const
{
    return queue_.empty() && clock_.nowUs() >= readyAtUs_ && !backendHolds();
}

} // namespace platform
