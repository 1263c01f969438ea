/*
 * Checks how received program and edit-buffer dumps reach the edit buffer, the bank image and the
 * current slot, both in plain editing and during a bank receive started the way the receive window
 * starts one. programDump and editDump build the two message forms. The fixture's startReceive
 * opens a receive, answerLastRequest re-issues the window's latest request, and slotData reads a
 * slot's record back. During a receive only the slot last requested is stored, each stored dump
 * advances the progress bar and fires the next request, and other dumps are dropped.
 */
#include "ProtocolFakes.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "protocol/SevenBitPacking.h"
#include "model/SlotNames.h"
#include "model/InitialProgram.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"

namespace {

// Program dump layout: command 02, then bank and program as single bytes, then the packed record.
// Values above 127 would not stay data bytes.
QByteArray programDump(int bank, int program, const QByteArray& record)
{
    QByteArray m = bytesFromHex("F0012C02");
    m.append(char(bank)).append(char(program));
    return m + protocol::SevenBitPacking::pack(record) + bytesFromHex("F7");
}

QByteArray editDump(const QByteArray& record)
{
    return bytesFromHex("F0012C03") + protocol::SevenBitPacking::pack(record) + bytesFromHex("F7");
}

class DumpReceiver : public ProtocolTest {
protected:
    // Starts a bank receive of the given type as the receive window does.
    void startReceive(TransferKind kind, int firstBank)
    {
        testCore().midi.transfer().choose(kind);
        testCore().midi.transfer().start();
        // isReceiving marks the receive window as running; a transfer started without it is
        // handled as a transmit, as DumpsDuringATransmitAreIgnored shows.
        window.isReceiving = true;
        // Asks for program 0 of the first bank, the slot the first dump has to match.
        InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, firstBank, 0);
    }
    // The instrument answers the request the window fired last.
    void answerLastRequest()
    {
        ASSERT_FALSE(window.requests.isEmpty());
        // Requests are recorded as "Program <bank> <program>"; passing them to requestDump makes
        // that slot the one awaited next.
        const QStringList parts = window.requests.last().split(' ');
        ASSERT_EQ(parts[0], "Program");
        InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, parts[1].toInt(), parts[2].toInt());
    }
    QByteArray slotData(int bank, int program)
    {
        const ConstProgramPtr p = testCore().editSession.bankImage().slot(bank, program);
        // An empty slot reads as an empty array.
        return p ? p->record() : QByteArray();
    }
};

TEST_F(DumpReceiver, ProgramDumpWhileEditingBecomesEditBufferSlotAndCurrentSlot)
{
    const QByteArray r = record("BANK 2 PROG 11");
    InstrumentSysex::handleSysex(testRoad(), programDump(2, 10, r));
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 2);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 10);
    EXPECT_EQ(testCore().editSession.buffer().record(), r);
    EXPECT_EQ(slotData(2, 10), r);
    // The bank image holds its own program object rather than the edit buffer itself.
    EXPECT_NE(testCore().editSession.bankImage().slot(2, 10).get(), &testCore().editSession.buffer());
    // Only the received slot's grid cell is refreshed, named as bank/program.
    EXPECT_EQ(grids.refreshed, QStringList{"2/10"});
    EXPECT_EQ(view.slot, SlotNames::slotLabel(2, 10));
    EXPECT_EQ(view.name.trimmed(), "BANK 2 PROG 11");
    EXPECT_TRUE(midi.sent().isEmpty()) << "showing a received program sends nothing";
}

TEST_F(DumpReceiver, EditBufferDumpWhileEditingTouchesOnlyTheEditBuffer)
{
    testCore().editSession.flags().setCurrentSlot(3, 7);
    testCore().editSession.bankImage().setSlot(0, 0, std::make_shared<Program>());
    grids.refreshed.clear(); // the set-up's own write
    const QByteArray r = record("EDITED");
    InstrumentSysex::handleSysex(testRoad(), editDump(r));
    EXPECT_EQ(testCore().editSession.buffer().record(), r);
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 3);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 7);
    // An edit-buffer dump names no slot, so no grid is refreshed and the slot label stays 3/7.
    EXPECT_TRUE(grids.refreshed.isEmpty());
    EXPECT_EQ(view.slot, SlotNames::slotLabel(3, 7));
}

TEST_F(DumpReceiver, DumpNamingNoInstrumentSlotOnlyReachesTheEditBuffer)
{
    // Bank 8 and program 99 are the first values past banks 0 to 7 and programs 0 to 98; 127/127
    // is the largest pair that data bytes can hold.
    for (auto [bank, program] : {std::pair{8, 0}, std::pair{0, 99}, std::pair{127, 127}}) {
        testCore().editSession.flags().setCurrentSlot(1, 1);
        grids.refreshed.clear();
        const QByteArray r = record("STRAY");
        InstrumentSysex::handleSysex(testRoad(), programDump(bank, program, r));
        EXPECT_EQ(testCore().editSession.buffer().record(), r);
        EXPECT_EQ(testCore().editSession.flags().currentBank(), 1);
        EXPECT_EQ(testCore().editSession.flags().currentProgram(), 1);
        EXPECT_TRUE(grids.refreshed.isEmpty());
        EXPECT_FALSE(testCore().editSession.applying());
    }
    // The stray dumps did not create a slot in bank 8.
    EXPECT_FALSE(testCore().editSession.bankImage().slot(8, 0));
}

