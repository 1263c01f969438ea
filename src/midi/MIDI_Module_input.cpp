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

MidiSession& session() { return MidiSession::current(); }

int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

// Work flags of set_NRPNS.
constexpr int ApplyQueue = 1;
constexpr int CopySlot = 2;

void handOverIfComplete()
{
    std::optional<QByteArray>& gathered = session().sMIDIMes;
    if (!gathered || gathered->isEmpty() || at(*gathered, int(gathered->size()) - 1) != VUD_Protocol::SysexEnd)
        return;
    const QByteArray message = std::move(*gathered);
    gathered.reset();
    VUD_MIDI_Module::MIDIExclRec(message);
}

void gather(const QByteArray& packet, bool start)
{
    std::optional<QByteArray>& gathered = session().sMIDIMes;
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
    handOverIfComplete();
}

// Controllers shared by the single and the several-message forms.
bool nrpnOrBank(int controller, int value)
{
    MidiSession& midi = session();
    if (NrpnAssembler::takes(controller)) {
        if (const auto change = midi.nrpnInput.take(controller, value)) {
            midi.PAR_ON = ApplyQueue;
            midi.PRMC.Add(change->parameter, change->value);
            set_NRPNS();
        }
        return true;
    }
    switch (controller) {
    case 32:
        // Banks 0-7 only: anything else would name no slot of the instrument.
        if (value < Declaration_Module::InstrumentBanks) {
            Declaration_Module::session().flags().currentBank = value;
            midi.PAR_ON = CopySlot;
            set_NRPNS();
        }
        return true;
    default:
        return false;
    }
}

void touchSlider(int controller, int value)
{
    MidiSession& midi = session();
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

void mirrorNote(const QByteArray& packet)
{
    if (packet.size() < 2 || !session().VPiano_Win
        || (at(packet, 0) & 0x0F) != session().MIDI_CH)
        return;
    if ((at(packet, 0) & 0xF0) == 0x90)
        session().pianoMirror().NoteON(at(packet, 1));
    else
        session().pianoMirror().NoteOFF(at(packet, 1));
}

} // namespace

ColClass& PRMC() { return session().PRMC; }

void SysexFilter(const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int status = at(packet, 0);
    if (status >= 0xB0 && status <= 0xBF) {
        if (packet.size() > 3) {
            SepMess(packet);
        } else if (packet.size() == 3) {
            if (!nrpnOrBank(at(packet, 1), at(packet, 2)))
                touchSlider(at(packet, 1), at(packet, 2));
        }
    } else if (status >= 0xC0 && status <= 0xCF) {
        // Programs 0-98 only: anything else would name no slot of the instrument.
        if (packet.size() >= 2 && at(packet, 1) < Declaration_Module::SlotsPerBank) {
            Declaration_Module::session().flags().currentProgram = at(packet, 1);
            session().PAR_ON = CopySlot;
            set_NRPNS();
        }
    } else if (status >= 0x80 && status <= 0x9F) {
        mirrorNote(packet);
    } else if (status == VUD_Protocol::SysexStart) {
        gather(packet, true);
    } else if (status < 0x80 || status == VUD_Protocol::SysexEnd) {
        gather(packet, false);
    }
    // Clock, start, stop and every other status: nothing.
}

void SepMess(const QByteArray& packet)
{
    // Read by MIDI's rules: a status byte may be left out while it stays the same (running
    // status), so the packet is not a row of three-byte groups.
    const QList<QByteArray> messages = protocol::MidiMessageSplitter::splitPacket(packet);
    for (const QByteArray& message : messages)
        if (message.size() == 3 && (at(message, 0) & 0xF0) == NrpnEncoder::ControlChange)
            nrpnOrBank(at(message, 1), at(message, 2));
}

void set_NRPNS()
{
    const int work = std::exchange(session().PAR_ON, 0);
    if (work == ApplyQueue) {
        // Lowered again however the run ends, so later edits are never silently unsent.
        EditSession::Applying guard(Declaration_Module::session(), Origin::Instrument);
        ColClass& queue = session().PRMC;
        while (queue.Count > 0) {
            const int parameter = queue.A[0];
            const int value = queue.B[0];
            queue.Remove(); // out before it is applied: each pair is applied once
            FirePar(parameter, value);
        }
    } else if (work == CopySlot) {
        const P2_programPtr slot =
            Declaration_Module::session().bankImage().slot(Declaration_Module::session().flags().currentBank, Declaration_Module::session().flags().currentProgram);
        if (!slot || !slot->OK())
            return;
        Declaration_Module::session().replace(*slot, Origin::Instrument);
    }
}

void FirePar(int parameter, int value)
{
    if (parameter < 0 || parameter >= 1024)
        return;
    const int offset = Vir2Module::PAMP(parameter);
    if (offset == 0 && parameter > 0)
        return;
    Declaration_Module::session().set(offset, value, Origin::Instrument);
}

void KeyboardThru(const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int status = at(packet, 0);
    if (status < 0x80 || status == VUD_Protocol::SysexStart || status == VUD_Protocol::SysexEnd)
        return; // SysEx pieces and stray data would reach the instrument broken
    if (status >= 0xF1 && !session().ClockOn)
        return;
    const QByteArray message = packet.left(3);
    if (message.size() == 3)
        Send_CC(at(message, 0), at(message, 1), at(message, 2));
    else if (message.size() == 2)
        Send_PR(at(message, 0), at(message, 1));
    else
        MIDI_OSX_Module::MSBMIDIActionOutSYX(message);
    if (status < 0xA0)
        mirrorNote(packet);
}

void Poll()
{
    session().setupStatus().SetOffLine();
    VUD_MIDI_Module::Set_OnOffLine(false);
    Send_sysex(VUD_Protocol::deviceInquiry());
}

QByteArray MakePlayListSysex()
{
    QByteArray lists;
    for (const PlayListClass& list : Declaration_Module::session().playLists())
        lists.append(list.SendAsSysex());
    return VUD_Protocol::playListDump(lists);
}

} // namespace MIDI_Module
