/*
 * Tests for the patch maker window, which copies a whole voice or one parameter group from a bank
 * slot into the edit buffer. The fixture fills the bank image with programs whose volume, tempo,
 * arpeggiator and sequencer bytes all differ from the edit buffer's, then opens the window. The
 * tests drive pickers, locks, value controls and buttons, and check three things: the edit buffer,
 * the status text, and what reaches the simulated instrument. Sent traffic is read through sent(),
 * which settles the in-memory link and clears it. A choice only starts the send timer, so tests
 * call fire() before expecting the dump.
 */
#include "app/App.h"
#include "ui/TestWindows.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "Settle.h"
#include "TestMidi.h"

#include "commands/CommandRegistry.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "platform/Settings.h"
#include "controls/ui/PictureButton.h"
#include "editor/DeviceDisplay.h"
#include "editor/panels/PanelView.h"
#include "midi/ControllerNames.h"
#include "midi/MidiPorts.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "model/Library.h"
#include "model/ProgramTransfer.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/MenuItem.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "patchmaker/SourceSlotPicker.h"
#include "patchmaker/LockToggle.h"
#include "patchmaker/PatchMaker.h"
#include "patchmaker/SingleParameterControl.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"
#include "ui/SlotChanges.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Offsets of the four lockable values in a program record. They are used both to build test
// programs and to read the simulator's edit buffer.
constexpr int Volume = PatchMaker::VolumeByte, Tempo = PatchMaker::TempoByte, Arp = PatchMaker::ArpByte,
              Seq = PatchMaker::SeqByte;
using Kept = PatchMaker::KeptValue;

