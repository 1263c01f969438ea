#include "midi/VUD_MIDI_Module.h"

#include "files/PlayLists.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/Program_Module_midi.h"
#include "midi/SetupStatus.h"
#include "model/BankViews.h"
#include "model/Declaration_Module.h"
#include "model/EditorView.h"

namespace VUD_MIDI_Module {

namespace {

std::optional<std::pair<int, int>> pendingRequest;

int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

QByteArray header()
{
    return Declarations::QHEAD().isEmpty() ? Declarations::deviceHeader() : Declarations::QHEAD();
}

bool isDeviceMessage(const QByteArray& m)
{
    return m.size() >= 5 && m.startsWith(Declarations::deviceHeader());
}

// Universal non-real-time identity reply: F0 7E <device id> 06 02 <maker> <family lo> <family
// hi> <member lo> <member hi> <version 4 bytes> F7; bytes 6, 10 and 11 are read.
bool isIdentityReply(const QByteArray& m)
{
    return m.size() >= 12 && at(m, 0) == 0xF0 && at(m, 1) == 0x7E && at(m, 3) == 0x06
        && at(m, 4) == 0x02;
}

} // namespace

void Dump_Reqest(int type, int bank, int program)
{
    QByteArray message = header();
    switch (type) {
    case RequestProgram:
        if (!Declaration_Module::IsInstrumentSlot(bank, program))
            return;
        message.append(char(0x05)).append(char(bank)).append(char(program));
        pendingRequest = std::make_pair(bank, program);
        break;
    case RequestEditBuffer:
        // Not connected until the edit buffer arrives.
        Set_OnOffLine(false);
        message.append(char(0x06));
        break;
    case RequestGlobal:
        message.append(char(0x0E));
        break;
    case RequestPlayLists:
        message.append(char(0x5D));
        break;
    default:
        return;
    }
    message.append(char(0xF7));
    Declaration_Module::MIDIOutXBuffer = message;
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

std::optional<std::pair<int, int>> pendingProgramRequest() { return pendingRequest; }

void clearPendingProgramRequest() { pendingRequest.reset(); }

void restorePendingProgramRequest(std::optional<std::pair<int, int>> request)
{
    pendingRequest = request;
}

void MIDIExclRec(const QByteArray& message)
{
    // Lowered again however the handling ends.
    Declarations::EchoGuard guard;
    if (isIdentityReply(message)) {
        DeviceInq(message);
        return;
    }
    if (!isDeviceMessage(message))
        return;
    switch (at(message, 3)) {
    case 0x02:
        Program_Module::Sound_Dump(message);
        break;
    case 0x03:
        // Connected only when the edit buffer really arrived: a damaged dump proves nothing.
        if (Program_Module::Sound_Dump(message) && !Declaration_Module::instrumentConnected())
            Set_OnOffLine(true);
        break;
    case 0x0F:
        if (MIDI_Module::Win_MIDI_IO == 1)
            SetupStatus::current().SetOnLine();
        break;
    case 0x5C:
        PlyList_Dump(message);
        break;
    default:
        break;
    }
}

void DeviceInq(const QByteArray& message)
{
    if (message.size() < 12)
        return;
    const QString version = QStringLiteral("%1.%2").arg(at(message, 10)).arg(at(message, 11));
    QString text;
    switch (at(message, 6)) {
    case 0x2C:
        text = QStringLiteral(" VUD - Vir 2 Kbd-  OS version: ") + version;
        break;
    case 0x2D:
        text = QStringLiteral(" VUD - Vir 2 Module -  OS version: ") + version;
        break;
    default:
        SetupStatus::current().SetStatC(QStringLiteral("Connected - Device Unknown"));
        return;
    }
    if (!Declaration_Module::instrumentConnected())
        Set_OnOffLine(true);
    SetupStatus::current().SetStatC(text);
}

void Set_OnOffLine(bool connected)
{
    Declaration_Module::setInstrumentConnected(connected);
    EditorView::current().Set_OnOffLine(connected);
}

bool PlyList_Dump(const QByteArray& message)
{
    constexpr int payloadStart = 4;
    if (message.size() < payloadStart + PlayListClass::BlockBytes + 1)
        return false;
    const QByteArray payload = message.mid(payloadStart, PlayListClass::BlockBytes);
    for (int n = 0; n < PlayListClass::Lists; ++n)
        Vir2Module::PLAY_LIST[size_t(n)].LoadFromSysex(n, payload);
    BankViews::current().DisplayPlayList();
    return true;
}

QByteArray Format_Name(const QByteArray& name)
{
    QByteArray fitted = name.left(16);
    while (fitted.size() < 16)
        fitted.append(' ');
    return fitted;
}

QString Display_Excl(const QByteArray& message)
{
    QStringList parts;
    for (char c : message)
        parts << QString::number(static_cast<unsigned char>(c), 16).toUpper();
    return parts.join(QLatin1Char(' '));
}

void resetForTests() { pendingRequest.reset(); }

} // namespace VUD_MIDI_Module