TEST_F(DumpReceiver, ShortMessageIsReportedAfterTheInputIsHandled)
{
    // 15 bytes: the header, nine data bytes and two F7, far short of a 1176-byte edit dump.
    const QByteArray m15 = bytesFromHex("F0012C03000102030405060708F7F7");
    ASSERT_EQ(m15.size(), 15);
    const QByteArray before = testCore().editSession.buffer().record();
    ProgramDumps::takeProgramDump(testRoad(), m15);
    // The notice is queued and appears only once the event loop runs.
    EXPECT_TRUE(notice.notices.isEmpty()) << "not inside the MIDI handler";
    QCoreApplication::processEvents();
    ASSERT_EQ(notice.notices.size(), 1);
    // The text gives the dump kind, the length in brackets and the bytes as hexText writes them.
    EXPECT_EQ(notice.notices[0],
              "PROGRAM EDIT BUFFER DUMP len:( 15) F0 1 2C 3 0 1 2 3 4 5 6 7 8 F7 F7");
    EXPECT_EQ(testCore().editSession.buffer().record(), before);

    // The same message plus one F7, 16 bytes long, is dropped with no further notice.
    ProgramDumps::takeProgramDump(testRoad(), m15 + bytesFromHex("F7")); // 16 bytes: silently dropped
    QCoreApplication::processEvents();
    EXPECT_EQ(notice.notices.size(), 1);
    EXPECT_EQ(testCore().editSession.buffer().record(), before);
}

TEST_F(DumpReceiver, EmptySlotMarkerBecomesTheInitialProgram)
{
    QByteArray empty = record("X");
    // A first record byte of 0xFF marks an empty slot, so the initial program is stored in both
    // the edit buffer and the slot instead.
    empty[0] = char(0xFF);
    InstrumentSysex::handleSysex(testRoad(), programDump(1, 1, empty));
    EXPECT_EQ(testCore().editSession.buffer().record(), InitialProgram::initialProgram());
    EXPECT_EQ(slotData(1, 1), testCore().editSession.buffer().record());
}

TEST_F(DumpReceiver, SingleBankReceiveRunsToItsEnd)
{
    struct Case {
        TransferKind kind;
        int bank;
        const char* firstStat;
        const char* lastStat;
    };
    const Case cases[] = {
        {TransferKind::UserBank2, 1, "Receiving Programs U2 : 1", "Bank U2 Received."},
        {TransferKind::FactoryBank2, 5, "Receiving Programs F2 : 1", "Bank F2 Received."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastStat);
        window.requests.clear();
        window.closed = 0;
        window.pbar = 0;
        window.stat.clear();
        startReceive(c.kind, c.bank);
        const QByteArray before = testCore().editSession.buffer().record();
        // Programs 0 to 98 of the bank arrive in order. Each step moves the bar to p + 1, and
        // after every step but the last the window asks for p + 1, which answerLastRequest passes
        // on.
        for (int p = 0; p < 99; ++p) {
            InstrumentSysex::handleSysex(testRoad(), programDump(c.bank, p, record(QByteArray::number(p).constData())));
            EXPECT_EQ(window.pbar, p + 1);
            if (p == 0) {
                EXPECT_EQ(window.stat, c.firstStat);
            }
            if (p == 97) {
                EXPECT_EQ(window.stat, QStringLiteral("Receiving Programs %1 : 98")
                                           .arg(isUserBank(c.kind) ? "U2" : "F2"));
                // After dump 97 the window has asked for program 98, the last of the bank. The 98
                // requests cover programs 1 to 98 because startReceive asked for program 0.
                EXPECT_EQ(window.requests.last(), QStringLiteral("Program %1 98").arg(c.bank));
            }
            if (p < 98)
                answerLastRequest();
        }
        EXPECT_EQ(window.stat, c.lastStat);
        EXPECT_EQ(window.closed, 1);
        EXPECT_EQ(window.requests.size(), 98);
        // The checks read the text given to record() at offset 378, so slot 42 holds the dump
        // numbered 42.
        EXPECT_EQ(slotData(c.bank, 42).mid(378, 2), "42");
        EXPECT_EQ(testCore().editSession.buffer().record(), before) << "the edit buffer is not touched";
        EXPECT_EQ(testCore().editSession.flags().currentBank(), 0);
        // Ends the transfer so the next case starts a fresh receive.
        testCore().midi.transfer().finish();
    }
}