// The patch maker over a bank image whose programs differ in the four locked values, the edit
// buffer shown in the parameter map, and a simulated instrument on the in-memory link.
class PatchMakerTest : public ::testing::Test {
protected:
    // sim is built from midi's backend and clock, so midi must be declared before sim, as it is
    // below.
    PatchMakerTest() : sim(midi.backend(), midi.clock())
    {
        // The parameter map has to be loaded before any entry, control or panel below reads it.
        App::loadParameterMap(testCore());
        ParamControl::install(testCore().parameters); // the patch maker's controls draw themselves
        panels.observe(testCore().editSession);
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        // Fills all 8 banks of 99 slots. Each source program is numbered b * 99 + p, so slot (1,
        // 7) is program 106. Every source has volume 40, tempo 200, arpeggiator 1 and sequencer 0.
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p)
                testCore().editSession.bankImage().setSlot(b, p, makeProgram(b * 99 + p, 40, 200, 1, 0));
        // The edit buffer differs from every source in all four kept values (100, 120, 0, 1), so
        // any copied or restored value shows up in the result.
        ProgramTransfer::sendToEditBuffer(testCore().editSession, *makeProgram(-1, 100, 120, 0, 1), true);
        settle();
        pm = open();
        settle();
        // Discards what setup and opening sent, so each test's sent() starts empty.
        midi.clear();
    }

    // Shows the window and brings it to the front, as the user's click on it would: it shows
    // the edit buffer afresh.
    static PatchMaker* open()
    {
        // Reuses the window the test windows hold, if one exists, rather than making a second.
        PatchMaker* w = &testWindows().patchMaker.showInstance();
        front(w);
        return w;
    }
    static void front(PatchMaker* w)
    {
        w->activateWindow();
        // Waits for the window system to activate the window. The patch maker re-reads the edit
        // buffer when it becomes active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // A program named after n, its voice bytes all set to a value of n, and the four values.
    static ProgramPtr makeProgram(int n, int volume, int tempo, int arp, int seq)
    {
        auto p = std::make_shared<Program>();
        p->setRecord(InitialProgram::makeBasicProgram());
        // The level is (n + 7) % 100, so programs differ in this byte. For example, n = 5 gives
        // 12, n = -1 gives 6, and n = 93 wraps to 0.
        p->setByteAt(8, (n + 7) % 100); // oscillator 1 level
        p->setByteAt(Volume, volume);
        p->setByteAt(Tempo, tempo);
        p->setByteAt(Arp, arp);
        p->setByteAt(Seq, seq);
        // Category 3 marks the edit buffer and category 5 the sources, so a test can tell whose
        // category was kept or filed.
        p->setName(n < 0 ? QStringLiteral("EDIT") : QStringLiteral("SRC %1").arg(n));
        p->setCategory(n < 0 ? 3 : 5);
        return p;
    }

    // What left for the instrument since the last call: "dump" or "nrpn N=V".
    QStringList sent()
    {
        // Settles first so that messages still queued on the link are counted.
        settle();
        QStringList out;
        const QList<QByteArray> m = midi.sent();
        for (qsizetype i = 0; i < m.size(); ++i) {
            // A message with this prefix is counted as one dump, whatever follows.
            if (m[i].startsWith(QByteArray::fromHex("F0012C03")))
                out << "dump";
            else if (i + 3 < m.size() && quint8(m[i][1]) == 99) {
                out << QStringLiteral("nrpn %1=%2").arg(m[i][2] * 128 + m[i + 1][2]).arg(m[i + 2][2] * 128 + m[i + 3][2]);
                // Skips the rest of the group; the loop's own increment passes its last message.
                i += 3;
            } else
                out << hex(m[i]);
        }
        // Clears what was read, so the next call sees only newer traffic.
        midi.clear();
        return out;
    }
    void settle() { settleLink(midi, sim); }
    // The send timer runs out.
    void fire()
    {
        // Does not fire the timer itself. It checks that the timer runs with the patch maker's
        // delay, then waits in real time, up to 5000 ms, until the timer stops.
        ASSERT_TRUE(pm->sendTimer()->isActive());
        EXPECT_EQ(pm->sendTimer()->interval(), PatchMaker::SendDelayMs);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !pm->sendTimer()->isActive(); }, 5000));
    }
    // The hint beside the display.
    QLabel* hint() const
    {
        for (QLabel* l : pm->findChildren<QLabel*>())
            if (l->text().startsWith("Use mouse wheel"))
                return l;
        // Records a failure and returns null when the hint label cannot be found by its text.
        ADD_FAILURE() << "no hint";
        return nullptr;
    }
    // The command button of that caption.
    PictureButton* button(const QString& caption) const
    {
        for (PictureButton* b : pm->findChildren<PictureButton*>())
            if (b->caption() == caption)
                return b;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    }
    // The pointer enters a picker, or leaves it.
    static void enter(QWidget* w)
    {
        // Enters at local point (5, 5), with matching window and screen positions.
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
    std::vector<SourceSlotPicker*> pickers() const
    {
        std::vector<SourceSlotPicker*> all;
        // One picker for each row from 0 to RowCount - 1, in row order.
        for (int r = 0; r < PatchMaker::RowCount; ++r)
            all.push_back(pm->picker(r));
        return all;
    }
    // Expected NRPN strings take their numbers from the loaded parameter map, so they follow the
    // map's descriptions.
    static int nrpnOf(int offset) { return testCore().parameters.entry(offset)->description().nrpnNumber; }
    static int shown(SingleParameterControl* c) { return c->entry()->shownValue(); }
    static Program& edit() { return testCore().editSession.buffer(); }

    TestMidi midi;
    SimulatedInstrument sim;
    // Shows the edit buffer in the parameter map's entries, as the main window's panels do.
    PanelView panels{testCore().parameters};
    // Set by the constructor, or re-set by a test that opens a new window.
    PatchMaker* pm = nullptr;
};

