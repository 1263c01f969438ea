#include "GlobalSettingsFixture.h"
#include "ui/TestWindows.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"

#include "commands/CommandTargets.h"
#include "controls/ui/MidiChannelField.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "instrumentsettings/ui/GlobalPanel.h"
#include "instrumentsettings/ui/GlobalSettingsWindows.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "midisetup/ui/MidiSetupWindow.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "model/EditSession.h"
#include "params/ui/ParamControl.h"
#include "sim/SimulatedInstrument.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

const QByteArray GlobalRequest = QByteArray::fromHex("F0012C0EF7");

// The global windows and the MIDI set-up window installed as at start-up, the wheel set to
// step by one.
class GlobalSettingsWindowTest : public GlobalSettingsTest {
protected:
    GlobalSettingsWindowTest()
    {
        MidiPorts::setClientOpener(testCore().midi, [] { return true; }); // keep the in-memory backend
        ParamControl::install(testCore().parameters);
        MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
        testWindows().globals.install(testCore().commands);
    }

    GlobalPanel& panel() { return *testWindows().globals.panelWindow().instance().panel(); }

    static QPoint centreOf(int index)
    {
        const GlobalEntry& e = entry(index);
        return {e.rectLeft() + e.rectWidth() / 2, e.rectTop() + e.rectHeight() / 2};
    }

    // One notch of the wheel turned up (raising the value) over the control of slot `index`.
    void wheelOver(int index)
    {
        // The move straight to the panel: another window may lie over it on the screen.
        QMouseEvent move(QEvent::MouseMove, QPointF(centreOf(index)),
                         QPointF(panel().mapToGlobal(centreOf(index))), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&panel(), &move);
        QWheelEvent wheel(QPointF(centreOf(index)), QPointF(panel().mapToGlobal(centreOf(index))),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel(), &wheel);
    }
};

// Every control lies inside the panel, is found at its centre and takes the wheel there, the
// CV scale knobs at the bottom and the value boxes at the right edge included.
TEST_F(GlobalSettingsWindowTest, PanelShowsAndReachesEveryControl)
{
    GlobalPanel& p = panel();
    EXPECT_EQ(testWindows().globals.panelWindow().instance().size(), p.size());
    ASSERT_EQ(p.listed().size(), 44);
    for (int index : p.listed()) {
        SCOPED_TRACE(index);
        const GlobalEntry& e = entry(index);
        EXPECT_TRUE(p.rect().contains(QRect(e.rectLeft(), e.rectTop(), e.rectWidth(), e.rectHeight())));
        EXPECT_EQ(p.slotAt(centreOf(index).x(), centreOf(index).y()), index);
    }
    // The edges themselves belong to no control.
    EXPECT_EQ(p.slotAt(entry(1).rectLeft(), centreOf(1).y()), -1);
    EXPECT_EQ(p.slotAt(centreOf(1).x(), entry(1).rectTop() + entry(1).rectHeight()), -1);

    testCore().midi.setChannel(1);
    sentNow();
    for (int index : {38, 39, 41, 42, 47, 49, 50, 51, 29, 30, 33}) {
        SCOPED_TRACE(index);
        wheelOver(index);
        EXPECT_EQ(entry(index).shownValue(), 1);
        EXPECT_EQ(sentNow(), nrpnBytes(1, entry(index).description().nrpnNumber, 1));
    }
    const QImage shot = p.grab().toImage();
    EXPECT_EQ(shot.size(), p.size() * shot.devicePixelRatio());
}

