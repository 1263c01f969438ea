#pragma once
#include "platform/InMemoryMidiBackend.h"
#include "ManualClock.h"

#include <QByteArray>
#include <QList>

// Installs an in-memory MIDI backend on a manual clock in the test's session (testCore()) for one
// test.
// sent() lists every whole message that left the output queue, oldest first.
class TestMidi {
public:
    TestMidi();
    ~TestMidi();

    platform::InMemoryMidiBackend& backend() { return *backend_; }
    ManualClock& clock() { return *clock_; }

    QList<QByteArray> sent() const;
    const QVector<platform::InMemoryMidiBackend::Sent>& sentWithTimes() const { return backend_->sent(); }
    void clear() { backend_->clearSent(); }
    // Lets every queued message leave (advances the clock past every pacing gap).
    void flush();
    // Installs a new backend and clock in the session of testCore(): after a test built a fresh
    // Core, the earlier backend went with the earlier session.
    void connect();

private:
    platform::InMemoryMidiBackend* backend_;
    ManualClock* clock_;
};

// Hex text of bytes, "F0 01 2C", for readable failures.
QString hex(const QByteArray& bytes);
QByteArray bytesFromHex(const char* text);
