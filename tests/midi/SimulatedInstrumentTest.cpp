/*
 * Runs the editor against a SimulatedInstrument joined to it over the in-memory backend and the
 * test clock. The EndToEnd fixture connects the two, then settles the link by flushing queued
 * output and delivering due replies until both sides are idle. Each test then checks what the
 * instrument received and what the edit session, flags and fake views hold. The MergedInput
 * fixture also records every message the instrument port hands to the dispatcher, so that tests
 * can inject raw packets as RtMidi's services deliver them.
 */
#include "ProtocolFakes.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "midi/MidiTraffic.h"
#include "protocol/SysexProtocol.h"
#include "model/SlotNames.h"
#include "model/InitialProgram.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "protocol/SysexProtocol.h"
#include "sim/SimulatedInstrument.h"
#include "midi/MidiSession.h"

namespace {

using Sim = SimulatedInstrument;

// The editor connected to a simulated instrument over the in-memory backend, as the MIDI
// start-up connects it to a real one.
class EndToEnd : public ProtocolTest {
protected:
    // The simulator shares the fixture's backend and clock, so its replies fall due by the same
    // time the editor's output queue uses.
    EndToEnd() : sim(midi.backend(), midi.clock())
    {
        Sim::connectEditor(midi.backend(), testRoad());
        // Clears whatever connecting sent, so that each test sees only its own traffic.
        midi.clear();
    }

    // Lets everything queued leave and every due reply arrive, until the link is quiet.
    void settle()
    {
        // The number of rounds is bounded, so a link that keeps producing traffic fails the test
        // instead of looping forever.
        for (int round = 0; round < 100; ++round) {
            midi.flush();
            // The link is quiet only when no reply was delivered in this round and the editor's
            // output queue is empty.
            if (sim.deliverDue() == 0 && testCore().midi.client().output().pending() == 0)
                return;
        }
        FAIL() << "the link never went quiet";
    }
    // The name bytes are padded, so they are trimmed before comparing with names such as "SIM U2
    // P08".
    QString editName() const { return QString::fromLatin1(testCore().editSession.buffer().nameBytes()).trimmed(); }

