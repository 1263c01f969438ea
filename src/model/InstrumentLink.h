#pragma once
#include <QByteArray>

// What the program model sends to the instrument: programs as SysEx dumps, framed and sent by
// the MIDI layer (MIDI_Module's send primitives, VUD_Protocol's builders). The application installs the MIDI layer's link at start-up; until then, and in
// tests that install none, a default answers that sends nothing and builds no message.
class InstrumentLink {
public:
    virtual ~InstrumentLink() = default;

    // One or more whole SysEx messages.
    virtual void Send_sysex(const QByteArray& message) { (void)message; }

    // The dump that writes a program record into a slot of the instrument.
    virtual QByteArray programDump(int bank, int program, const QByteArray& record) const
    {
        (void)bank;
        (void)program;
        (void)record;
        return {};
    }
    // The dump that loads a program record into the instrument's edit buffer.
    virtual QByteArray editBufferDump(const QByteArray& record) const
    {
        (void)record;
        return {};
    }

    // The link in use (never null).
    static InstrumentLink& current();
    // Installs a link; nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(InstrumentLink* link);
};