TEST_F(GlobalSettingsWindowTest, PanelSwitchesValueBoxesAndTheSettingsItMustLeaveAlone)
{
    ValueMenuAnswer menu;
    GlobalPanel& p = panel();
    testCore().midi.setChannel(0);
    sentNow();

    // "MIDI Arp Notes": the LED column toggles, right of it nothing.
    const GlobalEntry& arp = entry(17);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(arp.rectLeft() + 24, arp.rectTop() + 10));
    EXPECT_EQ(arp.shownValue(), 1);
    EXPECT_EQ(sentNow(), nrpnBytes(0, 4112, 1));
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(arp.rectLeft() + 25, arp.rectTop() + 10));
    EXPECT_EQ(arp.shownValue(), 1);
    EXPECT_TRUE(sentNow().isEmpty());

    // "Velocity Curve": a click in its top band opens the menu; the choice is shown and sent.
    menu.choice = 6;
    const GlobalEntry& curve = entry(30);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(curve.rectLeft() + 50, curve.rectTop() + 10));
    EXPECT_EQ(menu.shown, 1);
    EXPECT_EQ(curve.valueText(), QStringLiteral("Curve 7"));
    EXPECT_EQ(sentNow(), nrpnBytes(0, 4113, 6));
    EXPECT_EQ(p.pressedSlot(), 30);

    // The MIDI settings the editor must leave alone: the message, no change, nothing sent.
    for (int index : {9, 10, 11, 12, 13}) {
        SCOPED_TRACE(index);
        const GlobalEntry& e = entry(index);
        const int before = e.shownValue();
        QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(e.rectLeft() + 10, e.rectTop() + 10));
        wheelOver(index);
        EXPECT_EQ(e.shownValue(), before);
        EXPECT_TRUE(sentNow().isEmpty());
        EXPECT_EQ(p.statusLabel()->text(), QStringLiteral("Changing ") + e.description().captionText
                                      + " may affect operation of the editor. Change this settting manually.");
        EXPECT_TRUE(p.statusLabel()->isVisibleTo(&p));
        EXPECT_TRUE(p.statusTimer().isActive());
        EXPECT_EQ(p.statusTimer().interval(), 1500);
        EXPECT_EQ(p.pressedSlot(), 30);
    }
    EXPECT_EQ(menu.shown, 1);
}

TEST_F(GlobalSettingsWindowTest, PanelOpensOnTheStoredValuesAndTheChannelInForce)
{
    testCore().midi.setChannel(6);
    GlobalPanel& p = panel();
    EXPECT_EQ(entry(3).valueText(), QStringLiteral("Channel 7"));
    for (int index : p.listed()) {
        if (index != GlobalParameters::ChannelSlot) {
            EXPECT_EQ(entry(index).shownValue(), 0) << index;
        }
    }
    EXPECT_EQ(testCore().midi.channel(), 6);
    EXPECT_TRUE(sentNow().isEmpty());
    // Closing discards the window; the next one shows the stored values again.
    wheelOver(2);
    EXPECT_EQ(entry(2).shownValue(), 1);
    testWindows().globals.panelWindow().instance().close();
    EXPECT_EQ(testWindows().globals.panelWindow().get(), nullptr);
    panel();
    EXPECT_EQ(entry(2).shownValue(), 0);
}

TEST_F(GlobalSettingsWindowTest, GlobalSettingsWindowOpensByCommandWithoutTouchingTheChannel)
{
    testCore().midi.setChannel(6); // as the settings file left it
    testWindows().midiSetup.get()->showWindow();
    testCore().commands.globalSettings();
    GlobalSettingsWindow* w = testWindows().globals.settingsWindow().get();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Global Settings"));
    EXPECT_EQ(testCore().midi.channel(), 6);
    EXPECT_EQ(w->choices()[2]->currentIndex(), 7);
    EXPECT_EQ(testWindows().midiSetup.get()->channelField()->text(), QStringLiteral("Channel 7"));
    EXPECT_EQ(w->sliders()[0]->value(), 0);
    EXPECT_EQ(w->valueLabels()[0]->text(), QStringLiteral("-12"));
    EXPECT_EQ(w->valueLabels()[1]->text(), QStringLiteral("-50"));
    for (auto it = w->choices().begin(); it != w->choices().end(); ++it) {
        if (it.key() != 2) {
            EXPECT_EQ(it.value()->currentIndex(), 0) << it.key();
        }
    }
    for (QCheckBox* k : w->checks())
        EXPECT_FALSE(k->isChecked());
    EXPECT_FALSE(w->choices()[3]->isEnabled());
    EXPECT_FALSE(testCore().editSession.applying());

    // Each activation asks for the global data, and nothing else goes out.
    sentNow();
    w->activated();
    w->activated();
    EXPECT_EQ(sentNow(), QList<QByteArray>({GlobalRequest, GlobalRequest}));

    // The menu item reaches the same window.
    EXPECT_TRUE(testCore().commands.globalSettings());
    EXPECT_EQ(testWindows().globals.settingsWindow().get(), w);
    w->close();
    EXPECT_EQ(testWindows().globals.settingsWindow().get(), nullptr) << "gone for everyone once closed";
}

