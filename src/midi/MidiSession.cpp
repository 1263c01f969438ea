#include "midi/MidiSession.h"

MidiSession::MidiSession()
    : MIDIPORT_OUT_NAME(PortNameBound + 1),
      MIDIPORT_IN_NAME(PortNameBound + 1),
      setupStatus_(&noStatus),
      pianoMirror_(&noMirror),
      receiveSink_(&noSink),
      pianoHost_(&noHost)
{
    startedNote.fill(Key_Piano_Module::NoNote);
}

MidiSession::~MidiSession() = default;

void MidiSession::setSetupStatus(SetupStatus* status) { setupStatus_ = status ? status : &noStatus; }
SetupStatus& MidiSession::setupStatus() const { return *setupStatus_; }

void MidiSession::setPianoMirror(PianoMirror* mirror) { pianoMirror_ = mirror ? mirror : &noMirror; }
PianoMirror& MidiSession::pianoMirror() const { return *pianoMirror_; }

void MidiSession::setReceiveSink(ReceiveSink* sink) { receiveSink_ = sink ? sink : &noSink; }
ReceiveSink& MidiSession::receiveSink() const { return *receiveSink_; }

void MidiSession::setPianoHost(Key_Piano_Module::Host* host) { pianoHost_ = host ? host : &noHost; }
Key_Piano_Module::Host& MidiSession::pianoHost() const { return *pianoHost_; }