    Sim sim;
};

TEST_F(EndToEnd, EditBufferRequestBringsTheProgramShownAndConnects)
{
    sim.sysexPackets = 4; // the dump arrives in several packets
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    // The request marks the view off-line before any reply exists; the on-line mark only follows
    // the dump.
    EXPECT_EQ(view.onlineMarks, QStringList{"OFF-LINE"});
    settle();
    // F0012C06F7 is the edit-buffer request, and it is the only thing the simulator received.
    EXPECT_EQ(sim.received, QList<QByteArray>{bytesFromHex("F0012C06F7")});
    EXPECT_EQ(testCore().editSession.buffer().record(), sim.editBuffer);
    EXPECT_EQ(view.name.trimmed(), "SIM EDIT BUFFER");
    EXPECT_TRUE(testCore().editSession.flags().instrumentConnected());
    EXPECT_EQ(view.onlineMarks, (QStringList{"OFF-LINE", "ON-LINE"}));
    EXPECT_EQ(sim.received.size(), 1) << "nothing was echoed to the instrument";
}

TEST_F(EndToEnd, InquiryNamesTheModel)
{
    for (auto [model, text] : {std::pair{Sim::Model::Keyboard, " VUD - Vir 2 Kbd-  OS version: 1.7"},
                               std::pair{Sim::Model::Other, "Connected - Device Unknown"}}) {
        sim.model = model;
        status.calls.clear();
        MidiTraffic::sendDeviceInquiry(testCore().midi, testCore().editSession);
        settle();
        // The inquiry first shows off-line, then sets the status text from the reply. An unknown
        // model gets the generic text and leaves the instrument not connected.
        EXPECT_EQ(status.calls, (QStringList{"showOffLine", QStringLiteral("setStatusText:") + text}));
        EXPECT_EQ(testCore().editSession.flags().instrumentConnected(), model != Sim::Model::Other);
    }
}

TEST_F(EndToEnd, KnobOnTheInstrumentIsAppliedWithoutEcho)
{
    const auto [nrpn, offset] = knownParameter();
    ASSERT_GE(nrpn, 0);
    // Two knob turns on the same parameter: the later value, 34, must be the one that lands in
    // both the editor and the simulator.
    sim.turnKnob(nrpn, 33);
    sim.turnKnob(nrpn, 34, true);
    settle();
    EXPECT_EQ(testCore().editSession.buffer().byteAt(offset), 34);
    EXPECT_EQ(int(uchar(sim.editBuffer[offset])), 34);
    // Applying the knob's NRPN must not send it back, or the instrument would see its own edit
    // echoed.
    EXPECT_TRUE(sim.received.isEmpty()) << "nothing went back to the instrument";
    EXPECT_FALSE(testCore().editSession.applying());
}

TEST_F(EndToEnd, EditsReachTheInstrumentsMemory)
{
    const auto [nrpn, offset] = knownParameter();
    // The NRPN changes the simulator's edit buffer, while writeToSlot writes the program into its
    // bank 3, slot 4.
    MidiTraffic::sendNrpn(testCore().midi, nrpn, 77);
    Program p;
    p.setRecord(sim.banks[3][4]);
    p.setName(QStringLiteral("WRITTEN"));
    ProgramTransfer::writeToSlot(testCore().editSession, p, 3, 4);
    settle();
    EXPECT_EQ(int(uchar(sim.editBuffer[offset])), 77);
    EXPECT_EQ(sim.banks[3][4], p.record());
}

TEST_F(EndToEnd, ProgramChangeOnTheInstrumentCopiesTheSlot)
{
    auto stored = std::make_shared<Program>();
    stored->setRecord(sim.banks[1][7]);
    // The slot is stored in the bank image beforehand, so the instrument's program change can be
    // served from it.
    testCore().editSession.bankImage().setSlot(1, 7, stored);
    sim.selectProgram(1, 7);
    settle();
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 1);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 7);
    // Bank index 1 and program index 7 give the label U2 P08 in the simulator's naming.
    EXPECT_EQ(editName(), "SIM U2 P08");
    EXPECT_TRUE(sim.received.isEmpty()) << "the copy comes from memory: nothing is requested";
}

TEST_F(EndToEnd, SelectingAProgramBringsItsDump)
{
    // Selecting a slot sends the program change and requests its dump. The reply fills both the
    // edit buffer and the bank image's slot.
    ProgramDumps::selectProgram(testCore().midi, testCore().editSession, 4, 11);
    settle();
    EXPECT_EQ(sim.currentBank, 4);
    EXPECT_EQ(sim.currentProgram, 11);
    EXPECT_EQ(editName(), "SIM F1 P12");
    ASSERT_TRUE(testCore().editSession.bankImage().slot(4, 11));
    EXPECT_EQ(testCore().editSession.bankImage().slot(4, 11)->record(), sim.banks[4][11]);
    EXPECT_EQ(view.slot, SlotNames::slotLabel(4, 11));
}

TEST_F(EndToEnd, SlowMissingShortAndForeignReplies)
{
    const QByteArray before = testCore().editSession.buffer().record();

    // With replies missing, the request gets nothing back and the instrument stays not connected.
    sim.replies = Sim::Replies::Missing;
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    settle();
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());

    for (Sim::Replies r : {Sim::Replies::Short, Sim::Replies::Foreign}) {
        sim.replies = r;
        InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
        MidiTraffic::sendDeviceInquiry(testCore().midi, testCore().editSession);
        InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, 2, 2);
        settle();
        // Lets any queued Qt events run as well, so that late handling of the bad replies would
        // show in the checks below.
        QCoreApplication::processEvents();
        // Short and foreign replies change none of the edit buffer, the connection flag or bank
        // image slot 2/2.
        EXPECT_EQ(testCore().editSession.buffer().record(), before);
        EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
        EXPECT_FALSE(testCore().editSession.bankImage().slot(2, 2));
    }

    sim.replies = Sim::Replies::Normal;
    sim.replyDelayMs = 500;
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    midi.flush();
    // With a 500 ms reply delay, nothing is due at 499 ms and the reply arrives at exactly 500 ms.
    midi.clock().advance(499);
    EXPECT_EQ(sim.deliverDue(), 0);
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
    midi.clock().advance(1);
    EXPECT_EQ(sim.deliverDue(), 1);
    EXPECT_TRUE(testCore().editSession.flags().instrumentConnected());
    EXPECT_EQ(testCore().editSession.buffer().record(), sim.editBuffer);
}

