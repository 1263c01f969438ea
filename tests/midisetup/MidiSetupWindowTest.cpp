#include "MidiSetupFixture.h"
#include "ui/TestWindows.h"
#include "sim/CoreRoad.h"
#include "Waits.h"
#include "SentBytes.h"
#include "commands/CommandTargets.h"
#include "controls/ui/MidiChannelField.h"
#include "controls/ui/SetupLedSwitch.h"
#include "model/EditSession.h"
#include "sim/SimulatedInstrument.h"
#include "ui/SelectedRowLook.h"
#include "midi/MidiSession.h"
#include "FreshCore.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

using Port = PortChoice::Port;

namespace {

using platform::MidiInPort;

const QString Inquiry = QStringLiteral("F0 7E 7F 06 01 F7");

class MidiSetupWindowTest : public MidiSetupTest {
protected:
    QStringList sentHex() { return takeSent(midi); }
    // A user's pick of a row: the list's selection changes.
    static void pick(QTreeWidget* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }
    // The label shows the status text: what the user sees.
    QString status() { return window().statusLabel()->text(); }
    QColor statusColour() { return window().statusLabel()->palette().color(QPalette::WindowText); }
};

TEST_F(MidiSetupWindowTest, OpensFromTheMidiCommandInViewZeroWithTheRestoredChoices)
{
    testCore().midi.setChannel(4);
    testCore().midi.switches().setClockThru(true);
    testWindows().midiSetup.destroy();
    // Created at start-up, as the application does.
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    startUp({endpoint("USB", "In A")}, {endpoint("USB", "Out A")});
    EXPECT_FALSE(window().isVisible());
    ASSERT_TRUE(testCore().commands.midiSetup());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), "MIDI Setup");
    EXPECT_EQ(window().size(), QSize(614, 396));
    EXPECT_TRUE(window().setupOpen());
    EXPECT_EQ(window().channelField()->text(), "Channel 5");
    EXPECT_TRUE(window().clockThruSwitch()->isOn());
    EXPECT_TRUE(window().inputList()->isVisible());
    EXPECT_TRUE(window().outputList()->isVisible());
    EXPECT_FALSE(window().keyboardList()->isVisible());
    EXPECT_FALSE(window().keyboardSwitch()->isVisible());
    // Light appearance: the window paints its own dark grey under the white texts.
    if (window().palette().color(QPalette::Window).lightness() >= 128) {
        const QImage picture = window().grab().toImage();
        EXPECT_EQ(picture.pixelColor(600, 390), QColor(0x41, 0x41, 0x41));
    }
    // The stored settings' boxes lie beyond the window's edge in every view.
    for (QCheckBox* box : {window().ccMapCheck(), window().realTimeCheck(), window().sysexCheck()})
        EXPECT_GE(box->x(), window().width()) << box->text().toStdString();

    // Views: the second shows the controller's list and switches; the third button does nothing.
    QTest::mouseClick(window().viewKeyboardButton(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(window().keyboardList()->isVisible());
    EXPECT_TRUE(window().keyboardSwitch()->isVisible());
    EXPECT_FALSE(window().inputList()->isVisible());
    QTest::mouseClick(window().blankViewButton(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(window().keyboardList()->isVisible());
    window().showView(7);
    EXPECT_FALSE(window().keyboardList()->isVisible());
    EXPECT_FALSE(window().inputList()->isVisible());
    QTest::mouseClick(window().viewPortsButton(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(window().inputList()->isVisible());

    // "OK" hides; the close box hides too and marks the window closed until it is opened again.
    QTest::mouseClick(window().closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(window().setupOpen());
    window().showWindow();
    window().close();
    EXPECT_FALSE(window().setupOpen());
    EXPECT_FALSE(testCore().midi.setupStatus().windowOpen()) << "the MIDI input hears it too";
    EXPECT_EQ(testWindows().midiSetup.get(), &window()) << "its timers live on";
    window().showWindow();
    EXPECT_TRUE(window().setupOpen());
    EXPECT_TRUE(testCore().midi.setupStatus().windowOpen());
}

TEST_F(MidiSetupWindowTest, RefillFollowsEndpointsAndKeepsEachChoiceByName)
{
    startUp({endpoint("USB", "In A"), endpoint("USB", "In B")}, {endpoint("USB", "Out A"), endpoint("USB", "Out B")});
    window().showPorts();
    window().buildPortLists(); // as the window is first shown: the lists show the refill before
    EXPECT_EQ(rowsOf(window().inputList()), (QStringList{"1 USB:In A", "2 USB:In B"}));
    EXPECT_EQ(rowsOf(window().keyboardList()), rowsOf(window().inputList()));
    EXPECT_EQ(rowsOf(window().outputList()), (QStringList{"1 USB:Out A", "2 USB:Out B"}));
    EXPECT_EQ(MidiSetupWindow::selectedRow(window().inputList()), -1) << "nothing chosen yet";
    pick(window().inputList(), 1);
    pick(window().outputList(), 1);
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
        window().showPorts();
        EXPECT_EQ(window().inputList()->topLevelItemCount(), c.sources.size()) << c.what;
        EXPECT_EQ(MidiSetupWindow::selectedRow(window().inputList()), c.inRow) << c.what;
        EXPECT_EQ(MidiSetupWindow::selectedRow(window().outputList()), c.outRow) << c.what;
        EXPECT_EQ(testCore().midi.ports().number(Port::Instrument), c.inRow) << c.what;
        EXPECT_EQ(testCore().midi.ports().number(Port::Output), c.outRow) << c.what;
        // The refill connects nothing and polls once.
        EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1) << c.what;
        EXPECT_EQ(sentHex(), QStringList{Inquiry}) << c.what;
        EXPECT_EQ(status(), "Not Connected") << c.what;
    }
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), "USB:In B") << "the kept name waits for its endpoint";
}

// The lists are made as the window is first shown: until then a refill keeps what it found, and
// lists made later show exactly that (rows, choices and the controller switch), not what the
// system offers by then, and work as lists made at start-up do.
TEST_F(MidiSetupWindowTest, ListsMadeAfterARefillShowWhatItFound)
{
    startUp({endpoint("USB", "In A"), endpoint("USB", "In B")}, {endpoint("USB", "Out A"), endpoint("USB", "Out B")});
    testCore().midi.ports().setName(Port::Instrument, "USB:In B");
    testCore().midi.ports().setName(Port::Output, "USB:Out B");
    testCore().midi.ports().setName(Port::Keyboard, "USB:In A");
    window().showPorts();
    EXPECT_TRUE(window().keyboardSwitch()->isOn());
    midi.backend().setSources({endpoint("USB", "Later")});
    window().buildPortLists();
    EXPECT_EQ(rowsOf(window().inputList()), (QStringList{"1 USB:In A", "2 USB:In B"}));
    EXPECT_EQ(rowsOf(window().keyboardList()), rowsOf(window().inputList()));
    EXPECT_EQ(rowsOf(window().outputList()), (QStringList{"1 USB:Out A", "2 USB:Out B"}));
    EXPECT_EQ(MidiSetupWindow::selectedRow(window().inputList()), 1);
    EXPECT_EQ(MidiSetupWindow::selectedRow(window().outputList()), 1);
    EXPECT_EQ(MidiSetupWindow::selectedRow(window().keyboardList()), 0);
    EXPECT_TRUE(window().keyboardSwitch()->isOn());
    EXPECT_FALSE(window().inputList()->isVisible()) << "the window is still hidden";
    // Made in view 0: once shown, the instrument's lists show, the controller's does not.
    window().showWindow();
    EXPECT_TRUE(window().inputList()->isVisible());
    EXPECT_FALSE(window().keyboardList()->isVisible());
}

TEST_F(MidiSetupWindowTest, ListsHoldAtMost128Ports)
{
    QList<platform::MidiEndpoint> many;
    for (int i = 0; i < 140; ++i)
        many << endpoint("USB", QStringLiteral("Port %1").arg(i));
    startUp(many, many);
    window().showPorts();
    window().buildPortLists();
    EXPECT_EQ(window().inputList()->topLevelItemCount(), 128);
    EXPECT_EQ(window().outputList()->topLevelItemCount(), 128);
    EXPECT_EQ(rowsOf(window().outputList()).last(), "128 USB:Port 127");
    EXPECT_FALSE(window().portListsChanged()) << "a capped list is not a change";
}

TEST_F(MidiSetupWindowTest, APickConnectsAtOncePollsAndIsSavedForTheNextRun)
{
    startUp({endpoint("USB", "In A"), endpoint("Vir 2", "MIDI Out")}, {endpoint("USB", "Out A"), endpoint("Vir 2", "MIDI In")});
    window().showPorts();
    window().buildPortLists();
    midi.clear();
    pick(window().inputList(), 1);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1);
    EXPECT_EQ(sentHex(), QStringList{Inquiry}) << "every pick polls";
    pick(window().outputList(), 1);
    EXPECT_EQ(midi.backend().connectedOutput(), 1);
    EXPECT_EQ(sentHex(), QStringList{Inquiry});
    // Clicking the selected row again is no change.
    pick(window().outputList(), 1);
    EXPECT_EQ(sentHex(), QStringList{});

    // The file holds the choice; the next run finds both ports by name (its set-up window made
    // for its session, as at start-up).
    buildFreshCore();
    midi.connect();
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    MidiPorts::setClientOpener(testCore().midi, [] { return true; });
    midi.backend().connectOutput(-1);
    midi.backend().connectInput(MidiInPort::Instrument, -1);
    midi.backend().setSources({endpoint("Vir 2", "MIDI Out")});
    midi.backend().setDestinations({endpoint("Other", "Out"), endpoint("Vir 2", "MIDI In")});
    MidiPorts::startUp(testRoad());
    EXPECT_EQ(testCore().midi.ports().name(Port::Instrument), "Vir 2:MIDI Out");
    EXPECT_EQ(testCore().midi.ports().name(Port::Output), "Vir 2:MIDI In");
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 0);
    EXPECT_EQ(midi.backend().connectedOutput(), 1);
}

