/*
 * Checks the outgoing side of program transfers. The bank send queue builds one program dump per
 * filled slot, and queued, written or edit-buffer dumps leave through the MIDI output with a pause
 * after each before any later message. program() and fillBank give every slot a 1024-byte record
 * whose fill byte tells the banks apart, and TestMidi reports what was sent and when.
 */
#include "TestMidi.h"
#include "FreshCore.h"
#include "midi/MidiTraffic.h"
#include "midi/BankSendQueue.h"
#include "model/EditSession.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "midi/MidiSession.h"
#include "protocol/SevenBitPacking.h"

#include <gtest/gtest.h>

using Port = PortChoice::Port;

namespace {

// A program whose record is recognisable by its fill byte.
ProgramPtr program(int fill)
{
    auto p = std::make_shared<Program>();
    QByteArray record(1024, char(fill));
    record[0] = 0; // not an empty-slot marker
    p->setRecord(record);
    return p;
}

class DumpsOut : public ::testing::Test {
protected:
    void SetUp() override
    {
    }
    void TearDown() override
    {
    }
    void fillBank(int bank)
    {
        // Every slot of the bank gets the fill byte bank × 10 + 1, so bank 1 reads 11.
        for (int prog = 0; prog < BankImage::SlotsPerBank; ++prog)
            testCore().editSession.bankImage().setSlot(bank, prog, program(bank * 10 + 1));
    }
    TestMidi midi;
};

TEST_F(DumpsOut, BankQueueHoldsOneDumpPerSlotInSlotOrder)
{
    for (int bank = 0; bank < 8; ++bank)
        fillBank(bank);
    // true starts the queue afresh and false appends, so banks 0 to 3 give 4 × 99 = 396 dumps.
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 0, true);
    for (int bank = 1; bank <= 3; ++bank)
        testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, bank, false);
    // q refers to the live queue, so it also reflects the calls made later.
    const auto& q = testCore().midi.transfer().sendQueue().dumps();
    ASSERT_EQ(q.size(), 396);
    EXPECT_EQ(q.first().left(6), bytesFromHex("F0012C020000"));
    EXPECT_EQ(q.last().left(6), bytesFromHex("F0012C020362"));
    for (int i = 0; i < q.size(); ++i) {
        ASSERT_EQ(q[i].size(), 1178);
        // Byte 4 is the bank and byte 5 the program, so bank × 99 + program equals the queue
        // index; item 100 is bank 1 program 1.
        ASSERT_EQ(int(q[i][4]) * 99 + int(q[i][5]), i) << "item " << i;
    }
    // Unpacking the dump gives back the slot's record unchanged.
    EXPECT_EQ(protocol::SevenBitPacking::unpackDump(q[100]), testCore().editSession.bankImage().slot(1, 1)->record());

    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 5, true);
    ASSERT_EQ(q.size(), 99);
    for (const QByteArray& dump : q)
        EXPECT_EQ(int(dump[4]), 5);

    // Banks the instrument does not have queue nothing.
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 8, false);
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, -1, false);
    EXPECT_EQ(q.size(), 99);
}

TEST_F(DumpsOut, EmptySlotsAndBrokenProgramsAreNotQueued)
{
    fillBank(2);
    // A null slot is skipped, leaving 98 dumps; a program with no record is not queued either.
    testCore().editSession.bankImage().setSlot(2, 7, nullptr);
    testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 2, true);
    EXPECT_EQ(testCore().midi.transfer().sendQueue().dumps().size(), 98);
    Program broken; // no record
    testCore().midi.transfer().sendQueue().queueProgram(broken, 2, 7);
    EXPECT_EQ(testCore().midi.transfer().sendQueue().dumps().size(), 98);
}

TEST_F(DumpsOut, DumpsLeaveInOrderWithThePauseAfterEach)
{
    struct Case {
        const char* output;
        qint64 gap; // 1178 bytes in pieces of 3 or 6
    };
    // The output's name sets the pace between dumps: 1178 / 3 rounds up to 393 ms and 1178 / 6 to
    // 197 ms.
    for (const Case c : {Case{"USB MIDI:Out", 393}, Case{"pro:Out", 197}}) {
        SCOPED_TRACE(c.output);
        TestMidi m;
        testCore().midi.ports().setName(Port::Output, c.output);
        fillBank(1);
        testCore().midi.transfer().sendQueue().queueBank(testCore().editSession, 1, true);
        for (int i = 0; i < 3; ++i)
            MidiTraffic::sendSysex(testCore().midi, testCore().midi.transfer().sendQueue().dumps()[i]);
        // A channel message sent after the dumps waits behind them, so before flush only the first
        // dump has gone out.
        MidiTraffic::sendChannelMessage(testCore().midi, 0xB0, 7, 100);
        ASSERT_EQ(m.sent().size(), 1) << "the next message waits for the instrument";
        m.flush();
        const auto& sent = m.sentWithTimes();
        ASSERT_EQ(sent.size(), 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sent[i].bytes, testCore().midi.transfer().sendQueue().dumps()[i]);
            // The times count from the first dump.
            EXPECT_EQ(sent[i].atMs, i * c.gap);
        }
        EXPECT_EQ(sent[3].bytes, bytesFromHex("B00764"));
        EXPECT_EQ(sent[3].atMs, 3 * c.gap);
    }
}

TEST_F(DumpsOut, WriteAndEditSendsGoThroughTheQueue)
{
    const auto p = program(0x42);
    ProgramTransfer::writeToSlot(testCore().editSession, *p, 2, 10);
    ProgramTransfer::sendToEditBuffer(testCore().editSession, *p, false);
    MidiTraffic::sendProgramChange(testCore().midi, 0xC0, 3);
    midi.flush();
    const auto& sent = midi.sentWithTimes();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].bytes.size(), 1178);
    // The write goes to slot 2/10 as a 1178-byte program dump. The 1176-byte edit-buffer dump
    // after it has no bank and program bytes, so it carries the same packed data two bytes
    // earlier.
    EXPECT_EQ(sent[0].bytes.left(6), bytesFromHex("F0012C02020A"));
    EXPECT_EQ(sent[1].bytes.size(), 1176);
    EXPECT_EQ(sent[1].bytes.mid(4, 1171), sent[0].bytes.mid(6, 1171));
    // The pause follows each dump's length: 393 ms after 1178 bytes and 392 ms after 1176 (1176 /
    // 3).
    EXPECT_EQ(sent[1].atMs, 393);
    EXPECT_EQ(sent[2].atMs, 393 + 392);
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 10)->record(), p->record());

    midi.clear();
    // Slots outside banks 0 to 7 or programs 0 to 98 send nothing.
    ProgramTransfer::writeToSlot(testCore().editSession, *p, 8, 0);
    ProgramTransfer::writeToSlot(testCore().editSession, *p, 0, 99);
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
}

} // namespace