TEST_F(DumpReceiver, AllUserBanksMoveFromBankToBank)
{
    startReceive(TransferKind::AllUserBanks, 0);
    // Requests program 98 of bank 0 directly, so the first dump handled is the last one of U1.
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, 0, 98); // as if the chain had come this far
    InstrumentSysex::handleSysex(testRoad(), programDump(0, 98, record("U1 99")));
    EXPECT_EQ(window.stat, "Receiving Bank U1 Program: 99");
    // Finishing bank 0 asks for program 0 of bank 1 without a new start.
    EXPECT_EQ(window.requests, QStringList{"Program 1 0"});
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, 1, 5);
    InstrumentSysex::handleSysex(testRoad(), programDump(1, 5, record("U2 06")));
    EXPECT_EQ(window.stat, "Receiving Programs U2 : 6");
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, 3, 98);
    InstrumentSysex::handleSysex(testRoad(), programDump(3, 98, record("U4 99")));
    // The last program of bank 3 ends the all-banks receive and closes the window.
    EXPECT_EQ(window.stat, " Bank Received.");
    EXPECT_EQ(window.closed, 1);
}

TEST_F(DumpReceiver, DuringAReceiveOnlyTheRequestedSlotIsStored)
{
    startReceive(TransferKind::UserBank2, 1); // asks for (1, 0)
    const QByteArray u1 = slotData(0, 0);
    // None of these three dumps is the awaited slot (1, 0), so none is stored, fires a request or
    // moves the bar, and the edit dump is not taken into the edit buffer either.
    InstrumentSysex::handleSysex(testRoad(), programDump(0, 0, record("STRAY U1")));   // another bank
    InstrumentSysex::handleSysex(testRoad(), programDump(1, 5, record("STRAY U2 06"))); // another slot
    InstrumentSysex::handleSysex(testRoad(), editDump(record("EDIT")));                 // no slot at all
    EXPECT_EQ(slotData(0, 0), u1);
    // Slot 1/5 may be empty or hold an older record, but not the stray one.
    EXPECT_TRUE(slotData(1, 5).isEmpty() || slotData(1, 5).mid(378, 11) != "STRAY U2 06");
    EXPECT_TRUE(window.requests.isEmpty());
    EXPECT_EQ(window.pbar, 0);
    EXPECT_NE(testCore().editSession.buffer().record().mid(378, 4), "EDIT");

    // The awaited slot is stored, and the next request, program 1 of bank 1, follows.
    InstrumentSysex::handleSysex(testRoad(), programDump(1, 0, record("U2 01")));
    EXPECT_EQ(slotData(1, 0).mid(378, 5), "U2 01");
    EXPECT_EQ(window.requests, QStringList{"Program 1 1"});
    // The same dump again (an echo) moves nothing on.
    InstrumentSysex::handleSysex(testRoad(), programDump(1, 0, record("U2 01 AGAIN")));
    EXPECT_EQ(window.requests.size(), 1);
    EXPECT_EQ(slotData(1, 0).mid(378, 5), "U2 01");
}

TEST_F(DumpReceiver, DumpsDuringATransmitAreIgnored)
{
    testCore().midi.transfer().choose(TransferKind::UserBank1);
    testCore().midi.transfer().start(); // the transmit window runs; no receive window started
    // A request issued during a transmit still does not make its answer stored.
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, 0, 3);
    const QByteArray before = slotData(0, 3);
    InstrumentSysex::handleSysex(testRoad(), programDump(0, 3, record("ECHO")));
    EXPECT_EQ(slotData(0, 3), before);
    EXPECT_TRUE(window.requests.isEmpty());
    EXPECT_EQ(window.pbar, 0);
    // The current slot also stays at program 0.
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 0);
}

} // namespace

namespace {

TEST_F(DumpReceiver, SelectingAProgramDuringAReceiveDoesNotRedirectIt)
{
    startReceive(TransferKind::UserBank1, 0); // asks for (0, 0)
    midi.clear();
    ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 5, 20); // the user picks F2 P 21 in the browser meanwhile
    ASSERT_FALSE(midi.sent().isEmpty());
    // The selection sends its own dump request for bank 5 program 20 (0x14) as the last message.
    EXPECT_EQ(midi.sent().last(), bytesFromHex("F0012C050514F7"));

    // The answer to the selection is neither stored nor a step of the receive.
    const QByteArray f2 = slotData(5, 20);
    InstrumentSysex::handleSysex(testRoad(), programDump(5, 20, record("F2 21")));
    EXPECT_EQ(slotData(5, 20), f2);
    EXPECT_TRUE(window.requests.isEmpty());

    // The slot the receive asked for is still taken.
    InstrumentSysex::handleSysex(testRoad(), programDump(0, 0, record("U1 01")));
    EXPECT_EQ(slotData(0, 0).mid(378, 5), "U1 01");
    // The awaited slot is still (0, 0), so taking it fires the request for program 1.
    EXPECT_EQ(window.requests, QStringList{"Program 0 1"});
}

} // namespace