// The picked port of each list shows in black on the list's highlight, in a row as tall as its
// text needs; the other rows stay light blue on black.
TEST_F(MidiSetupWindowTest, APickedPortShowsBlackOnTheHighlight)
{
    startUp({endpoint("USB", "In A"), endpoint("Vir 2", "MIDI Out")}, {endpoint("USB", "Out A"), endpoint("Vir 2", "MIDI In")});
    window().showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    for (QTreeWidget* list : {window().inputList(), window().outputList()}) {
        pick(list, 1);
        expectSelectedRowBlackOnTheHighlight(list);
    }
}

// Each port list (the controller's in the other view) shows its rows 22 pixels high, each row's
// text whole inside its row: the picked row's highlight, found in the window's picture down the
// list's right end, runs 22 pixels from 22 pixels below the first row's top.
TEST_F(MidiSetupWindowTest, PortRowsStandTwentyTwoPixelsHigh)
{
    startUp({endpoint("USB", "In A"), endpoint("Vir 2", "MIDI Out"), endpoint("USB", "In C")},
            {endpoint("USB", "Out A"), endpoint("Vir 2", "MIDI In"), endpoint("USB", "Out C")});
    window().showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    for (QTreeWidget* list : {window().inputList(), window().outputList(), window().keyboardList()}) {
        window().showView(list == window().keyboardList() ? 1 : 0);
        pick(list, 1);
        list->scrollToTop();
        QCoreApplication::processEvents();
        const QImage seen = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area(list->viewport()->mapTo(&window(), QPoint(0, 0)), list->viewport()->size());
        // The highlight's rows, down the list's right end where no text reaches.
        const int x = area.right() - 3;
        int top = -1, bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (seen.pixelColor(x, y).lightness() > 40) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        ASSERT_GE(top, 0) << "no highlight in the list";
        EXPECT_EQ(top - area.top(), 22) << "the first row is 22 pixels high";
        EXPECT_EQ(bottom - top + 1, 22) << "the picked row is 22 pixels high";
        // The name's dark ink on the highlight, whole inside the row.
        const QColor ground = seen.pixelColor(x, top + 11);
        QRect ink;
        for (int y = top; y <= bottom; ++y)
            for (int px = area.left(); px < x; ++px)
                if (seen.pixelColor(px, y).lightness() < ground.lightness() - 60)
                    ink |= QRect(px, y, 1, 1);
        ASSERT_FALSE(ink.isNull()) << "the picked row shows its text";
        EXPECT_GT(ink.top(), top);
        EXPECT_LT(ink.bottom(), bottom);
    }
}

