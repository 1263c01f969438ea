#pragma once
#include "platform/InMemoryMidiBackend.h"
#include "ManualClock.h"

#include <QByteArray>
#include <QList>

// Installs an in-memory MIDI backend on a manual clock for one test and resets the MIDI state.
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

private:
    platform::InMemoryMidiBackend* backend_;
    ManualClock* clock_;
};

// Hex text of bytes, "F0 01 2C", for readable failures.
QString hex(const QByteArray& bytes);
QByteArray bytesFromHex(const char* text);
