#include "ManualClock.h"
#include "platform/JackCycleWriter.h"
#include "platform/OutputQueue.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using platform::JackCycleWriter;

constexpr uint32_t Rate = 48000;

// One cycle's MIDI buffer as JACK keeps it: a fixed number of bytes for the events and a header
// for each.
class CycleBuffer final : public JackCycleWriter::CycleBuffer {
public:
    struct Event {
        uint32_t frame;
        QByteArray bytes;
    };
    explicit CycleBuffer(size_t capacity) : capacity_(capacity) {}
    size_t room() const override
    {
        const size_t taken = used_ + EventHeader * (events.size() + 1);
        return taken < capacity_ ? capacity_ - taken : 0;
    }
    unsigned char* reserve(uint32_t frame, size_t bytes) override
    {
        if (bytes > room() || (!events.empty() && frame < events.back().frame))
            return nullptr;
        used_ += bytes;
        events.push_back({frame, QByteArray(qsizetype(bytes), '\0')});
        return reinterpret_cast<unsigned char*>(events.back().bytes.data());
    }
    std::deque<Event> events;

private:
    static constexpr size_t EventHeader = 16;
    size_t capacity_;
    size_t used_ = 0;
};

// A server whose cycles follow the wall clock (a test's manual clock), one every `period`
// frames, until it stalls: then no cycle runs for a while, and the first one after the stall
// starts at the frame the clock has reached, as a server's frame time catches up after a late
// cycle. Everything a cycle carries is kept with its frame.
class StretchingServer {
public:
    struct Carried {
        uint32_t frame;
        QByteArray bytes;
    };
    StretchingServer(ManualClock& clock, JackCycleWriter& writer, uint32_t period, size_t capacity)
        : clock_(clock), writer_(writer), period_(period), capacity_(capacity)
    {
    }
    // Runs every cycle that starts up to this time (microseconds).
    void runUntilUs(qint64 us)
    {
        while (usOf(next_) <= us) {
            clock_.advanceUs(std::max<qint64>(0, usOf(next_) - clock_.nowUs()));
            CycleBuffer buffer(capacity_);
            refused += writer_.write({next_, period_, Rate}, buffer);
            for (const CycleBuffer::Event& e : buffer.events)
                carried.push_back({next_ + e.frame, e.bytes});
            ++cycles;
            next_ += period_;
        }
        clock_.advanceUs(std::max<qint64>(0, us - clock_.nowUs()));
    }
    // No cycle runs for this long; the next starts where the clock then stands.
    void stallUs(qint64 us)
    {
        clock_.advanceUs(us);
        next_ = std::max(next_, uint32_t(clock_.nowUs() * Rate / 1'000'000));
    }
    std::vector<Carried> carried;
    int cycles = 0;
    int refused = 0;

private:
    static qint64 usOf(uint32_t frame) { return (qint64(frame) * 1'000'000 + Rate - 1) / Rate; }

    ManualClock& clock_;
    JackCycleWriter& writer_;
    uint32_t period_;
    size_t capacity_;
    uint32_t next_ = 0;
};

QByteArray sysex(int size, int tag)
{
    QByteArray m(size, '\x10');
    m[0] = '\xF0';
    m[1] = char(tag);
    m[size - 1] = '\xF7';
    return m;
}

QByteArray cc(int n) { return QByteArray("\xB0\x07", 2) + char(n); }

uint32_t framesOf(qint64 ms) { return uint32_t((ms * Rate + 999) / 1000); }

class JackCycleWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!writer.valid())
            GTEST_SKIP() << "not built with JACK";
    }
    ManualClock clock;
    JackCycleWriter writer{64 * 1024};
};