// Where a cell's text lies: the bounding box of its pixels that stand out from the cell's ground
// (taken at the row's right end).
QRect textBox(const QImage& cell, QColor ground)
{
    QRect box;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (std::abs(cell.pixelColor(x, y).lightness() - ground.lightness()) > 60)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A click on a port's name selects its row, and the row keeps its number where it stood: the
// rows never reach beyond the list, so showing the clicked cell whole (as the list does a moment
// after a click) moves nothing across.
TEST_F(MidiSetupWindowTest, AClickedPortKeepsItsNumberInSight)
{
    startUp({endpoint("vsim", "out"), endpoint("USB", "In A")}, {endpoint("vsim", "in"), endpoint("USB", "Out A")});
    window().showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    for (QTreeWidget* list : {window().inputList(), window().outputList()}) {
        const QModelIndex number = list->model()->index(0, 0);
        const QModelIndex name = list->model()->index(0, 1);
        const QRect numberCell = list->visualRect(number);
        const QRect row(0, numberCell.top(), list->viewport()->width(), numberCell.height());
        auto shown = [&] { return list->viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage before = shown();
        const QRect numberBefore = textBox(before.copy(numberCell.translated(0, -row.top())), Qt::black);
        ASSERT_FALSE(numberBefore.isEmpty()) << "the row shows its number";

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(name).center());
        ASSERT_EQ(MidiSetupWindow::selectedRow(list), 0);
        list->scrollTo(list->currentIndex()); // the clicked cell shown whole
        EXPECT_EQ(list->visualRect(number), numberCell);
        const QImage after = shown();
        const QColor highlight = after.pixelColor(after.width() - 3, after.height() / 2);
        const QRect numberAfter = textBox(after.copy(numberCell.translated(0, -row.top())), highlight);
        EXPECT_LE(std::abs(numberAfter.left() - numberBefore.left()), 1);
        EXPECT_LE(std::abs(numberAfter.width() - numberBefore.width()), 2) << "the number, not a part of the name";
    }
}

TEST_F(MidiSetupWindowTest, ControllerPortNeverSharesTheInstrumentInput)
{
    startUp({endpoint("USB", "In A"), endpoint("USB", "Keys"), endpoint("USB", "In C")}, {endpoint("USB", "Out A")});
    window().showPorts();
    MidiSetupWindow& w = window();
    w.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, GenerousWaitMs)); // its activation refills the lists first
    w.showView(1);
    pick(w.inputList(), 0);

    // Switching on without a controller row: the LED stays on, nothing connects.
    QTest::mouseClick(w.keyboardSwitch(), Qt::LeftButton);
    EXPECT_TRUE(w.keyboardSwitch()->isOn());
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    QTest::mouseClick(w.keyboardSwitch(), Qt::LeftButton); // off again
    // The instrument's own row: the switch goes back off, nothing connects.
    w.selectRow(w.keyboardList(), 0);
    QTest::mouseClick(w.keyboardSwitch(), Qt::LeftButton);
    EXPECT_FALSE(w.keyboardSwitch()->isOn());
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    // Another row: connected under its name.
    pick(w.keyboardList(), 1);
    QTest::mouseClick(w.keyboardSwitch(), Qt::LeftButton);
    EXPECT_TRUE(w.keyboardSwitch()->isOn());
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), 1);
    EXPECT_EQ(testCore().midi.ports().name(Port::Keyboard), "USB:Keys");
    // Picking the controller's row for the instrument switches the controller off first.
    pick(w.inputList(), 1);
    EXPECT_FALSE(w.keyboardSwitch()->isOn());
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Instrument), 1);
    EXPECT_TRUE(testCore().midi.ports().name(Port::Keyboard).isEmpty());
    EXPECT_EQ(testCore().midi.ports().number(Port::Keyboard), 1);
    // Picking the instrument's row in the controller list changes no port.
    pick(w.keyboardList(), 2);
    pick(w.keyboardList(), 1);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    // On again with row 2, then a refill shows it ticked on its row, found by name.
    pick(w.keyboardList(), 2);
    QTest::mouseClick(w.keyboardSwitch(), Qt::LeftButton);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), 2);
    midi.backend().setSources({endpoint("USB", "New"), endpoint("USB", "In A"), endpoint("USB", "Keys"), endpoint("USB", "In C")});
    w.showPorts();
    EXPECT_TRUE(w.keyboardSwitch()->isOn());
    EXPECT_EQ(MidiSetupWindow::selectedRow(w.keyboardList()), 3);
    // Switched off: the port is let go, the row kept.
    QTest::mouseClick(w.keyboardSwitch(), Qt::LeftButton);
    EXPECT_EQ(midi.backend().connectedInput(MidiInPort::Keyboard), -1);
    EXPECT_TRUE(testCore().midi.ports().name(Port::Keyboard).isEmpty());
    EXPECT_EQ(testCore().midi.ports().number(Port::Keyboard), 3);
}

