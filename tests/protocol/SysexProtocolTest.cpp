/*
 * Checks how SysexProtocol classifies received byte strings and builds outgoing ones. classify
 * goes by header, command byte and total length: a program dump is 1178 bytes, an edit-buffer dump
 * 1176, a play-list dump 325 (PlayListDumpSize). A dump of a known command that has the wrong
 * length or a data byte of 0x80 or above is Bad, but at 15 bytes or fewer it is Short. For play
 * lists, length is judged before content. firstMessage lifts one SysEx out of a byte run, and the
 * builders must produce strings that classify and unpack back.
 */
#include "TestMidi.h"
#include "protocol/SysexProtocol.h"

#include <gtest/gtest.h>

namespace {

using protocol::SysexProtocol::Command;
using protocol::SysexProtocol::Kind;

// Head, then 0x01 filler up to size - 1 bytes, then F7, so the result is size bytes long. For
// example, ("F0012C02", 1178) gives 4 + 1173 + 1. The max keeps the filler count at zero when the
// head alone is too long.
QByteArray message(const char* head, int size)
{
    QByteArray m = bytesFromHex(head);
    m.append(QByteArray(std::max<qsizetype>(0, size - m.size() - 1), '\x01'));
    m.append(char(0xF7));
    return m;
}

// The message with byte i set to value.
QByteArray withByte(QByteArray m, int i, int value)
{
    m[i] = char(value);
    return m;
}

// A 325-byte play-list message is a 4-byte header, 320 entries and F7. The case at 324 bytes with
// a status byte stays Short, which shows that the length check comes before any byte is looked at.
// The case cut to 325 bytes ends without F7 and is Bad. 150 as an entry is rejected as well. The
// editor's own inquiry and request come back as Unknown, not as a reply.
TEST(SysexProtocol, EveryReceivedByteStringIsClassifiedOnce)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        Kind kind;
    } const cases[] = {
        {"program dump", message("F0012C02", 1178), Kind::ProgramDump},
        {"edit-buffer dump", message("F0012C03", 1176), Kind::EditBufferDump},
        {"program command at the edit-buffer length", message("F0012C02", 1176), Kind::BadDump},
        {"edit-buffer command at the program length", message("F0012C03", 1178), Kind::BadDump},
        {"edit-buffer dump one byte short", message("F0012C03", 1175), Kind::BadDump},
        {"program dump with a status byte among its data", withByte(message("F0012C02", 1178), 600, 0x85), Kind::BadDump},
        {"edit-buffer dump with FF among its data", withByte(message("F0012C03", 1176), 6, 0xFF), Kind::BadDump},
        {"program dump with its bank byte's bit 7 set", withByte(message("F0012C02", 1178), 4, 0x80), Kind::BadDump},
        {"dump of 15 bytes", message("F0012C03", 15), Kind::ShortDump},
        {"dump of 16 bytes", message("F0012C02", 16), Kind::BadDump},
        {"dump of the least device length", bytesFromHex("F0012C02F7"), Kind::ShortDump},
        {"global data", message("F0012C0F", 50), Kind::GlobalData},
        {"play lists", message("F0012C5C", 325), Kind::PlayListDump},
        {"play lists one byte short", message("F0012C5C", 324), Kind::ShortPlayList},
        {"play lists longer than their lists", message("F0012C5C", 330), Kind::BadPlayList},
        {"play lists of 325 bytes without their F7", message("F0012C5C", 326).left(325), Kind::BadPlayList},
        {"play lists with a status byte as their first bank", withByte(message("F0012C5C", 325), 4, 0x80), Kind::BadPlayList},
        {"play lists with F7 among their entries", withByte(message("F0012C5C", 325), 175, 0xF7), Kind::BadPlayList},
        {"play lists with 150 as their last program", withByte(message("F0012C5C", 325), 323, 150), Kind::BadPlayList},
        {"play lists with FF after their lists", withByte(message("F0012C5C", 330), 327, 0xFF), Kind::BadPlayList},
        {"play lists one byte short, with a status byte", withByte(message("F0012C5C", 324), 4, 0x80), Kind::ShortPlayList},
        {"identity reply", bytesFromHex("F07E000602012D0100000107 0000F7"), Kind::IdentityReply},
        {"identity reply too short to read", bytesFromHex("F07E000602012D010000F7"), Kind::Unknown},
        {"the system's own inquiry echoed", bytesFromHex("F07E7F0601F7"), Kind::Unknown},
        {"a request echoed", bytesFromHex("F0012C0505 05F7"), Kind::Unknown},
        {"another maker", message("F0412C03", 1176), Kind::Unknown},
        {"another device", message("F0012D03", 1176), Kind::Unknown},
        {"four bytes", bytesFromHex("F0012CF7"), Kind::Unknown},
        {"empty", QByteArray(), Kind::Unknown},
    };
    // Kinds are compared as ints so a failure prints numbers.
    for (const Case& c : cases)
        EXPECT_EQ(int(protocol::SysexProtocol::classify(c.bytes)), int(c.kind)) << c.what;
}