TEST_F(GlobalSettingsWindowTest, ChannelChoiceSendsTheWholeChangeAndTheOtherViewsFollow)
{
    testCore().midi.setChannel(2);
    testWindows().midiSetup.get()->showWindow();
    GlobalPanel& p = panel();
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    w->enablePressed();
    ASSERT_TRUE(w->choices()[2]->isEnabled());
    sentNow();
    w->choices()[2]->setCurrentIndex(16);
    QList<QByteArray> expected = nrpnBytes(2, 386, 16);
    for (int k = 0; k <= 15; ++k)
        expected << nrpnBytes(k, 386, 16);
    EXPECT_EQ(sentNow(), expected);
    EXPECT_EQ(testCore().midi.channel(), 15);
    EXPECT_EQ(testWindows().midiSetup.get()->channelField()->text(), QStringLiteral("Channel 16"));
    EXPECT_EQ(entry(3).valueText(), QStringLiteral("Channel 16"));

    // From the set-up window's selector: the Global Settings window and the panel follow.
    testWindows().midiSetup.get()->channelChosen(0);
    sentNow();
    EXPECT_EQ(w->choices()[2]->currentIndex(), 0);
    EXPECT_EQ(entry(3).valueText(), QStringLiteral("All Channels"));

    // From the panel: the window's pop-up follows, without a second change going out.
    ValueMenuAnswer menu;
    menu.choice = 9;
    const GlobalEntry& chan = entry(3);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(chan.rectLeft() + 50, chan.rectTop() + 10));
    EXPECT_EQ(sentNow(), nrpnBytes(0, 4098, 9));
    EXPECT_EQ(testCore().midi.channel(), 8);
    EXPECT_EQ(w->choices()[2]->currentIndex(), 9);
    EXPECT_EQ(testWindows().midiSetup.get()->channelField()->text(), QStringLiteral("Channel 9"));
}

TEST_F(GlobalSettingsWindowTest, OtherEditsStayUnsentAndSaySo)
{
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    w->enablePressed();
    sentNow();
    w->sliders()[0]->setValue(24);
    EXPECT_EQ(w->valueLabels()[0]->text(), QStringLiteral("12"));
    EXPECT_TRUE(w->notSentLabel()->text().contains(QStringLiteral("not sent")));
    w->sliders()[1]->setValue(100);
    EXPECT_EQ(w->valueLabels()[1]->text(), QStringLiteral("50"));

    for (int global : {151, 11}) {
        w->notSentLabel()->clear();
        QTest::mouseClick(w->checks()[global], Qt::LeftButton);
        EXPECT_TRUE(w->checks()[global]->isChecked()) << global;
        EXPECT_TRUE(w->notSentLabel()->text().contains(QStringLiteral("not sent"))) << global;
    }
    for (int global : {3, 20}) {
        w->notSentLabel()->clear();
        w->choices()[global]->setCurrentIndex(1);
        EXPECT_TRUE(w->notSentLabel()->text().contains(QStringLiteral("not sent"))) << global;
    }
    EXPECT_TRUE(sentNow().isEmpty());

    // "Enable" twice leaves every control as the window opened it.
    w->enablePressed();
    EXPECT_FALSE(w->choices()[3]->isEnabled());
    EXPECT_FALSE(w->captions()[0]->isEnabled());
    EXPECT_TRUE(w->sliders()[0]->isEnabled());
    EXPECT_EQ(w->enableButton()->text(), QStringLiteral("Enable"));

    // Reopened, it shows the stored values, not the last choices.
    w->close();
    w = &testWindows().globals.showSettingsWindow();
    EXPECT_EQ(w->sliders()[0]->value(), 0);
    EXPECT_FALSE(w->checks()[151]->isChecked());
    EXPECT_EQ(w->choices()[3]->currentIndex(), 0);
    EXPECT_TRUE(sentNow().isEmpty() || sentNow() == QList<QByteArray>{GlobalRequest});
}

