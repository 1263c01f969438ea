#include "GlobalSettingsFixture.h"
#include "ui/DrawnTexts.h"
#include "ui/ScreenPixels.h"
#include "ui/TestWindows.h"
#include "ui/WindowActivation.h"
#include "Waits.h"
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
#include "midisetup/ui/PianoStatusWindow.h"
#include "model/EditSession.h"
#include "params/ui/ParamControl.h"
#include "sim/SimulatedInstrument.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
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

    // Picks the row reading `text` in a pop-up as the user does: a click opens its list, and the
    // row is chosen there with the keys.
    static void chooseRow(QComboBox* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, GenerousWaitMs)) << "the list opens";
        const int row = box->findText(text);
        ASSERT_GE(row, 0) << qPrintable(text);
        list->setCurrentIndex(box->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, GenerousWaitMs)) << "the list closes";
    }

    // The texts a widget draws, line by line, joined by blanks.
    static std::string drawnBy(QWidget* widget)
    {
        QStringList texts;
        for (const DrawnText& t : textsDrawnBy(widget))
            texts << t.text;
        return texts.join(QLatin1Char(' ')).toStdString();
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

// The settings that keep the editor's link to the instrument change in the window as the
// others do: a click ticks the box, the chosen row shows on the pop-up, and both stay until the
// window closes. The instrument hears nothing of them, the status line says so and where to change
// them, and the global panel still warns of them and changes nothing.
TEST_F(GlobalSettingsWindowTest, LinkSettingsChangeInTheWindowButAreNotSent)
{
    SimulatedInstrument sim(midi.backend(), midi.clock());
    SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->enableButton(), Qt::LeftButton);
    ASSERT_TRUE(w->choices()[6]->isEnabled());
    midi.flush();
    sim.received.clear();
    const auto globalsBefore = sim.globals;

    const QString notSent = QStringLiteral("not sent - change this setting on the instrument");
    const struct {
        int global;
        const char* row; // the row chosen in the pop-up; none for a check box, which is clicked
    } cases[] = {
        {6, "NRPN"},
        {7, nullptr},
        {8, nullptr},
        {9, "USB"},
        {10, "MIDI + USB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        QWidget* control = c.row ? static_cast<QWidget*>(w->choices()[c.global]) : w->checks()[c.global];
        ASSERT_TRUE(screenCaughtUp(control));
        const QImage before = screenPixels(control);
        w->notSentLabel()->clear();
        if (c.row)
            chooseRow(w->choices()[c.global], QString::fromLatin1(c.row));
        else
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 9));
        ASSERT_TRUE(screenCaughtUp(control));
        EXPECT_NE(screenPixels(control), before) << "the screen shows the change";
        if (c.row)
            EXPECT_EQ(drawnBy(control), c.row);
        else
            EXPECT_TRUE(w->checks()[c.global]->isChecked());
        ASSERT_TRUE(screenCaughtUp(w->notSentLabel()));
        EXPECT_EQ(drawnBy(w->notSentLabel()), notSent.toStdString());
    }
    // Every choice still shows after the others were made.
    for (const auto& c : cases) {
        if (c.row)
            EXPECT_EQ(w->choices()[c.global]->currentText().toStdString(), c.row) << c.global;
        else
            EXPECT_TRUE(w->checks()[c.global]->isChecked()) << c.global;
    }
    midi.flush();
    for (const QByteArray& m : sim.received)
        EXPECT_EQ(m, GlobalRequest) << "only the request of a window that came to the front";
    EXPECT_EQ(sim.globals, globalsBefore);
    sim.received.clear();

    // The global panel keeps its warning for the same settings.
    ValueMenuAnswer menu;
    menu.choice = 1;
    GlobalPanel& p = panel();
    for (int slot : {9, 10, 11, 12, 13}) {
        SCOPED_TRACE(slot);
        QTest::mouseClick(&p, Qt::LeftButton, {}, centreOf(slot));
        EXPECT_EQ(p.statusLabel()->text().toStdString(),
                  GlobalParameters::dontChangeText(entry(slot).description().captionText).toStdString());
        EXPECT_EQ(entry(slot).shownValue(), 0);
    }
    EXPECT_EQ(menu.shown, 0);
    midi.flush();
    EXPECT_TRUE(sim.received.isEmpty());

    // Closed and opened again, the window shows the stored values.
    w->close();
    w = &testWindows().globals.showSettingsWindow();
    EXPECT_FALSE(w->checks()[7]->isChecked());
    EXPECT_EQ(w->choices()[10]->currentIndex(), 0);
}