// The message runs from the first F0 to the first F7 after it, with leading bytes skipped; an F7
// before any F0 does not count, and with no F0, or no F7 after it, the result is empty.
TEST(SysexProtocol, FirstMessageRunsFromTheFirstStartToTheNextEnd)
{
    EXPECT_EQ(protocol::SysexProtocol::firstMessage(bytesFromHex("11F0012C06F7F0F7")), bytesFromHex("F0012C06F7"));
    EXPECT_EQ(protocol::SysexProtocol::firstMessage(bytesFromHex("F7F00102")), QByteArray());
    EXPECT_EQ(protocol::SysexProtocol::firstMessage(bytesFromHex("0102F7")), QByteArray());
}

// request appends its two numbers as bytes (5 and 20 give 05 14) and returns empty for a command
// that is not a request. programDump writes its first two arguments after the command (3 and 98
// give 03 62). editBufferDump of a record that is not 1024 bytes packs nothing, leaving only
// header, command and F7. playListDump of 320 entries fills exactly PlayListDumpSize.
TEST(SysexProtocol, BuildersWriteWhatTheInstrumentReads)
{
    EXPECT_EQ(protocol::SysexProtocol::header(), bytesFromHex("F0012C"));
    EXPECT_EQ(protocol::SysexProtocol::request(Command::ProgramRequest, 5, 20), bytesFromHex("F0012C050514F7"));
    EXPECT_EQ(protocol::SysexProtocol::request(Command::EditBufferRequest), bytesFromHex("F0012C06F7"));
    EXPECT_EQ(protocol::SysexProtocol::request(Command::GlobalRequest), bytesFromHex("F0012C0EF7"));
    EXPECT_EQ(protocol::SysexProtocol::request(Command::PlayListRequest), bytesFromHex("F0012C5DF7"));
    EXPECT_TRUE(protocol::SysexProtocol::request(Command::ProgramDump).isEmpty());
    EXPECT_EQ(protocol::SysexProtocol::deviceInquiry(), bytesFromHex("F07E7F0601F7"));

    const QByteArray record(1024, '\x11');
    const QByteArray program = protocol::SysexProtocol::programDump(3, 98, record);
    EXPECT_EQ(program.left(6), bytesFromHex("F0012C020362"));
    EXPECT_EQ(protocol::SysexProtocol::classify(program), Kind::ProgramDump);
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(program), record);
    const QByteArray edit = protocol::SysexProtocol::editBufferDump(record);
    EXPECT_EQ(protocol::SysexProtocol::classify(edit), Kind::EditBufferDump);
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(edit), record);
    EXPECT_EQ(protocol::SysexProtocol::editBufferDump(QByteArray(10, 'x')), bytesFromHex("F0012C03F7"));
    const QByteArray lists = protocol::SysexProtocol::playListDump(QByteArray(320, '\x02'));
    EXPECT_EQ(protocol::SysexProtocol::classify(lists), Kind::PlayListDump);
    EXPECT_EQ(lists.size(), protocol::SysexProtocol::PlayListDumpSize);
}

} // namespace