TEST_F(MidiSetupWindowTest, OptionsReachTheModuleAndTheSettingsFile)
{
    startUp({}, {});
    MidiSetupWindow& w = window();
    w.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, GenerousWaitMs)); // its activation refills the lists first
    w.showView(1);
    QTest::mouseClick(w.clockThruSwitch(), Qt::LeftButton);
    EXPECT_TRUE(testCore().midi.switches().clockThru());
    w.realTimeCheck()->setChecked(true);
    w.sysexCheck()->setChecked(true);
    EXPECT_TRUE(testCore().midi.switches().realTimeControlUpdate());
    EXPECT_TRUE(testCore().midi.switches().sysexParameterMessages());
    const QByteArray written = [] {
        QFile f(MidiSettingsFile::settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(written, MidiSettingsFile::settingsText(testCore().midi));
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[6], "on");
    EXPECT_EQ(lines[7], "on");
    EXPECT_EQ(lines[8], "on");

    // The CC mapping box is written back by the user only, not when activation sets it.
    testCore().midi.switches().setControllerMapActive(true);
    w.activated();
    EXPECT_TRUE(w.ccMapCheck()->isChecked());
    w.ccMapCheck()->setChecked(false);
    EXPECT_FALSE(testCore().midi.switches().controllerMapActive());

    // The channel selector sets the global channel through the channel change.
    midi.clear();
    emit w.channelField()->changed(16);
    EXPECT_EQ(testCore().midi.channel(), 15);
    EXPECT_EQ(testCore().globalSettings.channelEntry(), 16);
}