TEST_F(PatchMakerTest, NewWindowShowsTheEditBufferAndSendsNothing)
{
    EXPECT_EQ(pm->windowTitle(), "Patch Maker");
    for (SourceSlotPicker* picker : pickers())
        EXPECT_EQ(picker->slotText(), "U1 P1");
    // Row indices stop at RowCount - 1; asking for the next row gives null.
    EXPECT_EQ(pm->picker(PatchMaker::RowCount), nullptr);
    const Kept kept[] = {Kept::Volume, Kept::Tempo, Kept::Arpeggiator, Kept::Sequencer};
    std::vector<int> values;
    for (Kept k : kept) {
        EXPECT_FALSE(pm->valueLock(k)->locked());
        values.push_back(shown(pm->valueControl(k)));
    }
    // The values of the edit buffer set up by the fixture: volume 100, tempo 120, arpeggiator 0,
    // sequencer 1.
    EXPECT_EQ(values, std::vector<int>({100, 120, 0, 1}));
    EXPECT_EQ(pm->display()->nameLine(), "EDIT");
    EXPECT_TRUE(pm->display()->withoutOnlineMark());
    EXPECT_TRUE(hint()->isVisible());
    EXPECT_FALSE(pm->picker(19)->isVisible());
    // Opening and showing the window alone sends nothing to the instrument.
    EXPECT_TRUE(sent().isEmpty());
}

// Which locks are closed when the VCA row takes a program of other values: the dump carries the
// source's values, then every closed lock puts its remembered value back, in the order volume,
// arpeggiator, tempo, sequencer.
TEST_F(PatchMakerTest, ClosedLocksPutTheirValuesBackAfterTheDump)
{
    // Row 2 copies the VCA group and row 0 the whole voice. In the first case nothing is locked,
    // so only volume comes from the source: 40, 120, 0, 1. In the last case tempo is locked on the
    // voice row, so the result is the source's 40, 1, 0 with tempo 120 put back.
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
        // A new window for each case, so locks set in one case do not carry into the next.
        testWindows().patchMaker.destroy(); // each case on a new window
        // Resets the edit buffer, since the previous case changed it, and sent() discards the dump
        // this causes.
        ProgramTransfer::sendToEditBuffer(testCore().editSession, *makeProgram(-1, 100, 120, 0, 1), true);
        sent();
        pm = open();
        pm->valueLock(Kept::Volume)->setLocked(c.vol);
        pm->valueLock(Kept::Arpeggiator)->setLocked(c.arp);
        pm->valueLock(Kept::Tempo)->setLocked(c.tempo);
        pm->valueLock(Kept::Sequencer)->setLocked(c.seq);
        // Slot (0, 5), shown as U1 P6, holds source program 5.
        pm->picker(c.row)->selectSlot(0, 5);
        EXPECT_TRUE(sent().isEmpty()) << "the choice itself sends nothing";
        fire();
        EXPECT_EQ(sent(), QStringList({"dump"}) + c.after) << c.row << c.vol << c.arp << c.tempo << c.seq;
        // QByteArray holds char, so each byte is read as quint8 to compare it with values above
        // 127.
        const std::array<int, 4> heard{int(quint8(sim.editBuffer[Volume])), int(quint8(sim.editBuffer[Tempo])),
                                       int(quint8(sim.editBuffer[Arp])), int(quint8(sim.editBuffer[Seq]))};
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(sim.editBuffer, edit().record()) << "instrument and edit buffer agree";
        // The hint beside the display hides once a row has taken a program.
        EXPECT_FALSE(hint()->isVisible());
    }
}

TEST_F(PatchMakerTest, GroupRowCopiesOnlyItsGroup)
{
    const QByteArray before = edit().record();
    // Row 2 copies every byte whose parameter entry has group code 2, and only those bytes.
    pm->picker(2)->selectSlot(0, 5); // VCA
    const ConstProgramPtr source = testCore().editSession.bankImage().slot(0, 5);
    for (int i = 0; i < Program::RecordSize; ++i) {
        const bool vca = testCore().parameters.entry(i)->description().groupCode == 2;
        // Bytes outside the group must still equal the edit buffer's bytes from before the choice.
        EXPECT_EQ(edit().byteAt(i), vca ? source->byteAt(i) : quint8(before[i])) << i;
    }
    EXPECT_EQ(pm->statusText(), "Replace " + ParameterMap::groupTitle(2).toLower() + " group  with parameters from  U1 P6  " +
                                    QString::fromLatin1(source->nameBytes()));
    EXPECT_EQ(pm->picker(3)->slotText(), "U1 P1") << "other rows keep their choice";
}