TEST_F(EndToEnd, BankReceiveRunsAgainstTheInstrument)
{
    // The receive window as the protocol drives it: every request it fires is sent at once.
    class Window final : public ReceiveSink {
    public:
        bool receiving() const override { return open; }
        void setStatus(const QString& t) override { stat = t; }
        // Each request the transfer asks for is sent at once, so one settle runs the whole bank
        // receive.
        void requestNext(DumpRequest request, int bank, int program) override
        {
            InstrumentSysex::requestDump(testCore().midi, testCore().editSession, request, bank, program);
        }
        void finishReceive() override { open = false; }
        bool open = true;
        QString stat;
    } receiveWindow;
    testCore().midi.setReceiveSink(&receiveWindow);
    // UserBank3 is bank index 2, which is why the first request is for program 2/0 and the checks
    // read bank 2.
    testCore().midi.transfer().choose(TransferKind::UserBank3);
    testCore().midi.transfer().start();
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Program, 2, 0);
    settle();
    // Points the session back at the fixture's receive window before receiveWindow goes out of
    // scope.
    testCore().midi.setReceiveSink(&window);
    EXPECT_EQ(receiveWindow.stat, "Bank U3 Received.");
    EXPECT_FALSE(receiveWindow.open);
    for (int p = 0; p < 99; ++p)
        ASSERT_EQ(testCore().editSession.bankImage().slot(2, p)->record(), sim.banks[2][p]) << p;
    // One request per program, 99 in all, and nothing else sent to the instrument.
    EXPECT_EQ(sim.received.size(), 99);
    testCore().midi.transfer().finish();
}

TEST_F(EndToEnd, PlayListsAndGlobalData)
{
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::PlayLists);
    // Set before any reply arrives, so the global reply finds the set-up window open and reports
    // on-line once.
    status.open = true;
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::Global);
    settle();
    // The session's play-list dump carries the 320 list bytes after a 4-byte header.
    EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession).mid(4, 320), sim.playLists);
    EXPECT_EQ(grids.playListShown, 1);
    EXPECT_EQ(status.calls, QStringList{"showOnLine"});
}

// A play-list message the instrument sends is taken only as the whole 325-byte message: one
// longer than that (here 330 bytes, arriving in pieces) is ignored, its first 320 entries too,
// and the play lists keep theirs.
TEST_F(EndToEnd, APlayListMessageLongerThanTheListsIsIgnored)
{
    auto& lists = testCore().editSession.playLists();
    // Marks every list with a known entry, so that any overwrite would change the dump taken in
    // before.
    for (auto& list : lists)
        list.setEntry(7, 3, 8);
    const QByteArray before = MidiTraffic::sessionPlayListDump(testCore().editSession);
    // 325 list bytes plus the message's framing make the 330-byte message, sent in three packets.
    sim.playLists = QByteArray(325, '\x05');
    sim.sysexPackets = 3;
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::PlayLists);
    settle();
    // F0012C5DF7 is the play-list request, and it is the only thing the simulator received.
    EXPECT_EQ(sim.received, QList<QByteArray>{bytesFromHex("F0012C5DF7")});
    EXPECT_EQ(sim.pendingReplies(), 0) << "the 330 bytes arrived";
    EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession), before);
    EXPECT_EQ(grids.playListShown, 0);

    // Cut to 320 bytes, the reply has the expected length of 325 and is taken.
    sim.playLists.truncate(320);
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::PlayLists);
    settle();
    EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession).mid(4, 320), sim.playLists)
        << "the whole message is taken";
    EXPECT_EQ(grids.playListShown, 1);
}

} // namespace

