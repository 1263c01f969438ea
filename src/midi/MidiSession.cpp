/*
 * A null window pointer falls back to a do-nothing member object, so setupStatus(), pianoMirror()
 * and receiveSink() always return a usable reference.
 */
#include "midi/MidiSession.h"

MidiSession::MidiSession() : setupStatus_(&noStatus_), pianoMirror_(&noMirror_), receiveSink_(&noSink_) {}

MidiSession::~MidiSession() = default;

void MidiSession::setSetupStatus(SetupStatus* status) { setupStatus_ = status ? status : &noStatus_; }
SetupStatus& MidiSession::setupStatus() const { return *setupStatus_; }

void MidiSession::setPianoMirror(PianoMirror* mirror) { pianoMirror_ = mirror ? mirror : &noMirror_; }
PianoMirror& MidiSession::pianoMirror() const { return *pianoMirror_; }

void MidiSession::setReceiveSink(ReceiveSink* sink) { receiveSink_ = sink ? sink : &noSink_; }
ReceiveSink& MidiSession::receiveSink() const { return *receiveSink_; }
