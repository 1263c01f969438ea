#include "midi/ProgramDumps.h"

#include "midi/MidiTraffic.h"
#include "midi/ReceiveSink.h"
#include "midi/InstrumentSysex.h"
#include "model/BrowserSelectionAndPlayList.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"
#include "protocol/ChannelStatus.h"
#include "protocol/SysexProtocol.h"
#include "protocol/SevenBitPacking.h"

#include <QTimer>

namespace ProgramDumps {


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
                             .arg(InstrumentSysex::hexText(message));
    QTimer::singleShot(0, &road.midi.afterInput(), [&notices = road.notices, text] { notices.inform(text); });
}

bool receiveRunning(const MidiSession& midi)
{
    return midi.transfer().running() && midi.receiveSink().receiving() && midi.transfer().kind() != TransferKind::None;
}

void storeInSlot(EditSession& edit, int bank, int program, const QByteArray& record)
{
    edit.bankImage().changeSlot(bank, program, [&record](Program& slot) { slot.setRecord(record); });
}

// One dump of a bank receive: stored, counted, and the receive moves on.
void receiveStep(MidiSession& midi, EditSession& edit, int bank, int program, const QByteArray& record)
{
    BankTransfer& transfer = midi.transfer();
    const auto requested = transfer.requestedSlot();
    if (!requested || *requested != std::make_pair(bank, program))
        return; // a stray or repeated dump: the window's time-out asks again
    transfer.forgetRequest();

    ReceiveSink& window = midi.receiveSink();
    storeInSlot(edit, bank, program, record);
    window.setProgress(program + 1);

    const TransferKind kind = transfer.kind();
    const QString p = QString::number(program + 1);
    const bool more = program < LastProgram;
    if (isUserBank(kind)) {
        if (more) {
            window.setStatus(QStringLiteral("Receiving Programs U%1 : %2").arg(bank + 1).arg(p));
            window.requestNext(DumpRequest::Program, bank, program + 1);
        } else {
            window.setStatus(QStringLiteral("Bank U%1 Received.").arg(firstBankOf(kind) + 1));
            window.finishReceive();
        }
    } else if (isFactoryBank(kind)) {
        if (more) {
            window.setStatus(QStringLiteral("Receiving Programs F%1 : %2").arg(bank - 3).arg(p));
            window.requestNext(DumpRequest::Program, bank, program + 1);
        } else {
            window.setStatus(QStringLiteral("Bank F%1 Received.").arg(firstBankOf(kind) - 3));
            window.finishReceive();
        }
    } else if (kind == TransferKind::AllUserBanks) {
        if (more) {
            window.setStatus(QStringLiteral("Receiving Programs U%1 : %2").arg(bank + 1).arg(p));
            window.requestNext(DumpRequest::Program, bank, program + 1);
        } else if (bank >= 3) {
            window.setStatus(QStringLiteral(" Bank Received."));
            window.finishReceive();
        } else {
            window.setStatus(QStringLiteral("Receiving Bank U%1 Program: %2").arg(bank + 1).arg(p));
            window.requestNext(DumpRequest::Program, bank + 1, 0);
        }
    }
}

} // namespace

bool takeProgramDump(const MidiRoad& road, const QByteArray& message)
{
    return takeProgramDump(road, message, protocol::SysexProtocol::classify(message));
}

bool takeProgramDump(const MidiRoad& road, const QByteArray& message, protocol::SysexProtocol::Kind kind)
{
    using protocol::SysexProtocol::Kind;
    if (kind == Kind::ShortDump) {
        reportShort(road, message);
        return false;
    }
    // The command byte and the length must agree: a message of one dump's length that carries
    // the other's command (pieces of two messages run together) is dropped.
    const bool programDump = kind == Kind::ProgramDump;
    if (!programDump && kind != Kind::EditBufferDump)
        return false;
    const QByteArray record = protocol::SevenBitPacking::unpackDump(message);

    if (road.midi.transfer().running()) {
        // A transfer runs: only a program dump of a running receive is taken.
        if (programDump && receiveRunning(road.midi))
            receiveStep(road.midi, road.edit, at(message, protocol::SysexProtocol::ProgramDumpBankAt),
                        at(message, protocol::SysexProtocol::ProgramDumpProgramAt), record);
        return false;
    }

    Program received;
    received.setRecord(record);
    if (!received.isUsable())
        return false;
    if (programDump) {
        const int bank = at(message, protocol::SysexProtocol::ProgramDumpBankAt);
        const int program = at(message, protocol::SysexProtocol::ProgramDumpProgramAt);
        // A dump naming no slot of the instrument only reaches the edit buffer.
        if (BankImage::isInstrumentSlot(bank, program)) {
            road.edit.flags().setCurrentSlot(bank, program);
            storeInSlot(road.edit, bank, program, record);
        }
    }
    road.edit.replace(received, Origin::Instrument);
    return true;
}

void selectProgram(MidiSession& midi, EditSession& edit, int bank, int program)
{
    if (program == -1)
        return;
    if (!BankImage::isInstrumentSlot(bank, program))
        return;
    edit.flags().setCurrentSlot(bank, program);
    BrowserSelectionAndPlayList& grids = edit.bankImage().browser();
    for (int i = 0; i < BankImage::InstrumentBanks; ++i)
        if (i != bank && grids.selectedRow(i) >= 0)
            grids.selectRow(i, -1);
    grids.selectRow(bank, program);
    if (edit.applying())
        return;
    namespace ChannelStatus = protocol::ChannelStatus;
    using ChannelStatus::Kind;
    const int ch = midi.channel();
    MidiTraffic::sendChannelMessage(midi, ChannelStatus::of(Kind::ControlChange, ch), 32, edit.flags().currentBank());
    MidiTraffic::sendProgramChange(midi, ChannelStatus::of(Kind::ProgramChange, ch), edit.flags().currentProgram());
    // While a bank transfer runs, the receive keeps waiting for its own slot: the answer to this
    // request is not a step of the bank (it would store a foreign slot and move the receive on
    // from there).
    const auto receiveRequest = midi.transfer().requestedSlot();
    InstrumentSysex::requestDump(midi, edit, DumpRequest::Program, edit.flags().currentBank(),
                                 edit.flags().currentProgram());
    if (midi.transfer().running())
        midi.transfer().restoreRequest(receiveRequest);
}


} // namespace ProgramDumps
