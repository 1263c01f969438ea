#pragma once
#include <QByteArray>

// The instrument carries a 1024-byte program in SysEx as 1171 seven-bit bytes: runs of seven
// record bytes, each run preceded by one byte that holds their top bits (bit k = byte k).
namespace protocol::SevenBitPacking {

constexpr int RecordSize = 1024;
constexpr int PackedSize = 1171;

// 1171 packed bytes for a record of exactly 1024 bytes; empty for any other length.
QByteArray pack(const QByteArray& record);
// The record carried by a whole dump message (SysexProtocol): an edit-buffer dump's length holds
// the packed bytes from byte 4, a program dump's length from byte 6. Any other length gives an
// empty result. The header and command bytes are not examined here: SysexProtocol::classify
// decides which messages are dumps.
QByteArray unpackDump(const QByteArray& message);

} // namespace protocol::SevenBitPacking
