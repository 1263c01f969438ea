/*
 * Checks that the splitter cuts raw packet bytes into whole MIDI messages while keeping state
 * between calls to split. That state covers the running status, a SysEx gathered over several
 * packets, and whether bytes are being dropped. Real-time bytes are handed out at once, ahead of
 * the message they interrupted. A SysEx over MaxSysexBytes is dropped up to its F7, and reset
 * clears everything that was begun.
 */
#include "protocol/MidiMessageSplitter.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using protocol::MidiMessageSplitter;

// Hex text to bytes, so each case reads as the bytes on the wire.
QByteArray h(const char* text) { return QByteArray::fromHex(text); }

// Renders messages as upper-case spaced hex joined by " | ", e.g. {B06300, C005} gives "B0 63 00 |
// C0 05", so message boundaries count in the comparison and a failure prints readable text; an
// empty list gives an empty string.
QString shown(const QList<QByteArray>& messages)
{
    QStringList parts;
    for (const QByteArray& m : messages)
        parts << QString::fromLatin1(m.toHex(' ').toUpper());
    return parts.join(QStringLiteral(" | "));
}

// Traced example: "B06300620206002611" has one B0 and then four data pairs, and each pair reuses
// B0, giving four three-byte messages; C0 takes one data byte, so "C0050607" gives three messages;
// a SysEx is only emitted at its F7, which is why real-time bytes met inside it come out first.
TEST(MidiMessageSplitter, PacketsAreCutIntoMessagesByMidisRules)
{
    struct Case {
        const char* what;
        QList<QByteArray> packets;
        QList<QByteArray> messages;
    } const cases[] = {
        {"one message per packet", {h("B06300"), h("C005"), h("F8")}, {h("B06300"), h("C005"), h("F8")}},
        {"running status in one packet", {h("B06300620206002611")},
         {h("B06300"), h("B06202"), h("B00600"), h("B02611")}},
        {"running status over packets", {h("B06300"), h("6202")}, {h("B06300"), h("B06202")}},
        {"program changes take one data byte", {h("C0050607")}, {h("C005"), h("C006"), h("C007")}},
        {"several statuses in one packet", {h("B02003B00764B02001")},
         {h("B02003"), h("B00764"), h("B02001")}},
        {"real-time bytes inside SysEx stand on their own", {h("F0012CF803FEF7")},
         {h("F8"), h("FE"), h("F0012C03F7")}},
        {"real-time bytes inside a channel message", {h("B0F863FA00")}, {h("F8"), h("FA"), h("B06300")}},
        {"SysEx gathered over packets", {h("F0012C"), h("F8"), h("0304"), h("05F7")},
         {h("F8"), h("F0012C030405F7")}},
        {"a status byte cuts SysEx: dropped, the rest is read", {h("F0012C06B02001")}, {h("B02001")}},
        {"a new F0 cuts SysEx", {h("F0012C06F07E0006F7")}, {h("F07E0006F7")}},
        {"a cut SysEx over packets: later data bytes repeat the status that cut it",
         {h("F0012C03"), h("C005"), h("0102F7")}, {h("C005"), h("C001"), h("C002")}},
        {"data with no status is dropped", {h("0102F7"), h("7F")}, {}},
        {"system common ends running status", {h("B00764F60764")}, {h("B00764"), h("F6")}},
        {"song position takes two data bytes", {h("F20102F301")}, {h("F20102"), h("F301")}},
        {"an unfinished message waits for its data", {h("B063")}, {}},
        {"an end with no SysEx begun", {h("F7")}, {}},
    };
    // A fresh splitter per case keeps one case's running status or open SysEx from reaching the
    // next; each case's packets go through in order and their outputs are concatenated.
    for (const Case& c : cases) {
        MidiMessageSplitter splitter;
        QList<QByteArray> got;
        for (const QByteArray& p : c.packets)
            got += splitter.split(p);
        EXPECT_EQ(shown(got), shown(c.messages)) << c.what;
    }
}

// An F0 followed by MaxSysexBytes + 9 bytes and no F7 passes the cap, so nothing is emitted and
// the splitter drops bytes until the next F7.
TEST(MidiMessageSplitter, SysexPastTheCapIsDroppedAndTheNextMessageIsRead)
{
    MidiMessageSplitter splitter;
    QByteArray endless(MidiMessageSplitter::MaxSysexBytes + 10, '\x11');
    endless[0] = char(0xF0);
    EXPECT_TRUE(splitter.split(endless).isEmpty());
    // These bytes still belong to the oversized message, and the F7 ends the dropping without
    // emitting it.
    EXPECT_TRUE(splitter.split(h("2233F7")).isEmpty()) << "the rest of the oversized message";
    // Once the dropped message has ended, both a whole SysEx and the channel message after it in
    // the same packet come out.
    EXPECT_EQ(shown(splitter.split(h("F0012C06F7B06300"))), shown({h("F0012C06F7"), h("B06300")}));

    // F0 plus MaxSysexBytes - 1 data bytes, then F7: MaxSysexBytes + 1 bytes in all, the longest
    // message still kept.
    QByteArray largest(MidiMessageSplitter::MaxSysexBytes, '\x11');
    largest[0] = char(0xF0);
    const QList<QByteArray> got = splitter.split(largest + h("F7"));
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].size(), MidiMessageSplitter::MaxSysexBytes + 1);
}

// After reset, data bytes have neither an open SysEx nor a running status to join, so they are
// dropped like data with no status.
TEST(MidiMessageSplitter, ResetForgetsWhatWasBegun)
{
    MidiMessageSplitter splitter;
    splitter.split(h("F0012C03"));
    splitter.reset();
    EXPECT_TRUE(splitter.split(h("0102F7")).isEmpty());
    splitter.split(h("B06300"));
    splitter.reset();
    EXPECT_TRUE(splitter.split(h("6202")).isEmpty()) << "no running status after a reset";
}

} // namespace
