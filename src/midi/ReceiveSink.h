#pragma once
#include "midi/DumpRequest.h"

#include <QString>

// What the program dump receiver asks of the bank receive window while a bank receive runs. The
// window registers itself on the MIDI session (MidiSession::setReceiveSink) when it is created;
// until then a default answers that reports no receive running and does nothing.
class ReceiveSink {
public:
    virtual ~ReceiveSink() = default;
    // True from the window's Start until it closes: only then are program dumps taken as part of
    // a bank receive.
    virtual bool receiving() const { return false; }
    // The window's status text.
    virtual void setStatus(const QString& text) { (void)text; }
    // The progress bar: programs received of the current bank, 1-99.
    virtual void setProgress(int value) { (void)value; }
    // Sends the next request (what, bank, program) after the window's pacing delay and restarts
    // its time-out.
    virtual void requestNext(DumpRequest request, int bank, int program)
    {
        (void)request;
        (void)bank;
        (void)program;
    }
    // The receive is complete: the window closes (which ends the transfer).
    virtual void finishReceive() {}

};
