/*
 * Tests the input queue of the in-memory MIDI backend. Input is handed to the receiver in batches
 * bounded by a message count, or by a time budget when a clock is set, with the event loop running
 * between batches. Packets from another thread are delivered on the GUI thread in order. Input
 * that arrives while the receiver works waits for it to finish, and input beyond the queue's
 * limits is dropped with a single notice to the user.
 */
#include "ManualClock.h"
#include "Waits.h"
#include "platform/InMemoryMidiBackend.h"
#include "platform/InputQueue.h"
#include "platform/UserNotice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using platform::InputQueue;
using platform::MidiInPort;

// Runs the event loop until the condition holds or the generous wait is over.
bool waitUntil(const std::function<bool()>& done)
{
    // Processes events up to 10 ms at a time, and checks the condition once more after the
    // deadline.
    QDeadlineTimer deadline(GenerousWaitMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Program changes 0, 1, 2 ... (the program numbers wrap at 128), each a message of its own.
QByteArray programChanges(int count)
{
    QByteArray bytes;
    for (int n = 0; n < count; ++n)
        bytes += QByteArray::fromHex("C0") + char(n % 128);
    return bytes;
}

class Notices final : public platform::UserNotice {
public:
    void tell(const QString& text) override { told << text; }
    QStringList told;
};

// The in-memory backend with a receiver that notes every message, the batch ends and the thread
// it ran on.
class InputQueueTest : public ::testing::Test {
protected:
    InputQueueTest()
    {
        backend.setNotice(&notices);
        backend.setReceiver(
            [this](MidiInPort port, const QByteArray& message) {
                // Keyboard messages are marked with a leading "K"; instrument messages are kept as
                // they are.
                received << (port == MidiInPort::Keyboard ? QByteArray("K") : QByteArray()) + message;
                // Once a message is seen off the GUI thread, the flag stays false.
                onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
                // working is set during the call, so a call made while it is set marks the
                // receiver as re-entered.
                nested = nested || working;
                working = true;
                // Runs only on the first message since received was last cleared.
                if (alsoOnFirst && received.size() == 1)
                    alsoOnFirst();
                if (alsoOnEach)
                    alsoOnEach();
                working = false;
            },
            [this] { batchEnds << received.size(); });
    }
    InputQueue& input() { return backend.input(); }

    platform::InMemoryMidiBackend backend;
    Notices notices;
    QList<QByteArray> received;
    QList<qsizetype> batchEnds; // how many messages had been received at each batch's end
    bool onGuiThread = true;
    bool working = false; // the receiver is at work
    bool nested = false;  // it was called while at work
    std::function<void()> alsoOnFirst;
    std::function<void()> alsoOnEach;
};

TEST_F(InputQueueTest, AFloodIsHandedOverInBoundedBatchesWithTheEventLoopRunningBetween)
{
    struct Case {
        const char* name;
        const ManualClock* clock;  // the queue's clock, if any
        qint64 usPerMessage;       // how long the receiver works on each message
        int batch;                 // messages in each whole batch
    };
    ManualClock clock;
    // The number of 700 µs messages that make up one turn, taken from the queue's turn budget.
    const int perBudget = int(InputQueue::TurnBudgetUs / 700) + 1;
    const Case cases[] = {
        {"cheap messages: the count bounds a turn", &clock, 1, InputQueue::MessagesPerTurn},
        {"costly messages: the time bounds a turn", &clock, 700, perBudget},
        {"no clock: the count bounds a turn", nullptr, 700, InputQueue::MessagesPerTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        batchEnds.clear();
        input().setClock(c.clock);
        // The receiver advances the manual clock per message. In the no-clock case the queue does
        // not read it, so only the count ends a turn.
        alsoOnEach = [&] { clock.advanceUs(c.usPerMessage); };
        // Three whole batches and seven over, so the batch ends come at batch, 2 × batch, 3 ×
        // batch and count.
        const int count = 3 * c.batch + 7;
        backend.injectAlways(MidiInPort::Instrument, programChanges(count));
        // The first batch is handled inside injectAlways, before the event loop runs.
        EXPECT_EQ(received.size(), c.batch) << "the first batch is handled at once";
        qsizetype receivedWhenTheTimerRan = -1;
        // A zero-delay timer that runs between batches records a count below the total, proving
        // the loop ran during the flood.
        QTimer::singleShot(0, [&] { receivedWhenTheTimerRan = received.size(); });
        ASSERT_TRUE(waitUntil([&] { return input().idle() && receivedWhenTheTimerRan >= 0; }));
        EXPECT_LT(receivedWhenTheTimerRan, count) << "a timer started during the flood ran before its end";
        EXPECT_EQ(batchEnds, (QList<qsizetype>{c.batch, 2 * c.batch, 3 * c.batch, count}));
        ASSERT_EQ(received.size(), count);
        for (int n = 0; n < count; ++n)
            ASSERT_EQ(received[n], QByteArray::fromHex("C0") + char(n % 128)) << "message " << n;
    }
}

TEST_F(InputQueueTest, PacketsFromTheServiceThreadArriveInOrderOnTheGuiThread)
{
    const int count = 2000;
    // All 2000 packets are queued before the join, alternating between instrument and keyboard.
    // The note and velocity bytes vary with n, so order can be checked.
    std::thread service([this] {
        for (int n = 0; n < count; ++n)
            backend.injectFromThread(n % 2 ? MidiInPort::Keyboard : MidiInPort::Instrument,
                                     QByteArray::fromHex("90") + char(n % 128) + char(1 + n % 127));
    });
    service.join();
    ASSERT_TRUE(waitUntil([&] { return input().idle() && received.size() == count; })) << received.size();
    EXPECT_TRUE(onGuiThread);
    for (int n = 0; n < count; ++n)
        ASSERT_EQ(received[n], (n % 2 ? QByteArray("K") : QByteArray()) + QByteArray::fromHex("90") + char(n % 128)
                                   + char(1 + n % 127))
            << "message " << n;
}

TEST_F(InputQueueTest, WhatArrivesWhileTheReceiverWorksWaitsUntilItIsDone)
{
    // Injected from within the first call; it is handled only after the three program changes
    // already queued.
    alsoOnFirst = [this] { backend.injectAlways(MidiInPort::Keyboard, QByteArray::fromHex("F8")); };
    backend.injectAlways(MidiInPort::Instrument, programChanges(3));
    EXPECT_EQ(received, (QList<QByteArray>{QByteArray::fromHex("C000"), QByteArray::fromHex("C001"),
                                           QByteArray::fromHex("C002"), QByteArray("K") + QByteArray::fromHex("F8")}));
    EXPECT_FALSE(nested) << "the receiver was called again before it had returned";
}

TEST_F(InputQueueTest, InputBeyondWhatMayWaitIsDroppedWholeAndTheUserToldOnce)
{
    struct Case {
        const char* name;
        QByteArray flood;
        qsizetype kept; // messages that reach the receiver, the first ones
    };
    // A 65,002-byte message. Integer division gives how many whole copies fit in the byte limit,
    // and the flood holds three more.
    const QByteArray longSysex = QByteArray::fromHex("F0") + QByteArray(65'000, '\x11') + QByteArray::fromHex("F7");
    const qsizetype sysexThatFit = InputQueue::MaxWaitingBytes / longSysex.size();
    const Case cases[] = {
        {"more messages than may wait", programChanges(int(InputQueue::MaxWaitingMessages) + 1000),
         InputQueue::MaxWaitingMessages},
        {"more bytes than may wait", longSysex.repeated(sysexThatFit + 3), sysexThatFit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        notices.told.clear();
        backend.injectAlways(MidiInPort::Instrument, c.flood);
        ASSERT_TRUE(waitUntil([&] { return input().idle(); }));
        EXPECT_EQ(received.size(), c.kept);
        // The kept messages are the flood's first ones, in order.
        EXPECT_EQ(received.first(), c.flood.left(received.first().size())) << "the first messages are kept";
        // One notice per flood, however much of it was dropped.
        EXPECT_EQ(notices.told.size(), 1);
    }
}

} // namespace
