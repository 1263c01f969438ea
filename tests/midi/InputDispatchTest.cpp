/*
 * Checks how incoming MIDI is sorted and applied. NRPN quadruples go into the edit buffer, bank
 * select and program change into the current slot, and touch-slider controllers into the slider
 * state. Notes go to the V-Piano mirror, split system-exclusive messages are rejoined into whole
 * ones, and controller-keyboard traffic is passed through to the instrument. The fixture names
 * every slot of banks 0 to 7 "B<bank> P<program>", so editName shows which slot reached the edit
 * buffer. The tests check that received input sends nothing back.
 */
#include "ProtocolFakes.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "midi/MidiPorts.h"
#include "midi/ReceivedNrpnQueue.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/SlotNames.h"
#include "model/InitialProgram.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"
#include "protocol/SevenBitPacking.h"

namespace {

class InputDispatch : public ProtocolTest {
protected:
    InputDispatch()
    {
        // Every slot of banks 0-7 holds a recognisable program.
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                auto prog = std::make_shared<Program>();
                prog->setRecord(record(QStringLiteral("B%1 P%2").arg(b).arg(p).toLatin1().constData()));
                testCore().editSession.bankImage().setSlot(b, p, prog);
            }
    }
    QString editName() const { return QString::fromLatin1(testCore().editSession.buffer().nameBytes()).trimmed(); }
};

TEST(ReceivedNrpnQueueTest, FirstInFirstOutWithinItsCapacity)
{
    // popOldest on an empty queue does nothing.
    ReceivedNrpnQueue q;
    q.popOldest();
    EXPECT_EQ(q.count(), 0);
    q.push(1, 10);
    q.push(2, 20);
    q.push(3, 30);
    q.popOldest();
    ASSERT_EQ(q.count(), 2);
    // After one pop the oldest pair, (1, 10), is gone and (2, 20) leads.
    EXPECT_EQ(q.at(0), (ReceivedNrpnQueue::Pair{2, 20}));
    EXPECT_EQ(q.at(1).parameter, 3);
    for (int i = 0; i < 3000; ++i)
        q.push(i, i);
    EXPECT_EQ(q.count(), ReceivedNrpnQueue::Bound + 1) << "a pair beyond 2001 is not added";
    q.popOldest(); // a full queue shifts without reading past its end
    EXPECT_EQ(q.count(), ReceivedNrpnQueue::Bound);
    // (2, 20) was dropped, so (3, 30), pushed before the flood, now leads.
    EXPECT_EQ(q.at(0).parameter, 3);
    q.clear();
    EXPECT_EQ(q.count(), 0);
}

TEST_F(InputDispatch, NrpnIsAssembledAndAppliedWithoutEcho)
{
    // knownParameter gives an NRPN number the record holds and the record offset that number
    // changes.
    const auto [nrpn, offset] = knownParameter();
    ASSERT_GE(nrpn, 0);
    // Splits the number into the two 7-bit halves sent with controllers 99 and 98.
    const int msb = nrpn / 128, lsb = nrpn % 128;
    const auto cc = [](int c, int v) { return QByteArray::fromHex("B0") + char(c) + char(v); };

    for (bool onePacket : {false, true}) {
        SCOPED_TRACE(onePacket);
        midi.clear();
        view.changes.clear();
        // Controller 38 carries the value: 17 in the first pass and 18 in the one-packet pass, so
        // each pass shows a change.
        const QByteArray quad[] = {cc(99, msb), cc(98, lsb), cc(6, 0), cc(38, 17 + onePacket)};
        if (onePacket)
            MidiTraffic::handleInstrumentMessage(testRoad(), quad[0] + quad[1] + quad[2] + quad[3]);
        else
            for (const QByteArray& m : quad)
                MidiTraffic::handleInstrumentMessage(testRoad(), m);
        EXPECT_EQ(testCore().editSession.buffer().byteAt(offset), 17 + onePacket);
        EXPECT_FALSE(view.changes.isEmpty()) << "the control follows";
        EXPECT_TRUE(midi.sent().isEmpty()) << "nothing received goes back";
        EXPECT_FALSE(testCore().editSession.applying());
        // The received-pair queue is empty once the pair has been applied.
        EXPECT_EQ(testCore().midi.input().receivedPairs().count(), 0);
    }

    // The registers are not reset: a second controller 38 changes the same parameter again.
    receive("B02605");
    EXPECT_EQ(testCore().editSession.buffer().byteAt(offset), 5);

    // With the guard down again, an edit of the same control sends.
    view.showValue(1, offset, 9);
    // A full NRPN of four controller messages.
    EXPECT_EQ(midi.sent().size(), 4);
}

