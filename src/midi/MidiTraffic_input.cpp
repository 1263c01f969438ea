#include "midi/MidiTraffic.h"

#include "midi/MidiSession.h"
#include "midi/PianoMirror.h"
#include "midi/SetupStatus.h"
#include "midi/InstrumentSysex.h"
#include "model/EditSession.h"
#include "model/PlayLists.h"
#include "model/DragList.h"
#include "params/ParameterMap.h"
#include "protocol/MidiMessageSplitter.h"
#include "protocol/ChannelStatus.h"
#include "protocol/SysexProtocol.h"

namespace MidiTraffic {

namespace {

namespace ChannelStatus = protocol::ChannelStatus;
using Kind = protocol::ChannelStatus::Kind;

int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

// Copies the slot that a bank select or program change left (InstrumentInput::leaveSlotCopy)
// into the edit buffer, if one was left and it still holds a usable program.
void copyLeftSlot(MidiSession& midi, EditSession& edit)
{
    if (!midi.input().takeSlotCopy())
        return;
    const ConstProgramPtr slot = edit.bankImage().slot(edit.flags().currentBank(), edit.flags().currentProgram());
    if (!slot || !slot->isUsable())
        return;
    edit.replace(*slot, Origin::Instrument);
}

// Applies the received pairs waiting in the input's queue, oldest first.
void applyReceivedPairs(MidiSession& midi, EditSession& edit)
{
    // Lowered again however the run ends, so later edits are never silently unsent.
    EditSession::Applying guard(edit, Origin::Instrument);
    ReceivedNrpnQueue& queue = midi.input().receivedPairs();
    while (queue.count() > 0) {
        const ReceivedNrpnQueue::Pair pair = queue.at(0);
        queue.popOldest(); // out before it is applied: each pair is applied once
        applyReceivedParameter(edit, pair.parameter, pair.value);
    }
}

// A received bank select or program change: (bank, program) becomes the current slot, and its
// program in the bank image the edit buffer. The copy is left for finishInput: a later selection
// in the same batch of input makes it moot (a flood of program changes shows only the last), and
// whatever reads the edit buffer or the current slot first has it done (copyLeftSlot). A slot
// with no usable program copies nothing, so the copy left before it is done first: the edit
// buffer then keeps that program, shown with its own slot, as when each message is handled.
void selectSlot(MidiSession& midi, EditSession& edit, int bank, int program)
{
    const ConstProgramPtr slot = edit.bankImage().slot(bank, program);
    const bool copies = slot && slot->isUsable();
    if (!copies)
        copyLeftSlot(midi, edit);
    edit.flags().setCurrentSlot(bank, program);
    if (copies)
        midi.input().leaveSlotCopy();
}

// Controllers shared by the single and the several-message forms.
bool nrpnOrBank(MidiSession& midi, EditSession& edit, int controller, int value)
{
    if (protocol::NrpnAssembler::takes(controller)) {
        if (const auto change = midi.input().takeNrpn(controller, value)) {
            copyLeftSlot(midi, edit); // a copy left waiting first: the pair changes what it brings
            midi.input().receivedPairs().push(change->parameter, change->value);
            applyReceivedPairs(midi, edit);
        }
        return true;
    }
    switch (controller) {
    case 32:
        // Banks 0-7 only: anything else would name no slot of the instrument.
        if (value < BankImage::InstrumentBanks)
            selectSlot(midi, edit, value, edit.flags().currentProgram());
        return true;
    default:
        return false;
    }
}

void touchSlider(MidiSession& midi, int controller, int value)
{
    if (midi.sliders().takeReceived(controller, value))
        midi.setupStatus().fireSliderTimer();
}

void mirrorNote(const MidiSession& midi, const QByteArray& packet)
{
    if (packet.size() < 2 || ChannelStatus::channelOf(at(packet, 0)) != midi.channel())
        return;
    if (ChannelStatus::is(at(packet, 0), Kind::NoteOn))
        midi.pianoMirror().noteOn(at(packet, 1));
    else
        midi.pianoMirror().noteOff(at(packet, 1));
}

} // namespace

void handleInstrumentMessage(const MidiRoad& road, const QByteArray& packet)
{
    takeInstrumentMessage(road, packet);
    finishInput(road);
}

void takeInstrumentMessage(const MidiRoad& road, const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int status = at(packet, 0);
    if (ChannelStatus::is(status, Kind::ControlChange)) {
        if (packet.size() > 3) {
            handleControllerPacket(road, packet);
        } else if (packet.size() == 3) {
            if (!nrpnOrBank(road.midi, road.edit, at(packet, 1), at(packet, 2)))
                touchSlider(road.midi, at(packet, 1), at(packet, 2));
        }
    } else if (ChannelStatus::is(status, Kind::ProgramChange)) {
        // Programs 0-98 only: anything else would name no slot of the instrument.
        if (packet.size() >= 2 && at(packet, 1) < BankImage::SlotsPerBank)
            selectSlot(road.midi, road.edit, road.edit.flags().currentBank(), at(packet, 1));
    } else if (ChannelStatus::isNote(status)) {
        mirrorNote(road.midi, packet);
    } else if (status == protocol::SysexProtocol::SysexStart || ChannelStatus::isDataByte(status)
               || status == protocol::SysexProtocol::SysexEnd) {
        // A dump sets the edit buffer and may set the current slot: after the slot chosen before it.
        copyLeftSlot(road.midi, road.edit);
        // The input's splitter hands SysEx on only whole; a piece of one (from a direct call) is
        // dropped.
        if (protocol::SysexProtocol::isWholeSysex(packet))
            InstrumentSysex::handleSysex(road, packet);
    }
    // Clock, start, stop and every other status: nothing.
}

void finishInput(const MidiRoad& road) { copyLeftSlot(road.midi, road.edit); }

void handleControllerPacket(const MidiRoad& road, const QByteArray& packet)
{
    // Read by MIDI's rules: a status byte may be left out while it stays the same (running
    // status), so the packet is not a row of three-byte groups.
    const QList<QByteArray> messages = protocol::MidiMessageSplitter::splitPacket(packet);
    for (const QByteArray& message : messages)
        if (message.size() == 3 && ChannelStatus::is(at(message, 0), Kind::ControlChange)) {
            nrpnOrBank(road.midi, road.edit, at(message, 1), at(message, 2));
            finishInput(road);
        }
}

void applyReceivedParameter(EditSession& edit, int parameter, int value)
{
    if (parameter < 0 || parameter >= 1024)
        return;
    const int offset = ParameterMap::offsetOfNrpn(parameter);
    if (offset == 0 && parameter > 0)
        return;
    edit.set(offset, value, Origin::Instrument);
}

void passKeyboardThrough(MidiSession& midi, const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int status = at(packet, 0);
    if (ChannelStatus::isDataByte(status) || status == protocol::SysexProtocol::SysexStart
        || status == protocol::SysexProtocol::SysexEnd)
        return; // SysEx pieces and stray data would reach the instrument broken
    if (!ChannelStatus::isChannelStatus(status) && !midi.switches().clockThru())
        return;
    const QByteArray message = packet.left(3);
    if (message.size() == 3)
        sendChannelMessage(midi, at(message, 0), at(message, 1), at(message, 2));
    else if (message.size() == 2)
        sendProgramChange(midi, at(message, 0), at(message, 1));
    else
        midi.client().send(message); // a one-byte message
    if (ChannelStatus::isNote(status))
        mirrorNote(midi, packet);
}

void sendDeviceInquiry(MidiSession& midi, EditSession& edit)
{
    midi.setupStatus().showOffLine();
    InstrumentSysex::setConnected(edit, false);
    sendSysex(midi, protocol::SysexProtocol::deviceInquiry());
}

QByteArray sessionPlayListDump(EditSession& edit)
{
    QByteArray lists;
    for (const PlayList& list : edit.playLists())
        lists.append(list.sysexBytes());
    return protocol::SysexProtocol::playListDump(lists);
}

} // namespace MidiTraffic
