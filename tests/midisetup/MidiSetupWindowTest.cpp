#include "MidiSetupFixture.h"
#include "sim/CoreRoad.h"
#include "Waits.h"
#include "SentBytes.h"
#include "commands/CommandTargets.h"
#include "controls/MChannelClass.h"
#include "controls/msCheckClass.h"
#include "model/Declaration_Module.h"
#include "sim/SimulatedInstrument.h"
#include "ui/SelectedRowLook.h"
#include "midi/MidiSession.h"
#include "FreshCore.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using platform::MidiInPort;

const QString Inquiry = QStringLiteral("F0 7E 7F 06 01 F7");

class MidiSetupWindow : public MidiSetupTest {
protected:
    QStringList sentHex() { return takeSent(midi); }
    // A user's pick of a row: the list's selection changes.
    static void pick(QTreeWidget* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }
    // The label shows the status text: what the user sees.
    QString status() { return window().StatC->text(); }
    QColor statusColour() { return window().StatC->palette().color(QPalette::WindowText); }
};

TEST_F(MidiSetupWindow, OpensFromTheMidiCommandInViewZeroWithTheRestoredChoices)
{
    testCore().midi.MIDI_CH = 4;
    testCore().midi.ClockOn = true;
    MidiSetupWindows::uninstall();
    // Created at start-up, as the application does.
    MidiSetupWindows::install(testCore().midi, testCore().globals, testCore().editSession, testCore().notices,
                                  testCore().commands);
    startUp({endpoint("USB", "In A")}, {endpoint("USB", "Out A")});
    EXPECT_FALSE(window().isVisible());
    ASSERT_TRUE(testCore().commands.invoke(CommandTargets::Target::MidiSetup));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), "MIDI Setup");
    EXPECT_EQ(window().size(), QSize(614, 396));
    EXPECT_EQ(testCore().midi.Win_MIDI_IO, 1);
    EXPECT_EQ(window().MChannel->Cap, "Channel 5");
    EXPECT_TRUE(window().MIDIClock1->mValue);
    EXPECT_TRUE(window().cbi->isVisible());
    EXPECT_TRUE(window().Cbo->isVisible());
    EXPECT_FALSE(window().cbk->isVisible());
    EXPECT_FALSE(window().ChKbd->isVisible());
    // Light appearance: the window paints its own dark grey under the white texts.
    if (window().palette().color(QPalette::Window).lightness() >= 128) {
        const QImage picture = window().grab().toImage();
        EXPECT_EQ(picture.pixelColor(600, 390), QColor(0x41, 0x41, 0x41));
    }
    // The stored settings' boxes lie beyond the window's edge in every view.
    for (QCheckBox* box : {window().CheckMS, window().RealCheck, window().SysChk})
        EXPECT_GE(box->x(), window().width()) << box->text().toStdString();

    // Views: the second shows the controller's list and switches; the third button does nothing.
    QTest::mouseClick(window().MSButton2, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(window().cbk->isVisible());
    EXPECT_TRUE(window().ChKbd->isVisible());
    EXPECT_FALSE(window().cbi->isVisible());
    QTest::mouseClick(window().MSButton3, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(window().cbk->isVisible());
    window().SetViews(7);
    EXPECT_FALSE(window().cbk->isVisible());
    EXPECT_FALSE(window().cbi->isVisible());
    QTest::mouseClick(window().MSButton1, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(window().cbi->isVisible());

    // "OK" hides; the close box hides too and marks the window closed until it is opened again.
    QTest::mouseClick(window().Welcl, Qt::LeftButton);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(testCore().midi.Win_MIDI_IO, 1);
    window().Show_MIDI_Setup();
    window().close();
    EXPECT_EQ(testCore().midi.Win_MIDI_IO, 0);
    EXPECT_EQ(MIDI_IO::existing(), &window()) << "its timers live on";
    window().Show_MIDI_Setup();
    EXPECT_EQ(testCore().midi.Win_MIDI_IO, 1);
}

TEST_F(MidiSetupWindow, RefillFollowsEndpointsAndKeepsEachChoiceByName)
{
    startUp({endpoint("USB", "In A"), endpoint("USB", "In B")}, {endpoint("USB", "Out A"), endpoint("USB", "Out B")});
    window().DisplayDevices();
    EXPECT_EQ(rowsOf(window().cbi), (QStringList{"1 USB:In A", "2 USB:In B"}));
    EXPECT_EQ(rowsOf(window().cbk), rowsOf(window().cbi));
    EXPECT_EQ(rowsOf(window().Cbo), (QStringList{"1 USB:Out A", "2 USB:Out B"}));
    EXPECT_EQ(MIDI_IO::selectedRow(window().cbi), -1) << "nothing chosen yet";
    pick(window().cbi, 1);
    pick(window().Cbo, 1);
    ASSERT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1);
    ASSERT_EQ(midi.backend().connectedOutput(), 1);

    struct Case {
        const char* what;
        QList<platform::MidiEndpoint> sources, destinations;
        int inRow, outRow;
    };
    const Case cases[] = {
        {"one added ahead", {endpoint("New", "X"), endpoint("USB", "In A"), endpoint("USB", "In B")},
         {endpoint("New", "Y"), endpoint("USB", "Out A"), endpoint("USB", "Out B")}, 2, 2},
        {"one removed ahead", {endpoint("USB", "In B")}, {endpoint("USB", "Out B")}, 0, 0},
        {"renamed", {endpoint("USB", "In B2")}, {endpoint("USB", "Out B")}, -1, 0},
        {"the chosen one returns in another case", {endpoint("usb", "in b")}, {endpoint("USB", "Out B")}, 0, 0},
        {"all gone", {}, {}, -1, -1},
    };
    for (const Case& c : cases) {
        midi.backend().setSources(c.sources);
        midi.backend().setDestinations(c.destinations);
        midi.clear();
        window().DisplayDevices();
        EXPECT_EQ(window().cbi->topLevelItemCount(), c.sources.size()) << c.what;
        EXPECT_EQ(MIDI_IO::selectedRow(window().cbi), c.inRow) << c.what;
        EXPECT_EQ(MIDI_IO::selectedRow(window().Cbo), c.outRow) << c.what;
        EXPECT_EQ(testCore().midi.MIDI_IN_NUMBER, c.inRow) << c.what;
        EXPECT_EQ(testCore().midi.MIDI_OUT_NUMBER, c.outRow) << c.what;
        // The refill connects nothing and polls once.
        EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1) << c.what;
        EXPECT_EQ(sentHex(), QStringList{Inquiry}) << c.what;
        EXPECT_EQ(status(), "Not Connected") << c.what;
    }
    EXPECT_EQ(testCore().midi.MIDI_IN_STRING, "USB:In B") << "the kept name waits for its endpoint";
}

