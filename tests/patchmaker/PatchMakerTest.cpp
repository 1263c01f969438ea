#include "app/App.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "Settle.h"
#include "TestMidi.h"

#include "commands/CommandRegistry.h"
#include "commands/CommandTargets.h"
#include "platform/Settings.h"
#include "controls/QrvBut.h"
#include "editor/OLEDClass.h"
#include "midi/Declarations.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Declaration_Module.h"
#include "model/Library.h"
#include "model/ZZZZZ_programs.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
#include "params/ui/ParamControl.h"
#include "patchmaker/GroupPrgClass.h"
#include "patchmaker/PM_lock_Class.h"
#include "patchmaker/PatchMaker.h"
#include "patchmaker/Single_Class.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int Volume = PatchMaker::VolumeByte, Tempo = PatchMaker::TempoByte, Arp = PatchMaker::ArpByte,
              Seq = PatchMaker::SeqByte;

// The patch maker over a bank image whose programs differ in the four locked values, the edit
// buffer shown in the parameter map, and a simulated instrument on the in-memory link.
class PatchMakerTest : public ::testing::Test {
protected:
    PatchMakerTest() : sim(midi.backend(), midi.clock())
    {
        App::loadParameterMap(testCore());
        ParamControl::install(testCore().parameters); // the patch maker's controls draw themselves
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p)
                testCore().editSession.bankImage().setSlot(b, p, makeProgram(b * 99 + p, 40, 200, 1, 0));
        ZZZZZ::Send_Edit_Program(testCore().editSession, *makeProgram(-1, 100, 120, 0, 1), true);
        settle();
        PatchMaker::ShowMe(testCore().commands, testLibrary(), testCore().editSession, testCore().parameters,
                           testCore().settings);
        pm = PatchMaker::existing();
        pm->Event_Activate();
        settle();
        midi.clear();
    }
    ~PatchMakerTest() override
    {
        PatchMaker::destroyInstance();

    }

    // A program named after n, its voice bytes all set to a value of n, and the four values.
    static P2_programPtr makeProgram(int n, int volume, int tempo, int arp, int seq)
    {
        auto p = std::make_shared<P2_program>();
        p->SetData(Declaration_Module::makeBasicProgram());
        p->SetByte(8, (n + 7) % 100); // oscillator 1 level
        p->SetByte(Volume, volume);
        p->SetByte(Tempo, tempo);
        p->SetByte(Arp, arp);
        p->SetByte(Seq, seq);
        p->SetNameA(n < 0 ? QStringLiteral("EDIT") : QStringLiteral("SRC %1").arg(n));
        p->SetCat(n < 0 ? 3 : 5);
        return p;
    }

    // What left for the instrument since the last call: "dump" or "nrpn N=V".
    QStringList sent()
    {
        settle();
        QStringList out;
        const QList<QByteArray> m = midi.sent();
        for (qsizetype i = 0; i < m.size(); ++i) {
            if (m[i].startsWith(QByteArray::fromHex("F0012C03")))
                out << "dump";
            else if (i + 3 < m.size() && quint8(m[i][1]) == 99) {
                out << QStringLiteral("nrpn %1=%2").arg(m[i][2] * 128 + m[i + 1][2]).arg(m[i + 2][2] * 128 + m[i + 3][2]);
                i += 3;
            } else
                out << hex(m[i]);
        }
        midi.clear();
        return out;
    }
    void settle() { settleLink(midi, sim); }
    // The timer fires.
    void fire()
    {
        ASSERT_TRUE(pm->TimerSend->isActive());
        EXPECT_EQ(pm->TimerSend->interval(), PatchMaker::SendDelayMs);
        pm->TimerSend->stop();
        pm->TimerSend_Action();
    }
    static int nrpnOf(int offset) { return testCore().parameters.ParV(offset)->description().NRPN; }
    static int shown(Single_Class* c) { return c->XarV->xValue; }
    static P2_program& edit() { return testCore().editSession.buffer(); }

    TestMidi midi;
    SimulatedInstrument sim;
    PatchMaker* pm = nullptr;
};

TEST_F(PatchMakerTest, NewWindowShowsTheEditBufferAndSendsNothing)
{
    EXPECT_EQ(pm->windowTitle(), "Patch Maker");
    for (GroupPrgClass* picker : pm->GroupPrgA)
        EXPECT_EQ(picker->get_BankProg(), "U1 P1");
    for (PM_lock_Class* lock : {pm->VOLX_L, pm->BPMX_L, pm->ARPX_L, pm->SEQX_L})
        EXPECT_FALSE(lock->ON());
    EXPECT_EQ(std::vector<int>({shown(pm->VOLX), shown(pm->BPMX), shown(pm->ARPX), shown(pm->SEQX)}),
              std::vector<int>({100, 120, 0, 1}));
    EXPECT_EQ(pm->OLED->CurSndT, "EDIT");
    EXPECT_TRUE(pm->OLED->No_ONLINE);
    EXPECT_TRUE(pm->StatH->isVisible());
    EXPECT_FALSE(pm->GroupPrgA[19]->isVisible());
    EXPECT_TRUE(sent().isEmpty());
}