// The sliders take the keys once clicked: the arrows move them by 1, Page Up and Page Down by
// 20, and the value labels follow on screen. Nothing is sent, and the keys of the computer
// keyboard piano still play.
TEST_F(GlobalSettingsWindowTest, SlidersMoveByArrowAndPageKeys)
{
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    testCore().midi.setChannel(0);
    sentNow();
    const struct {
        Qt::Key key;
        int transpose; // slider 0: 0-24, shown less 12
        int fine;      // slider 1: 0-100, shown less 50
    } presses[] = {
        {Qt::Key_Right, 1, 1},    {Qt::Key_Up, 2, 2},       {Qt::Key_PageUp, 22, 22},
        {Qt::Key_PageUp, 24, 42}, {Qt::Key_Left, 23, 41},   {Qt::Key_PageDown, 3, 21},
        {Qt::Key_Down, 2, 20},    {Qt::Key_PageDown, 0, 0},
    };
    for (int i : {0, 1}) {
        QSlider* slider = w->sliders()[i];
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(4, slider->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), slider) << i;
        ASSERT_EQ(slider->value(), 0) << "a click on the thumb moves nothing";
        for (const auto& p : presses) {
            SCOPED_TRACE(QStringLiteral("slider %1, key %2").arg(i).arg(QKeySequence(p.key).toString()).toStdString());
            QTest::keyClick(QApplication::focusWidget(), p.key);
            const int value = i == 0 ? p.transpose : p.fine;
            EXPECT_EQ(slider->value(), value);
            const QString shown = QString::number(value - (i == 0 ? 12 : 50));
            ASSERT_TRUE(screenCaughtUp(w->valueLabels()[i]));
            EXPECT_EQ(drawnBy(w->valueLabels()[i]), shown.toStdString());
        }
        EXPECT_TRUE(w->notSentLabel()->text().startsWith(QStringLiteral("not sent")));
        EXPECT_TRUE(sentNow().isEmpty());
    }
    // A letter is still the piano's while a slider has the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::NoModifier);
    const QList<QByteArray> played = sentNow();
    ASSERT_FALSE(played.isEmpty());
    EXPECT_EQ(static_cast<unsigned char>(played.first().at(0)), 0x90);
}

// The piano's status window takes the keyboard while it shows and gives it back as it goes: the
// keys coming back are no activation of the user's, so no global request goes out, and the slider
// that had the keys has them again. Coming back from another window still asks.
TEST_F(GlobalSettingsWindowTest, TheKeysBackFromThePianosStatusWindowAskNothingAndTheSliderKeepsThem)
{
    GlobalSettingsWindow* w = &testWindows().globals.showSettingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
    QSlider* slider = w->sliders()[0];
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(4, slider->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), slider);
    sentNow();

    QTest::keyClick(QGuiApplication::focusWindow(), 'u');
    PianoStatusWindow* status = testWindows().pianoStatus.get();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->statusLabel()->text(), "Note Velocity: 95");
    ASSERT_TRUE(statusWindowCameAndWent(w));
    EXPECT_FALSE(sentNow().contains(GlobalRequest));
    EXPECT_EQ(QApplication::focusWidget(), slider);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Right);
    EXPECT_EQ(slider->value(), 1);

    ASSERT_TRUE(comeBackFromAnotherWindow(w));
    EXPECT_EQ(sentNow(), QList<QByteArray>{GlobalRequest});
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
