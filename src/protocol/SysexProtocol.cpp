#include "protocol/SysexProtocol.h"

namespace protocol::SysexProtocol {

namespace {

int at(const QByteArray& m, qsizetype i) { return static_cast<unsigned char>(m.at(i)); }

constexpr int MinDeviceMessageSize = 5; // F0 01 2C command F7

bool isIdentityReply(const QByteArray& m)
{
    return m.size() >= IdentityReplyMinSize && at(m, 0) == SysexStart && at(m, 1) == 0x7E
        && at(m, 3) == 0x06 && at(m, 4) == 0x02;
}

// Whether the bytes after F0 and before `end` are all data bytes (bit 7 clear, as SysEx
// requires): a message with a status byte inside is damaged.
bool dataBytesOnly(const QByteArray& message, qsizetype end)
{
    for (qsizetype i = 1; i < end; ++i) {
        if (at(message, i) & 0x80)
            return false;
    }
    return true;
}

// A dump of the command's length with data bytes only between F0 and F7 is whole.
Kind dumpKind(const QByteArray& message, int wanted, Kind kind)
{
    if (message.size() < ShortDumpBelow)
        return Kind::ShortDump;
    if (message.size() != wanted || !dataBytesOnly(message, message.size() - 1))
        return Kind::BadDump;
    return kind;
}

// The play lists are whole only as the instrument sends them: 325 bytes, F7 last and data bytes
// only before it. A longer message, or one that does not end in F7, is damaged, however its first
// 320 entries read.
Kind playListKind(const QByteArray& message)
{
    if (message.size() < PlayListDumpSize)
        return Kind::ShortPlayList;
    const bool whole = message.size() == PlayListDumpSize && at(message, PlayListDumpSize - 1) == SysexEnd
                       && dataBytesOnly(message, PlayListDumpSize - 1);
    return whole ? Kind::PlayListDump : Kind::BadPlayList;
}

QByteArray withCommand(Command command)
{
    QByteArray message = header();
    message.append(char(command));
    return message;
}

} // namespace

bool isWholeSysex(const QByteArray& message)
{
    return message.size() >= 2 && quint8(message.front()) == SysexStart && quint8(message.back()) == SysexEnd;
}

bool isLongSysex(const QByteArray& message)
{
    return message.size() >= LongMessageBytes && quint8(message.front()) == SysexStart;
}

Kind classify(const QByteArray& message)
{
    if (isIdentityReply(message))
        return Kind::IdentityReply;
    if (message.size() < MinDeviceMessageSize || !message.startsWith(header()))
        return Kind::Unknown;
    switch (Command(at(message, CommandAt))) {
    case Command::ProgramDump:
        return dumpKind(message, ProgramDumpSize, Kind::ProgramDump);
    case Command::EditBufferDump:
        return dumpKind(message, EditBufferDumpSize, Kind::EditBufferDump);
    case Command::GlobalData:
        return Kind::GlobalData;
    case Command::PlayListDump:
        return playListKind(message);
    default:
        return Kind::Unknown;
    }
}

QByteArray firstMessage(const QByteArray& content)
{
    const qsizetype start = content.indexOf(char(SysexStart));
    if (start < 0)
        return {};
    const qsizetype end = content.indexOf(char(SysexEnd), start + 1);
    if (end < 0)
        return {};
    return content.mid(start, end - start + 1);
}

QByteArray header() { return QByteArray::fromRawData(Header, HeaderSize); }

QByteArray request(Command command, int bank, int program)
{
    QByteArray message = withCommand(command);
    switch (command) {
    case Command::ProgramRequest:
        message.append(char(quint8(bank))).append(char(quint8(program)));
        break;
    case Command::EditBufferRequest:
    case Command::GlobalRequest:
    case Command::PlayListRequest:
        break;
    default:
        return {};
    }
    message.append(char(SysexEnd));
    return message;
}

QByteArray programDump(int bank, int program, const QByteArray& record)
{
    QByteArray message = withCommand(Command::ProgramDump);
    message.append(char(quint8(bank)));
    message.append(char(quint8(program)));
    message.append(SevenBitPacking::pack(record));
    message.append(char(SysexEnd));
    return message;
}

QByteArray editBufferDump(const QByteArray& record)
{
    QByteArray message = withCommand(Command::EditBufferDump);
    message.append(SevenBitPacking::pack(record));
    message.append(char(SysexEnd));
    return message;
}

QByteArray playListDump(const QByteArray& lists)
{
    QByteArray message = withCommand(Command::PlayListDump);
    message.append(lists);
    message.append(char(SysexEnd));
    return message;
}

QByteArray deviceInquiry() { return QByteArray::fromHex("F07E7F0601F7"); }

} // namespace protocol::SysexProtocol
