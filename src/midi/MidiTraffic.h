#pragma once
#include "midi/MidiRoad.h"
#include "midi/MidiSession.h"
#include "protocol/MidiMessageSplitter.h"
#include "protocol/NrpnAssembler.h"

#include <QByteArray>
#include <QString>

class EditSession;

// The send primitives through which every byte reaches the instrument, and the dispatch of what
// it sends. Each is handed what it works on: the send primitives the MIDI session whose client
// sends, the input the road (the MIDI session, the edit session that received data goes into,
// and the notices). The state of MIDI input and of the ports they work on lives in the MIDI
// session (MidiSession).
namespace MidiTraffic {

// Entries of the port name lists beyond entry 0.
constexpr int PortNameBound = PortChoice::NameBound;

// --- send primitives (they send whatever they are given, through the session's client) ---
// A three-byte channel message (note on or off, controller, pitch bend): the status byte and its
// two data bytes.
void sendChannelMessage(MidiSession& midi, int status, int data1, int data2);
void sendProgramChange(MidiSession& midi, int status, int data);
// One parameter change as CC 99, 98, 6, 38 on the global channel.
void sendNrpn(MidiSession& midi, int parameter, int value);
// The same on a channel of the caller's choice (0-15).
void sendNrpnOnChannel(MidiSession& midi, int channel, int parameter, int value);
// One or more whole SysEx messages. Long messages are followed by the instrument's pause.
void sendSysex(MidiSession& midi, const QByteArray& message);

// Bytes of each SysEx piece for the chosen output: 6 when its name begins "pr" (any case), else 3.
int sysexPieceSize(const MidiSession& midi);

// --- input (MidiTraffic_input.cpp) ---

// Largest SysEx message the input's splitter gathers: far above the largest dump (1178 bytes);
// a longer one is dropped, so a stream that never ends in F7 cannot grow without bound.
constexpr int MaxSysexBytes = protocol::MidiMessageSplitter::MaxSysexBytes;

// The instrument port's dispatcher: one call per received message (the backend cuts what the
// service delivers into whole messages by MIDI's rules; see protocol::MidiMessageSplitter), or
// per packet of controllers when called directly. A whole SysEx message (F0 to F7) goes to
// InstrumentSysex::handleSysex, and so does nothing else; NRPN controllers
// 99, 98, 6 and 38 become a (parameter, value) pair applied to the edit buffer; bank select
// (controller 32, banks 0-7) and program change (0-98) copy that slot of the bank image into the
// edit buffer; touch-slider controllers 14-17 reach the slider display; notes on the global
// channel are shown on the V-Piano while it is open. Controller and program changes are taken on
// every channel. The message is handled completely (takeInstrumentMessage, then finishInput).
void handleInstrumentMessage(const MidiRoad& road, const QByteArray& packet);
// The same as one message of a batch: the copy of the slot that a bank select or program change
// chose is left with the session's input (InstrumentInput) until finishInput, or until a later
// message reads the edit buffer or the slot (an NRPN, a SysEx message, a selection of a slot with
// no program). A later bank
// select or program change in the same batch replaces it, so a run of them shows only the last;
// what ends the batch is the same as handling each message completely.
void takeInstrumentMessage(const MidiRoad& road, const QByteArray& packet);
// The end of a batch of input: copies the slot a bank select or program change left.
void finishInput(const MidiRoad& road);
// A packet of several controller messages, read by MIDI's rules (running status included):
// NRPN and bank select only, each handled completely. (The input road hands whole messages one
// by one; a packet of several comes only from a direct call.)
void handleControllerPacket(const MidiRoad& road, const QByteArray& packet);
// Applies one pair to the edit buffer: parameters 0-1023 that the parameter map knows.
void applyReceivedParameter(EditSession& edit, int parameter, int value);

// The controller keyboard's read event: the first message of each packet goes to the
// instrument unchanged (channel messages always; system messages other than SysEx only while
// clock thru is on); notes on the global channel are shown on the V-Piano while it is open.
void passKeyboardThrough(MidiSession& midi, const QByteArray& packet);

// The universal device inquiry: the link counts as not connected until a reply names a Vir 2.
void sendDeviceInquiry(MidiSession& midi, EditSession& edit);

// The play-list dump of the four play lists: F0 01 2C 5C, 4 x 80 bytes, F7 (325 bytes).
QByteArray sessionPlayListDump(EditSession& edit);


} // namespace MidiTraffic
