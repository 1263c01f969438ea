#pragma once
#include <QByteArray>

// What the program model sends to the instrument: parameter changes as NRPN and the dumps it
// builds (VUD_Protocol), sent by the MIDI layer (MIDI_Module's send primitives). The application
// installs the MIDI layer's link at start-up; until then, and in tests that install none, a
// default sends nothing.
class InstrumentLink {
public:
    virtual ~InstrumentLink() = default;

    // One parameter change as NRPN on the global channel (the echo guard is the caller's test).
    virtual void Send_NRPN(int parameter, int value)
    {
        (void)parameter;
        (void)value;
    }
    // One or more whole SysEx messages.
    virtual void Send_sysex(const QByteArray& message) { (void)message; }

    // The link in use (never null).
    static InstrumentLink& current();
    // Installs a link; nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(InstrumentLink* link);
};