TEST_F(InputDispatch, ParametersTheRecordDoesNotHoldChangeNothing)
{
    const QByteArray before = testCore().editSession.buffer().record();
    // Right after start-up the registers hold 255: the pair (32895, 16) changes nothing.
    testCore().midi.input().forgetNrpnParameter();
    receive("B02610");
    const int unknown = unknownParameter();
    ASSERT_GT(unknown, 0);
    for (int n : {unknown, 4100, 127 * 128 + 127}) {
        // n / 128 % 128 and n % 128 give the MSB and LSB: 4100 gives 32 and 4, and 127 × 128 + 127
        // = 16383 is the largest number two data bytes hold.
        MidiTraffic::handleInstrumentMessage(testRoad(), QByteArray::fromHex("B063") + char(n / 128 % 128));
        MidiTraffic::handleInstrumentMessage(testRoad(), QByteArray::fromHex("B062") + char(n % 128));
        receive("B00600");
        receive("B02601");
    }
    EXPECT_EQ(testCore().editSession.buffer().record(), before);

    // Parameter 0 is a real parameter.
    receive("B06300");
    receive("B06200");
    receive("B00600");
    receive("B02605");
    EXPECT_EQ(testCore().editSession.buffer().byteAt(0), 5);
}

TEST_F(InputDispatch, BankSelectAndProgramChangeCopyTheSlotWithoutSending)
{
    testCore().editSession.flags().setCurrentProgram(4);
    // Controller 32, the bank select LSB, selects bank 2.
    receive("B02002");
    EXPECT_EQ(editName(), "B2 P4") << "the bank select alone shows (new bank, current program)";
    receive("C005");
    EXPECT_EQ(editName(), "B2 P5");
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 2);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 5);
    EXPECT_EQ(view.slot, SlotNames::slotLabel(2, 5));
    // Program 10 (0x0A) on channel 4 is taken as well.
    receive("C30A"); // any channel
    EXPECT_EQ(editName(), "B2 P10");
    EXPECT_TRUE(midi.sent().isEmpty());

    // Numbers that name no slot of the instrument leave the current slot alone.
    receive("B02008");
    receive("B0207F");
    receive("C063");
    receive("C07F");
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 2);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 10);
    EXPECT_EQ(editName(), "B2 P10");

    // Several controllers in one packet: bank 3, controller 7 ignored, bank 1.
    view.shown = 0;
    // The packet is read message by message: controller 7 is skipped, and each of the two bank
    // selects shows a slot.
    receive("B02003B00764B02001");
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 1);
    EXPECT_EQ(view.shown, 2);
    EXPECT_EQ(editName(), "B1 P10");
}

TEST_F(InputDispatch, TouchSlidersReachTheDisplayThroughTheTimer)
{
    // Controller 14 sets slider 1's position (0x40 = 64) and starts the slider timer through the
    // status fake.
    receive("B00E40");
    EXPECT_EQ(testCore().midi.sliders().receivedSlider1Position(), 64);
    EXPECT_EQ(status.calls, QStringList{"SliderTimer"});
    receive("B00E40");
    EXPECT_EQ(status.calls.size(), 1) << "the same value again does nothing";
    // Controllers 15, 16 and 17 set slider 2's position and the two pressures, even with status
    // BF.
    receive("BF0F01");
    receive("B01002");
    receive("B01103");
    EXPECT_EQ(testCore().midi.sliders().receivedSlider2Position(), 1);
    EXPECT_EQ(testCore().midi.sliders().receivedSlider1Pressure(), 2);
    EXPECT_EQ(testCore().midi.sliders().receivedSlider2Pressure(), 3);
    EXPECT_EQ(status.calls.size(), 4);
    // Two slider controllers in one packet are ignored, unlike the bank-select packet above, so
    // slider 1 keeps 64.
    receive("B00E10B00F11"); // not in the several-message form
    EXPECT_EQ(testCore().midi.sliders().receivedSlider1Position(), 64);
}

