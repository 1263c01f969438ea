#include "MidiSetupFixture.h"
#include "ui/TestWindows.h"
#include "ui/WindowActivation.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "Waits.h"
#include "SentBytes.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "midisetup/ui/PianoKeyboard.h"
#include "midisetup/ui/PianoWheel.h"
#include "midisetup/ui/PianoStatusWindow.h"
#include "midisetup/ui/OnScreenPiano.h"
#include "model/EditSession.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QWheelEvent>

#include <cmath>
#include <set>

namespace {

// A mouse movement with the left button held (a drag step).
void dragTo(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A key event as the keyboard delivers it; auto-repeat presses carry the flag.
void key(QWidget* w, QEvent::Type type, Qt::Key k, const QString& text, bool autoRepeat = false)
{
    QKeyEvent e(type, k, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(w, &e);
}

class Pianos : public MidiSetupTest {
protected:
    QStringList sentHex() { return takeSent(midi); }
    OnScreenPiano& piano()
    {
        testCore().commands.piano();
        return *testWindows().piano.get();
    }
    const QTimer& timerNote() { return window().releaseWatchTimer(); }
    // The release watch runs until no letter key is held.
    bool watchStops() { return QTest::qWaitFor([this] { return !timerNote().isActive(); }, GenerousWaitMs); }
    // The release watch has looked at the keys once more.
    bool watchLooks()
    {
        QSignalSpy looked(&timerNote(), &QTimer::timeout);
        return looked.wait(GenerousWaitMs);
    }
};

TEST_F(Pianos, ComputerKeysPlayOneNoteEachAndTheWatchEndsItOnRelease)
{
    OnScreenPiano& p = piano();
    // Held z with auto-repeat: one note-on; the release is found by the window's own timer.
    key(&p, QEvent::KeyPress, Qt::Key_Z, "z");
    EXPECT_TRUE(timerNote().isActive());
    for (int i = 0; i < 3; ++i)
        key(&p, QEvent::KeyPress, Qt::Key_Z, "z", true);
    ASSERT_TRUE(watchLooks());
    EXPECT_EQ(sentHex(), QStringList{"90 24 64"}) << "still held: no note-off";
    key(&p, QEvent::KeyRelease, Qt::Key_Z, "z");
    ASSERT_TRUE(watchStops());
    EXPECT_EQ(sentHex(), QStringList{"80 24 64"});

    // z and k held, z released: its note ends, the watch runs on while k is held.
    key(&p, QEvent::KeyPress, Qt::Key_Z, "z");
    key(&p, QEvent::KeyPress, Qt::Key_K, "k");
    key(&p, QEvent::KeyRelease, Qt::Key_Z, "z");
    ASSERT_TRUE(QTest::qWaitFor([] { return !testCore().midi.keyboardPiano().sounds('z'); }, GenerousWaitMs));
    ASSERT_TRUE(watchLooks());
    EXPECT_TRUE(timerNote().isActive());
    key(&p, QEvent::KeyRelease, Qt::Key_K, "k");
    ASSERT_TRUE(watchStops());
    EXPECT_EQ(sentHex(), (QStringList{"90 24 64", "80 24 64"}));

    // The octave changes while z is held: the note-off names the note that was started.
    key(&p, QEvent::KeyPress, Qt::Key_Z, "z");
    key(&p, QEvent::KeyPress, Qt::Key_P, "p");
    key(&p, QEvent::KeyRelease, Qt::Key_P, "p");
    key(&p, QEvent::KeyRelease, Qt::Key_Z, "z");
    ASSERT_TRUE(watchStops());
    EXPECT_EQ(sentHex(), (QStringList{"90 24 64", "80 24 64"}));
    EXPECT_EQ(testCore().midi.keyboardPiano().octave(), 48);
    ASSERT_NE(testWindows().pianoStatus.get(), nullptr);
    EXPECT_EQ(testWindows().pianoStatus.get()->statusLabel()->text(), "Octave 2");

    // Space silences every channel; the held key still ends on release.
    key(&p, QEvent::KeyPress, Qt::Key_X, "x");
    key(&p, QEvent::KeyPress, Qt::Key_Space, " ");
    key(&p, QEvent::KeyRelease, Qt::Key_Space, " ");
    key(&p, QEvent::KeyRelease, Qt::Key_X, "x");
    ASSERT_TRUE(watchStops());
    const QStringList sent = sentHex();
    ASSERT_EQ(sent.size(), 18);
    EXPECT_EQ(sent.first(), "90 32 64");
    EXPECT_EQ(sent[1], "B0 7B 00");
    EXPECT_EQ(sent[16], "BF 7B 00");
    EXPECT_EQ(sent.last(), "80 32 64");
}

TEST_F(Pianos, CommandsOpenThePianoAndTheSetUpWindow)
{
    ASSERT_EQ(testWindows().piano.get(), nullptr);
    testCore().commands.piano();
    ASSERT_NE(testWindows().piano.get(), nullptr);
    EXPECT_TRUE(testWindows().piano.get()->isVisible());
    testWindows().piano.get()->close();
    testCore().commands.piano(); // "V-Piano" of the Options menus
    EXPECT_TRUE(testWindows().piano.get()->isVisible());
    EXPECT_FALSE(window().isVisible());
    testCore().commands.midiSetup();
    EXPECT_TRUE(window().isVisible());
}

TEST_F(Pianos, KeysTypedInTheMainWindowReachThePianoAndLightTheVPiano)
{
    OnScreenPiano& p = piano();
    ASSERT_TRUE(testCore().commands.playComputerKey.hasHandler());
    testCore().commands.playComputerKey(QStringLiteral("c"));
    EXPECT_EQ(sentHex(), QStringList{"90 28 64"});
    EXPECT_TRUE(p.keyboard()->isKeyDown(4)) << "note 40 is key 4 of a keyboard from 36";
    ComputerKeyPiano::releaseKey(testCore().midi, 'c');
    EXPECT_FALSE(p.keyboard()->isKeyDown(4));
}

// The keys coming back from the status window are no activation of the on-screen piano, yet its
// label shows the velocity that the keys typed in it and in the status window chose.
TEST_F(Pianos, VPianoShowsTheVelocityChosenMeanwhileWhenTheKeysComeBack)
{
    OnScreenPiano& p = piano();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p, GenerousWaitMs));
    QTest::keyClick(QGuiApplication::focusWindow(), 'u');
    PianoStatusWindow* status = testWindows().pianoStatus.get();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([status] { return QApplication::activeWindow() == status; }, GenerousWaitMs));
    QTest::keyClick(QGuiApplication::focusWindow(), 'u'); // typed in the status window
    EXPECT_EQ(status->statusLabel()->text(), "Note Velocity: 90");
    ASSERT_TRUE(statusWindowCameAndWent(&p));
    EXPECT_EQ(p.velocityLabel()->text(), "Vel.90");
}

