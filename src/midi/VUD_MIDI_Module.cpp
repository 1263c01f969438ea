/*
 * Sends requests to the instrument and dispatches the SysEx it sends back, by the kind
 * VUD_Protocol::classify gives. Dump_Reqest builds a request, keeps it as the edit flags'
 * lastSysEx and sends that copy; a program request also records the awaited bank and program in
 * the session's pendingRequest. MIDIExclRec runs each received message under an Applying guard
 * with Origin::Instrument and hands it to DeviceInq, Program_Module::Sound_Dump or PlyList_Dump.
 * The instrument counts as connected after an identity reply of a known family or an edit buffer
 * that Sound_Dump accepts. Set_OnOffLine keeps the connected flag and the view's display in step.
 */
#include "midi/VUD_MIDI_Module.h"

#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/Program_Module_midi.h"
#include "midi/SetupStatus.h"
#include "model/BankViews.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"
#include "model/PlayLists.h"
#include "protocol/VUD_Protocol.h"

namespace VUD_MIDI_Module {

namespace {


using VUD_Protocol::Command;
using VUD_Protocol::Kind;

// Reads the byte as 0-255, so a value above 0x7F does not turn negative through a signed char.
int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

} // namespace

void Dump_Reqest(MidiSession& midi, EditSession& edit, int type, int bank, int program)
{
    QByteArray message;
    switch (type) {
    case RequestProgram:
        // A slot that is not an instrument slot sends nothing and leaves pendingRequest as it was.
        if (!BankImage::isInstrumentSlot(bank, program))
            return;
        message = VUD_Protocol::request(Command::ProgramRequest, bank, program);
        // Records which slot the coming dump belongs to; the three functions below let callers
        // read, clear or put this back.
        midi.pendingRequest = std::make_pair(bank, program);
        break;
    case RequestEditBuffer:
        // Not connected until the edit buffer arrives.
        Set_OnOffLine(edit, false);
        message = VUD_Protocol::request(Command::EditBufferRequest);
        break;
    case RequestGlobal:
        message = VUD_Protocol::request(Command::GlobalRequest);
        break;
    case RequestPlayLists:
        message = VUD_Protocol::request(Command::PlayListRequest);
        break;
    default:
        return;
    }
    // The copy kept in the flags is the one sent.
    edit.flags().lastSysEx = message;
    MIDI_Module::Send_sysex(midi, edit.flags().lastSysEx);
}

std::optional<std::pair<int, int>> pendingProgramRequest(const MidiSession& midi) { return midi.pendingRequest; }

void clearPendingProgramRequest(MidiSession& midi) { midi.pendingRequest.reset(); }

void restorePendingProgramRequest(MidiSession& midi, std::optional<std::pair<int, int>> request)
{
    midi.pendingRequest = request;
}

void MIDIExclRec(const MidiRoad& road, const QByteArray& message)
{
    // Lowered again however the handling ends.
    EditSession::Applying received(road.edit, Origin::Instrument);
    const Kind kind = VUD_Protocol::classify(message);
    switch (kind) {
    case Kind::IdentityReply:
        DeviceInq(road.midi, road.edit, message);
        break;
    case Kind::ProgramDump:
    case Kind::ShortDump:
        Program_Module::Sound_Dump(road, message, kind);
        break;
    case Kind::EditBufferDump:
        // Connected only when the edit buffer really arrived: a damaged dump proves nothing.
        if (Program_Module::Sound_Dump(road, message, kind) && !road.edit.flags().instrumentConnected())
            Set_OnOffLine(road.edit, true);
        break;
    case Kind::GlobalData:
        // Global data marks the link on-line only while the MIDI set-up window is open
        // (Win_MIDI_IO 1).
        if (road.midi.Win_MIDI_IO == 1)
            road.midi.setupStatus().SetOnLine();
        break;
    case Kind::PlayListDump:
        PlyList_Dump(road.edit, message);
        break;
    case Kind::BadDump: // a dump whose length does not agree with its command: dropped
    case Kind::ShortPlayList:
    case Kind::Unknown:
        break;
    }
}

void DeviceInq(MidiSession& midi, EditSession& edit, const QByteArray& message)
{
    if (VUD_Protocol::classify(message) != Kind::IdentityReply)
        return;
    const int v = VUD_Protocol::IdentityVersionAt;
    // The version is two bytes from IdentityVersionAt: bytes 2 and 5 give "2.5".
    const QString version = QStringLiteral("%1.%2").arg(at(message, v)).arg(at(message, v + 1));
    QString text;
    // An unknown family only shows "Connected - Device Unknown" and returns, leaving the connected
    // flag as it was.
    switch (VUD_Protocol::Family(at(message, VUD_Protocol::IdentityFamilyAt))) {
    case VUD_Protocol::Family::Keyboard:
        text = QStringLiteral(" VUD - Vir 2 Kbd-  OS version: ") + version;
        break;
    case VUD_Protocol::Family::Module:
        text = QStringLiteral(" VUD - Vir 2 Module -  OS version: ") + version;
        break;
    default:
        midi.setupStatus().SetStatC(QStringLiteral("Connected - Device Unknown"));
        return;
    }
    // Switched only when not connected yet, so repeated identity replies do not update the view
    // again.
    if (!edit.flags().instrumentConnected())
        Set_OnOffLine(edit, true);
    midi.setupStatus().SetStatC(text);
}

void Set_OnOffLine(EditSession& edit, bool connected)
{
    edit.flags().setInstrumentConnected(connected);
    edit.view().Set_OnOffLine(connected);
}

bool PlyList_Dump(EditSession& edit, const QByteArray& message)
{
    if (VUD_Protocol::classify(message) != Kind::PlayListDump)
        return false;
    // One fixed-size payload is cut from the message, and every play list loads from it with its
    // own index n.
    const QByteArray payload =
        message.mid(VUD_Protocol::PlayListDumpPayloadAt, VUD_Protocol::PlayListPayloadSize);
    for (int n = 0; n < PlayListClass::Lists; ++n)
        edit.playLists()[size_t(n)].LoadFromSysex(n, payload);
    edit.bankImage().views().DisplayPlayList();
    return true;
}

QByteArray Format_Name(const QByteArray& name)
{
    // Names are cut or padded with spaces to exactly 16 bytes: "Piano" becomes "Piano" and 11
    // spaces.
    QByteArray fitted = name.left(16);
    while (fitted.size() < 16)
        fitted.append(' ');
    return fitted;
}

QString Display_Excl(const QByteArray& message)
{
    QStringList parts;
    // Each byte in upper-case hex without a leading zero: bytes 0xF0 0x07 give "F0 7".
    for (char c : message)
        parts << QString::number(static_cast<unsigned char>(c), 16).toUpper();
    return parts.join(QLatin1Char(' '));
}


} // namespace VUD_MIDI_Module