TEST_F(MidiSetupWindow, ListsHoldAtMost128Ports)
{
    QList<platform::MidiEndpoint> many;
    for (int i = 0; i < 140; ++i)
        many << endpoint("USB", QStringLiteral("Port %1").arg(i));
    startUp(many, many);
    window().DisplayDevices();
    EXPECT_EQ(window().cbi->topLevelItemCount(), 128);
    EXPECT_EQ(window().Cbo->topLevelItemCount(), 128);
    EXPECT_EQ(rowsOf(window().Cbo).last(), "128 USB:Port 127");
    EXPECT_FALSE(window().DeviceList_Changed()) << "a capped list is not a change";
}

TEST_F(MidiSetupWindow, APickConnectsAtOncePollsAndIsSavedForTheNextRun)
{
    startUp({endpoint("USB", "In A"), endpoint("Vir 2", "MIDI Out")}, {endpoint("USB", "Out A"), endpoint("Vir 2", "MIDI In")});
    window().DisplayDevices();
    midi.clear();
    pick(window().cbi, 1);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1);
    EXPECT_EQ(sentHex(), QStringList{Inquiry}) << "every pick polls";
    pick(window().Cbo, 1);
    EXPECT_EQ(midi.backend().connectedOutput(), 1);
    EXPECT_EQ(sentHex(), QStringList{Inquiry});
    // Clicking the selected row again is no change.
    pick(window().Cbo, 1);
    EXPECT_EQ(sentHex(), QStringList{});

    // The file holds the choice; the next run finds both ports by name (its set-up window made
    // for its session, as at start-up).
    MidiSetupWindows::uninstall();
    buildFreshCore();
    midi.connect();
    MidiSetupWindows::install(testCore().midi, testCore().globals, testCore().editSession, testCore().notices,
                                  testCore().commands);
    MIDI_OSX_Module::setClientOpener(testCore().midi, [] { return true; });
    midi.backend().connectOutput(-1);
    midi.backend().connectInput(MidiInPort::Instrument, -1);
    midi.backend().setSources({endpoint("Vir 2", "MIDI Out")});
    midi.backend().setDestinations({endpoint("Other", "Out"), endpoint("Vir 2", "MIDI In")});
    MIDI_OSX_Module::Initialize_MIDI_OSX(testRoad());
    EXPECT_EQ(testCore().midi.MIDI_IN_STRING, "Vir 2:MIDI Out");
    EXPECT_EQ(testCore().midi.MIDI_OUT_STRING, "Vir 2:MIDI In");
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 0);
    EXPECT_EQ(midi.backend().connectedOutput(), 1);
}

