#pragma once
#include "protocol/SevenBitPacking.h"

#include <QByteArray>
#include <QtGlobal>

// The instrument's SysEx protocol in one place: its command bytes, the lengths of its messages,
// the builders of every device message the system sends, and the one reading of a received
// byte string that every other place asks.
//
// Device messages begin F0 01 2C (SysEx, maker VUD, device Vir 2) and carry their command at
// byte 3. Sent: 05 bank program (program request), 06 (edit-buffer request), 0E (global data
// request), 5D (play-list request), 02 program dump, 03 edit-buffer dump, 5C play-list dump.
// Received: 02, 03, 0F global data, 5C, and the universal identity reply to the inquiry.
namespace protocol::SysexProtocol {

constexpr quint8 SysexStart = 0xF0;
constexpr quint8 SysexEnd = 0xF7;
// The header of every device message: SysEx, maker, device.
constexpr char Header[] = {char(SysexStart), 0x01, 0x2C};
constexpr int HeaderSize = int(sizeof Header); // F0 01 2C
constexpr int CommandAt = 3;

enum class Command : quint8 {
    ProgramDump = 0x02,
    EditBufferDump = 0x03,
    ProgramRequest = 0x05,
    EditBufferRequest = 0x06,
    GlobalRequest = 0x0E,
    GlobalData = 0x0F,
    PlayListDump = 0x5C,
    PlayListRequest = 0x5D,
};

// Program dump: F0 01 2C 02 bank program <packed record> F7.
constexpr int ProgramDumpBankAt = 4;
constexpr int ProgramDumpProgramAt = 5;
constexpr int ProgramDumpPackedAt = 6;
constexpr int ProgramDumpSize = ProgramDumpPackedAt + SevenBitPacking::PackedSize + 1; // 1178
// Edit-buffer dump: F0 01 2C 03 <packed record> F7.
constexpr int EditBufferDumpPackedAt = 4;
constexpr int EditBufferDumpSize = EditBufferDumpPackedAt + SevenBitPacking::PackedSize + 1; // 1176
// Play-list dump: F0 01 2C 5C <4 lists of 40 (bank, program) pairs> F7.
constexpr int PlayListDumpPayloadAt = 4;
constexpr int PlayListPayloadSize = 320;
constexpr int PlayListDumpSize = PlayListDumpPayloadAt + PlayListPayloadSize + 1; // 325
// A program or edit-buffer dump shorter than this is reported to the user.
constexpr int ShortDumpBelow = 16;
// The identity reply F0 7E <id> 06 02 <maker> <family lo> <family hi> <member 2> <version 4>
// F7: bytes 6 (family), 10 and 11 (version) are read.
constexpr int IdentityReplyMinSize = 12;
constexpr int IdentityFamilyAt = 6;
constexpr int IdentityVersionAt = 10;
// Family codes (byte 6) of the two models.
enum class Family : quint8 { Keyboard = 0x2C, Module = 0x2D };

// What a received byte string is, for this system.
enum class Kind {
    Unknown,        // not for this system: another maker or device, too short, an unknown command
    IdentityReply,  // universal identity reply long enough to read
    ProgramDump,    // command 02 in exactly 1178 bytes, data bytes only between F0 and F7
    EditBufferDump, // command 03 in exactly 1176 bytes, data bytes only between F0 and F7
    ShortDump,      // command 02 or 03 in fewer than 16 bytes (reported)
    BadDump,        // command 02 or 03 of any other length, or of the other command's length,
                    // or with a byte of bit 7 set between F0 and F7
    GlobalData,     // command 0F
    PlayListDump,   // command 5C in exactly 325 bytes, F7 last, data bytes only between F0
                    // and F7: the one whole, well-formed play-list message
    ShortPlayList,  // command 5C without the whole payload (fewer than 325 bytes)
    BadPlayList,    // command 5C of 325 bytes or more that is not whole: longer, without its
                    // F7 at byte 324, or with a byte of bit 7 set after F0
};

// Classifies one whole message, F0 to F7. A device message needs at least 5 bytes and the
// header F0 01 2C; the command byte decides, and a dump's length must agree with its command.
Kind classify(const QByteArray& message);

// A whole SysEx message: F0 first and F7 last.
bool isWholeSysex(const QByteArray& message);

// A SysEx message of this many bytes or more is long: the instrument needs a pause after it (a
// millisecond for each piece of a few bytes) before the next message.
constexpr qsizetype LongMessageBytes = 50;
bool isLongSysex(const QByteArray& message);

// The first SysEx message in content: from its first F0 to the first F7 after it. Empty when
// there is none.
QByteArray firstMessage(const QByteArray& content);

// The header that begins every device message: F0 01 2C.
QByteArray header();

// A request: ProgramRequest carries bank and program; EditBufferRequest, GlobalRequest and
// PlayListRequest carry nothing. Empty for any other command.
QByteArray request(Command command, int bank = 0, int program = 0);
// The program dump of a record for a slot (bank and program go in as given). A record of
// another size than 1024 bytes gives the header, command, bank, program and F7 only.
QByteArray programDump(int bank, int program, const QByteArray& record);
// The edit-buffer dump of a record (header, command and F7 only for a record of another size).
QByteArray editBufferDump(const QByteArray& record);
// The play-list dump of the four lists' 320 bytes.
QByteArray playListDump(const QByteArray& lists);
// The universal device inquiry to all devices: F0 7E 7F 06 01 F7.
QByteArray deviceInquiry();

} // namespace protocol::SysexProtocol
