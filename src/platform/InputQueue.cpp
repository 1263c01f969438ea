/*
 * Splits packets into whole messages, queues them within fixed bounds, and hands them to the
 * receiver in batches limited per event-loop turn. deliver() and takePosted() both end in
 * handleTurn(); post() parks packets under postedLock_ and wakes context_'s thread once. Each
 * batch counts against handledThisTurn_ and workedThisTurnUs_ until the zero timer's nextTurn()
 * resets them.
 */
#include "platform/InputQueue.h"

#include "platform/Clock.h"
#include "platform/UserNotice.h"

#include <QMetaObject>

namespace platform {

InputQueue::InputQueue()
{
    // Parented to context_ so the timer follows it to another thread.
    turn_.setParent(&context_);
    turn_.setSingleShot(true);
    turn_.setInterval(0);
    QObject::connect(&turn_, &QTimer::timeout, &context_, [this] { nextTurn(); });
}

// Detached so context_ never deletes turn_, which is a member destroyed on its own.
InputQueue::~InputQueue() { turn_.setParent(nullptr); }

void InputQueue::setReceiver(Receiver receiver, BatchEnd batchEnd)
{
    receiver_ = std::move(receiver);
    batchEnd_ = std::move(batchEnd);
}

void InputQueue::deliver(MidiInPort port, const QByteArray& packet)
{
    split(port, packet);
    handleTurn();
}

void InputQueue::post(MidiInPort port, QByteArray packet)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(postedLock_);
        posted_.push_back({port, std::move(packet)});
        // Only the post that finds no wake pending queues one; takePosted() clears the flag.
        wake = !std::exchange(wakePosted_, true);
    }
    // One wake for everything posted until the queue's thread takes it.
    if (wake)
        QMetaObject::invokeMethod(&context_, [this] { takePosted(); }, Qt::QueuedConnection);
}

void InputQueue::restart(MidiInPort port) { splitters_[int(port)].reset(); }

bool InputQueue::idle() const
{
    std::lock_guard<std::mutex> lock(postedLock_);
    return waiting_.empty() && posted_.empty();
}

void InputQueue::moveToThread(QThread* thread) { context_.moveToThread(thread); }

void InputQueue::split(MidiInPort port, const QByteArray& packet)
{
    for (QByteArray& message : splitters_[int(port)].split(packet))
        add(port, std::move(message));
}

void InputQueue::add(MidiInPort port, QByteArray message)
{
    // The whole message is refused when either limit would be passed; toldDropped_ limits the
    // notice to one until waiting_ empties.
    if (qsizetype(waiting_.size()) >= MaxWaitingMessages || waitingBytes_ + message.size() > MaxWaitingBytes) {
        if (!std::exchange(toldDropped_, true) && notice_)
            notice_->inform(QStringLiteral("MIDI input came in faster than the editor could take it, and some "
                                           "of it was dropped. Send less at a time."));
        return;
    }
    waitingBytes_ += message.size();
    waiting_.push_back({port, std::move(message)});
}

void InputQueue::takePosted()
{
    std::vector<Posted> packets;
    {
        std::lock_guard<std::mutex> lock(postedLock_);
        // Swapped out under the lock so splitting and the receiver run without holding it.
        packets.swap(posted_);
        wakePosted_ = false;
    }
    for (const Posted& p : packets)
        split(p.port, p.packet);
    handleTurn();
}

void InputQueue::handleTurn()
{
    // A message that comes in while the receiver works (a nested event loop, or the receiver's
    // own doing) waits for the loop below, so the order stays.
    if (handling_)
        return;
    struct Handling {
        bool& flag;
        explicit Handling(bool& f) : flag(f) { flag = true; }
        ~Handling() { flag = false; }
    };
    int handled = 0;
    // A turn's time is its earlier batches plus this one, measured from here.
    const qint64 startUs = clock_ ? clock_->nowUs() : 0;
    {
        Handling handling(handling_);
        while (!waiting_.empty() && turnHasRoom(startUs)) {
            Message message = std::move(waiting_.front());
            waiting_.pop_front();
            waitingBytes_ -= message.bytes.size();
            ++handledThisTurn_;
            ++handled;
            if (receiver_)
                receiver_(message.port, message.bytes);
        }
    }
    // Told only after a batch that handled something.
    if (handled > 0 && batchEnd_)
        batchEnd_();
    if (clock_)
        workedThisTurnUs_ += clock_->nowUs() - startUs;
    if (waiting_.empty())
        toldDropped_ = false;
    // The turn's room is given back once the event loop has had its turn.
    if (handledThisTurn_ > 0 && !turn_.isActive())
        turn_.start();
}

bool InputQueue::turnHasRoom(qint64 batchStartUs) const
{
    if (handledThisTurn_ >= MessagesPerTurn)
        return false;
    // A turn's first message always goes; after that, 8000 µs already worked plus 2500 µs in this
    // batch reaches 10000 and stops it.
    return handledThisTurn_ == 0 || !clock_ || workedThisTurnUs_ + clock_->nowUs() - batchStartUs < TurnBudgetUs;
}

void InputQueue::nextTurn()
{
    handledThisTurn_ = 0;
    workedThisTurnUs_ = 0;
    handleTurn();
}

} // namespace platform