TEST_F(InputDispatch, NotesAreMirroredOnTheGlobalChannelWhileThePianoIsOpen)
{
    // Without a registered mirror, notes go nowhere.
    testCore().midi.setPianoMirror(nullptr);
    receive("903C64");
    EXPECT_TRUE(piano.keys.isEmpty()) << "V-Piano closed";
    testCore().midi.setPianoMirror(&piano); // the V-Piano opens and registers
    receive("903C64");
    receive("803C40");
    receive("913C64"); // another channel
    receive("90");     // too short
    // Only note on and note off on channel 0 reach the piano; the channel 1 note and the one-byte
    // message do not.
    EXPECT_EQ(piano.keys, (QStringList{"on 60", "off 60"}));
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(InputDispatch, SysexSplitAcrossBackendEventsArrivesWhole)
{
    // The pieces go the editor's input road: the backend's input queue cuts them into whole
    // messages before the dispatcher sees any.
    MidiPorts::connectReadEvents(testRoad());
    // Feeds each piece to the instrument input port of the backend fake.
    const auto deliver = [this](const QByteArray& piece) { midi.backend().injectAlways(platform::MidiInPort::Instrument, piece); };
    const QByteArray r = record("IN PIECES");
    const QByteArray dump = bytesFromHex("F0012C03") + protocol::SevenBitPacking::pack(r) + bytesFromHex("F7");
    // The pieces are 4, 500, 500 bytes and the rest, and nothing is shown until the closing F7
    // arrives.
    deliver(dump.left(4));
    deliver(dump.mid(4, 500));
    deliver(bytesFromHex("F8")); // clock between the pieces does not disturb the message
    deliver(dump.mid(504, 500));
    EXPECT_EQ(view.shown, 0);
    deliver(dump.mid(1004));
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(testCore().editSession.buffer().record(), r);

    // Data with no message begun, and a message replaced by a new F0.
    view.shown = 0;
    status.calls.clear();
    // Bytes with no F0 before them are discarded. The F0 of the identity reply replaces the
    // unfinished edit-buffer request, and the reply completes across two pieces.
    deliver(bytesFromHex("000102F7"));
    deliver(bytesFromHex("F0012C06"));
    deliver(bytesFromHex("F07E00060201"));
    deliver(bytesFromHex("2D01000001070000F7"));
    EXPECT_EQ(view.shown, 0);
    EXPECT_EQ(status.calls, QStringList{"setStatusText: VUD - Vir 2 Module -  OS version: 1.7"});

    // A message that never ends is dropped at 64 KiB.
    deliver(bytesFromHex("F0012C03"));
    for (int i = 0; i < 70; ++i)
        deliver(QByteArray(1000, '\x01'));
    deliver(bytesFromHex("F7"));
    EXPECT_EQ(view.shown, 0);
}

TEST_F(InputDispatch, APieceOfSysexHandedToTheDispatcherIsDropped)
{
    // Only whole messages are handled: a piece handed over directly (no splitter before it)
    // never reaches the program dump reader, nor does the rest of it.
    const QByteArray before = testCore().editSession.buffer().record();
    const QByteArray dump = bytesFromHex("F0012C03") + protocol::SevenBitPacking::pack(record("IN PIECES")) + bytesFromHex("F7");
    // Each piece lacks its other half, so neither is read as a dump.
    for (const QByteArray& piece : {dump.left(600), dump.mid(600)})
        MidiTraffic::handleInstrumentMessage(testRoad(), piece);
    EXPECT_EQ(view.shown, 0);
    EXPECT_EQ(testCore().editSession.buffer().record(), before);
    QCoreApplication::processEvents(); // no notice of a short dump either
    EXPECT_TRUE(notice.notices.isEmpty());
}

TEST_F(InputDispatch, OtherMessagesChangeNothing)
{
    const QByteArray before = testCore().editSession.buffer().record();
    // Clock, start, stop, active sensing, pitch bend, polyphonic aftertouch, channel pressure,
    // time code, a controller message missing its value, a program change missing its number, and
    // an empty message.
    for (const char* m : {"F8", "FA", "FC", "FE", "E00040", "A03C10", "D010", "F1", "B063", "C0", ""})
        receive(m);
    EXPECT_EQ(testCore().editSession.buffer().record(), before);
    EXPECT_EQ(view.shown, 0);
    EXPECT_TRUE(status.calls.isEmpty());
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(InputDispatch, ControllerKeyboardPassesThroughToTheInstrument)
{
    struct Case {
        const char* in;
        const char* out; // "" nothing
        bool clock;
    };
    // Channel messages pass on any channel, but of a packet only the first message goes through.
    // Clock (F8) and start (FA) pass only with clock thru on, and stop without it does not pass.
    // System exclusive, data with no status byte and a lone F7 never pass.
    const Case cases[] = {
        {"903C64", "903C64", false}, {"803C40", "803C40", false}, {"913C64", "913C64", false},
        {"B00140", "B00140", false}, {"E00050", "E00050", false}, {"C005", "C005", false},
        {"903C64904064", "903C64", false},
        {"F8", "", false},           {"F8", "F8", true},           {"FA", "FA", true},
        {"FC", "", false},           {"F0012C06F7", "", true},     {"3C64", "", true},
        {"F7", "", true},
    };
    for (const Case& c : cases) {
        midi.clear();
        testCore().midi.switches().setClockThru(c.clock);
        MidiTraffic::passKeyboardThrough(testCore().midi, bytesFromHex(c.in));
        const QList<QByteArray> expected =
            QByteArray(c.out).isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{bytesFromHex(c.out)};
        EXPECT_EQ(midi.sent(), expected) << c.in << (c.clock ? " clock thru" : "");
    }
    // The two note-ons and the note-off on channel 0 reach the piano; 913C64 does not.
    EXPECT_EQ(piano.keys, (QStringList{"on 60", "off 60", "on 60"}));
    EXPECT_EQ(testCore().editSession.buffer().record(), InitialProgram::initialProgram())
        << "nothing from the keyboard reaches the edit buffer";
}

TEST_F(InputDispatch, SelectingAProgramOnTheInstrument)
{
    // Rows 0 and 3 hold a selection beforehand; selecting bank 5 clears them with -1 and marks
    // program 0 in row 5.
    grids.rows[0] = 0;
    grids.rows[3] = 12;
    ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 5, 0);
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 5);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 0);
    EXPECT_EQ(grids.gridCalls, (QStringList{"0:-1", "3:-1", "5:0"}));
    ASSERT_EQ(midi.sent().size(), 3);
    EXPECT_EQ(midi.sent()[0], bytesFromHex("B02005"));
    EXPECT_EQ(midi.sent()[1], bytesFromHex("C000"));
    // The selection sends bank select, then program change, then a dump request for the slot; the
    // two channel messages use the core's channel.
    EXPECT_EQ(midi.sent()[2], bytesFromHex("F0012C050500F7"));

    // On the global channel.
    midi.clear();
    testCore().midi.setChannel(2);
    ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 1, 98);
    // Channel 2 turns B0 and C0 into B2 and C2, and program 98 is 0x62.
    EXPECT_EQ(midi.sent()[0], bytesFromHex("B22001"));
    EXPECT_EQ(midi.sent()[1], bytesFromHex("C262"));

    // Under the echo guard the grids and the slot follow, nothing is sent.
    midi.clear();
    {
        EditSession::Applying guard(testCore().editSession, Origin::Stored);
        ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 2, 3);
    }
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 2);
    EXPECT_EQ(grids.rows[2], 3);
    // The grid rows follow the selection of bank 2 program 3 while nothing is sent.
    EXPECT_EQ(grids.rows[1], -1);
    EXPECT_TRUE(midi.sent().isEmpty());

    // No program: nothing at all.
    grids.gridCalls.clear();
    // A program of -1 changes neither the slot nor the grids and sends nothing.
    ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 4, -1);
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 2);
    EXPECT_TRUE(grids.gridCalls.isEmpty());
    EXPECT_TRUE(midi.sent().isEmpty());
}

} // namespace