// The settings the editor must leave alone are refused where the user changes them: the
// control looks as it did before, and the status line says the change was not sent and why.
TEST_F(GlobalSettingsWindowTest, ProtectedSettingsAreRefusedAndLookAsBefore)
{
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    w->enablePressed();
    // One of them shows a value other than its first row, so going back is not going to row 0.
    {
        EditSession::Applying guard(testCore().editSession, Origin::Stored);
        w->choices()[9]->setCurrentIndex(1);
    }
    sentNow();
    const struct {
        int global;
        const char* caption;
        bool box; // a check box, clicked; else a pop-up, moved one row down by the keyboard
    } cases[] = {
        {7, "MIDI Controller Send/Receive Off/On", true},
        {8, "MIDI Sysex Send/Receive Off/On", true},
        {6, "Parameter Receive", false},
        {9, "MIDI Sysex Cable", false},
        {10, "MIDI Out Select", false},
    };
    for (const auto& c : cases) {
        QWidget* control = c.box ? static_cast<QWidget*>(w->checks()[c.global]) : w->choices()[c.global];
        QTest::mouseMove(control, QPoint(5, 5));
        QCoreApplication::processEvents();
        const QImage before = control->grab().toImage();
        const int row = c.box ? 0 : w->choices()[c.global]->currentIndex();
        w->notSentLabel()->clear();
        if (c.box)
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        else
            QTest::keyClick(control, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(control->grab().toImage(), before) << c.caption;
        if (c.box)
            EXPECT_FALSE(w->checks()[c.global]->isChecked()) << c.caption;
        else
            EXPECT_EQ(w->choices()[c.global]->currentIndex(), row) << c.caption;
        const QString text = w->notSentLabel()->text();
        EXPECT_EQ(text, GlobalParameters::refusedText(QString::fromLatin1(c.caption)));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Not sent"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.caption))) << qPrintable(text);
        const QRect lines = QFontMetrics(w->notSentLabel()->font()).boundingRect(QRect(QPoint(), w->notSentLabel()->size()), Qt::TextWordWrap, text);
        EXPECT_LE(lines.height(), w->notSentLabel()->height()) << qPrintable(text);
    }
    for (const QByteArray& m : sentNow())
        EXPECT_EQ(m, GlobalRequest) << "only the request of a window that came to the front";
}

TEST_F(GlobalSettingsWindowTest, KeysPlayTheComputerKeyboardPiano)
{
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    testCore().midi.setChannel(3);
    sentNow();
    QTest::keyClick(w, Qt::Key_Z, Qt::NoModifier);
    const QList<QByteArray> sent = sentNow();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(static_cast<unsigned char>(sent.first().at(0)), 0x93);
}

// Against the simulated instrument: the request goes out when the window comes to the front and
// the instrument answers with its global data, which marks the link on-line in the set-up
// window; the windows show the stored values. A channel chosen in the window moves the
// instrument too, and the panel's changes then reach it on the new channel.
TEST_F(GlobalSettingsWindowTest, GlobalsRequestedFromTheInstrumentAndChangedOnIt)
{
    SimulatedInstrument sim(midi.backend(), midi.clock());
    SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    testWindows().midiSetup.get()->showWindow();
    testWindows().midiSetup.get()->showOffLine();
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    sim.received.clear();
    w->activated();
    midi.flush();
    ASSERT_EQ(sim.received, QList<QByteArray>{GlobalRequest});
    EXPECT_EQ(sim.deliverDue(), 1);
    EXPECT_EQ(testWindows().midiSetup.get()->statusLabel()->text(), QStringLiteral("VUDA RADIR UZAVORERIRA:  Vir 2 ON-LINE"));
    EXPECT_EQ(w->choices()[2]->currentIndex(), 1);
    EXPECT_EQ(w->sliders()[0]->value(), 0);
    EXPECT_EQ(testCore().midi.channel(), 0);
    EXPECT_FALSE(testCore().editSession.applying());

    w->enablePressed();
    w->choices()[2]->setCurrentIndex(5);
    midi.flush();
    EXPECT_EQ(sim.channel, 4);
    EXPECT_FALSE(sim.allChannels);
    EXPECT_EQ(sim.editBuffer, SimulatedInstrument().editBuffer) << "no program parameter touched";

    GlobalPanel& p = panel();
    wheelOver(2);  // "Fine"
    wheelOver(51); // the last CV scale knob
    QTest::mouseClick(&p, Qt::LeftButton, {}, centreOf(11)); // "MIDI SysEx Enable": refused
    midi.flush();
    EXPECT_EQ(sim.globals[0], 1);
    EXPECT_EQ(sim.globals[4132 - 4096], 1);
    EXPECT_EQ(sim.globals[4107 - 4096], 0);

    w->choices()[2]->setCurrentIndex(0);
    midi.flush();
    EXPECT_TRUE(sim.allChannels);
}

} // namespace