TEST_F(PatchMakerTest, VoiceRowSetsEveryPickerAndKeepsNameAndCategory)
{
    // Bank and program are zero-based and shown one-based, so (1, 7) reads "U2 P8".
    pm->picker(0)->selectSlot(1, 7);
    for (SourceSlotPicker* picker : pickers())
        EXPECT_EQ(picker->slotText(), "U2 P8");
    const ConstProgramPtr source = testCore().editSession.bankImage().slot(1, 7);
    EXPECT_EQ(pm->statusText(), "Replace with Voice  form: U2 P8  " + QString::fromLatin1(source->nameBytes()));
    EXPECT_EQ(edit().byteAt(8), source->byteAt(8));
    // The voice row keeps the edit buffer's name, padded with spaces to 20 characters, and its
    // category 3, although the source has its own name and category 5.
    EXPECT_EQ(edit().nameBytes(), QByteArray("EDIT").leftJustified(20, ' '));
    EXPECT_EQ(edit().category(), 3);
    fire();
    EXPECT_EQ(sent(), QStringList({"dump"}));
    EXPECT_EQ(sim.editBuffer, edit().record());
}

TEST_F(PatchMakerTest, UnusableSourceCopiesNothing)
{
    // A default-built program placed in slot (0, 9) counts as unusable, for both the voice row and
    // a group row.
    testCore().editSession.bankImage().setSlot(0, 9, std::make_shared<Program>());
    const QByteArray before = edit().record();
    for (int row : {0, 2}) {
        pm->picker(row)->selectSlot(0, 9);
        EXPECT_EQ(edit().record(), before) << row;
        // Nothing changed, so no send is scheduled.
        EXPECT_FALSE(pm->sendTimer()->isActive()) << row;
        EXPECT_TRUE(pm->statusText().contains("no usable program")) << row;
    }
}

TEST_F(PatchMakerTest, HoverTextsNameWhatARowWouldDo)
{
    const QString name = QString::fromLatin1(testCore().editSession.bankImage().slot(0, 0)->nameBytes());
    // Row 0 is set to layer 1 before the pointer enters it.
    pm->picker(0)->setLayer(1);
    enter(pm->picker(0));
    EXPECT_EQ(pm->statusText(), "Replace current voice with the voice form: U1 P1  " + name);
    leave(pm->picker(0));
    // Leaving a picker clears the status text.
    EXPECT_EQ(pm->statusText(), "");
    enter(pm->picker(16));
    EXPECT_EQ(pm->statusText(), "Replace " + ParameterMap::groupTitle(14).toLower() +
                                    " group with paramers from voice A U1 P1 " + name);
    leave(pm->picker(16));
    EXPECT_EQ(pm->statusText(), "");
    // Hovering only changes text and never sends.
    EXPECT_TRUE(sent().isEmpty());
}

// Answers the pickers' bank menu with one slot (tag bank * 100 + program) and keeps the text of
// that slot's item.
class SlotMenuAnswer : public ProgramCommands::MenuPresenter {
public:
    // Becomes the commands' menu presenter for its lifetime. The destructor removes it again, so
    // it must not outlive the test that made it.
    explicit SlotMenuAnswer(int tag) : tag(tag) { testCore().commands.setMenuPresenter(this); }
    ~SlotMenuAnswer() override { testCore().commands.setMenuPresenter(nullptr); }
    // Searches banks and their items for the tag. offered keeps its old text if no item matches.
    // The tag is returned either way, as the user's choice.
    int popUp(const ParameterMap::MenuItem& root, std::optional<QPoint>) override
    {
        for (const ParameterMap::MenuItem& bank : root.children)
            for (const ParameterMap::MenuItem& item : bank.children)
                if (item.tag == tag)
                    offered = item.text;
        return tag;
    }
    // Gives an empty function, so no command menu choice is ever made.
    std::function<void()> choose(const CommandMenu&, std::optional<QPoint>) override { return {}; }
    int tag;
    QString offered;
};