// The window is made before the start-up reads the settings: what it shows when it opens is
// what was read, and showing it changes and writes nothing.
TEST_F(MidiSetupWindowTest, ShowsTheSettingsReadAfterItWasMade)
{
    const QByteArray saved = "0\n0\n1\nUSB:In A\nUSB:Keys\nUSB:Out A\non\noff\non\noff\n";
    {
        QFile f(MidiSettingsFile::settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saved);
    }
    testCore().midi.setChannel(5); // as the settings file's channel is read
    startUp({endpoint("USB", "In A"), endpoint("USB", "Keys")}, {endpoint("USB", "Out A")});
    window().showWindow();
    EXPECT_EQ(window().channelField()->text(), "Channel 6");
    EXPECT_TRUE(window().clockThruSwitch()->isOn());
    EXPECT_TRUE(window().keyboardSwitch()->isOn());
    EXPECT_FALSE(window().realTimeCheck()->isChecked());
    EXPECT_TRUE(window().sysexCheck()->isChecked());
    EXPECT_TRUE(testCore().midi.switches().clockThru());
    EXPECT_FALSE(testCore().midi.switches().realTimeControlUpdate());
    EXPECT_TRUE(testCore().midi.switches().sysexParameterMessages());
    QFile f(MidiSettingsFile::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), saved);
}

// The stored settings' boxes beyond the window's edge take no keyboard: Tab from "Poll" goes
// round the controls the user sees, and Space on each of them changes no stored setting and
// leaves the settings file as it was.
TEST_F(MidiSetupWindowTest, TabAndSpaceNeverReachTheBoxesBeyondTheEdge)
{
    startUp({}, {});
    const QByteArray saved = MidiSettingsFile::settingsText(testCore().midi);
    {
        QFile f(MidiSettingsFile::settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saved);
    }
    MidiSetupWindow& w = window();
    w.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, GenerousWaitMs));
    w.searchButton()->setFocus(Qt::MouseFocusReason);
    const QList<QWidget*> boxes{w.ccMapCheck(), w.realTimeCheck(), w.sysexCheck()};
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_FALSE(boxes.contains(focus)) << "Tab " << step + 1 << " reached a hidden box";
        if (focus != w.closeButton()) // Space on "OK" closes the window
            QTest::keyClick(w.windowHandle(), Qt::Key_Space);
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(testCore().midi.switches().controllerMapActive());
    EXPECT_FALSE(testCore().midi.switches().realTimeControlUpdate());
    EXPECT_FALSE(testCore().midi.switches().sysexParameterMessages());
    QFile f(MidiSettingsFile::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), saved);
}

