#include "TestMidi.h"

#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midisetup/Key_Piano_Module.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"

TestMidi::TestMidi()
{
    auto clock = std::make_unique<ManualClock>();
    clock_ = clock.get();
    auto backend = std::make_unique<platform::InMemoryMidiBackend>(clock_);
    backend_ = backend.get();
    platform::MidiClient::instance().install(std::move(backend), std::move(clock));
    Declarations::resetForTests();
    Key_Piano_Module::resetForTests();
}

TestMidi::~TestMidi() { platform::MidiClient::resetForTests(); }

QList<QByteArray> TestMidi::sent() const
{
    QList<QByteArray> out;
    for (const auto& s : backend_->sent())
        out.push_back(s.bytes);
    return out;
}

void TestMidi::flush()
{
    auto& queue = platform::MidiClient::instance().output();
    while (queue.pending() > 0)
        clock_->advanceUs(std::max<qint64>(1, queue.readyAtUs() - clock_->nowUs()));
}

QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

QByteArray bytesFromHex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }
