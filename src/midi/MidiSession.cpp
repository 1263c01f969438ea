#include "midi/MidiSession.h"

#include "midi/PianoMirror.h"
#include "midi/ReceiveSink.h"
#include "midi/SetupStatus.h"

#include <memory>

namespace {

// The do-nothing windows: they hold no state.
SetupStatus noStatus;
PianoMirror noMirror;
ReceiveSink noSink;

MidiSession* inUse = nullptr;
std::unique_ptr<MidiSession> ownSession;

} // namespace

MidiSession::MidiSession()
    : MIDIPORT_OUT_NAME(PortNameBound + 1),
      MIDIPORT_IN_NAME(PortNameBound + 1),
      setupStatus_(&noStatus),
      pianoMirror_(&noMirror),
      receiveSink_(&noSink)
{
}

MidiSession::~MidiSession() = default;

MidiSession& MidiSession::current()
{
    if (!inUse) {
        ownSession = std::make_unique<MidiSession>();
        inUse = ownSession.get();
    }
    return *inUse;
}

void MidiSession::use(MidiSession* session)
{
    inUse = session;
    if (session && ownSession)
        ownSession.reset(); // the session made at first use is not needed any more
}

void MidiSession::setSetupStatus(SetupStatus* status) { setupStatus_ = status ? status : &noStatus; }
SetupStatus& MidiSession::setupStatus() const { return *setupStatus_; }

void MidiSession::setPianoMirror(PianoMirror* mirror) { pianoMirror_ = mirror ? mirror : &noMirror; }
PianoMirror& MidiSession::pianoMirror() const { return *pianoMirror_; }

void MidiSession::setReceiveSink(ReceiveSink* sink) { receiveSink_ = sink ? sink : &noSink; }
ReceiveSink& MidiSession::receiveSink() const { return *receiveSink_; }
