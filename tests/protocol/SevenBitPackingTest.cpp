/*
 * Checks the packing of a 1024-byte record into 7-bit bytes and its unpacking from both dump
 * forms. Every 7 record bytes become 8: a first byte whose bit i holds the high bit of byte i of
 * the group, then the seven low 7-bit parts. 1024 = 146 * 7 + 2, so the output has 146 * 8 + 3 =
 * 1171 bytes, the last group being a header and 2 bytes. A record of any other size packs to
 * nothing.
 */
#include "TestMidi.h"
#include "protocol/SevenBitPacking.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A 1024-byte record of fill with the listed offsets overwritten.
QByteArray record(std::initializer_list<std::pair<int, int>> set, char fill = 0)
{
    QByteArray r(1024, fill);
    for (auto [i, v] : set)
        r[i] = char(v);
    return r;
}

// Traced example: byte 6 = C1 sets bit 6 of the first group's header (40) and leaves 41 as its
// seventh data byte; byte 1023 is the second byte of the short last group, so that group reads 02
// 00 7F.
TEST(SevenBitPacking, PackingEdgeCases)
{
    struct Case {
        const char* what;
        QByteArray record;
        QByteArray expected;
    };
    const Case cases[] = {
        {"zeros", record({}), QByteArray(1171, 0)},
        {"all FF", record({}, char(0xFF)), QByteArray(1168, 0x7F) + bytesFromHex("037F7F")},
        {"byte 0 is 80", record({{0, 0x80}}), bytesFromHex("01") + QByteArray(1170, 0)},
        {"byte 1023 is FF", record({{1023, 0xFF}}), QByteArray(1168, 0) + bytesFromHex("02007F")},
        {"byte 6 is C1", record({{6, 0xC1}}), bytesFromHex("4000000000000041") + QByteArray(1163, 0)},
        {"1023 bytes", QByteArray(1023, 0), QByteArray()},
        {"1025 bytes", QByteArray(1025, 0), QByteArray()},
        {"empty", QByteArray(), QByteArray()},
    };
    // The sizes are compared first, so a length error is reported apart from a content error; the
    // first 12 packed bytes are printed in hex.
    for (const Case& c : cases) {
        const QByteArray packed = protocol::SevenBitPacking::pack(c.record);
        EXPECT_EQ(packed.size(), c.expected.size()) << c.what;
        EXPECT_TRUE(packed == c.expected) << c.what << ": " << hex(packed.left(12)).toStdString();
    }
}

// Both dump forms must unpack to the same random record.
TEST(SevenBitPacking, RoundTripThroughBothDumpForms)
{
    QByteArray r(1024, 0);
    auto* rng = QRandomGenerator::global();
    for (auto& b : r)
        b = char(rng->bounded(256));
    // The last two bytes sit in the short final group and both have bit 7 set, so that group's
    // header carries two high bits.
    r[1022] = char(0x81);
    r[1023] = char(0xFE);
    const QByteArray packed = protocol::SevenBitPacking::pack(r);
    // Every packed byte must stay below 0x80 to be legal inside a SysEx.
    for (char b : packed)
        ASSERT_LT(static_cast<unsigned char>(b), 0x80);

    // A 4-byte head makes the edit dump 4 + 1171 + 1 = 1176 bytes; the 6-byte head of the program
    // dump makes it 1178.
    const QByteArray editDump = bytesFromHex("F0012C03") + packed + bytesFromHex("F7");
    const QByteArray progDump = bytesFromHex("F0012C020403") + packed + bytesFromHex("F7");
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(editDump), r);
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(progDump), r);

    // The maker byte is replaced, yet the dump still unpacks: unpackDump goes by length and not by
    // the header's contents.
    QByteArray foreign = progDump;
    foreign[1] = 0x41; // another maker's header of the same length is unpacked all the same
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(foreign), r);

    // One extra byte gives a length of neither form, so nothing is unpacked.
    EXPECT_TRUE(protocol::SevenBitPacking::unpackDump(editDump + bytesFromHex("F7")).isEmpty()) << "1177 bytes";
    EXPECT_TRUE(protocol::SevenBitPacking::unpackDump(progDump + bytesFromHex("F7")).isEmpty()) << "1179 bytes";
    EXPECT_TRUE(protocol::SevenBitPacking::unpackDump(QByteArray()).isEmpty());
}

} // namespace
