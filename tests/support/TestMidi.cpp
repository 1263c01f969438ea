/*
 * Moves the test Core's MIDI client onto an in-memory backend driven by a manual clock, keeping
 * raw pointers to both after the client takes ownership.
 */
#include "TestMidi.h"
#include "FreshCore.h"

#include "midi/MidiTraffic.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"

TestMidi::TestMidi()
{
    connect();
}

void TestMidi::connect()
{
    // The pointers are taken before the unique_ptrs are moved into the client, which owns both
    // from then on.
    auto clock = std::make_unique<ManualClock>();
    clock_ = clock.get();
    auto backend = std::make_unique<platform::InMemoryMidiBackend>(clock_);
    backend_ = backend.get();
    testCore().midi.client().install(std::move(backend), std::move(clock));
}

TestMidi::~TestMidi() { testCore().midi.client().useInMemoryBackend(); }

QList<QByteArray> TestMidi::sent() const
{
    QList<QByteArray> out;
    for (const auto& s : backend_->sent())
        out.push_back(s.bytes);
    return out;
}

void TestMidi::flush()
{
    auto& queue = testCore().midi.client().output();
    // Each step advances at least 1 µs, so the loop moves on even when the ready time is not ahead
    // of now; e.g. ready at 1500 µs with now at 1000 advances 500.
    while (queue.pending() > 0)
        clock_->advanceUs(std::max<qint64>(1, queue.readyAtUs() - clock_->nowUs()));
}

QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

QByteArray bytesFromHex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }
