#pragma once
#include <QByteArray>

// What the program model sends to the instrument: the dumps it builds (VUD_Protocol), sent by
// the MIDI layer (MIDI_Module's send primitives). The application installs the MIDI layer's link
// at start-up; until then, and in tests that install none, a default sends nothing.
class InstrumentLink {
public:
    virtual ~InstrumentLink() = default;

    // One or more whole SysEx messages.
    virtual void Send_sysex(const QByteArray& message) { (void)message; }

    // The link in use (never null).
    static InstrumentLink& current();
    // Installs a link; nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(InstrumentLink* link);
};
