/*
 * Sorts each packet from the instrument by its status byte. Control changes go to NRPN assembly,
 * bank choice or the touch sliders. Program changes pick a program slot, notes are mirrored on the
 * V-Piano, and SysEx pieces are gathered in the session's sMIDIMes until the end byte, then handed
 * to VUD_MIDI_Module::MIDIExclRec. A finished NRPN or a bank or program choice stores a work flag
 * in PAR_ON and calls set_NRPNS. That either drains the PRMC queue into the edit session through
 * FirePar or copies the chosen bank slot into the edit buffer. KeyboardThru forwards the
 * controller keyboard's messages to the instrument.
 */
#include "midi/MIDI_Module.h"

#include "midi/CC_Slider_Module.h"
#include "midi/ColClass.h"
#include "midi/Declarations.h"
#include "midi/Key_Piano_Module_midi.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiSession.h"
#include "midi/PianoMirror.h"
#include "midi/SetupStatus.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/PlayLists.h"
#include "model/Program_Module.h"
#include "params/Vir2Module.h"
#include "protocol/MidiMessageSplitter.h"
#include "protocol/NrpnEncoder.h"
#include "protocol/VUD_Protocol.h"

#include <utility>

namespace MIDI_Module {

namespace {

// Reads byte i as 0-255 whether or not char is signed, so a status byte 0xF0 compares as 240 and
// never as -16.
int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

// Work flags of set_NRPNS.
constexpr int ApplyQueue = 1;
// Values stored in PAR_ON. set_NRPNS compares them with ==, so they are alternatives, not bits to
// combine.
constexpr int CopySlot = 2;

// The buffer is moved out and reset before the handler runs, so whatever the handler does, the
// next SysexStart begins from an empty buffer.
void handOverIfComplete(const MidiRoad& road)
{
    std::optional<QByteArray>& gathered = road.midi.sMIDIMes;
    if (!gathered || gathered->isEmpty() || at(*gathered, int(gathered->size()) - 1) != VUD_Protocol::SysexEnd)
        return;
    const QByteArray message = std::move(*gathered);
    gathered.reset();
    VUD_MIDI_Module::MIDIExclRec(road, message);
}

// A start replaces the buffer; a continuation is appended only to a message already begun. A
// buffer that grows past MaxSysexBytes is thrown away whole, so a lost end byte cannot make it
// grow without bound.
void gather(const MidiRoad& road, const QByteArray& packet, bool start)
{
    std::optional<QByteArray>& gathered = road.midi.sMIDIMes;
    if (start)
        gathered = packet; // a message still being gathered is dropped
    else if (gathered)
        gathered->append(packet);
    else
        return; // data with no message begun
    if (gathered->size() > MaxSysexBytes) {
        gathered.reset();
        return;
    }
    handOverIfComplete(road);
}

// Controllers shared by the single and the several-message forms.
bool nrpnOrBank(MidiSession& midi, EditSession& edit, int controller, int value)
{
    // An NRPN controller counts as handled even when take() has no complete change yet, so it
    // never reaches the sliders; a completed change is queued on PRMC and applied at once.
    if (NrpnAssembler::takes(controller)) {
        if (const auto change = midi.nrpnInput.take(controller, value)) {
            midi.PAR_ON = ApplyQueue;
            midi.PRMC.Add(change->parameter, change->value);
            set_NRPNS(midi, edit);
        }
        return true;
    }
    switch (controller) {
    case 32:
        // Banks 0-7 only: anything else would name no slot of the instrument.
        if (value < Declaration_Module::InstrumentBanks) {
            edit.flags().currentBank = value;
            midi.PAR_ON = CopySlot;
            set_NRPNS(midi, edit);
        }
        return true;
    default:
        return false;
    }
}

// Controllers 14-17 map to the two sliders' values and pressures. The timer is fired only when the
// stored value really changes, so a repeated value does nothing.
void touchSlider(MidiSession& midi, int controller, int value)
{
    int* stored = nullptr;
    switch (controller) {
    case 14:
        stored = &midi.mSlider_1_Value;
        break;
    case 15:
        stored = &midi.mSlider_2_Value;
        break;
    case 16:
        stored = &midi.mSlider_1_Pressure;
        break;
    case 17:
        stored = &midi.mSlider_2_Pressure;
        break;
    default:
        return;
    }
    if (*stored == value)
        return;
    *stored = value;
    midi.setupStatus().FireSliderCCITimer();
}

// Only notes on the session's channel are mirrored, and only while the V-Piano window exists.
// Callers pass only 0x80-0x9F, so 0x9n goes to NoteON and 0x8n to NoteOFF.
void mirrorNote(const MidiSession& midi, const QByteArray& packet)
{
    if (packet.size() < 2 || !midi.VPiano_Win
        || (at(packet, 0) & 0x0F) != midi.MIDI_CH)
        return;
    if ((at(packet, 0) & 0xF0) == 0x90)
        midi.pianoMirror().NoteON(at(packet, 1));
    else
        midi.pianoMirror().NoteOFF(at(packet, 1));
}

} // namespace

ColClass& PRMC(MidiSession& midi) { return midi.PRMC; }

void SysexFilter(const MidiRoad& road, const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int status = at(packet, 0);
    if (status >= 0xB0 && status <= 0xBF) {
        // More than three bytes means several messages in one packet, which SepMess splits. A
        // control change shorter than three bytes is ignored.
        if (packet.size() > 3) {
            SepMess(road, packet);
        } else if (packet.size() == 3) {
            if (!nrpnOrBank(road.midi, road.edit, at(packet, 1), at(packet, 2)))
                touchSlider(road.midi, at(packet, 1), at(packet, 2));
        }
    } else if (status >= 0xC0 && status <= 0xCF) {
        // Programs 0-98 only: anything else would name no slot of the instrument.
        if (packet.size() >= 2 && at(packet, 1) < Declaration_Module::SlotsPerBank) {
            road.edit.flags().currentProgram = at(packet, 1);
            road.midi.PAR_ON = CopySlot;
            set_NRPNS(road.midi, road.edit);
        }
    } else if (status >= 0x80 && status <= 0x9F) {
        mirrorNote(road.midi, packet);
    } else if (status == VUD_Protocol::SysexStart) {
        // SysexStart always begins a new gathering.
        gather(road, packet, true);
    } else if (status < 0x80 || status == VUD_Protocol::SysexEnd) {
        // Data bytes and the end byte continue the message being gathered.
        gather(road, packet, false);
    }
    // Clock, start, stop and every other status: nothing.
}

void SepMess(const MidiRoad& road, const QByteArray& packet)
{
    // Read by MIDI's rules: a status byte may be left out while it stays the same (running
    // status), so the packet is not a row of three-byte groups.
    const QList<QByteArray> messages = protocol::MidiMessageSplitter::splitPacket(packet);
    // Only complete three-byte control changes are taken here, and only for NRPN and bank; the
    // sliders are not touched in this form.
    for (const QByteArray& message : messages)
        if (message.size() == 3 && (at(message, 0) & 0xF0) == NrpnEncoder::ControlChange)
            nrpnOrBank(road.midi, road.edit, at(message, 1), at(message, 2));
}

void set_NRPNS(MidiSession& midi, EditSession& edit)
{
    // PAR_ON is read and cleared in one step, so each request runs once; any other value does
    // nothing.
    const int work = std::exchange(midi.PAR_ON, 0);
    if (work == ApplyQueue) {
        // Lowered again however the run ends, so later edits are never silently unsent.
        EditSession::Applying guard(edit, Origin::Instrument);
        ColClass& queue = midi.PRMC;
        // Pairs are taken from the front, so they are applied in arrival order.
        while (queue.Count > 0) {
            const int parameter = queue.A[0];
            const int value = queue.B[0];
            queue.Remove(); // out before it is applied: each pair is applied once
            FirePar(edit, parameter, value);
        }
    } else if (work == CopySlot) {
        const P2_programPtr slot = edit.bankImage().slot(edit.flags().currentBank, edit.flags().currentProgram);
        // A missing slot, or one that fails OK(), leaves the edit buffer unchanged.
        if (!slot || !slot->OK())
            return;
        edit.replace(*slot, Origin::Instrument);
    }
}

void FirePar(EditSession& edit, int parameter, int value)
{
    // Only parameters 0-1023 are mapped. A parameter other than 0 whose offset comes back 0 is
    // dropped, so offset 0 is written only for parameter 0.
    if (parameter < 0 || parameter >= 1024)
        return;
    const int offset = Vir2Module::PAMP(parameter);
    if (offset == 0 && parameter > 0)
        return;
    edit.set(offset, value, Origin::Instrument);
}

void KeyboardThru(MidiSession& midi, const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int status = at(packet, 0);
    if (status < 0x80 || status == VUD_Protocol::SysexStart || status == VUD_Protocol::SysexEnd)
        return; // SysEx pieces and stray data would reach the instrument broken
    // System messages from 0xF1 up, clock included, pass only while ClockOn is set.
    if (status >= 0xF1 && !midi.ClockOn)
        return;
    // The first three bytes at most are sent, and their count picks the send: a 5-byte packet
    // sends 3 via Send_CC, a two-byte program change goes via Send_PR, and a single byte goes out
    // raw.
    const QByteArray message = packet.left(3);
    if (message.size() == 3)
        Send_CC(midi, at(message, 0), at(message, 1), at(message, 2));
    else if (message.size() == 2)
        Send_PR(midi, at(message, 0), at(message, 1));
    else
        MIDI_OSX_Module::MSBMIDIActionOutSYX(midi, message);
    // Note-offs and note-ons (below 0xA0) are also shown on the V-Piano.
    if (status < 0xA0)
        mirrorNote(midi, packet);
}

void Poll(MidiSession& midi, EditSession& edit)
{
    // Marks the editor off-line in the set-up window and the edit session before the device
    // inquiry goes out.
    midi.setupStatus().SetOffLine();
    VUD_MIDI_Module::Set_OnOffLine(edit, false);
    Send_sysex(midi, VUD_Protocol::deviceInquiry());
}

QByteArray MakePlayListSysex(EditSession& edit)
{
    // Each play list's SysEx is appended in list order into one payload for a single dump.
    QByteArray lists;
    for (const PlayListClass& list : edit.playLists())
        lists.append(list.SendAsSysex());
    return VUD_Protocol::playListDump(lists);
}

} // namespace MIDI_Module
