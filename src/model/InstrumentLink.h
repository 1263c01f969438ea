#pragma once
#include <QByteArray>

// What the program model sends to the instrument beside the edit buffer's changes: a program
// sent to the instrument's edit buffer without being shown, a program written to a slot. The
// edit session holds the link (EditSession::setLink; the edit sender registers itself); without
// one, a default sends nothing.
class InstrumentLink {
public:
    virtual ~InstrumentLink() = default;

    // One or more whole SysEx messages.
    virtual void sendSysex(const QByteArray& message) { (void)message; }
};