TEST_F(Pianos, KeyboardHitZones)
{
    PianoKeyboard piano;
    piano.resize(744, 92);
    struct Case {
        QPoint at;
        int key;
    };
    const Case cases[] = {
        {{0, 0}, 0},   {{11, 62}, 1},  {{11, 63}, 0},   {{10, 30}, 0},   {{21, 30}, 1},   {{22, 30}, 2},
        {{35, 80}, 2}, {{42, 10}, 3},  {{43, 10}, 4},   {{53, 94}, 4},   {{54, 10}, 5},   {{65, 10}, 6},
        {{76, 10}, 7}, {{84, 62}, 8},  {{95, 10}, 9},   {{104, 10}, 10}, {{115, 10}, 11}, {{125, 90}, 11},
        {{126, 0}, 12}, {{137, 40}, 13}, {{126 * 10 + 108, 90}, 131},
    };
    for (const Case& c : cases)
        EXPECT_EQ(piano.keyAt(c.at.x(), c.at.y()), c.key) << c.at.x() << "," << c.at.y();
}

// A black key sounds exactly where one is drawn: over an octave of the keyboard in the main
// window, every point drawn dark belongs to a black key's zone, and every other point to a white
// key's.
TEST_F(Pianos, ABlackKeySoundsOnlyWhereItIsDrawn)
{
    OnScreenPiano& p = piano();
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    PianoKeyboard* keys = p.keyboard();
    const QImage drawn = keys->grab().toImage();
    const std::set<int> blackSemitones{1, 3, 6, 8, 10};
    int wrong = 0;
    for (int y = 0; y < 92; ++y)
        for (int x = 0; x < PianoKeyboard::OctaveWidth; ++x) {
            const bool blackDrawn = qGray(drawn.pixel(x, y)) < 80;
            const int key = keys->keyAt(x, y);
            const bool blackSounds = key >= 0 && blackSemitones.count(key % 12) > 0;
            if (blackDrawn != blackSounds && wrong++ < 5)
                ADD_FAILURE() << "at " << x << "," << y << (blackSounds ? ": a black key sounds" : ": a white key sounds");
        }
    EXPECT_EQ(wrong, 0);
    drawn.save(QCoreApplication::applicationDirPath() + QStringLiteral("/vpiano_keys.png"));
}