// The output queue hands a dump over and the next one its pause later; the cycle that carries the
// first may run late. On the wire the second still follows the first by its whole pause, counted
// in the server's frames, and less than a cycle later than that.
TEST_F(JackCycleWriterTest, APauseIsKeptInFramesFromTheCycleThatCarriedTheLongMessage)
{
    struct Case {
        uint32_t period;
        qint64 stallMs; // the server stops right after the first dump was handed over
    };
    for (const Case c : {Case{64, 0}, Case{256, 0}, Case{1024, 0}, Case{64, 40}, Case{256, 40},
                         Case{1024, 40}, Case{256, 300}}) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << ", stall " << c.stallMs << " ms");
        ManualClock wall;
        JackCycleWriter out(64 * 1024);
        StretchingServer server(wall, out, c.period, 32720);
        platform::OutputQueue queue(wall, [&](const QByteArray& m, qint64 pause) { out.push(m, pause); });
        server.runUntilUs(1000);
        const QByteArray first = sysex(1176, 1), second = sysex(1176, 2), third = sysex(1178, 3);
        queue.enqueue(first);
        queue.enqueue(cc(1));
        queue.enqueue(second);
        queue.enqueue(third);
        server.stallUs(c.stallMs * 1000);
        server.runUntilUs(3'000'000);

        ASSERT_EQ(server.carried.size(), 4u);
        EXPECT_EQ(server.carried[0].bytes, first);
        EXPECT_EQ(server.carried[1].bytes, cc(1));
        EXPECT_EQ(server.carried[2].bytes, second);
        EXPECT_EQ(server.carried[3].bytes, third);
        const auto gap = [&](int i) { return server.carried[size_t(i)].frame - server.carried[size_t(i - 1)].frame; };
        EXPECT_GE(gap(1), framesOf(392)) << "the pause after the first";
        EXPECT_LT(gap(1), framesOf(392) + c.period);
        EXPECT_EQ(gap(2), 0u) << "a short message asks no pause";
        EXPECT_GE(gap(3), framesOf(392));
        EXPECT_LT(gap(3), framesOf(392) + c.period);
    }
}

// A cycle takes what its buffer has room for; the rest leaves, in order, in the next cycles. A
// message that not even an empty buffer takes is dropped and reported once, and what follows it
// still leaves.
TEST_F(JackCycleWriterTest, WhatACycleCannotTakeWaitsAndWhatNoCycleTakesIsReported)
{
    struct Case {
        const char* what;
        size_t capacity;
        std::vector<QByteArray> handed;
        std::vector<std::vector<QByteArray>> cycles; // what each cycle carries
        size_t refused;
    };
    const Case cases[] = {
        {"two dumps to a cycle", 2400,
         {sysex(1178, 1), cc(1), sysex(1178, 2), sysex(1178, 3), cc(2)},
         {{sysex(1178, 1), cc(1)}, {sysex(1178, 2), sysex(1178, 3)}, {cc(2)}}, 0},
        {"a real-time byte behind a dump that must wait keeps its place", 1300,
         {sysex(1178, 1), sysex(1178, 2), QByteArray("\xF8", 1)},
         {{sysex(1178, 1)}, {sysex(1178, 2), QByteArray("\xF8", 1)}}, 0},
        {"too long for any cycle", 1000,
         {cc(1), sysex(1178, 1), cc(2)},
         {{cc(1), cc(2)}}, 1178},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QByteArray& m : c.handed)
            ASSERT_TRUE(writer.push(m, 0));
        std::vector<std::vector<QByteArray>> carried;
        int dropped = 0;
        for (size_t cycle = 0; cycle < c.cycles.size() + 1; ++cycle) {
            CycleBuffer buffer(c.capacity);
            dropped += writer.write({uint32_t(cycle * 256), 256, Rate}, buffer);
            std::vector<QByteArray> bytes;
            for (const CycleBuffer::Event& e : buffer.events)
                bytes.push_back(e.bytes);
            if (!bytes.empty())
                carried.push_back(bytes);
        }
        EXPECT_EQ(carried, c.cycles);
        EXPECT_EQ(dropped, c.refused ? 1 : 0);
        EXPECT_EQ(writer.takeRefused(), c.refused);
        EXPECT_EQ(writer.takeRefused(), 0u) << "reported once";
        EXPECT_EQ(writer.cycleCapacity(), c.capacity - 16) << "what an empty buffer takes";
    }
}

} // namespace
