#include "ManualClock.h"
#include "platform/OutputQueue.h"
#include "protocol/SysexProtocol.h"

#include <gtest/gtest.h>

namespace {

struct Recorded {
    qint64 at;
    QByteArray bytes;
    qint64 pauseMs;
};

class OutputQueueTest : public ::testing::Test {
protected:
    ManualClock clock;
    std::vector<Recorded> out;
    platform::OutputQueue queue{clock, [this](const QByteArray& m, qint64 pause) { out.push_back({clock.nowUs(), m, pause}); }};

    static QByteArray sysex(int size)
    {
        QByteArray m(size, '\x10');
        m[0] = '\xF0';
        m[size - 1] = '\xF7';
        return m;
    }
    static QByteArray cc(int n) { return QByteArray("\xB0\x07", 2) + char(n); }
    // An edit-buffer dump (1176 bytes), told apart by its record.
    static QByteArray dump(int n) { return protocol::SysexProtocol::editBufferDump(QByteArray(1024, char(n))); }
    // A long SysEx message that is not an edit-buffer dump: a program dump (1178 bytes).
    static QByteArray other(int n) { return protocol::SysexProtocol::programDump(0, n, QByteArray(1024, char(n))); }
};

TEST_F(OutputQueueTest, ShortMessagesLeaveAtOnceAndInOrder)
{
    queue.enqueue(cc(1));
    queue.enqueue(sysex(49));
    queue.enqueue(cc(2));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].bytes, cc(1));
    EXPECT_EQ(out[1].bytes.size(), 49);
    EXPECT_EQ(out[2].bytes, cc(2));
    EXPECT_EQ(queue.pending(), 0);
}

TEST_F(OutputQueueTest, LongSysexLeavesWholeThenHoldsTheNextForItsPieces)
{
    queue.enqueue(sysex(1178)); // 393 pieces of 3 bytes
    queue.enqueue(cc(1));
    queue.enqueue(sysex(1176)); // 392 pieces
    queue.enqueue(cc(2));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bytes.size(), 1178);
    EXPECT_EQ(out[0].pauseMs, 393) << "the backend is told the pause it must keep after it";

    clock.advance(392);
    EXPECT_EQ(out.size(), 1u) << "nothing may leave before the instrument took the dump in";
    clock.advance(1);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].at, 393'000);
    EXPECT_EQ(out[1].bytes, cc(1));
    EXPECT_EQ(out[2].at, 393'000);
    EXPECT_EQ(out[2].bytes.size(), 1176);

    clock.advance(1000);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[3].at, (393 + 392) * 1000);
    EXPECT_EQ(out[3].bytes, cc(2));
    EXPECT_EQ(out[3].pauseMs, 0);
}

// Only the latest of several edit-buffer dumps matters; everything else keeps its place and its
// turn, and a dump another message must meet is never skipped.
TEST_F(OutputQueueTest, AWaitingLatestOnlyMessageGivesWayToTheNextOfItsKind)
{
    struct Case {
        const char* what;
        std::vector<QByteArray> queued; // the first leaves at once, the rest wait for its pause
        std::vector<QByteArray> sent;
    };
    const Case cases[] = {
        {"a walk through programs: the one in between is never heard",
         {dump(1), dump(2), dump(3), dump(4)},
         {dump(1), dump(4)}},
        {"a controller change edits the older one: both stay",
         {dump(1), dump(2), cc(1), dump(3)},
         {dump(1), dump(2), cc(1), dump(3)}},
        {"a dump into a slot between them keeps both",
         {dump(1), dump(2), other(9), dump(3), dump(4)},
         {dump(1), dump(2), other(9), dump(4)}},
        {"ordinary long messages are never merged",
         {other(1), other(2), other(3)},
         {other(1), other(2), other(3)}},
        {"an ordinary message is not replaced by a latest-only one",
         {dump(1), other(2), dump(3)},
         {dump(1), other(2), dump(3)}},
    };
    for (const Case& c : cases) {
        out.clear();
        clock.advance(2000); // past any earlier pause
        for (const QByteArray& q : c.queued)
            queue.enqueue(q);
        clock.advance(10'000);
        std::vector<QByteArray> sent;
        for (const Recorded& r : out)
            sent.push_back(r.bytes);
        EXPECT_EQ(sent, c.sent) << c.what;
    }

    // One that has left is not called back: the next goes after its pause.
    out.clear();
    clock.advance(2000);
    queue.enqueue(dump(1));
    queue.enqueue(dump(2));
    ASSERT_EQ(out.size(), 1u);
    clock.advance(392);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].bytes, dump(2));
    EXPECT_EQ(out[1].at - out[0].at, 392'000);
}