TEST_F(Pianos, GlissandoPressesEachNewKeyAndTheReleaseLetsAllGo)
{
    PianoKeyboard piano;
    piano.setGeometry(0, 0, 744, 92);
    piano.show();
    QSignalSpy on(&piano, &PianoKeyboard::keyPressed);
    QSignalSpy off(&piano, &PianoKeyboard::keyReleased);
    const auto keys = [](const QSignalSpy& spy) {
        QList<int> k;
        for (const auto& args : spy)
            k << args.at(0).toInt();
        return k;
    };

    // The very first press, on the leftmost C.
    piano.setGlissando(true);
    QTest::mousePress(&piano, Qt::LeftButton, {}, QPoint(2, 80));
    dragTo(&piano, QPoint(2, 40)); // straight up: same x, nothing
    dragTo(&piano, QPoint(20, 80)); // D
    dragTo(&piano, QPoint(40, 80)); // E
    dragTo(&piano, QPoint(25, 80)); // back on D, still shown pressed but not the last
    dragTo(&piano, QPoint(900, 80)); // off the keyboard: nothing
    EXPECT_EQ(keys(on), (QList<int>{0, 2, 4, 2}));
    EXPECT_TRUE(off.isEmpty());
    QTest::mouseRelease(&piano, Qt::LeftButton, {}, QPoint(900, 80));
    EXPECT_EQ(keys(off), (QList<int>{0, 2, 4}));

    // A key the host lit (an incoming note) is the last shown: a press on it raises nothing,
    // and the release lets it go with the others.
    on.clear();
    off.clear();
    piano.showKeyDown(7, true);
    piano.setGlissando(false);
    QTest::mousePress(&piano, Qt::LeftButton, {}, QPoint(80, 80));
    dragTo(&piano, QPoint(95, 80)); // no glissando: nothing
    QTest::mouseRelease(&piano, Qt::LeftButton, {}, QPoint(95, 80));
    EXPECT_TRUE(on.isEmpty());
    EXPECT_EQ(keys(off), QList<int>{7});

    // Presses below the keys or on a key beyond the width are no keys.
    QTest::mousePress(&piano, Qt::LeftButton, {}, QPoint(30, 96));
    QTest::mouseRelease(&piano, Qt::LeftButton, {}, QPoint(30, 96));
    EXPECT_TRUE(on.isEmpty());
    // Key indices outside 0-127 are ignored by the host's calls.
    piano.showKeyDown(-6, true);
    piano.showKeyDown(128, true);
    piano.showKeyUp(-1, true);
    EXPECT_EQ(piano.lastShownKey(), -1);
}