// The pickers name the program of their slot as it is: whichever road changes the slot while the
// window shows, the screen shows the new name, the bank menu offers it and choosing the slot
// takes that program.
TEST_F(PatchMakerTest, PickersShowAChangedSlotAsItIs)
{
    const struct {
        const char* road;
        std::function<void(const QString& name)> change;
    } roads[] = {
        {"renamed in the bank manager", [](const QString& name) { renameInBankManager(0, 0, name); }},
        {"sent by the instrument",
         [this](const QString& name) {
             // A full source program renamed to the round's name and sent as slot (0, 0) from the
             // instrument's side.
             const ProgramPtr p = makeProgram(500, 40, 200, 1, 0);
             p->setName(name);
             sendFromInstrument(midi, sim, 0, 0, p->recordCopy());
         }},
        {"replaced with its whole bank", [](const QString&) { newBankInBankManager(0); }},
    };
    // Reads the name of slot (0, 0) from the bank image as it is now, not as it was when the
    // lambda was made.
    const auto slotName = [] { return QString::fromLatin1(testCore().editSession.bankImage().slot(0, 0)->nameBytes()); };
    // Tag 0 stands for bank 0 * 100 + program 0, that is U1 P1.
    SlotMenuAnswer menus(0); // U1 P1, the slot every picker names from the start
    int round = 0;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        const QString before = slotName().trimmed();
        // Checks every row except the last one.
        for (int row = 0; row < PatchMaker::RowCount - 1; ++row)
            ASSERT_EQ(textsOnScreen(pm->picker(row), pm->picker(row)->rect()), "U1 P1 | " + before.toStdString()) << row;

        // The round number makes each road's new name differ from the one before it; the next line
        // asserts that it does.
        r.change(QStringLiteral("GEN7 %1").arg(++round));
        const QString after = slotName().trimmed();
        ASSERT_NE(after, before);
        for (int row = 0; row < PatchMaker::RowCount - 1; ++row)
            EXPECT_EQ(textsOnScreen(pm->picker(row), pm->picker(row)->rect()), "U1 P1 | " + after.toStdString()) << row;

        // Discards what the road itself sent, so only the picker's dump is counted below.
        sent(); // what the road itself sent
        // The click opens the bank menu, which SlotMenuAnswer answers with U1 P1.
        QTest::mouseClick(pm->picker(0), Qt::LeftButton);
        EXPECT_EQ(menus.offered.toStdString(), "U1 P1  " + slotName().toStdString());
        fire();
        EXPECT_EQ(sent(), QStringList({"dump"}));
        // Oscillator 1 level shows that the instrument received the changed slot's program, not
        // the one shown before.
        EXPECT_EQ(sim.editBuffer.at(8), char(testCore().editSession.bankImage().slot(0, 0)->byteAt(8)));
    }
}

