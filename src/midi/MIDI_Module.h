#pragma once
#include "protocol/MidiMessageSplitter.h"
#include "protocol/NrpnAssembler.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class ColClass;

// State of MIDI input and output shared by the MIDI layer, and the send primitives through
// which every byte reaches the instrument.
namespace MIDI_Module {

// --- input state ---
extern std::optional<QByteArray> sMIDIMes; // SysEx message being gathered, none when idle
extern NrpnAssembler nrpnInput; // the received NRPN controllers (CC 99, 98, 6, 38)
extern int PAR_ON;   // pending work of the received-NRPN handling: 1 apply queue, 2 copy slot
extern bool ClockOn; // clock thru of the controller keyboard
extern int Receive_TYPE; // kind of bank transfer in progress (-1 none after start-up)
extern QByteArray SYSEXSTR; // loaded operating-system update file
extern int Win_MIDI_IO;     // 1 while the MIDI set-up window is open
extern bool RealTmCnt;
extern bool VsysexOn;
extern bool CCMapActive;

// --- port state (rows of the set-up window's lists; name lists start at entry 1) ---
constexpr int PortNameBound = 128;
extern int MIDIPORT_OUT_COUNT;
extern int MIDIPORT_IN_COUNT;
extern QStringList MIDIPORT_OUT_NAME; // 129 entries, 0..128
extern QStringList MIDIPORT_IN_NAME;  // 129 entries, 0..128
extern int MIDI_OUT_NUMBER;
extern int MIDI_IN_NUMBER;
extern int MIDI_KBD_NUMBER;
extern QString MIDI_OUT_STRING;
extern QString MIDI_IN_STRING;
extern QString MIDI_KBD_STRING;

// --- send primitives (they do not test the echo guard: their callers do) ---
void Send_CC(int status, int data1, int data2);
void Send_PR(int status, int data);
// One parameter change as CC 99, 98, 6, 38 on the global channel.
void Send_NRPN(int parameter, int value);
// The same on a channel of the caller's choice (0-15).
void sendNrpnOnChannel(int channel, int parameter, int value);
// One or more whole SysEx messages. Long messages are followed by the instrument's pause.
void Send_sysex(const QByteArray& message);

// Bytes of each SysEx piece for the chosen output: 6 when its name begins "pr" (any case), else 3.
int sysexPieceSize();

// --- input (MIDI_Module_input.cpp) ---

// Largest SysEx message gathered: far above the largest dump (1178 bytes); a longer one is
// dropped, so a stream that never ends in F7 cannot grow without bound.
constexpr int MaxSysexBytes = protocol::MidiMessageSplitter::MaxSysexBytes;

// The queue of received NRPN pairs, applied as soon as each pair is complete.
ColClass& PRMC();

// The instrument port's dispatcher: one call per received message (the backend cuts what the
// service delivers into whole messages by MIDI's rules; see protocol::MidiMessageSplitter), or
// per packet when called directly. SysEx is gathered from F0 to
// the packet that ends in F7 and handed whole to VUD_MIDI_Module::MIDIExclRec; NRPN controllers
// 99, 98, 6 and 38 become a (parameter, value) pair applied to the edit buffer; bank select
// (controller 32, banks 0-7) and program change (0-98) copy that slot of the bank image into the
// edit buffer; touch-slider controllers 14-17 reach the slider display; notes on the global
// channel are shown on the V-Piano while it is open. Controller and program changes are taken on
// every channel.
void SysexFilter(const QByteArray& packet);
// A packet of several controller messages, read by MIDI's rules (running status included):
// NRPN and bank select only.
void SepMess(const QByteArray& packet);
// Does the work PAR_ON names (1 apply the queued pairs, 2 copy the current slot) and clears it.
void set_NRPNS();
// Applies one pair to the edit buffer: parameters 0-1023 that the parameter map knows.
void FirePar(int parameter, int value);

// The controller keyboard's read event: the first message of each packet goes to the
// instrument unchanged (channel messages always; system messages other than SysEx only while
// clock thru is on); notes on the global channel are shown on the V-Piano while it is open.
void KeyboardThru(const QByteArray& packet);

// The universal device inquiry: the link counts as not connected until a reply names a Vir 2.
void Poll();

// The play-list dump of the four play lists: F0 01 2C 5C, 4 x 80 bytes, F7 (325 bytes).
QByteArray MakePlayListSysex();

void resetForTests();

} // namespace MIDI_Module