TEST_F(Pianos, VPianoPlaysItsKeysAndWheelsOnTheGlobalChannel)
{
    OnScreenPiano& p = piano();
    EXPECT_EQ(p.windowTitle(), "V-Piano");
    EXPECT_EQ(p.channelLabel()->text(), "Chn. 1");
    EXPECT_EQ(p.velocityLabel()->text(), "Vel.100");
    EXPECT_EQ(p.octaveLabel()->text(), " Oct + 3");
    EXPECT_EQ(p.statusLabel()->text(), "-");
    EXPECT_EQ(p.pitchBendWheel()->value(), 64);
    EXPECT_EQ(p.modulationWheel()->value(), 0);
    EXPECT_EQ(&testCore().midi.pianoMirror(), static_cast<PianoMirror*>(&p)) << "notes from outside light its keys";
    EXPECT_EQ(sentHex(), QStringList{}) << "opening sends nothing";

    QTest::mouseClick(p.keyboard(), Qt::LeftButton, {}, QPoint(2, 80));
    EXPECT_EQ(sentHex(), (QStringList{"90 24 64", "80 24 00"}));
    EXPECT_EQ(p.statusLabel()->text(), "Play Chn: 1 Key: C3 Vel: 100");

    // The pitch wheel springs back on every release; the modulation wheel stays.
    QTest::mousePress(p.pitchBendWheel(), Qt::LeftButton, {}, QPoint(5, 40));
    dragTo(p.pitchBendWheel(), QPoint(5, 0));
    QTest::mouseRelease(p.pitchBendWheel(), Qt::LeftButton, {}, QPoint(5, 0));
    EXPECT_EQ(sentHex(), (QStringList{"E0 00 7F", "E0 00 40"}));
    EXPECT_EQ(p.statusLabel()->text(), "Pitch: 127");
    EXPECT_EQ(p.pitchBendWheel()->value(), 64);
    QTest::mousePress(p.modulationWheel(), Qt::LeftButton, {}, QPoint(5, 40));
    dragTo(p.modulationWheel(), QPoint(5, 500));
    QTest::mouseRelease(p.modulationWheel(), Qt::LeftButton, {}, QPoint(5, 500));
    EXPECT_EQ(sentHex(), QStringList{"B0 01 00"}) << "the first drag reports even the value it holds";
    EXPECT_EQ(p.statusLabel()->text(), "Modul: 0");

    // Channel 16, velocity 0 and octave 6 through the labels' slider.
    const struct {
        QLabel* label;
        int maximum;
        int value;
        const char* shown;
    } choices[] = {{p.channelLabel(), 15, 15, "Chn. 16"}, {p.velocityLabel(), 127, 0, "Vel.0"}, {p.octaveLabel(), 6, 6, " Oct + 6"}};
    for (const auto& c : choices) {
        QTest::mouseClick(c.label, Qt::LeftButton);
        EXPECT_TRUE(p.choiceSlider()->isVisible());
        EXPECT_EQ(p.choiceSlider()->maximum(), c.maximum);
        p.choiceSlider()->setValue(c.value);
        EXPECT_EQ(c.label->text(), c.shown);
    }
    EXPECT_EQ(testCore().midi.channel(), 15);
    EXPECT_EQ(testCore().midi.keyboardPiano().velocity(), 0);
    EXPECT_EQ(p.firstNote(), 72);
    QTest::mouseClick(p.keyboard(), Qt::LeftButton, {}, QPoint(2, 80));
    EXPECT_EQ(sentHex(), (QStringList{"9F 48 00", "8F 48 00"}));
    // Key 56 would be note 128: silent, and the status line stays.
    const QString before = p.statusLabel()->text();
    p.keyPressed(56);
    p.keyReleased(56);
    EXPECT_EQ(sentHex(), QStringList{});
    EXPECT_EQ(p.statusLabel()->text(), before);

    // The close box hides; the command shows the same window again, octave kept.
    p.close();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(&piano(), &p);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.firstNote(), 72);
}

TEST_F(Pianos, IncomingNotesLightTheirKeysOnlyOnTheGlobalChannelAndOnTheKeyboard)
{
    OnScreenPiano& p = piano();
    MidiPorts::connectReadEvents(testRoad());
    const auto receive = [this](const char* bytes) {
        midi.backend().injectAlways(platform::MidiInPort::Instrument, bytesFromHex(bytes));
    };
    struct Case {
        const char* message;
        int key;
        bool lit;
    };
    const Case cases[] = {
        {"90 30 64", 12, true},  // note 48 on channel 1
        {"91 31 64", 13, false}, // another channel
        {"90 1E 64", -1, false}, // note 30, below the keyboard: nothing, no fault
        {"90 7F 64", 91, true},  // the top note
    };
    for (const Case& c : cases) {
        receive(c.message);
        if (c.key >= 0) {
            EXPECT_EQ(p.keyboard()->isKeyDown(c.key), c.lit) << c.message;
        }
    }
    receive("80 30 00");
    EXPECT_FALSE(p.keyboard()->isKeyDown(12));
    // Hidden, the keyboard still follows.
    p.hide();
    receive("90 3C 64");
    EXPECT_TRUE(p.keyboard()->isKeyDown(24));
    EXPECT_EQ(sentHex(), QStringList{}) << "lighting sends nothing";
}

