#include "midi/Program_Module_midi.h"

#include "midi/Declarations.h"
#include "midi/Key_Piano_Module_midi.h"
#include "midi/MIDI_Module.h"
#include "midi/ReceiveSink.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/BankViews.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Program_Module.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"
#include "protocol/VUD_Protocol.h"
#include "protocol/VUD_Zip.h"

#include <QTimer>

namespace Program_Module {


namespace {

constexpr int LastProgram = 98;

int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

// A message too short to be a dump. The text is shown once the MIDI input has been handled, so
// no question box runs inside the MIDI handler while received data is applied, and in a notice that does
// not wait: a burst of such messages shows one box, not one modal box inside the other.
void reportShort(const MidiRoad& road, const QByteArray& message)
{
    const QString text = QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( %1) %2")
                             .arg(message.size())
                             .arg(VUD_MIDI_Module::Display_Excl(message));
    QTimer::singleShot(0, &road.midi.afterInput, [&notices = road.notices, text] { notices.Inform(text); });
}

bool receiveRunning(const MidiSession& midi)
{
    const int type = midi.Receive_TYPE;
    return midi.Receive_ON && midi.receiveSink().Receiving()
        && ((type >= 1 && type <= 8) || type == 10);
}

void storeInSlot(EditSession& edit, int bank, int program, const QByteArray& record)
{
    P2_programPtr slot = edit.bankImage().slot(bank, program);
    if (!slot) {
        slot = std::make_shared<P2_program>();
        edit.bankImage().setSlot(bank, program, slot);
    }
    slot->SetData(record);
}

// One dump of a bank receive: stored, counted, and the receive moves on.
void receiveStep(MidiSession& midi, EditSession& edit, int bank, int program, const QByteArray& record)
{
    const auto requested = VUD_MIDI_Module::pendingProgramRequest(midi);
    if (!requested || *requested != std::make_pair(bank, program))
        return; // a stray or repeated dump: the window's time-out asks again
    VUD_MIDI_Module::clearPendingProgramRequest(midi);

    ReceiveSink& window = midi.receiveSink();
    storeInSlot(edit, bank, program, record);
    window.SetPBar(program + 1);
    BankList(edit, bank, program);

    const int type = midi.Receive_TYPE;
    const QString p = QString::number(program + 1);
    const bool more = program < LastProgram;
    if (type >= 1 && type <= 4) {
        if (more) {
            window.SetStat(QStringLiteral("Receiving Programs U%1 : %2").arg(bank + 1).arg(p));
            window.Fire_Req(VUD_MIDI_Module::RequestProgram, bank, program + 1);
        } else {
            window.SetStat(QStringLiteral("Bank U%1 Received.").arg(type));
            window.Close();
        }
    } else if (type >= 5 && type <= 8) {
        if (more) {
            window.SetStat(QStringLiteral("Receiving Programs F%1 : %2").arg(bank - 3).arg(p));
            window.Fire_Req(VUD_MIDI_Module::RequestProgram, bank, program + 1);
        } else {
            window.SetStat(QStringLiteral("Bank F%1 Received.").arg(type - 4));
            window.Close();
        }
    } else if (type == 10) {
        if (more) {
            window.SetStat(QStringLiteral("Receiving Programs U%1 : %2").arg(bank + 1).arg(p));
            window.Fire_Req(VUD_MIDI_Module::RequestProgram, bank, program + 1);
        } else if (bank >= 3) {
            window.SetStat(QStringLiteral(" Bank Received."));
            window.Close();
        } else {
            window.SetStat(QStringLiteral("Receiving Bank U%1 Program: %2").arg(bank + 1).arg(p));
            window.Fire_Req(VUD_MIDI_Module::RequestProgram, bank + 1, 0);
        }
    }
}

} // namespace

bool Sound_Dump(const MidiRoad& road, const QByteArray& message)
{
    return Sound_Dump(road, message, VUD_Protocol::classify(message));
}

bool Sound_Dump(const MidiRoad& road, const QByteArray& message, VUD_Protocol::Kind kind)
{
    using VUD_Protocol::Kind;
    if (kind == Kind::ShortDump) {
        reportShort(road, message);
        return false;
    }
    // The command byte and the length must agree: a message of one dump's length that carries
    // the other's command (pieces of two messages run together) is dropped.
    const bool programDump = kind == Kind::ProgramDump;
    if (!programDump && kind != Kind::EditBufferDump)
        return false;
    const QByteArray record = VUD_Zip::UnPackData(message);

    if (road.midi.Receive_ON) {
        // A transfer runs: only a program dump of a running receive is taken.
        if (programDump && receiveRunning(road.midi))
            receiveStep(road.midi, road.edit, at(message, VUD_Protocol::ProgramDumpBankAt),
                        at(message, VUD_Protocol::ProgramDumpProgramAt), record);
        return false;
    }

    P2_program received;
    received.SetData(record);
    if (!received.OK())
        return false;
    if (programDump) {
        const int bank = at(message, VUD_Protocol::ProgramDumpBankAt);
        const int program = at(message, VUD_Protocol::ProgramDumpProgramAt);
        // A dump naming no slot of the instrument only reaches the edit buffer.
        if (BankImage::isInstrumentSlot(bank, program)) {
            road.edit.flags().currentBank = bank;
            road.edit.flags().currentProgram = program;
            storeInSlot(road.edit, bank, program, record);
            BankList(road.edit, bank, program);
        }
    }
    road.edit.replace(received, Origin::Instrument);
    return true;
}

void SelectPrg(MidiSession& midi, EditSession& edit, int bank, int program)
{
    if (program == -1)
        return;
    if (!BankImage::isInstrumentSlot(bank, program))
        return;
    edit.flags().currentBank = bank;
    edit.flags().currentProgram = program;
    BankViews& grids = edit.bankImage().views();
    for (int i = 0; i < Declaration_Module::InstrumentBanks; ++i)
        if (i != bank && grids.GridRow(i) >= 0)
            grids.GridListIndex(i, -1);
    grids.GridListIndex(bank, program);
    if (edit.applying())
        return;
    const int ch = midi.MIDI_CH;
    MIDI_Module::Send_CC(midi, 0xB0 + ch, 32, edit.flags().currentBank);
    MIDI_Module::Send_PR(midi, 0xC0 + ch, edit.flags().currentProgram);
    // While a bank transfer runs, the receive keeps waiting for its own slot: the answer to this
    // request is not a step of the bank (it would store a foreign slot and move the receive on
    // from there).
    const auto receiveRequest = VUD_MIDI_Module::pendingProgramRequest(midi);
    VUD_MIDI_Module::Dump_Reqest(midi, edit, VUD_MIDI_Module::RequestProgram, edit.flags().currentBank,
                                 edit.flags().currentProgram);
    if (midi.Receive_ON)
        VUD_MIDI_Module::restorePendingProgramRequest(midi, receiveRequest);
}


} // namespace Program_Module