// The clock rarely sits on a whole millisecond when a dump leaves: the gap counts from that very
// moment, so the next message never leaves even a microsecond early.
TEST_F(OutputQueueTest, GapCountsFromTheMicrosecondTheSysexLeft)
{
    for (const qint64 startUs : {0, 1, 300, 500, 700, 999, 1001}) {
        out.clear();
        queue.clear();
        clock.advance(2000); // well past any earlier gap
        clock.advanceUs(startUs);
        const qint64 leftAt = clock.nowUs();
        queue.enqueue(sysex(1178)); // 393 ms promised
        queue.enqueue(cc(1));
        ASSERT_EQ(out.size(), 1u) << startUs;
        EXPECT_EQ(queue.readyAtUs(), leftAt + 393'000) << startUs;

        clock.advanceUs(393'000 - 1);
        EXPECT_EQ(out.size(), 1u) << "left early after a start " << startUs << " us into a millisecond";
        clock.advanceUs(1);
        ASSERT_EQ(out.size(), 2u) << startUs;
        EXPECT_EQ(out[1].at - out[0].at, 393'000) << startUs;
    }
}

TEST_F(OutputQueueTest, MessageQueuedMidGapWaitsForTheRest)
{
    queue.enqueue(sysex(50)); // 17 ms promised
    clock.advanceUs(16'999);
    queue.enqueue(cc(1));
    EXPECT_EQ(out.size(), 1u);
    clock.advanceUs(1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].at, 17'000);
}

TEST_F(OutputQueueTest, GapFollowsPieceSize)
{
    struct Case {
        int size, piece;
        qint64 gap;
    };
    for (const Case c : {Case{49, 3, 0}, Case{50, 3, 17}, Case{50, 6, 9}, Case{325, 3, 109},
                         Case{325, 6, 55}, Case{1178, 6, 197}}) {
        EXPECT_EQ(platform::OutputQueue::gapAfter(sysex(c.size), c.piece), c.gap)
            << c.size << " bytes, pieces of " << c.piece;
    }
    EXPECT_EQ(platform::OutputQueue::gapAfter(QByteArray(60, '\x01'), 3), 0) << "not SysEx";
}

// A backend that sends in its own time (JACK's cycles, which keep the pause in frames) may
// still hold a message when the pause has passed on the clock: the next one waits here, where a
// newer edit-buffer dump may still replace it, and the queue is not idle until the backend has
// let everything go.
TEST_F(OutputQueueTest, WhileTheBackendHoldsAMessageTheNextWaitsInTheQueue)
{
    bool holds = false;
    std::vector<QByteArray> handed;
    platform::OutputQueue q(clock, [&](const QByteArray& m, qint64) { handed.push_back(m); },
                            [&] { return holds; });
    q.enqueue(sysex(1178));
    holds = true; // not carried yet
    q.enqueue(dump(1));
    clock.advance(1000);
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_FALSE(q.idle());
    q.enqueue(dump(2));
    EXPECT_EQ(q.pending(), 1) << "the newer dump replaced the one waiting";

    holds = false;
    clock.advanceUs(platform::OutputQueue::HoldingPollUs);
    EXPECT_EQ(handed, (std::vector<QByteArray>{sysex(1178), dump(2)}));
    holds = true;
    clock.advance(1000);
    EXPECT_FALSE(q.idle()) << "the backend still holds the dump";
    holds = false;
    EXPECT_TRUE(q.idle());
}

TEST_F(OutputQueueTest, MessagesQueuedWhileSendingKeepTheirPlace)
{
    platform::OutputQueue* self = nullptr;
    std::vector<QByteArray> seen;
    platform::OutputQueue q(clock, [&](const QByteArray& m, qint64) {
        seen.push_back(m);
        if (m == cc(1))
            self->enqueue(cc(3)); // a sink that reacts by sending more
    });
    self = &q;
    q.enqueue(cc(1));
    q.enqueue(cc(2));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], cc(3));
    EXPECT_EQ(seen[2], cc(2));
}

TEST_F(OutputQueueTest, ClearDropsWhatWaits)
{
    queue.enqueue(sysex(100));
    queue.enqueue(cc(1));
    queue.clear();
    clock.advance(1000);
    EXPECT_EQ(out.size(), 1u);
}

} // namespace
