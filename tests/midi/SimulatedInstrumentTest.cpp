#include "ProtocolFakes.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VUD_Zip.h"
#include "model/ZZZZZ_programs.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"

namespace {

using Sim = SimulatedInstrument;

// The editor connected to a simulated instrument over the in-memory backend, as the MIDI
// start-up connects it to a real one.
class EndToEnd : public ProtocolTest {
protected:
    EndToEnd() : sim(midi.backend(), midi.clock())
    {
        MIDI_OSX_Module::resetForTests();
        Sim::connectEditor(midi.backend());
        midi.clear();
    }
    ~EndToEnd() override { MIDI_OSX_Module::resetForTests(); }

    // Lets everything queued leave and every due reply arrive, until the link is quiet.
    void settle()
    {
        for (int round = 0; round < 100; ++round) {
            midi.flush();
            if (sim.deliverDue() == 0 && platform::MidiClient::instance().output().pending() == 0)
                return;
        }
        FAIL() << "the link never went quiet";
    }
    QString editName() const { return QString::fromLatin1(Declaration_Module::EVL_EDIT().Name()).trimmed(); }

    Sim sim;
};

TEST_F(EndToEnd, EditBufferRequestBringsTheProgramShownAndConnects)
{
    sim.sysexPackets = 4; // the dump arrives in several packets
    VUD_MIDI_Module::Dump_Reqest(6, 0, 0);
    EXPECT_EQ(view.onlineMarks, QStringList{"OFF-LINE"});
    settle();
    EXPECT_EQ(sim.received, QList<QByteArray>{bytesFromHex("F0012C06F7")});
    EXPECT_EQ(Declaration_Module::EVL_EDIT().Data(), sim.editBuffer);
    EXPECT_EQ(view.name.trimmed(), "SIM EDIT BUFFER");
    EXPECT_TRUE(Declaration_Module::offline);
    EXPECT_EQ(view.onlineMarks, (QStringList{"OFF-LINE", "ON-LINE"}));
    EXPECT_EQ(sim.received.size(), 1) << "nothing was echoed to the instrument";
}

TEST_F(EndToEnd, InquiryNamesTheModel)
{
    for (auto [model, text] : {std::pair{Sim::Model::Keyboard, " VUD - Vir 2 Kbd-  OS version: 1.7"},
                               std::pair{Sim::Model::Other, "Connected - Device Unknown"}}) {
        sim.model = model;
        status.calls.clear();
        MIDI_Module::Poll();
        settle();
        EXPECT_EQ(status.calls, (QStringList{"SetOffLine", QStringLiteral("StatC:") + text}));
        EXPECT_EQ(Declaration_Module::offline, model != Sim::Model::Other);
    }
}

TEST_F(EndToEnd, KnobOnTheInstrumentIsAppliedWithoutEcho)
{
    const auto [nrpn, offset] = knownParameter();
    ASSERT_GE(nrpn, 0);
    sim.turnKnob(nrpn, 33);
    sim.turnKnob(nrpn, 34, true);
    settle();
    EXPECT_EQ(Declaration_Module::EVL_EDIT().Byte(offset), 34);
    EXPECT_EQ(int(uchar(sim.editBuffer[offset])), 34);
    EXPECT_TRUE(sim.received.isEmpty()) << "nothing went back to the instrument";
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(EndToEnd, EditsReachTheInstrumentsMemory)
{
    const auto [nrpn, offset] = knownParameter();
    MIDI_Module::Send_NRPN(nrpn, 77);
    P2_program p;
    p.SetData(sim.banks[3][4]);
    p.SetNameA(QStringLiteral("WRITTEN"));
    ZZZZZ::Send_Write_Program(p, 3, 4);
    settle();
    EXPECT_EQ(int(uchar(sim.editBuffer[offset])), 77);
    EXPECT_EQ(sim.banks[3][4], p.Data());
}

TEST_F(EndToEnd, ProgramChangeOnTheInstrumentCopiesTheSlot)
{
    auto stored = std::make_shared<P2_program>();
    stored->SetData(sim.banks[1][7]);
    Declaration_Module::SetP2_PROG(1, 7, stored);
    sim.selectProgram(1, 7);
    settle();
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 7);
    EXPECT_EQ(editName(), "SIM U2 P08");
    EXPECT_TRUE(sim.received.isEmpty()) << "the copy comes from memory: nothing is requested";
}

TEST_F(EndToEnd, SelectingAProgramBringsItsDump)
{
    Program_Module::SelectPrg(4, 11);
    settle();
    EXPECT_EQ(sim.currentBank, 4);
    EXPECT_EQ(sim.currentProgram, 11);
    EXPECT_EQ(editName(), "SIM F1 P12");
    ASSERT_TRUE(Declaration_Module::P2_PROG(4, 11));
    EXPECT_EQ(Declaration_Module::P2_PROG(4, 11)->Data(), sim.banks[4][11]);
    EXPECT_EQ(view.slot, Declaration_Module::FormatPrg(4, 11));
}

TEST_F(EndToEnd, SlowMissingShortAndForeignReplies)
{
    const QByteArray before = Declaration_Module::EVL_EDIT().Data();

    sim.replies = Sim::Replies::Missing;
    VUD_MIDI_Module::Dump_Reqest(6, 0, 0);
    settle();
    EXPECT_FALSE(Declaration_Module::offline);

    for (Sim::Replies r : {Sim::Replies::Short, Sim::Replies::Foreign}) {
        sim.replies = r;
        VUD_MIDI_Module::Dump_Reqest(6, 0, 0);
        MIDI_Module::Poll();
        VUD_MIDI_Module::Dump_Reqest(5, 2, 2);
        settle();
        QCoreApplication::processEvents();
        EXPECT_EQ(Declaration_Module::EVL_EDIT().Data(), before);
        EXPECT_FALSE(Declaration_Module::offline);
        EXPECT_FALSE(Declaration_Module::P2_PROG(2, 2));
    }

    sim.replies = Sim::Replies::Normal;
    sim.replyDelayMs = 500;
    VUD_MIDI_Module::Dump_Reqest(6, 0, 0);
    midi.flush();
    midi.clock().advance(499);
    EXPECT_EQ(sim.deliverDue(), 0);
    EXPECT_FALSE(Declaration_Module::offline);
    midi.clock().advance(1);
    EXPECT_EQ(sim.deliverDue(), 1);
    EXPECT_TRUE(Declaration_Module::offline);
    EXPECT_EQ(Declaration_Module::EVL_EDIT().Data(), sim.editBuffer);
}

TEST_F(EndToEnd, BankReceiveRunsAgainstTheInstrument)
{
    // The receive window as the protocol drives it: every request it fires is sent at once.
    class Window final : public ReceiveSink {
    public:
        bool Receiving() const override { return open; }
        void SetStat(const QString& t) override { stat = t; }
        void Fire_Req(int type, int bank, int program) override
        {
            VUD_MIDI_Module::Dump_Reqest(type, bank, program);
        }
        void Close() override { open = false; }
        bool open = true;
        QString stat;
    } receiveWindow;
    ReceiveSink::install(&receiveWindow);
    MIDI_Module::Receive_TYPE = 3;
    Program_Module::Receive_ON = true;
    VUD_MIDI_Module::Dump_Reqest(5, 2, 0);
    settle();
    ReceiveSink::install(&window);
    EXPECT_EQ(receiveWindow.stat, "Bank U3 Received.");
    EXPECT_FALSE(receiveWindow.open);
    for (int p = 0; p < 99; ++p)
        ASSERT_EQ(Declaration_Module::P2_PROG(2, p)->Data(), sim.banks[2][p]) << p;
    EXPECT_EQ(sim.received.size(), 99);
    Program_Module::Receive_ON = false;
}

TEST_F(EndToEnd, PlayListsAndGlobalData)
{
    VUD_MIDI_Module::Dump_Reqest(93, 0, 0);
    MIDI_Module::Win_MIDI_IO = 1;
    VUD_MIDI_Module::Dump_Reqest(14, 0, 0);
    settle();
    EXPECT_EQ(MIDI_Module::MakePlayListSysex().mid(4, 320), sim.playLists);
    EXPECT_EQ(grids.playListShown, 1);
    EXPECT_EQ(status.calls, QStringList{"SetOnLine"});
}

} // namespace