TEST_F(Pianos, VPianoLayoutAtEveryWidth)
{
    OnScreenPiano& p = piano();
    struct Case {
        int asked, width, keyboard, labels, slider;
    };
    const Case cases[] = {{200, 200, 54, 130, 178}, {900, 900, 754, 830, 878}, {1480, 1480, 1334, 1410, 1458},
                          {100, 200, 54, 130, 178}, {3000, 1480, 1334, 1410, 1458}};
    for (const Case& c : cases) {
        p.resize(c.asked, 300);
        EXPECT_EQ(p.width(), c.width);
        EXPECT_EQ(p.height(), 120);
        EXPECT_EQ(p.keyboard()->width(), c.keyboard) << c.asked;
        EXPECT_EQ(p.channelLabel()->x(), c.labels) << c.asked;
        EXPECT_EQ(p.velocityLabel()->x(), c.labels) << c.asked;
        EXPECT_EQ(p.octaveLabel()->x(), c.labels) << c.asked;
        EXPECT_EQ(p.choiceSlider()->x(), c.slider) << c.asked;
    }
    // Keys beyond the narrow keyboard are not hit.
    p.resize(200, 120);
    QSignalSpy on(p.keyboard(), &PianoKeyboard::keyPressed);
    QTest::mouseClick(p.keyboard(), Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_TRUE(on.isEmpty());
    QTest::mouseClick(p.keyboard(), Qt::LeftButton, {}, QPoint(53, 80));
    EXPECT_EQ(on.count(), 1);
}

TEST_F(Pianos, WheelEnds)
{
    QWidget host;
    auto* mod = new PianoWheel(&host);
    mod->setGeometry(0, 0, 19, 90);
    auto* pitch = new PianoWheel(&host);
    pitch->setKind(PianoWheel::PitchWheel);
    pitch->setGeometry(30, 0, 18, 90);
    host.show();
    QSignalSpy modChanged(mod, &PianoWheel::valueChanged);
    QSignalSpy pitchChanged(pitch, &PianoWheel::valueChanged);
    EXPECT_EQ(mod->value(), 0);
    EXPECT_EQ(mod->shownValue(), -99);
    EXPECT_EQ(pitch->value(), 64);

    struct Case {
        int y;
        int value;
    };
    const Case cases[] = {{-50, 127}, {0, 127}, {10, 127}, {500, 0}, {45, 64}};
    for (const Case& c : cases) {
        QTest::mousePress(mod, Qt::LeftButton, {}, QPoint(5, 40));
        dragTo(mod, QPoint(5, c.y));
        QTest::mouseRelease(mod, Qt::LeftButton, {}, QPoint(5, c.y));
        EXPECT_EQ(mod->value(), c.value) << c.y;
    }
    EXPECT_EQ(modChanged.count(), 3) << "drags that keep the value at the top raise nothing";

    // The pitch wheel's centre reports nothing; setValue moves it silently.
    QTest::mousePress(pitch, Qt::LeftButton, {}, QPoint(5, 40));
    dragTo(pitch, QPoint(5, 45));
    EXPECT_EQ(pitchChanged.count(), 0);
    pitch->setValue(10);
    pitch->setValue(-3);
    EXPECT_EQ(pitch->value(), -3);
    EXPECT_EQ(pitch->shownValue(), 10);
    EXPECT_EQ(pitchChanged.count(), 0);
    // Keys and the mouse wheel leave it unchanged.
    QTest::keyClick(mod, Qt::Key_Up);
    QWheelEvent wheel(QPointF(5, 40), mod->mapToGlobal(QPointF(5, 40)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mod, &wheel);
    EXPECT_EQ(mod->value(), 64);

    // A track no taller than its thumb: still a finite scale and values in range.
    mod->resize(19, 12);
    mod->setRange(0, 127);
    EXPECT_TRUE(std::isfinite(mod->valuesPerPixel()));
    QTest::mousePress(mod, Qt::LeftButton, {}, QPoint(5, 5));
    dragTo(mod, QPoint(5, 11));
    EXPECT_GE(mod->value(), 0);
    EXPECT_LE(mod->value(), 127);
}

} // namespace