namespace {

// Input as the services deliver it: RtMidi's JACK and ALSA inputs fold whatever arrives between
// the pieces of a SysEx message into it, and keep gathering after a message cut short until some
// event ends in F7. The editor reads every delivery by MIDI's rules.
class MergedInput : public EndToEnd {
protected:
    MergedInput()
    {
        // What the dispatcher is handed, one call each.
        midi.backend().setReceiver([this](platform::MidiInPort port, const QByteArray& message) {
            // Only instrument-port messages are recorded and handed on; keyboard input is ignored
            // here.
            if (port == platform::MidiInPort::Instrument) {
                handed << message;
                MidiTraffic::handleInstrumentMessage(testRoad(), message);
            }
        });
    }
    void inject(const QByteArray& packet)
    {
        midi.backend().inject(platform::MidiInPort::Instrument, packet);
    }
    QList<QByteArray> handed;
};

// Reads the byte unsigned, so values above 7F compare as 0-255.
int byteAt(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

TEST_F(MergedInput, AnEditBufferDumpWithRealTimeBytesBetweenItsPiecesStaysAnEditBufferDump)
{
    // Packed, the first seven record bytes give bytes 4-5 of the dump 00 3C: read as a program
    // dump, they would name U1 P61.
    sim.editBuffer.replace(0, 7, QByteArray("\x3C\0\0\0\0\0\0", 7));
    // The dump's bytes 4-5 now read 00 3C, bank 0 slot 60, the same place a program dump keeps its
    // bank and program.
    const QByteArray dump = Sim::editBufferDump(sim.editBuffer);
    ASSERT_EQ(byteAt(dump, 4), 0);
    ASSERT_EQ(byteAt(dump, 5), 60);
    auto slot = std::make_shared<Program>();
    slot->setRecord(sim.banks[0][60]);
    testCore().editSession.bankImage().setSlot(0, 60, slot);
    const QByteArray slotBefore = slot->record();
    testCore().editSession.flags().setCurrentSlot(2, 9);

    const QByteArray realTime = bytesFromHex("F8FE");
    const qsizetype half = dump.size() / 2;
    const QByteArray merged = dump.left(half) + realTime + dump.mid(half);
    // The two real-time bytes make the merged packet as long as a program dump, so a length test
    // alone would take it for one.
    ASSERT_EQ(merged.size(), protocol::SysexProtocol::ProgramDumpSize);

    struct Delivery {
        const char* what;
        std::function<void()> deliver;
    } const deliveries[] = {
        {"folded into one packet", [&] { inject(merged); }},
        {"as packets of their own",
         [&] {
             sim.sysexPackets = 2;
             sim.betweenPieces = realTime;
             InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
             settle();
         }},
    };
    for (const Delivery& d : deliveries) {
        handed.clear();
        testCore().editSession.buffer().setRecord(InitialProgram::makeBasicProgram());
        testCore().editSession.flags().setInstrumentConnected(false);
        d.deliver();
        // In both deliveries, the real-time bytes are handed first, each on its own, and then the
        // whole edit-buffer dump.
        EXPECT_EQ(handed, (QList<QByteArray>{bytesFromHex("F8"), bytesFromHex("FE"), dump})) << d.what;
        EXPECT_EQ(testCore().editSession.buffer().record(), sim.editBuffer) << d.what;
        // The bank image still holds the same slot object with the same record, and the current
        // slot stays 2/9.
        EXPECT_EQ(testCore().editSession.bankImage().slot(0, 60), slot) << d.what;
        EXPECT_EQ(slot->record(), slotBefore) << d.what << ": the bank slot is untouched";
        EXPECT_EQ(testCore().editSession.flags().currentBank(), 2) << d.what;
        EXPECT_EQ(testCore().editSession.flags().currentProgram(), 9) << d.what;
        EXPECT_TRUE(testCore().editSession.flags().instrumentConnected()) << d.what << ": connected";
    }
}

TEST_F(MergedInput, ADumpIsTakenOnlyWhenItsCommandAgreesWithItsLength)
{
    const QByteArray agreed = record("AGREES");
    const QByteArray edit = Sim::editBufferDump(agreed);
    const QByteArray program = Sim::programDump(1, 2, agreed);
    // Byte 3 is the command byte; changing it leaves the length as it was.
    auto withCommand = [](QByteArray m, char command) {
        m[3] = command;
        return m;
    };
    struct Case {
        const char* what;
        QByteArray message;
        bool taken;
    } const cases[] = {
        {"edit-buffer dump", edit, true},
        {"program dump", program, true},
        {"edit-buffer command at a program dump's length", withCommand(program, 0x03), false},
        {"program command at an edit-buffer dump's length", withCommand(edit, 0x02), false},
        {"edit-buffer dump with two more bytes", edit.left(20) + "\x01\x02" + edit.mid(20), false},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty bank image and the initial program.
        testCore().editSession.bankImage().clear();
        testCore().editSession.buffer().initialise();
        const QByteArray before = testCore().editSession.buffer().record();
        inject(c.message);
        EXPECT_EQ(testCore().editSession.buffer().record() == agreed, c.taken) << c.what;
        if (!c.taken) {
            EXPECT_EQ(testCore().editSession.buffer().record(), before) << c.what;
            // No slot in any of the 8 banks of 99 programs may have received the record either.
            for (int b = 0; b < 8; ++b)
                for (int p = 0; p < 99; ++p)
                    if (const ConstProgramPtr slot = testCore().editSession.bankImage().slot(b, p)) {
                        EXPECT_NE(slot->record(), agreed) << c.what << " in " << b << "/" << p;
                    }
        }
    }
}

TEST_F(MergedInput, ACutSysexIsDroppedAndWhatFollowsIsHandled)
{
    for (int b = 0; b < 2; ++b) {
        auto stored = std::make_shared<Program>();
        stored->setRecord(sim.banks[size_t(b)][5]);
        testCore().editSession.bankImage().setSlot(b, 5, stored);
    }
    const QByteArray cut = bytesFromHex("F0012C06");
    const QByteArray dump = Sim::editBufferDump(sim.editBuffer);

    // Folded: what followed the cut message arrives with it once some event ends in F7.
    inject(cut + bytesFromHex("B02001C005") + dump);
    // The cut SysEx is dropped. Controller 20 (bank select LSB) picks bank 1 and program change 5
    // picks program 5, then the dump is taken.
    EXPECT_EQ(handed, (QList<QByteArray>{bytesFromHex("B02001"), bytesFromHex("C005"), dump}));
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 1);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 5);
    EXPECT_EQ(testCore().editSession.buffer().record(), sim.editBuffer) << "the dump sent again is taken";