// Which locks are closed when the VCA row takes a program of other values: the dump carries the
// source's values, then every closed lock puts its remembered value back, in the order volume,
// arpeggiator, tempo, sequencer.
TEST_F(PatchMakerTest, ClosedLocksPutTheirValuesBackAfterTheDump)
{
    const struct {
        bool vol, arp, tempo, seq;
        int row;
        QStringList after; // what follows the dump
        std::array<int, 4> heard; // the instrument's volume, tempo, arp, seq afterwards
    } cases[] = {
        {false, false, false, false, 2, {}, {40, 120, 0, 1}},
        {true, false, false, false, 2, {QStringLiteral("nrpn %1=100").arg(nrpnOf(Volume))}, {100, 120, 0, 1}},
        {true, true, true, true, 0,
         {QStringLiteral("nrpn %1=100").arg(nrpnOf(Volume)), QStringLiteral("nrpn %1=0").arg(nrpnOf(Arp)),
          QStringLiteral("nrpn %1=120").arg(nrpnOf(Tempo)), QStringLiteral("nrpn %1=0").arg(nrpnOf(Arp)),
          QStringLiteral("nrpn %1=1").arg(nrpnOf(Seq))},
         {100, 120, 0, 1}},
        {false, false, true, false, 0, {QStringLiteral("nrpn %1=120").arg(nrpnOf(Tempo))}, {40, 120, 1, 0}},
    };
    for (const auto& c : cases) {
        PatchMaker::destroyInstance();
        ZZZZZ::Send_Edit_Program(testCore().editSession, *makeProgram(-1, 100, 120, 0, 1), true);
        sent();
        PatchMaker::ShowMe(testCore().commands, testLibrary(), testCore().editSession, testCore().parameters,
                           testCore().settings);
        pm = PatchMaker::existing();
        pm->Event_Activate();
        pm->VOLX_L->setON(c.vol);
        pm->ARPX_L->setON(c.arp);
        pm->BPMX_L->setON(c.tempo);
        pm->SEQX_L->setON(c.seq);
        pm->GroupPrgA[std::size_t(c.row)]->SelectItem(0, 5);
        EXPECT_TRUE(sent().isEmpty()) << "the choice itself sends nothing";
        fire();
        EXPECT_EQ(sent(), QStringList({"dump"}) + c.after) << c.row << c.vol << c.arp << c.tempo << c.seq;
        const std::array<int, 4> heard{int(quint8(sim.editBuffer[Volume])), int(quint8(sim.editBuffer[Tempo])),
                                       int(quint8(sim.editBuffer[Arp])), int(quint8(sim.editBuffer[Seq]))};
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(sim.editBuffer, edit().Data()) << "instrument and edit buffer agree";
        EXPECT_FALSE(pm->StatH->isVisible());
    }
}

TEST_F(PatchMakerTest, GroupRowCopiesOnlyItsGroup)
{
    const QByteArray before = edit().Data();
    pm->GroupPrgA[2]->SelectItem(0, 5); // VCA
    const P2_programPtr source = testCore().editSession.bankImage().slot(0, 5);
    for (int i = 0; i < P2_program::RecordSize; ++i) {
        const bool vca = testCore().parameters.ParV(i)->description().Group == 2;
        EXPECT_EQ(edit().Byte(i), vca ? source->Byte(i) : quint8(before[i])) << i;
    }
    EXPECT_EQ(pm->Stat_Caption, "Replace " + Vir2Module::GrpName(2).toLower() + " group  with parameters from  U1 P6  " +
                                    QString::fromLatin1(source->Name()));
    EXPECT_EQ(pm->GroupPrgA[3]->get_BankProg(), "U1 P1") << "other rows keep their choice";
}

TEST_F(PatchMakerTest, VoiceRowSetsEveryPickerAndKeepsNameAndCategory)
{
    pm->GroupPrgA[0]->SelectItem(1, 7);
    for (GroupPrgClass* picker : pm->GroupPrgA)
        EXPECT_EQ(picker->get_BankProg(), "U2 P8");
    const P2_programPtr source = testCore().editSession.bankImage().slot(1, 7);
    EXPECT_EQ(pm->Stat_Caption, "Replace with Voice  form: U2 P8  " + QString::fromLatin1(source->Name()));
    EXPECT_EQ(edit().Byte(8), source->Byte(8));
    EXPECT_EQ(edit().Name(), QByteArray("EDIT").leftJustified(20, ' '));
    EXPECT_EQ(edit().Cat(), 3);
    fire();
    EXPECT_EQ(sent(), QStringList({"dump"}));
    EXPECT_EQ(sim.editBuffer, edit().Data());
}

TEST_F(PatchMakerTest, UnusableSourceCopiesNothing)
{
    testCore().editSession.bankImage().setSlot(0, 9, std::make_shared<P2_program>());
    const QByteArray before = edit().Data();
    for (int row : {0, 2}) {
        pm->GroupPrgA[std::size_t(row)]->SelectItem(0, 9);
        EXPECT_EQ(edit().Data(), before) << row;
        EXPECT_FALSE(pm->TimerSend->isActive()) << row;
        EXPECT_TRUE(pm->Stat_Caption.contains("no usable program")) << row;
    }
}