// The picked port of each list shows in black on the list's highlight, in a row as tall as its
// text needs; the other rows stay light blue on black.
TEST_F(MidiSetupWindow, APickedPortShowsBlackOnTheHighlight)
{
    startUp({endpoint("USB", "In A"), endpoint("Vir 2", "MIDI Out")}, {endpoint("USB", "Out A"), endpoint("Vir 2", "MIDI In")});
    window().Show_MIDI_Setup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    for (QTreeWidget* list : {window().cbi, window().Cbo}) {
        pick(list, 1);
        expectSelectedRowBlackOnTheHighlight(list);
    }
}

TEST_F(MidiSetupWindow, ControllerPortNeverSharesTheInstrumentInput)
{
    startUp({endpoint("USB", "In A"), endpoint("USB", "Keys"), endpoint("USB", "In C")}, {endpoint("USB", "Out A")});
    window().DisplayDevices();
    MIDI_IO& w = window();
    w.Show_MIDI_Setup();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, GenerousWaitMs)); // its activation refills the lists first
    w.SetViews(1);
    pick(w.cbi, 0);

    // Switching on without a controller row: the LED stays on, nothing connects.
    QTest::mouseClick(w.ChKbd, Qt::LeftButton);
    EXPECT_TRUE(w.ChKbd->mValue);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    QTest::mouseClick(w.ChKbd, Qt::LeftButton); // off again
    // The instrument's own row: the switch goes back off, nothing connects.
    w.selectRow(w.cbk, 0);
    QTest::mouseClick(w.ChKbd, Qt::LeftButton);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    // Another row: connected under its name.
    pick(w.cbk, 1);
    QTest::mouseClick(w.ChKbd, Qt::LeftButton);
    EXPECT_TRUE(w.ChKbd->mValue);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), 1);
    EXPECT_EQ(testCore().midi.MIDI_KBD_STRING, "USB:Keys");
    // Picking the controller's row for the instrument switches the controller off first.
    pick(w.cbi, 1);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1);
    EXPECT_TRUE(testCore().midi.MIDI_KBD_STRING.isEmpty());
    EXPECT_EQ(testCore().midi.MIDI_KBD_NUMBER, 1);
    // Picking the instrument's row in the controller list changes no port.
    pick(w.cbk, 2);
    pick(w.cbk, 1);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    // On again with row 2, then a refill shows it ticked on its row, found by name.
    pick(w.cbk, 2);
    QTest::mouseClick(w.ChKbd, Qt::LeftButton);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), 2);
    midi.backend().setSources({endpoint("USB", "New"), endpoint("USB", "In A"), endpoint("USB", "Keys"), endpoint("USB", "In C")});
    w.DisplayDevices();
    EXPECT_TRUE(w.ChKbd->mValue);
    EXPECT_EQ(MIDI_IO::selectedRow(w.cbk), 3);
    // Switched off: the port is let go, the row kept.
    QTest::mouseClick(w.ChKbd, Qt::LeftButton);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    EXPECT_TRUE(testCore().midi.MIDI_KBD_STRING.isEmpty());
    EXPECT_EQ(testCore().midi.MIDI_KBD_NUMBER, 3);
}

TEST_F(MidiSetupWindow, OptionsReachTheModuleAndTheSettingsFile)
{
    startUp({}, {});
    MIDI_IO& w = window();
    w.Show_MIDI_Setup();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, GenerousWaitMs)); // its activation refills the lists first
    w.SetViews(1);
    QTest::mouseClick(w.MIDIClock1, Qt::LeftButton);
    EXPECT_TRUE(testCore().midi.ClockOn);
    w.RealCheck->setChecked(true);
    w.SysChk->setChecked(true);
    EXPECT_TRUE(testCore().midi.RealTmCnt);
    EXPECT_TRUE(testCore().midi.VsysexOn);
    const QByteArray written = [] {
        QFile f(Declaration_Module::MIDISettingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(written, Declaration_Module::MIDISettingsText(testCore().midi));
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[6], "on");
    EXPECT_EQ(lines[7], "on");
    EXPECT_EQ(lines[8], "on");

    // The CC mapping box is written back by the user only, not when activation sets it.
    testCore().midi.CCMapActive = true;
    w.Event_Activate();
    EXPECT_TRUE(w.CheckMS->isChecked());
    w.CheckMS->setChecked(false);
    EXPECT_FALSE(testCore().midi.CCMapActive);

    // The channel selector sets the global channel through the channel change.
    midi.clear();
    emit w.MChannel->Changed(16);
    EXPECT_EQ(testCore().midi.MIDI_CH, 15);
    EXPECT_EQ(testCore().globals.ChannelEntry(), 16);
}

