/*
 * Routes each received SysEx message by its classified kind, and builds dump requests. Every
 * received message is handled inside an Applying scope marked as coming from the instrument.
 * Program and edit-buffer dumps go to ProgramDumps. Identity replies and a received edit buffer
 * set the connected state through setConnected, which keeps the session flag and the device
 * display's mark together. A play-list dump refills all four lists.
 */
#include "midi/InstrumentSysex.h"

#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midi/ProgramDumps.h"
#include "midi/SetupStatus.h"
#include "model/BrowserSelectionAndPlayList.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"
#include "model/PlayLists.h"
#include "protocol/SysexProtocol.h"

namespace InstrumentSysex {

namespace {


using protocol::SysexProtocol::Command;
using protocol::SysexProtocol::Kind;

// Read through unsigned char, so a byte of 0x80 or above reads as 128-255, not as a negative
// number.
int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

} // namespace

void requestDump(MidiSession& midi, EditSession& edit, DumpRequest request, int bank, int program)
{
    QByteArray message;
    switch (request) {
    case DumpRequest::Program:
        // An out-of-range slot returns before noteRequest, so nothing is noted or sent.
        if (!BankImage::isInstrumentSlot(bank, program))
            return;
        message = protocol::SysexProtocol::request(Command::ProgramRequest, bank, program);
        midi.transfer().noteRequest(bank, program);
        break;
    case DumpRequest::EditBuffer:
        // Not connected until the edit buffer arrives.
        setConnected(edit, false);
        message = protocol::SysexProtocol::request(Command::EditBufferRequest);
        break;
    case DumpRequest::Global:
        message = protocol::SysexProtocol::request(Command::GlobalRequest);
        break;
    case DumpRequest::PlayLists:
        message = protocol::SysexProtocol::request(Command::PlayListRequest);
        break;
    // Reached only by a value outside the four named requests; nothing is sent.
    default:
        return;
    }
    MidiTraffic::sendSysex(midi, message);
}

void handleSysex(const MidiRoad& road, const QByteArray& message)
{
    // Lowered again however the handling ends.
    EditSession::Applying received(road.edit, Origin::Instrument);
    const Kind kind = protocol::SysexProtocol::classify(message);
    switch (kind) {
    case Kind::IdentityReply:
        readIdentityReply(road.midi, road.edit, message);
        break;
    case Kind::ProgramDump:
    case Kind::ShortDump:
        ProgramDumps::takeProgramDump(road, message, kind);
        break;
    case Kind::EditBufferDump:
        // Connected only when the edit buffer really arrived: a damaged dump proves nothing.
        if (ProgramDumps::takeProgramDump(road, message, kind) && !road.edit.flags().instrumentConnected())
            setConnected(road.edit, true);
        break;
    case Kind::GlobalData:
        // Global data is taken only as a sign of life: it is shown when the set-up window is open
        // and otherwise dropped.
        if (road.midi.setupStatus().windowOpen())
            road.midi.setupStatus().showOnLine();
        break;
    case Kind::PlayListDump:
        takePlayListDump(road.edit, message);
        break;
    case Kind::BadDump: // a dump whose length does not agree with its command: dropped
    case Kind::ShortPlayList:
    case Kind::BadPlayList: // not the whole 325-byte message: dropped, the play lists stay
    case Kind::Unknown:
        break;
    }
}

void readIdentityReply(MidiSession& midi, EditSession& edit, const QByteArray& message)
{
    // Checked again here, so a direct call with another kind of message changes nothing.
    if (protocol::SysexProtocol::classify(message) != Kind::IdentityReply)
        return;
    const int v = protocol::SysexProtocol::IdentityVersionAt;
    // Two bytes as decimal major.minor: bytes 1 and 5 give "1.5".
    const QString version = QStringLiteral("%1.%2").arg(at(message, v)).arg(at(message, v + 1));
    QString text;
    switch (protocol::SysexProtocol::Family(at(message, protocol::SysexProtocol::IdentityFamilyAt))) {
    case protocol::SysexProtocol::Family::Keyboard:
        text = QStringLiteral(" VUD - Vir 2 Kbd-  OS version: ") + version;
        break;
    case protocol::SysexProtocol::Family::Module:
        text = QStringLiteral(" VUD - Vir 2 Module -  OS version: ") + version;
        break;
    default:
        // An unknown family leaves the connected state as it was.
        midi.setupStatus().setStatusText(QStringLiteral("Connected - Device Unknown"));
        return;
    }
    // Set only on a change, so repeated replies do not touch the view again.
    if (!edit.flags().instrumentConnected())
        setConnected(edit, true);
    midi.setupStatus().setStatusText(text);
}

void setConnected(EditSession& edit, bool connected)
{
    edit.flags().setInstrumentConnected(connected);
    edit.view().setOnline(connected);
}

bool takePlayListDump(EditSession& edit, const QByteArray& message)
{
    if (protocol::SysexProtocol::classify(message) != Kind::PlayListDump)
        return false;
    const QByteArray payload =
        message.mid(protocol::SysexProtocol::PlayListDumpPayloadAt, protocol::SysexProtocol::PlayListPayloadSize);
    // Each list gets the whole payload together with its own index.
    for (int n = 0; n < PlayList::Lists; ++n)
        edit.playLists()[size_t(n)].loadSysexPayload(n, payload);
    edit.bankImage().browser().showPlayList();
    return true;
}

QByteArray paddedName(const QByteArray& name)
{
    QByteArray fitted = name.left(16);
    // "ABC" gets 13 blanks; a 20-byte name keeps its first 16.
    while (fitted.size() < 16)
        fitted.append(' ');
    return fitted;
}

QString hexText(const QByteArray& message)
{
    QStringList parts;
    for (char c : message)
        parts << QString::number(static_cast<unsigned char>(c), 16).toUpper();
    return parts.join(QLatin1Char(' '));
}


} // namespace InstrumentSysex