TEST_F(PatchMakerTest, HoverTextsNameWhatARowWouldDo)
{
    const QString name = QString::fromLatin1(testCore().editSession.bankImage().slot(0, 0)->Name());
    pm->GroupPrgA[0]->gLayer = 1;
    pm->GroupPrgA_MouseEnter(pm->GroupPrgA[0]);
    EXPECT_EQ(pm->Stat_Caption, "Replace current voice with the voice form: U1 P1  " + name);
    pm->GroupPrgA_MouseEnter(pm->GroupPrgA[16]);
    EXPECT_EQ(pm->Stat_Caption, "Replace " + Vir2Module::GrpName(14).toLower() +
                                    " group with paramers from voice A U1 P1 " + name);
    pm->GroupPrgA_MouseExit();
    EXPECT_EQ(pm->Stat_Caption, "");
    EXPECT_TRUE(sent().isEmpty());
}

// Switching one of the two on switches the other off: both controls show it at once, after a
// press and after a wheel step alike.
TEST_F(PatchMakerTest, ArpeggiatorAndSequencerSwitchesFollowEachOther)
{
    pm->ARPX->Event_MouseDown(32, 14); // the switch's hot zone
    EXPECT_EQ(edit().Byte(Arp), 1);
    EXPECT_EQ(edit().Byte(Seq), 0);
    EXPECT_EQ(shown(pm->ARPX), 1);
    EXPECT_EQ(shown(pm->SEQX), 0);
    EXPECT_EQ(sent(), QStringList({QStringLiteral("nrpn %1=0").arg(nrpnOf(Seq)), QStringLiteral("nrpn %1=1").arg(nrpnOf(Arp))}));

    testCore().settings.Pref_Control[Settings::WheelStep] = 1; // a notch up adds one
    EXPECT_FALSE(pm->SEQX->Event_MouseWheel(1));
    testCore().settings.Pref_Control[Settings::WheelStep] = 0;
    EXPECT_EQ(edit().Byte(Seq), 1);
    EXPECT_EQ(shown(pm->SEQX), 1);
    EXPECT_EQ(shown(pm->ARPX), 0) << "the wheel step refreshes the other switch too";
    EXPECT_EQ(sim.editBuffer, edit().Data());
}

TEST_F(PatchMakerTest, ValueControlsSendThroughTheParameterPath)
{
    pm->VOLX->Par_SetValue(7, 90, false);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(shown(pm->VOLX), 90);
    pm->VOLX->Par_SetValue(0, 90, true); // sent even though it shows 90 already
    EXPECT_EQ(sent(), QStringList({QStringLiteral("nrpn %1=90").arg(nrpnOf(Volume))}));
    EXPECT_EQ(quint8(sim.editBuffer[Volume]), 90);

    // A control of a name character stores it but never sends it as an NRPN.
    Single_Class name(testCore().editSession, testCore().parameters, testCore().settings);
    EXPECT_FALSE(name.Event_MouseDown(1, 1)) << "nothing before InitializeMe";
    name.InitializeMe(378, 100, "Name", 0, 20, 40, 40, 32, 127, 3, 0, 858);
    name.Par_SetValue(0, 65, true);
    EXPECT_EQ(edit().Byte(378), 65);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PatchMakerTest, ButtonsCloseWriteAndFileTheEditBuffer)
{
    int writes = 0;
    testCore().commands.setHandler(CommandTargets::Target::WriteDialog, [&writes](CommandTargets::Call&) { ++writes; });
    const int filed = testLibrary().LIB_SIZE(3);
    EXPECT_EQ(pm->ButF[1]->Caption, "WRITE");
    pm->ButF[1]->Clicked();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(pm->ButF[2]->Caption, "ADD TO LIBRARY");
    pm->ButF[2]->Clicked();
    EXPECT_EQ(testLibrary().LIB_SIZE(3), filed + 1) << "under the edit buffer's own category";
    EXPECT_EQ(pm->ButF[0]->Caption, "CLOSE");
    pm->ButF[0]->Clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PatchMaker::existing(), nullptr);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PatchMakerTest, EditorCommandShowsTheOneWindow)
{
    PatchMaker::destroyInstance();
    PatchMaker::registerCommand(testCore().commands, testLibrary(), testCore().editSession, testCore().parameters,
                                testCore().settings);
    ASSERT_TRUE(testCore().commands.hasHandler(CommandTargets::Target::PatchMaker));
    testCore().commands.invoke(CommandTargets::Target::PatchMaker);
    PatchMaker* first = PatchMaker::existing();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->hide();
    testCore().commands.invoke(CommandTargets::Target::PatchMaker);
    EXPECT_EQ(PatchMaker::existing(), first);
    EXPECT_TRUE(first->isVisible());
    first->Event_Activate();
    first->ARPX_L->setON(true);
    if (qEnvironmentVariableIsSet("VIR2_GRAB"))
        first->grab().save(qEnvironmentVariable("VIR2_GRAB") + "/patchmaker.png");
}

} // namespace