TEST_F(MidiSetupWindow, WithoutAnyMidiServiceTheWindowWorksAndSaysNotConnected)
{
    MIDI_OSX_Module::setClientOpener(testCore().midi, [] { return false; });
    startUp({}, {});
    window().Show_MIDI_Setup();
    window().Event_Activate();
    EXPECT_EQ(window().cbi->topLevelItemCount(), 0);
    EXPECT_EQ(window().Cbo->topLevelItemCount(), 0);
    EXPECT_FALSE(window().ChKbd->mValue);
    EXPECT_EQ(status(), "Not Connected");
    QTest::mouseClick(window().Gtt, Qt::LeftButton);
    EXPECT_EQ(status(), "Not Connected");
}

TEST_F(MidiSetupWindow, PollShowsWhatAnswersAndIgnoresShortAndForeignReplies)
{
    startUp({}, {});
    SimulatedInstrument sim(midi.backend(), midi.clock());
    SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    window().DisplayDevices();
    struct Case {
        SimulatedInstrument::Model model;
        SimulatedInstrument::Replies replies;
        const char* text;
        bool connected;
    };
    const Case cases[] = {
        {SimulatedInstrument::Model::Keyboard, SimulatedInstrument::Replies::Normal, " VUD - Vir 2 Kbd-  OS version: 1.7", true},
        {SimulatedInstrument::Model::Module, SimulatedInstrument::Replies::Normal, " VUD - Vir 2 Module -  OS version: 1.7", true},
        {SimulatedInstrument::Model::Other, SimulatedInstrument::Replies::Normal, "Connected - Device Unknown", false},
        {SimulatedInstrument::Model::Module, SimulatedInstrument::Replies::Short, "Not Connected", false},
        {SimulatedInstrument::Model::Module, SimulatedInstrument::Replies::Foreign, "Not Connected", false},
        {SimulatedInstrument::Model::Module, SimulatedInstrument::Replies::Missing, "Not Connected", false},
    };
    for (const Case& c : cases) {
        sim.model = c.model;
        sim.replies = c.replies;
        QTest::mouseClick(window().Gtt, Qt::LeftButton);
        EXPECT_EQ(status(), "Not Connected");
        EXPECT_EQ(statusColour(), QColor(0xFF, 0x59, 0x59));
        EXPECT_TRUE(window().StatC->font().bold());
        EXPECT_TRUE(window().TimerConn.isActive());
        midi.flush();
        sim.deliverDue();
        EXPECT_EQ(status(), c.text) << c.text;
        EXPECT_EQ(testCore().editSession.flags().instrumentConnected(), c.connected) << c.text;
        // The next tick: an answer turns white, plain and steady; no answer keeps blinking.
        const bool hiddenBefore = window().StatC->isHidden();
        window().TimerConn_Action();
        if (QString::fromLatin1(c.text).startsWith('N')) {
            EXPECT_NE(window().StatC->isHidden(), hiddenBefore) << c.text;
            EXPECT_TRUE(window().TimerConn.isActive()) << c.text;
        } else {
            EXPECT_FALSE(window().StatC->isHidden()) << c.text;
            EXPECT_EQ(statusColour(), QColor(Qt::white)) << c.text;
            EXPECT_FALSE(window().StatC->font().bold()) << c.text;
            EXPECT_FALSE(window().TimerConn.isActive()) << c.text;
        }
    }
    // The global-data dump's on-line text stops the blinking at once, label shown.
    window().StatC->setHidden(true);
    midi.backend().inject(MidiInPort::Instrument, bytesFromHex("F0 01 2C 0F 00 F7"));
    EXPECT_EQ(status(), "VUDA RADIR UZAVORERIRA:  Vir 2 ON-LINE");
    EXPECT_FALSE(window().StatC->isHidden());
    EXPECT_FALSE(window().TimerConn.isActive());
}

TEST_F(MidiSetupWindow, BlinkingWatchesForANewlyPluggedInstrumentWithTheRealTimer)
{
    startUp({}, {});
    window().DisplayDevices();
    EXPECT_EQ(status(), "Not Connected");
    midi.backend().setSources({endpoint("Vir 2", "MIDI Out")});
    midi.backend().setDestinations({endpoint("Vir 2", "MIDI In")});
    midi.clear();
    // Within a tick or two the lists are refilled and the instrument polled again.
    QSignalSpy ticks(&window().TimerConn, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(GenerousWaitMs));
    EXPECT_EQ(window().cbi->topLevelItemCount(), 1);
    EXPECT_EQ(window().Cbo->topLevelItemCount(), 1);
    EXPECT_TRUE(window().TimerConn.isActive());
}

} // namespace