    // Delivered packet by packet: the next status byte ends the cut message; data bytes that
    // follow a cut message or a whole one belong to nothing.
    handed.clear();
    inject(cut);
    // This status byte ends the cut message and picks bank 0.
    inject(bytesFromHex("B02000"));
    inject(bytesFromHex("F00102F7"));
    // Data bytes after a whole message belong to nothing and are not handed on.
    inject(bytesFromHex("0203F7"));
    EXPECT_EQ(handed, (QList<QByteArray>{bytesFromHex("B02000"), bytesFromHex("F00102F7")}));
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 0);
    // The edit buffer then shows stored slot 0/5, labelled U1 P06.
    EXPECT_EQ(editName(), "SIM U1 P06");
    EXPECT_FALSE(testCore().editSession.applying());
}

TEST_F(MergedInput, RunningStatusInOnePacketChangesTheParameterSent)
{
    ASSERT_EQ(ParameterMap::offsetOfNrpn(2), 8) << "NRPN 2 is oscillator 1's level";
    const QByteArray before = testCore().editSession.buffer().record();
    // Through the input port, and handed to the dispatcher as one packet.
    for (const bool direct : {false, true}) {
        testCore().editSession.buffer().setRecord(before);
        // Running status: B0 is given once, and three more controller pairs follow it. This sets
        // NRPN 0/2 to 0/11 hex, which is 17 at offset 8.
        const QByteArray packet = bytesFromHex("B06300620206002611");
        if (direct)
            MidiTraffic::handleInstrumentMessage(testRoad(), packet);
        else
            inject(packet);
        QByteArray expected = before;
        expected[8] = char(17);
        EXPECT_EQ(hex(testCore().editSession.buffer().record()), hex(expected)) << (direct ? "direct" : "port");
    }
    EXPECT_TRUE(sim.received.isEmpty()) << "nothing echoed";
}

} // namespace