TEST_F(MidiSetupWindowTest, WithoutAnyMidiServiceTheWindowWorksAndSaysNotConnected)
{
    MidiPorts::setClientOpener(testCore().midi, [] { return false; });
    startUp({}, {});
    window().showWindow();
    window().activated();
    EXPECT_EQ(window().inputList()->topLevelItemCount(), 0);
    EXPECT_EQ(window().outputList()->topLevelItemCount(), 0);
    EXPECT_FALSE(window().keyboardSwitch()->isOn());
    EXPECT_EQ(status(), "Not Connected");
    QTest::mouseClick(window().searchButton(), Qt::LeftButton);
    EXPECT_EQ(status(), "Not Connected");
}

TEST_F(MidiSetupWindowTest, PollShowsWhatAnswersAndIgnoresShortAndForeignReplies)
{
    startUp({}, {});
    SimulatedInstrument sim(midi.backend(), midi.clock());
    SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    window().showPorts();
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
        QTest::mouseClick(window().searchButton(), Qt::LeftButton);
        EXPECT_EQ(status(), "Not Connected");
        EXPECT_EQ(statusColour(), QColor(0xFF, 0x59, 0x59));
        EXPECT_TRUE(window().statusLabel()->font().bold());
        EXPECT_TRUE(window().blinkTimer().isActive());
        midi.flush();
        sim.deliverDue();
        EXPECT_EQ(status(), c.text) << c.text;
        EXPECT_EQ(testCore().editSession.flags().instrumentConnected(), c.connected) << c.text;
        // The next tick: an answer turns white, plain and steady; no answer keeps blinking.
        const bool hiddenBefore = window().statusLabel()->isHidden();
        window().blinkTick();
        if (QString::fromLatin1(c.text).startsWith('N')) {
            EXPECT_NE(window().statusLabel()->isHidden(), hiddenBefore) << c.text;
            EXPECT_TRUE(window().blinkTimer().isActive()) << c.text;
        } else {
            EXPECT_FALSE(window().statusLabel()->isHidden()) << c.text;
            EXPECT_EQ(statusColour(), QColor(Qt::white)) << c.text;
            EXPECT_FALSE(window().statusLabel()->font().bold()) << c.text;
            EXPECT_FALSE(window().blinkTimer().isActive()) << c.text;
        }
    }
    // The global-data dump's on-line text stops the blinking at once, label shown.
    window().statusLabel()->setHidden(true);
    midi.backend().inject(MidiInPort::Instrument, bytesFromHex("F0 01 2C 0F 00 F7"));
    EXPECT_EQ(status(), "VUDA RADIR UZAVORERIRA:  Vir 2 ON-LINE");
    EXPECT_FALSE(window().statusLabel()->isHidden());
    EXPECT_FALSE(window().blinkTimer().isActive());
}

TEST_F(MidiSetupWindowTest, BlinkingWatchesForANewlyPluggedInstrumentWithTheRealTimer)
{
    startUp({}, {});
    window().showPorts();
    EXPECT_EQ(status(), "Not Connected");
    midi.backend().setSources({endpoint("Vir 2", "MIDI Out")});
    midi.backend().setDestinations({endpoint("Vir 2", "MIDI In")});
    midi.clear();
    // Within a tick or two the lists are refilled and the instrument polled again.
    QSignalSpy ticks(&window().blinkTimer(), &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(GenerousWaitMs));
    window().buildPortLists(); // lists made after the refill show what it found
    EXPECT_EQ(window().inputList()->topLevelItemCount(), 1);
    EXPECT_EQ(window().outputList()->topLevelItemCount(), 1);
    EXPECT_TRUE(window().blinkTimer().isActive());
}

} // namespace
