#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// State of MIDI input and output shared by the MIDI layer, and the send primitives through
// which every byte reaches the instrument.
namespace MIDI_Module {

// --- input state ---
extern std::optional<QByteArray> sMIDIMes; // SysEx message being gathered, none when idle
extern int PAR_MSB;  // last NRPN parameter MSB (CC 99)
extern int PAR_LSB;  // last NRPN parameter LSB (CC 98)
extern int VAL_MSB;  // last data entry MSB (CC 6)
extern int VAL_LSB;  // last data entry LSB (CC 38)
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
// One or more whole SysEx messages. Long messages are followed by the instrument's pause.
void Send_sysex(const QByteArray& message);

// Bytes of each SysEx piece for the chosen output: 6 when its name begins "pr" (any case), else 3.
int sysexPieceSize();
// The three data bytes of an NRPN's data entry pair: controller 6 and 38 values for a value.
std::pair<int, int> nrpnValueBytes(int value);

void resetForTests();

} // namespace MIDI_Module