// Switching one of the two on switches the other off: both controls show it at once, after a
// press and after a wheel step alike.
TEST_F(PatchMakerTest, ArpeggiatorAndSequencerSwitchesFollowEachOther)
{
    SingleParameterControl* arp = pm->valueControl(Kept::Arpeggiator);
    SingleParameterControl* seq = pm->valueControl(Kept::Sequencer);
    // The arpeggiator switch goes on, so the sequencer goes off.
    arp->pressAt(32, 14); // the switch's hot zone
    EXPECT_EQ(edit().byteAt(Arp), 1);
    EXPECT_EQ(edit().byteAt(Seq), 0);
    EXPECT_EQ(shown(arp), 1);
    EXPECT_EQ(shown(seq), 0);
    // The sequencer is switched off before the arpeggiator is switched on.
    EXPECT_EQ(sent(), QStringList({QStringLiteral("nrpn %1=0").arg(nrpnOf(Seq)), QStringLiteral("nrpn %1=1").arg(nrpnOf(Arp))}));

    // The wheel-step preference is set for one step and set back to 0 right after it.
    testCore().settings.setPreference(platform::Settings::WheelStep, 1); // a notch up adds one
    EXPECT_FALSE(seq->turnWheel(1));
    testCore().settings.setPreference(platform::Settings::WheelStep, 0);
    EXPECT_EQ(edit().byteAt(Seq), 1);
    EXPECT_EQ(shown(seq), 1);
    EXPECT_EQ(shown(arp), 0) << "the wheel step refreshes the other switch too";
    // The wheel step reached the instrument as well as the edit buffer.
    EXPECT_EQ(sim.editBuffer, edit().record());
}

TEST_F(PatchMakerTest, ValueControlsSendThroughTheParameterPath)
{
    SingleParameterControl* volume = pm->valueControl(Kept::Volume);
    // showValue changes only the display: nothing is sent.
    volume->showValue(90);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(shown(volume), 90);
    volume->editValue(90); // sent even though it shows 90 already
    EXPECT_EQ(sent(), QStringList({QStringLiteral("nrpn %1=90").arg(nrpnOf(Volume))}));
    EXPECT_EQ(quint8(sim.editBuffer[Volume]), 90);

    // A control of a name character stores it but never sends it as an NRPN.
    SingleParameterControl name(testCore().editSession, testCore().parameters, testCore().settings);
    // Before describe the control has no parameter, and a press does nothing.
    EXPECT_FALSE(name.pressAt(1, 1)) << "nothing before describe";
    name.describe(378, ParameterMap::GroupNameChar, "Name", 0, 20, 40, 40, 32, 127, ParameterMap::KindKnob, ParameterMap::StyleNumber,
                  858);
    // Offset 378 is stored in the edit buffer but sends no NRPN.
    name.editValue(65);
    EXPECT_EQ(edit().byteAt(378), 65);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PatchMakerTest, ButtonsCloseWriteAndFileTheEditBuffer)
{
    int writes = 0;
    // Counts how often the write dialog is asked for, instead of showing it.
    testCore().commands.writeDialog.setHandler([&writes] { ++writes; });
    // The library's count under category 3, the edit buffer's category, before filing.
    const int filed = testLibrary().count(3);
    EXPECT_EQ(pm->findChildren<PictureButton*>().size(), 3);
    button("WRITE")->click();
    EXPECT_EQ(writes, 1);
    button("ADD TO LIBRARY")->click();
    EXPECT_EQ(testLibrary().count(3), filed + 1) << "under the edit buffer's own category";
    button("CLOSE")->click();
    // Flushes pending deferred deletions, so the closed window is gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testWindows().patchMaker.get(), nullptr);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PatchMakerTest, EditorCommandShowsTheOneWindow)
{
    testWindows().patchMaker.destroy();
    // Registers the handler that shows the patch maker through the test windows' holder.
    PatchMaker::registerCommand(testCore().commands, testWindows().patchMaker);
    ASSERT_TRUE(testCore().commands.patchMaker.hasHandler());
    testCore().commands.patchMaker();
    PatchMaker* first = testWindows().patchMaker.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->hide();
    // A second call shows the same hidden window again instead of making a new one.
    testCore().commands.patchMaker();
    EXPECT_EQ(testWindows().patchMaker.get(), first);
    EXPECT_TRUE(first->isVisible());
    front(first);
    first->valueLock(Kept::Arpeggiator)->setLocked(true);
    // Saves a picture of the window only when the environment variable names a folder.
    if (qEnvironmentVariableIsSet("VIR2_GRAB"))
        first->grab().save(qEnvironmentVariable("VIR2_GRAB") + "/patchmaker.png");
}

} // namespace
